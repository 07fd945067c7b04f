// The game as a player runs it.
#include "bench/live_game.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <GLES2/gl2.h>

#include "app/launch.h"
#include "engine/audio/audio_player.h"
#include "engine/base/clock.h"
#include "engine/input/event_dispatcher.h"
#include "engine/io/file_writer.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "replay/screen.h"

namespace ombrel::bench {
namespace {

// Runs the app's own loop while a queue of steps is worked off between its frames. The methods
// that describe steps only append to the queue; run posts the first takeStep, which tries the
// front step, drops it once it succeeds and schedules itself again. An empty queue or a passed
// deadline ends the director, and with it the loop. Without a display, an offscreen view takes the
// window's place and sleeps on a condition variable between frames.
constexpr double kPatience = 60;

double now() {
    return Clock::getCurrent().getSeconds();
}

bool hasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

/// Draws and sleeps as a window does, and never has any input.
class UnseenWindow final : public View {
public:
    explicit UnseenWindow(Size size) : View(size), surface(openOffscreen(size)) {}

    Renderer* getRenderer() override { return surface->getRenderer(); }
    int getBufferAge() override { return surface->getBufferAge(); }

    Event waitForEvents(double seconds) override {
        std::unique_lock lock(mutex);
        // The flag is checked before sleeping, so a wake that came just before the wait is not
        // lost, and it is cleared so that one wake ends one wait. The cap keeps an endless wait
        // from overflowing the clock's arithmetic.
        alarm.wait_for(lock, std::chrono::duration<double>(std::min(seconds, kPatience)),
                       [this] { return std::exchange(woken, false); });
        return Event::None;
    }

    void wake() override {
        const std::scoped_lock lock(mutex);
        woken = true;
        alarm.notify_one();
    }

private:
    // No swap follows here, so this waits until the drawing is really done.
    void present() override { glFinish(); }

    std::shared_ptr<View> surface;
    std::mutex mutex;
    std::condition_variable alarm;
    bool woken = false;
};

} // namespace

LiveGame::LiveGame(const LaunchOptions& options) : app(options.size) {
    if (!hasDisplay())
        Director::getInstance().setView(std::make_shared<UnseenWindow>(options.size));
    setUpDevice(options, std::make_shared<DesktopHost>(getHostOptions(options)));
    // Queued as the first step, so the device opens only once the loop runs.
    then([] { AudioPlayer::getInstance().openDevice(); });
}

void LiveGame::then(std::function<void()> work, double pauseAfter) {
    const auto attempt = [work = std::move(work)] {
        work();
        return true;
    };
    steps.push_back({attempt, pauseAfter});
}

void LiveGame::waitUntil(std::function<bool()> condition) {
    steps.push_back({std::move(condition)});
}

void LiveGame::waitForScene(const std::string& name) {
    waitUntil([name] { return isOnScene(name); });
}

void LiveGame::press(const std::string& name) {
    waitUntil([name] { return screen::takesTouches() && screen::findButton(name); });
    // The button is looked up again when the tap happens, so the tap goes to where it stands then.
    then([name] {
        const Vec2 middle = screen::centerOf(*screen::findButton(name));
        EventDispatcher::getInstance().beginTouch(0, middle);
        EventDispatcher::getInstance().endTouch(0, middle);
    });
}

void LiveGame::run() {
    // The deadline is worked out inside the callback, so the first step's minute starts with the
    // loop and not with this call.
    Scheduler::getInstance().performInMainThread([this] { takeStep(now() + kPatience); });
    app.run();
    AudioPlayer::getInstance().closeDevice();
    FileWriter::getInstance().flush();
    // Finished steps leave the queue, so any that remain were never completed.
    if (!steps.empty())
        throw std::runtime_error("the game ended early, or kept a step waiting for a minute");
}

void LiveGame::takeStep(double deadline) {
    if (steps.empty() || now() > deadline)
        return Director::getInstance().end();
    double pause = Director::getInstance().getFrameInterval() / 2;
    if (steps.front().attempt()) {
        pause = steps.front().pauseAfter;
        // The pause is added to the patience: after a pause of 5 s the deadline lies 65 s ahead,
        // which leaves the next step its full minute. A failed attempt keeps the old deadline.
        deadline = now() + pause + kPatience;
        steps.pop_front();
    }
    Scheduler::getInstance().performInMainThreadAfter(pause, [=, this] { takeStep(deadline); });
}

bool LiveGame::isOnScene(const std::string& name) {
    return screen::getSceneName() == name && !Director::getInstance().isChangingScene();
}

bool LiveGame::isInWindow() {
    return hasDisplay();
}

const char* LiveGame::describeOutput() {
    return hasDisplay() ? "in a window" : "without a display";
}

int LiveGame::getFramesDrawn() {
    return Director::getInstance().getView()->getFramesDrawn();
}

} // namespace ombrel::bench
