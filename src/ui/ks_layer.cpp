// A colour layer that hears the back key itself, outside any layer stack.
#include "ui/ks_layer.h"

#include "ui/listeners.h"

namespace ombrel {

bool KSLayer::initWithColor(Color4 fill) {
    if (!ColorLayer::initWithColor(fill))
        return false;
    addListener(backKeyListener([this] { onAndroidBackKeyPressed(); }));
    return true;
}

} // namespace ombrel
