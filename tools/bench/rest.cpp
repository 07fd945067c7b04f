// What the game costs while nobody plays: on the title screen, where a fire burns, on a still view and in the
// background.
#include <sys/resource.h>

#include "bench/live_game.h"
#include "bench/measures.h"
#include "bench/timing.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/scene/director.h"

namespace ombrel::bench {
namespace {

constexpr double kMostPercent = 1;
/// Of a core, where only a fire moves.
constexpr double kMostPercentBurning = 20;
/// The first room, where a new game lands, and the hearth's close-up. A fire burns in both.
constexpr int kLandingBack = 1;
constexpr int kHearthBack = 13;
/// A corner of the first room, where nothing moves.
constexpr int kStillBack = 10;
/// For the last animation to end and the music to be decoded.
constexpr double kCalmingTime = 1.5;
/// Those of the benchmark's own steps at the two ends of a span.
constexpr long kOwnWakeUps = 4;

struct Cost {
    int frames = 0;
    double percentOfCore = 0;
    long wakeUps = 0;

    bool isRest() const { return frames == 0 && percentOfCore <= kMostPercent; }
    std::string describe() const { return format("%d frames and %.2f%%", frames, percentOfCore); }
    /// Beside the cost of the same number of frames that repaint everything.
    std::string describe(const Cost& whole) const {
        const double share = whole.frames > 0 ? percentOfCore / (whole.percentOfCore * frames / whole.frames) : 0;
        return format("%d frames and %.1f%%, %.2f of repainting them whole", frames, percentOfCore, share);
    }
};

long countWakeUps() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

/// Counts from when it is made.
class Meter {
public:
    double getSeconds() const { return wall.getSeconds(); }
    Cost read() const {
        return {LiveGame::getFramesDrawn() - frames, 100 * processor.getSeconds() / wall.getSeconds(),
                countWakeUps() - wakeUps};
    }

private:
    Stopwatch wall;
    Stopwatch processor{Stopwatch::Kind::Process};
    int frames = LiveGame::getFramesDrawn();
    long wakeUps = countWakeUps();
};

} // namespace

Result measureRest(const Setup& setup) {
    const double span = setup.quick ? 0.1 : 5;
    LiveGame game(setup.launch);
    std::optional<Meter> meter;
    const auto watch = [&](Cost& cost) {
        game.then([] {}, setup.quick ? 0 : kCalmingTime);
        game.then([&] { meter.emplace(); }, span);
        game.then([&] { cost = meter->read(); });
    };

    Cost title;
    game.waitForScene("TitleScene");
    watch(title);

    Cost landing;
    game.press("START");
    game.press("skip");
    game.waitUntil([] { return DataManager::sharedManager().getNowBack() == kLandingBack; });
    watch(landing);

    Cost hearth;
    game.then([] { DataManager::sharedManager().setNowBack(kHearthBack, ReplaceType::None); });
    watch(hearth);

    Cost room;
    game.then([] { DataManager::sharedManager().setNowBack(kStillBack, ReplaceType::None); });
    watch(room);

    Cost redrawing;
    game.then([&] { meter.emplace(); });
    game.waitUntil([&] {
        Director::getInstance().invalidate();
        redrawing = meter->read();
        return meter->getSeconds() >= span;
    });

    Cost background;
    game.then([&] { game.setInBackground(true); });
    watch(background);
    game.run();

    const bool burnLightly =
        landing.percentOfCore <= kMostPercentBurning && hearth.percentOfCore <= kMostPercentBurning;
    return {format("%s, in %.1f s and of one core, each frame %s: title screen %s, first room %s, "
                   "hearth %s, still view %s, background %s with %ld wake-ups; the still view repainted whole all the "
                   "time %s",
                   LiveGame::describeOutput(), span,
                   LiveGame::isInWindow() ? "put on the screen" : "finished in memory", title.describe().c_str(),
                   landing.describe(redrawing).c_str(), hearth.describe(redrawing).c_str(), room.describe().c_str(),
                   background.describe().c_str(), background.wakeUps, redrawing.describe().c_str()),
            "where only a fire moves, at most 20%; elsewhere no frames, at most 1%, nothing running in the background",
            burnLightly && title.isRest() && room.isRest() && background.isRest() && background.wakeUps <= kOwnWakeUps};
}

} // namespace ombrel::bench
