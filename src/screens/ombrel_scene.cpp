// The base of the game's full-screen scenes.
#include "screens/ombrel_scene.h"

#include "screens/fittings.h"
#include "screens/ombrel_alert.h"

namespace ombrel {

// Gives the scenes a cream ground and makes the back key ask before quitting.
bool OmbrelScene::init() {
    setAndroidBackKeyEnabled(false);
    return initWithColor(withAlpha(colors::kCream));
}

void OmbrelScene::onAndroidBackKeyPressed() {
    // An open layer, or a scene that cleared confirmQuitOnBack, gets the base's handling instead
    // of the question.
    if (!confirmQuitOnBack || !getLayerStack().empty())
        return BaseScene::onAndroidBackKeyPressed();
    const auto alert = OmbrelAlert::create("INFORMATION", getMessage("confirmEnd"), {"OK"});
    alert->setDidPushButtonCallback([](CustomAlert&) { Director::getInstance().end(); });
    alert->showAlert();
}

} // namespace ombrel
