// Tells the player when progress cannot be saved.
//
// The writer keeps every change and tries again with the next, so the game plays on; but what was played since the
// last save that landed goes with the process, and the player must know it while there is still time to make room.
#include "screens/save_warning.h"

#include <cerrno>
#include <functional>
#include <string>

#include "engine/base/immortal.h"
#include "engine/io/file_writer.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "screens/fittings.h"
#include "screens/ombrel_alert.h"
#include "ui/base_scene.h"

namespace ombrel {
namespace {

constexpr double kCheckInterval = 0.5;

/// Sits in the dialog, and has the warning look again when the dialog leaves the running scene, closed or not.
class DepartureWatch : public Node {
public:
    explicit DepartureWatch(std::function<void()> onDeparture) : onDeparture(std::move(onDeparture)) {}
    // The scene is being taken apart meanwhile, so the look waits for the next turn.
    void onExit() override { Scheduler::getInstance().performInMainThread(onDeparture); }

private:
    std::function<void()> onDeparture;
};

std::string describe(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return getMessage("saveFailed_noSpace");
    case EACCES:
    case EPERM:
    case EROFS:
        return getMessage("saveFailed_noPermission");
    default:
        return getMessage("saveFailed");
    }
}

} // namespace

SaveWarning& SaveWarning::getInstance() {
    return immortal<SaveWarning>();
}

void SaveWarning::watch() {
    FileWriter::getInstance().setTroubleListener([this](int failure) { onTrouble(failure); });
}

void SaveWarning::onTrouble(int failure) {
    error = failure;
    if (failure == 0) {
        // Once a save lands there is nothing to say, and a dialog that is open is left to the player to close.
        state = State::Saving;
        return;
    }
    if (state == State::Saving) {
        state = State::Waiting;
        check();
    }
}

void SaveWarning::checkSoon() {
    if (checkScheduled)
        return;
    checkScheduled = true;
    Scheduler::getInstance().performInMainThreadAfter(kCheckInterval, [this] {
        checkScheduled = false;
        check();
    });
}

void SaveWarning::check() {
    if (state == State::Showing) {
        if (const auto alert = shown.lock(); alert && alert->isRunning())
            return;
        // Its scene went before the player closed it, so the next scene tells it again.
        state = State::Waiting;
    }
    if (state != State::Waiting)
        return;
    // A dialog on a scene that is fading out would go with it, and input is off until the next one has come in.
    const auto& director = Director::getInstance();
    const auto* scene = dynamic_cast<const BaseScene*>(director.getRunningScene().get());
    if (scene == nullptr || director.isChangingScene() || !scene->getLayerStack().empty())
        return checkSoon();

    const auto alert = OmbrelAlert::create("INFORMATION", describe(error), {"OK"});
    alert->setDidDisappearCallback([this] {
        if (state == State::Showing)
            state = State::Told;
    });
    alert->addChild(std::make_shared<DepartureWatch>([this] { check(); }));
    alert->showAlert();
    shown = alert;
    state = State::Showing;
}

} // namespace ombrel
