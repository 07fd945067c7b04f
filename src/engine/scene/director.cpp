// The frame, the running scene and the fade to the next.
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/immortal.h"
#include "engine/base/numeric.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scheduler.h"

namespace ombrel {

Director& Director::getInstance() {
    return immortal<Director>();
}

void Director::replaceScene(std::shared_ptr<Scene> scene, Fade fade) {
    if (!scene)
        return;
    // A fade that supersedes another goes on from the veil's present opacity.
    const std::uint8_t opacity = change ? change->veil->getOpacity() : 0;
    // A negative duration counts as none.
    const double halfDuration = std::max(0.0f, fade.duration) / 2;
    // The new fade starts at the moment of its first half when the veil has that opacity. With a
    // half of 0.5 s and an opacity of 102, `elapsed` is 0.5 * 102 / 255 = 0.2 s. A scene that was
    // still waiting to come in is dropped with the old change.
    change = SceneChange{.incoming = std::move(scene),
                         .halfDuration = halfDuration,
                         .elapsed = halfDuration * opacity / 255,
                         .veil = ColorLayer::create(withAlpha(fade.color, opacity))};
    EventDispatcher::getInstance().setInputEnabled(false);
}

void Director::pause() {
    // The clock is read before the flag changes, here and in the three methods below, so that the
    // time up to this call is counted or dropped under the old state.
    readClock();
    paused = true;
}

void Director::resume() {
    readClock();
    paused = false;
}

void Director::stopFrameLoop() {
    readClock();
    stopped = true;
}

void Director::startFrameLoop() {
    readClock();
    stopped = false;
    invalidate();
}

void Director::readClock() {
    const double now = Clock::getCurrent().getSeconds();
    if (lastClockReading && !paused && !stopped)
        unspentTime += std::max(0.0, now - *lastClockReading);
    // Moved on even while time is held. Otherwise the whole pause would be counted at the first
    // reading after it.
    lastClockReading = now;
}

void Director::runFrame() {
    auto& scheduler = Scheduler::getInstance();
    // Runs even while paused or stopped. It comes before the test below, so work that pauses or
    // resumes takes effect in this same turn.
    scheduler.runHandedOverWork();
    readClock();
    if (paused || stopped)
        return;

    const double seconds = std::exchange(unspentTime, 0);
    scheduler.beginFrame();
    if (change)
        advanceSceneChange(seconds);
    scheduler.advanceNodes(seconds);
}

void Director::advanceSceneChange(double seconds) {
    // The first step adds no time, so a long frame before the change does not eat into the fade.
    if (std::exchange(change->begun, true))
        change->elapsed += seconds;
    const double half = change->halfDuration;
    const double elapsed = change->elapsed;
    // The opacity rises from 0 to 255 at `half` and falls back to 0 at twice that. A half of zero
    // would divide by zero, so the veil then stays clear.
    change->veil->setOpacity(half > 0 ? saturate<std::uint8_t>(255 * (1 - std::abs(elapsed / half - 1))) : 0);
    invalidate();

    // `incoming` is emptied before the hooks run, so finding it set afterwards means that a hook
    // called `replaceScene`. The new change must then survive, which the test below sees to.
    // Without a duration, the switch and the end both fall into this one call.
    if (change->incoming && elapsed >= half - kTimeTolerance)
        switchTo(std::exchange(change->incoming, nullptr));
    // The scenes' hooks may have asked for yet another scene.
    if (change->incoming || elapsed < 2 * half - kTimeTolerance)
        return;
    // Cleared before `finishEntrance`, so that a scene change requested from there is not wiped
    // out and its block on input is not lifted.
    change.reset();
    EventDispatcher::getInstance().setInputEnabled(true);
    runningScene->finishEntrance();
}

void Director::switchTo(std::shared_ptr<Scene> scene) {
    if (runningScene) {
        runningScene->exit();
        runningScene->stopSubtree();
    }
    // Set before `enter`, so that the scene's hooks already find it as the running one. The old
    // scene has been left and stopped by then.
    runningScene = std::move(scene);
    if (runningScene)
        runningScene->enter();
}

double Director::getIdleTime() const {
    const auto& scheduler = Scheduler::getInstance();
    if (paused || stopped)
        return scheduler.getTimeUntilWork();
    if (change || !lastClockReading)
        return 0;
    // The quiet time counts from the last frame, so what has passed since is taken off: 2 s of
    // quiet with 0.5 s gone leaves 1.5 s, or less if handed-over work is due sooner.
    const double sinceFrame = unspentTime + Clock::getCurrent().getSeconds() - *lastClockReading;
    return std::clamp(scheduler.getQuietTime() - sinceFrame, 0.0, scheduler.getTimeUntilWork());
}

void Director::addDamage(const Rect& area) {
    if (!area.isEmpty())
        damage = damage.isEmpty() ? area : damage.unitedWith(area);
}

std::optional<Rect> Director::takeDamage() {
    // The area is emptied even when the answer is "anything", or it would be reported again at the
    // next call.
    const Rect area = std::exchange(damage, {});
    if (std::exchange(wholeChanged, false))
        return std::nullopt;
    return area;
}

void Director::draw(Renderer& renderer) {
    screenStale = false; // first, so that a node that is being drawn can ask for one more frame
    if (runningScene)
        runningScene->visit(renderer, {});
    if (change)
        change->veil->visit(renderer, {});
}

void Director::shutDown() {
    switchTo(nullptr);
    change.reset();
}

} // namespace ombrel
