// A horizontal slider that reports a value from 0 to 1 when the finger lifts from its thumb.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace ombrel {

/// Has no size of its own: the track is centred on its position, and the thumb starts in the middle.
class KSSlider : public Node {
public:
    using Callback = std::function<void(float value)>;

    /// The thumb is scaled to the height, and travels the width less the height.
    static std::shared_ptr<KSSlider> create(const NodePtr& thumb, Size size, Callback onChange) {
        return make<KSSlider>(thumb, size, std::move(onChange));
    }

    bool init(const NodePtr& thumbNode, Size size, Callback onChange);

    /// Where the thumb stands. A cancelled touch puts it back, since the owner never hears of that move.
    float getValue() const;
    /// Does not call back.
    void setValue(float value);

private:
    void createContents(float height);
    void addEventListner();
    bool onTouchBegan(const Touch& touch);
    bool isOnThumb(Vec2 world) const;
    void moveThumb(float x);

    NodePtr thumb;
    Callback callback;
    float trackLength = 0;
    /// Where the present touch picked the thumb up.
    float valueAtTouch = 0;
};

} // namespace ombrel
