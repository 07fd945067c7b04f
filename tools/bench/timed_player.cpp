// A player who looks at the screen, and times the game's part of every frame.
#include "bench/timed_player.h"

#include <iostream>
#include <utility>

#include "bench/driver_time.h"
#include "bench/timing.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/director.h"
#include "engine/window/view.h"
#include "replay/screen.h"

namespace ombrel::bench {
namespace {

// Splits the cost of each frame into logic, drawing and the driver's share. runGame adds the time
// of each piece of work to the current frame, and showFrame closes that frame: it notes the logic
// time, draws if it is due, and moves the figures to last.
constexpr int kQuickDrawingInterval = 20;

} // namespace

TimedPlayer::TimedPlayer(const Setup& setup)
    : Player(setup.launch, Graphics::Offscreen), drawingInterval(setup.quick ? kQuickDrawingInterval : 1),
      walkthrough(ReplayScript::read(setup.walkthrough)), quick(setup.quick) {
    AudioPlayer::getInstance().openDevice();
}

TimedPlayer::~TimedPlayer() {
    AudioPlayer::getInstance().closeDevice();
}

void TimedPlayer::playThrough() {
    if (quick)
        enterRoom();
    else
        walkthrough.run(*this, std::cout);
}

void TimedPlayer::enterRoom() {
    for (const auto& command : walkthrough.getCommands()) {
        ReplayScript::run(command, *this, std::cout);
        if (screen::getSceneName() == "GameScene" && screen::getLayerNames().empty() && screen::takesTouches())
            return;
    }
    throw std::runtime_error("the walkthrough never comes to an open room");
}

void TimedPlayer::runGame(const std::function<void()>& work) {
    const double driverBefore = getDriverTime();
    const Stopwatch processor(Stopwatch::Kind::Thread);
    current.whole += millisecondsOf(work);
    // If the thread spent 12 ms of processor time and the driver's clock rose by 5 ms, 7 ms count
    // as the game's own.
    current.own += processor.getMilliseconds() - (getDriverTime() - driverBefore);
}

void TimedPlayer::showFrame() {
    const auto& director = Director::getInstance();
    current.logic = current.whole;
    // The count moves only on frames that need drawing: with an interval of 20, the 20th and the
    // 40th of them are drawn. In a frame left undrawn, whole stays equal to logic.
    if (director.needsDraw() && ++changes % drawingInterval == 0) {
        runGame([&] { director.getView()->drawFrame(); });
        current.drawing = director.getView()->getRenderer()->getStatistics();
        if (onFrame)
            onFrame(current);
    }
    last = std::exchange(current, {});
}

} // namespace ombrel::bench
