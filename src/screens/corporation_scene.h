// The splash: the maker's logo on white, shown while the ads are set up and the title's pictures load.
#pragma once

#include "engine/scene/layer.h"

namespace ombrel {

class CorporationScene : public ColorLayer {
public:
    /// A plain scene that holds the splash, so the back key does nothing there.
    static std::shared_ptr<Scene> createScene();
    /// Asks for consent, and goes on from there to the loading scene, whichever scene is running meanwhile.
    static void requestAd();

    bool init();

protected:
    void onEnterTransitionDidFinish() override;

private:
    void createLogo();
};

} // namespace ombrel
