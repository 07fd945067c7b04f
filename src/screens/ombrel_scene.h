// The base of the game's full-screen scenes: a cream ground, and the question whether to quit on the back key.
#pragma once

#include "core/theme.h"
#include "engine/scene/director.h"
#include "ui/base_scene.h"

namespace ombrel {

/// How one scene usually gives way to the next.
inline constexpr Fade kSceneFade{0.5f, colors::kCream};

class OmbrelScene : public BaseScene {
public:
    bool init();
    void onAndroidBackKeyPressed() override;

protected:
    bool confirmQuitOnBack = true;
};

} // namespace ombrel
