// The title screen, which is lit up once the game has been cleared.
#pragma once

#include <memory>

#include "screens/ombrel_scene.h"

namespace ombrel {

class TitleScene : public OmbrelScene {
public:
    static std::shared_ptr<TitleScene> create() { return make<TitleScene>(); }

    bool init();

protected:
    void onEnterTransitionDidFinish() override;

private:
    void createMenus();
    /// Loads the saved game and starts playing it.
    static void replaceToGameScene();
};

} // namespace ombrel
