// A cut-in: a short sequence of pictures and sounds over a view, which takes all touches while it plays.
#pragma once

#include <memory>

#include "engine/base/variant.h"
#include "engine/scene/layer.h"
#include "sprites/part_support.h"

namespace ombrel {

class AnimateLayer : public ColorLayer {
public:
    /// Plays an `AnimationRecord` once it is added to the scene, at the z-order of a touch blocker; then calls back
    /// and removes itself. The origin of `area` is the point that the pictures are centred on.
    static std::shared_ptr<AnimateLayer> create(const VariantMap& record, Rect area, const NodePtr& view,
                                                StepCallback callback);
    bool init(const VariantMap& record, Rect area, const NodePtr& view, StepCallback callback);

    void addEventListner();
    /// Starts the step that is due.
    void showAnimateImage();

    /// The time of each fade-in.
    float getDuration() const { return duration; }
    void setDuration(float seconds) { duration = seconds; }
    /// The view whose pictures the steps may fade out.
    NodePtr getNode() const { return node.lock(); }
    void setNode(const NodePtr& view) { node = view; }

private:
    NodePtr addBackdrop();
    NodePtr addPicture(const std::string& fileName);
    ActionPtr fadeOutViewPictures() const;
    void finish();

    VariantList images;
    VariantList imagesRemove;
    VariantList ses;
    bool fullScreen = false;
    bool whiteBack = false;
    float duration = 0;
    Rect rect;
    std::weak_ptr<Node> node;
    std::size_t step = 0;
    StepCallback onFinished;
};

} // namespace ombrel
