// How long the game takes from its launch to the title screen, and whether the spinner keeps turning meanwhile.
#include <utility>

#include "bench/live_game.h"
#include "bench/measures.h"
#include "bench/timing.h"
#include "engine/base/format.h"
#include "replay/screen.h"

namespace ombrel::bench {
namespace {

/// The logo's 1.2 s, the loading scene's 0.8 s, and a fade of 0.5 s after each.
constexpr double kStagedSeconds = 3;
constexpr double kMostExtraSeconds = 1;
constexpr double kSpinnerStep = 0.1;

} // namespace

Result measureLaunch(const Setup& setup) {
    const Stopwatch sinceLaunch;
    double firstFrame = 0;
    double longestStandstill = 0;
    double toTitle = 0;

    LiveGame game(setup.launch);
    game.waitUntil([] { return LiveGame::getFramesDrawn() > 0; });
    game.then([&] { firstFrame = sinceLaunch.getSeconds(); });
    game.waitUntil([&, frames = 0, lastFrame = 0.0]() mutable {
        if (std::exchange(frames, LiveGame::getFramesDrawn()) != LiveGame::getFramesDrawn()) {
            const double now = sinceLaunch.getSeconds();
            longestStandstill = std::max(longestStandstill, now - std::max(firstFrame, std::exchange(lastFrame, now)));
        }
        return screen::getSceneName() == "EscapeLoadingScene";
    });
    game.waitForScene("TitleScene");
    game.then([&] { toTitle = sinceLaunch.getSeconds(); });
    game.run();

    const double extra = toTitle - kStagedSeconds;
    return {
        format("%s, title screen after %.2f s, %.2f s beyond the %.0f s of delays and fades; first frame after %.2f s; "
               "the spinner, which steps every %.1f s, stood for %.2f s at most",
               LiveGame::describeOutput(), toTitle, extra, kStagedSeconds, firstFrame, kSpinnerStep, longestStandstill),
        "at most 1 s beyond, no step of the spinner missed",
        extra <= kMostExtraSeconds && longestStandstill < 2 * kSpinnerStep};
}

} // namespace ombrel::bench
