// Places the pictures that scripts animate.
#include "actions/custom_action_manager.h"
#include "core/layout.h"
#include "data/data_manager.h"
#include "engine/scene/clipping_node.h"
#include "interaction/pop_up_layer.h"
#include "screens/story_layer.h"
#include "sprites/anchor_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

// Makes pictures by name and hands them to a parent, hidden or visible as the placement asks.
// Centred pictures and clipping nodes come from `SupplementsManager`, while anchored pictures and
// those for a close-up or a story band are built here and finish in `place`. That helper comes
// last, after name, scale and position are set, and passes a null picture straight back, so a
// caller can test the result for a failed load. `reseat` moves an existing child between parents
// instead of making one.
SpritePtr place(SpritePtr picture, Node& parent, Placement placement) {
    if (!picture)
        return nullptr;
    picture->setCascadeOpacityEnabled(true);
    if (placement.transparent)
        picture->setOpacity(0);
    if (placement.add)
        parent.addChild(picture);
    return picture;
}

} // namespace

SpritePtr CustomActionManager::createSpriteToCenter(const std::string& name, Node& parent, Placement placement) {
    return SupplementsManager::getInstance().addSupplementToCenter(parent, name, placement.transparent, placement.add);
}

SpritePtr CustomActionManager::createBackSpriteToCenter(int back, Node& parent, Placement placement) {
    return createSpriteToCenter(DataManager::sharedManager().getBackName(back), parent, placement);
}

// The view is made with `kHidden`, and its supplements go onto the view itself rather than onto
// `parent`, so they belong to it when it is shown later.
SpritePtr CustomActionManager::createBackView(int back, Node& parent) {
    auto view = createBackSpriteToCenter(back, parent, kHidden);
    if (view)
        SupplementsManager::getInstance().addSupplementToMain(*view, back, true);
    return view;
}

// An existing child is returned as it is and `placement` is ignored, so a child that is already
// visible stays visible even if the caller asks for a hidden one.
NodePtr CustomActionManager::getCreateSpriteToCenter(const std::string& name, Node& parent, Placement placement) {
    const auto child = parent.getChildByName(name);
    return child ? child : createSpriteToCenter(name, parent, placement);
}

SpritePtr CustomActionManager::createAnchorSprite(const std::string& name, Vec2 anchor, Node& parent,
                                                  Placement placement) {
    return place(AnchorSprite::create(anchor, parent.getContentSize(), name), parent, placement);
}

void CustomActionManager::transformToAnchorSprite(const Node& reference, const NodePtr& picture, Vec2 anchor) {
    if (picture)
        SupplementsManager::getInstance().transformToAnchorSprite(reference, *picture, anchor);
}

std::shared_ptr<ClippingNode> CustomActionManager::createClippingNodeToCenter(const std::string& name, Node& parent) {
    return SupplementsManager::getInstance().createClippingNodeToCenter(name, parent);
}

// Position comes from the stencil and scale from the item's own sprite, so the new picture lines
// up with the item inside the clip. The close-up must already have its clipping node, stencil and
// item sprite.
SpritePtr CustomActionManager::createSpriteOnClip(const std::string& name, PopUpLayer& closeUp, Placement placement) {
    const auto picture = EscapeStageSprite::createWithSpriteFileName(name);
    if (!picture)
        return nullptr;
    picture->setName(name);
    picture->setPosition(closeUp.clippingNode->getStencil()->getPosition());
    picture->setScale(closeUp.itemSprite->getScale());
    return place(picture, *closeUp.clippingNode, placement);
}

SpritePtr CustomActionManager::createSpriteOnStoryCutIn(const std::string& name, bool transparent, float width,
                                                        StoryLayer& story) {
    const auto picture = EscapeStageSprite::createWithSpriteFileName(name);
    if (!picture || !story.cutInBand)
        return nullptr;
    const Size band = story.cutInBand->getContentSize();
    picture->setName(name);
    scaleToWidth(*picture, width);
    // The height is read after `scaleToWidth`, because scaling changes it. With a band 200 high
    // and a picture scaled to 300, y is 200 + 150 = 350, so a picture anchored at its middle
    // stands on the band's top edge, from 200 to 500.
    picture->setPosition(band.width / 2, band.height + picture->getBoundingBox().size.height / 2);
    return place(picture, *story.cutInBand, {.transparent = transparent, .add = true});
}

// The child keeps its position values, which count from the new parent's origin afterwards, and
// gets z-order 0. `from` must hold a child of that name. The local pointer keeps hold of it while
// it has no parent.
NodePtr CustomActionManager::reseat(std::string_view name, Node& from, Node& to) {
    auto child = from.getChildByName(name);
    from.removeChild(child);
    to.addChild(child, 0);
    return child;
}

} // namespace ombrel
