// The pointing hand of the hint pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/variant.h"
#include "engine/scene/sprite.h"

namespace ombrel {

// The side of its target that a finger stands on. `Auto` chooses one that keeps it inside the picture.
enum class FingerDirectionX { Auto = 0, Right = 1, Left = 2 };
enum class FingerDirectionY { Auto = 0, Above = 1, Below = 2 };

class FingerSprite : public Sprite {
public:
    /// `target`, in fractions of the parent, only settles the automatic directions; the caller places the finger.
    static std::shared_ptr<FingerSprite> create(const std::string& frameName, Vec2 target,
                                                FingerDirectionX x = FingerDirectionX::Auto,
                                                FingerDirectionY y = FingerDirectionY::Auto);
    bool init(const std::string& frameName, Vec2 target, FingerDirectionX x, FingerDirectionY y);

    /// Fades in and bobs for ever.
    void pointAnimate();
    /// Traces a path of fractions of the parent, over and over, starting from where the finger stands.
    void dragAnimate(const std::vector<Vec2>& path, const Node& parentNode);
    /// The same for a list of {"x", "y"} maps.
    void dragAnimate(const VariantList& path, const Node& parentNode);

    /// 1 or -1 on each axis, leading from the target to the finger.
    Vec2 getSigns() const;
    FingerDirectionX getDirectionX() const { return directionX; }
    void setDirectionX(FingerDirectionX value) { directionX = value; }
    FingerDirectionY getDirectionY() const { return directionY; }
    void setDirectionY(FingerDirectionY value) { directionY = value; }

private:
    FingerDirectionX directionX = FingerDirectionX::Auto;
    FingerDirectionY directionY = FingerDirectionY::Auto;
};

} // namespace ombrel
