// A colour layer that hears the back key itself, outside any layer stack.
#pragma once

#include "engine/scene/layer.h"

namespace ombrel {

class KSLayer : public ColorLayer {
public:
    bool initWithColor(Color4 fill);

    virtual void onAndroidBackKeyPressed() {}
};

} // namespace ombrel
