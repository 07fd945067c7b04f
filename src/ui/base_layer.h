// A modal layer: it covers a scene and takes the back key while it is on top.
#pragma once

#include "engine/scene/layer.h"

namespace ombrel {

class BaseLayer : public ColorLayer {
public:
    /// Goes above every child of the scene (the running one when null), and onto the layer stack of a `BaseScene`.
    virtual void show(Scene* scene = nullptr);
    /// Leaves the scene and its layer stack. While a `BaseScene` runs, only a layer of that scene can leave.
    virtual void dismiss();

    bool isAndroidBackKeyEnabled() const { return androidBackKeyEnabled; }
    void setAndroidBackKeyEnabled(bool enabled) { androidBackKeyEnabled = enabled; }
    virtual void onAndroidBackKeyPressed() { dismiss(); }

private:
    bool androidBackKeyEnabled = true;
};

} // namespace ombrel
