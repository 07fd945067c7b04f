// How long the game takes from its launch to the title screen, what processor time that costs, and whether the spinner
// keeps turning meanwhile.
#include <utility>

#include <png.h>
#include <sys/resource.h>
#include <turbojpeg.h>

#include "bench/atlas_pages.h"
#include "bench/live_game.h"
#include "bench/measures.h"
#include "bench/timing.h"
#include "engine/base/format.h"
#include "engine/io/file_system.h"
#include "replay/screen.h"

namespace ombrel::bench {
namespace {

/// The logo's 1.2 s, the loading scene's 0.8 s, and a fade of 0.5 s after each.
constexpr double kStagedSeconds = 3;
constexpr double kMostExtraSeconds = 1;
constexpr double kSpinnerStep = 0.1;
/// Half of the 2.3 times the yardstick that the launch took while its pages were filled before they were decoded and
/// a JPEG page was searched for alpha.
constexpr double kMostProcessorRatio = 2.3 / 2;

/// Of every thread, since the process began.
double readProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The yardstick of this machine's speed: every atlas page decoded once by the general decoders, straight into one
/// buffer, on one thread. The game's own decoder of the PNG pages is quicker than the general one.
double decodeEveryPage() {
    const Stopwatch processor(Stopwatch::Kind::Thread);
    std::vector<unsigned char> pixels;
    tjhandle jpeg = tjInitDecompress();
    for (const auto& page : findAtlasPages()) {
        const std::string file = FileSystem::getInstance().read(page.string()).value_or("");
        if (page.extension() == ".png") {
            png_image png{.version = PNG_IMAGE_VERSION};
            if (png_image_begin_read_from_memory(&png, file.data(), file.size()) == 0)
                throw std::runtime_error("cannot read " + page.string());
            png.format = PNG_FORMAT_RGBA;
            pixels.resize(PNG_IMAGE_SIZE(png));
            png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);
            png_image_free(&png);
        } else {
            const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
            int width = 0;
            int height = 0;
            int subsampling = 0;
            int colorSpace = 0;
            tjDecompressHeader3(jpeg, bytes, file.size(), &width, &height, &subsampling, &colorSpace);
            pixels.resize(std::size_t{4} * width * height);
            tjDecompress2(jpeg, bytes, file.size(), pixels.data(), width, 0, height, TJPF_RGBA, 0);
        }
    }
    tjDestroy(jpeg);
    return processor.getSeconds();
}

} // namespace

Result measureLaunch(const Setup& setup) {
    const Stopwatch sinceLaunch;
    double firstFrame = 0;
    double longestStandstill = 0;
    double toTitle = 0;
    double processor = 0;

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
    game.then([&] {
        toTitle = sinceLaunch.getSeconds();
        processor = readProcessorSeconds();
    });
    game.run();
    const double yardstick = decodeEveryPage();

    const double extra = toTitle - kStagedSeconds;
    const double ratio = processor / yardstick;
    return {
        format("%s, title screen after %.2f s, %.2f s beyond the %.0f s of delays and fades; first frame after %.2f s; "
               "the spinner, which steps every %.1f s, stood for %.2f s at most; %.2f s of processor time to the title "
               "screen, %.2f times the %.2f s that the general decoders take to decode every atlas page once",
               LiveGame::describeOutput(), toTitle, extra, kStagedSeconds, firstFrame, kSpinnerStep, longestStandstill,
               processor, ratio, yardstick),
        format("at most 1 s beyond, no step of the spinner missed, at most %.2f times the decoding",
               kMostProcessorRatio),
        extra <= kMostExtraSeconds && longestStandstill < 2 * kSpinnerStep && ratio <= kMostProcessorRatio};
}

} // namespace ombrel::bench
