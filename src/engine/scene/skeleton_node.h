// A figure of bones and pictures, posed by an animation.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace ombrel {

struct Skeleton;

/// The root bone stands at the node's position. The figure keeps its set-up pose until an animation is chosen.
class SkeletonNode : public Node {
public:
    /// Null when either file is missing or malformed.
    static std::shared_ptr<SkeletonNode> create(const std::string& jsonFile, const std::string& atlasFile) {
        return make<SkeletonNode>(jsonFile, atlasFile);
    }

    bool init(const std::string& jsonFile, const std::string& atlasFile);

    /// Chooses the animation that `advanceAnimation` moves through; false when the skeleton has none of that name.
    bool setAnimation(const std::string& animationName);
    /// Lays out the pose that many seconds later. The last pose stays.
    void advanceAnimation(float seconds);
    /// Around the pictures as posed.
    Rect getBoundingBox() const override;

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

private:
    std::shared_ptr<const Skeleton> skeleton;
    std::string animation;
    float time = 0;
    std::vector<Affine> boneToNode;
};

} // namespace ombrel
