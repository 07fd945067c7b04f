// A picture that is uncovered like the face of a clock.
#pragma once

#include "engine/scene/sprite.h"

namespace ombrel {

/// Shows a sector of a sprite's picture, in the sprite's colour, clockwise from the top. Anchored at its centre.
class RadialProgress : public Node {
public:
    /// Null for null.
    static std::shared_ptr<RadialProgress> create(const SpritePtr& sprite) { return make<RadialProgress>(sprite); }

    bool init(const SpritePtr& source);

    /// Held between 0 and 100.
    void setPercentage(float value);
    float getPercentage() const { return percentage; }

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    SpriteFramePtr frame;
    float percentage = 0;
};

} // namespace ombrel
