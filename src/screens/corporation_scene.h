// The splash: the maker's logo on white.
#pragma once

#include "engine/scene/layer.h"

namespace ombrel {

class CorporationScene : public ColorLayer {
public:
    /// A plain scene that holds the splash, so the back key does nothing there.
    static std::shared_ptr<Scene> createScene();

    bool init();

private:
    void createLogo();
    void createIndicator();
};

} // namespace ombrel
