// The listeners that scenes and modal layers have in common.
#include "ui/listeners.h"

namespace ombrel {

Listener backKeyListener(std::function<void()> onBackKey) {
    return {.onKeyReleased = [onBackKey = std::move(onBackKey)](Key key) {
        if (key == Key::Back)
            onBackKey();
    }};
}

Listener touchSwallower(std::function<void()> onTouch) {
    const auto claim = [onTouch = std::move(onTouch)](const Touch&) {
        if (onTouch)
            onTouch();
        return true;
    };
    return {.onTouchBegan = claim, .swallowsTouches = true};
}

} // namespace ombrel
