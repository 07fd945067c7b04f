// How long the frames of the whole walkthrough take, and how many draw calls they make.
#include "bench/measures.h"
#include "bench/timed_player.h"
#include "bench/timing.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/scene/director.h"
#include "engine/window/view.h"
#include "replay/screen.h"

namespace ombrel::bench {
namespace {

// Plays the walkthrough with a TimedPlayer, whose onFrame callback collects the times and draw
// calls of each frame, and then condenses them into one line of figures. The verdict rests on the
// two 99th percentiles alone; medians, draw calls and the slowest frame are only reported. The
// yardstick of one layer is timed after the play, because it replaces the running scene.
constexpr double kMostWhole = 1000.0 / 60;
constexpr double kMostOwn = 1;

/// The least that the driver can take for a frame: one blended layer of a plain colour.
double timeOneLayer() {
    constexpr int kRounds = 21;
    auto& director = Director::getInstance();
    const auto scene = Scene::create();
    scene->addChild(ColorLayer::create(withAlpha(colors::kWhite, 128)));
    director.replaceScene(scene);
    // One frame runs untimed, so that what only a new scene's first frame has to do stays out of
    // the samples.
    director.runFrame();
    Samples times;
    for (int round = 0; round < kRounds; ++round) {
        director.invalidate(); // or only the first frame would paint it
        times.add(millisecondsOf([&] { director.getView()->drawFrame(); }));
    }
    return times.getMedian();
}

} // namespace

Result measureFrames(const Setup& setup) {
    Samples whole;
    Samples own;
    Samples roomCalls;
    int mostCalls = 0;
    TimedPlayer::Frame slowest;
    std::string slowestPlace;

    TimedPlayer player(setup);
    // The callback holds references to the locals above, which are declared before the player and
    // so outlive it.
    player.onFrame = [&](const TimedPlayer::Frame& frame) {
        whole.add(frame.whole);
        own.add(frame.own);
        mostCalls = std::max(mostCalls, frame.drawing.drawCalls);
        // A quick run counts every GameScene frame here; a full one only those without a layer on
        // top.
        if (screen::getSceneName() == "GameScene" && (setup.quick || screen::getLayerNames().empty()))
            roomCalls.add(frame.drawing.drawCalls);
        // The place is noted along with the frame, since scene and back will have moved on by the
        // end. On a tie the earlier frame stays.
        if (frame.whole > slowest.whole) {
            slowest = frame;
            slowestPlace =
                format("%s, back %d", screen::getSceneName().c_str(), DataManager::sharedManager().getNowBack());
        }
    };
    player.playThrough();

    return {format("%zu frames drawn in memory, each timed until its last pixel (there is no window, so no swap): "
                   "median %.1f ms, 99th percentile %.1f ms, of which our own code "
                   "%.2f and %.2f ms; one blended layer %.1f ms; draw calls: a plain room %.0f, most %d, the "
                   "slowest frame %d (%.0f ms, %s)",
                   whole.size(), whole.getMedian(), whole.getPercentile(99), own.getMedian(), own.getPercentile(99),
                   timeOneLayer(), roomCalls.getMedian(), mostCalls, slowest.drawing.drawCalls, slowest.whole,
                   slowestPlace.c_str()),
            "99th percentile within 16.7 ms, 1 ms of it ours",
            whole.getPercentile(99) <= kMostWhole && own.getPercentile(99) <= kMostOwn};
}

} // namespace ombrel::bench
