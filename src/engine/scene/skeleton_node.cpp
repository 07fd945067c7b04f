// A figure of bones and pictures, posed by an animation.
#include "engine/scene/skeleton_node.h"

#include <utility>

#include "engine/scene/skeleton.h"

namespace ombrel {

// Ties a shared Skeleton to one transform per bone, kept in boneToNode. init must succeed first,
// as it supplies the skeleton and the first pose. After that, setAnimation and advanceAnimation
// replace the whole pose, while getBoundingBox and draw only read it, looking up each picture's
// bone by index.
bool SkeletonNode::init(const std::string& jsonFile, const std::string& atlasFile) {
    const auto atlas = readRegionAtlas(atlasFile);
    auto read = atlas ? Skeleton::read(jsonFile, *atlas) : std::nullopt;
    if (!read)
        return false;
    skeleton = std::make_shared<Skeleton>(std::move(*read));
    advanceAnimation(0);
    return true;
}

bool SkeletonNode::setAnimation(const std::string& animationName) {
    if (!skeleton->animations.contains(animationName))
        return false;
    animation = animationName;
    time = 0;
    advanceAnimation(0);
    return true;
}

void SkeletonNode::advanceAnimation(float seconds) {
    time += seconds;
    boneToNode = skeleton->pose(animation, time);
    invalidate();
}

Rect SkeletonNode::getBoundingBox() const {
    std::optional<Rect> bounds;
    for (const auto& picture : skeleton->pictures) {
        // Applied from right to left: picture to bone, bone to node, node to parent.
        const Affine pictureToParent = getNodeToParentTransform() * boneToNode[picture.bone] * picture.pictureToBone;
        const Rect box = pictureToParent.applyToRect(picture.quad.rect);
        // The first box starts the union, so the node's origin is not drawn into the bounds.
        // Without pictures the base class answers.
        bounds = bounds.value_or(box).unitedWith(box);
    }
    return bounds.value_or(Node::getBoundingBox());
}

void SkeletonNode::draw(Renderer& renderer, const Affine& nodeToWorld) {
    const Color4 tint = getDisplayedColor();
    for (const auto& picture : skeleton->pictures) {
        Quad quad = picture.quad;
        quad.color = modulate(quad.color, tint);
        renderer.drawQuad(nodeToWorld * boneToNode[picture.bone] * picture.pictureToBone, quad, picture.texture);
    }
}

} // namespace ombrel
