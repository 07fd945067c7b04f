// A colour or a picture, clipped to a rectangle with round corners.
#pragma once

#include <vector>

#include "engine/scene/sprite.h"

namespace ombrel {

class ClippingNode;

/// Has no size of its own: the box is centred on its position. `segments` is the number of points in each corner.
class RoundedBoxSprite : public Sprite {
public:
    /// Passes its opacity on to the colour.
    static std::shared_ptr<RoundedBoxSprite> create(Size size, Color3 fill, float radius, int segments) {
        return make<RoundedBoxSprite>(size, fill, radius, segments);
    }
    /// The caller places `sprite` from the box's centre.
    static std::shared_ptr<RoundedBoxSprite> create(const std::shared_ptr<Sprite>& sprite, Size size, float radius,
                                                    int segments) {
        return make<RoundedBoxSprite>(sprite, size, radius, segments);
    }

    bool init(Size size, Color3 fill, float radius, int segments);
    bool init(const std::shared_ptr<Sprite>& sprite, Size size, float radius, int segments);

    const std::shared_ptr<Sprite>& getMaskedSprite() const { return maskedSprite; }
    void setMaskedColor(Color3 tint) { maskedSprite->setColor(tint); }

    /// The closed outline around the origin, anticlockwise from the left edge's lower end.
    static std::vector<Vec2> createOutline(Size size, float radius, int segments);
    static std::shared_ptr<ClippingNode> createRoundedRectMaskNode(Size size, float radius, int segments);

private:
    std::shared_ptr<Sprite> maskedSprite;
};

} // namespace ombrel
