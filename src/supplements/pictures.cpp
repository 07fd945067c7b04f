// Centred, anchored and clipped pictures, and skeletal figures.
#include "core/layout.h"
#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "engine/base/format.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/skeleton_node.h"
#include "platform/firebase_bridge.h"
#include "sprites/anchor_sprite.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

// Turns the picture entries of a record into nodes on a view. Plain pictures pass through
// addSupplementToCenter, which takes size and centre from one node while the caller may hang the
// result on another; clipped pictures rely on this, being measured for the view but placed inside
// a clipping node. Clipping nodes join their parent as they are made, so callers only fill them.
// Entries for anchored pictures can also yield a disabled sprite, which is built but never added.
// Skeletal figures are added first, then posed, placed and scaled.
void addUnlessDisabled(Node& parent, const std::shared_ptr<AnchorSprite>& picture) {
    if (picture && !picture->getDisabled())
        parent.addChild(picture);
}

} // namespace

// With `add` false the parent only lends its size, and the caller chooses where the picture goes
// and at what z-order. A picture that cannot be made is logged with the title's name and its own,
// and null is returned.
std::shared_ptr<EscapeStageSprite> SupplementsManager::addSupplementToCenter(Node& parent, const std::string& name,
                                                                             bool transparent, bool add) {
    auto picture = EscapeStageSprite::createWithSpriteFileName(name);
    if (!picture) {
        FireBaseBridge::getInstance().logForCrashlytics(format("プレイタイトル%s：スプライトネーム%s",
                                                               EscapeDataManager::getInstance().getTitleName().c_str(),
                                                               name.c_str()));
        return nullptr;
    }
    picture->setPosition(parent.getContentSize().center());
    scaleToWidth(*picture, parent.getContentSize().width);
    // Lets whatever is later put on the picture fade along with it, which also keeps such children
    // hidden while a transparent picture waits at opacity 0.
    picture->setCascadeOpacityEnabled(true);
    picture->setName(name);
    if (transparent)
        picture->setOpacity(0);
    if (add)
        parent.addChild(picture);
    return picture;
}

void SupplementsManager::addPicture(Node& view, const std::string& name, int zOrder) {
    // Adding is left to this line because addSupplementToCenter has no way to pass on a z-order.
    view.addChild(addSupplementToCenter(view, name, /*transparent=*/false, /*add=*/false), zOrder);
}

// The same fractions serve as anchor and as position, so a node that is shown as large as the
// reference still covers it exactly and only its turning point changes. On a 300 by 400 reference
// the anchor (0.5, 0.25) puts the node at (150, 100).
void SupplementsManager::transformToAnchorSprite(const Node& reference, Node& node, Vec2 anchor) {
    node.setAnchorPoint(anchor);
    node.setPosition(reference.getContentSize().at(anchor));
}

void SupplementsManager::addSupplementsCustom(Node& view, const VariantMap& record) {
    for (const auto& element : DataManager::getCustomSupplementsVector("supplements_custom", record)) {
        const auto entry = element.asMap();
        const auto clip = createClipNodeWithMap(view, entry);
        // The sprite is created against the view even when it ends up inside the clip. The clip is
        // already on the view by then, and stays there when the sprite is disabled.
        addUnlessDisabled(clip ? *clip : view, AnchorSprite::create(entry, &view));
    }
}

void SupplementsManager::addAnchorSpritesToMain(Node& view, const VariantMap& record) {
    const auto section = DataManager::getCustomSupplementsMap("anchorSprites", record);
    for (int number = 0; const auto& entry : section["sprites"].asList()) {
        // The number rises for disabled entries too, so a default name depends only on the place
        // in the list: the first entry gets number 0, the third gets 2.
        const auto defaultName = numberedPicture(section["name"].asString(), number++);
        addUnlessDisabled(view, AnchorSprite::create(entry.asMap(), &view, {.defaultName = defaultName}));
    }
}

void SupplementsManager::addClippingNode(Node& view, const VariantMap& record) {
    for (const auto& entry : DataManager::getCustomSupplementsVector("clippingNodes", record)) {
        const auto clip = createClippingNodeToCenter(entry["name"].asString(), view);
        for (const auto& picture : entry["supplements"].asList()) {
            // The gate is tested for each picture, not for the clip, so a clip whose pictures are
            // all refused is still added, empty.
            if (checkAddable(picture.asMap()))
                clip->addChild(
                    addSupplementToCenter(view, picture["name"].asString(), /*transparent=*/false, /*add=*/false));
        }
    }
}

std::shared_ptr<ClippingNode> SupplementsManager::createClipNodeWithMap(Node& view, const VariantMap& map) {
    return map.has("clipName") ? createClippingNodeToCenter(map["clipName"].asString(), view) : nullptr;
}

std::shared_ptr<ClippingNode> SupplementsManager::createClippingNodeToCenter(const std::string& stencilName,
                                                                             Node& parent) {
    // The stencil is not added to the parent, since it is there to shape the clip and not to be
    // drawn as a picture of its own.
    const auto stencil = addSupplementToCenter(parent, stencilName, /*transparent=*/false, /*add=*/false);
    auto clip = createClippingNodeToCenter(stencil, parent);
    // The overload below can take a name only from a stencil that exists. Setting it again here
    // keeps the clip findable by name when the picture is missing.
    clip->setName(stencilName);
    return clip;
}

std::shared_ptr<ClippingNode> SupplementsManager::createClippingNodeToCenter(const NodePtr& stencil, Node& parent) {
    auto clip = ClippingNode::create(stencil);
    // Content shows wherever the stencil's alpha is above 0, so the cut follows the painted shape
    // and not the picture's rectangle.
    clip->setAlphaThreshold(0);
    clip->setCascadeOpacityEnabled(true);
    if (stencil)
        clip->setName(stencil->getName());
    parent.addChild(clip);
    return clip;
}

std::shared_ptr<SkeletonNode> SupplementsManager::addSpine(Node& view, const std::string& name) {
    // The path has no extension, as the skeleton and its atlas share one base name and differ only
    // in the ending.
    const auto base = EscapeDataManager::getInstance().getResourceDirWithFile(name);
    auto figure = SkeletonNode::create(base + ".json", base + ".atlas");
    if (figure)
        figure->setName(name);
    view.addChild(figure);
    return figure;
}

void SupplementsManager::addSpineSupplement(Node& view, const VariantMap& record) {
    const auto section = DataManager::getCustomSupplementsMap("spine", record);
    if (section.empty() || !checkAddable(section))
        return;
    const auto figure = addSpine(view, section["name"].asString());
    if (!figure)
        return;
    const Size size = view.getContentSize();
    // A step of zero seconds poses the figure without moving its animation on. It comes before the
    // bounding box is read, because the box depends on the pose.
    figure->advanceAnimation(0);
    figure->setPosition(size.at(pointOf(section, kMiddle)));
    // The width is a fraction of the view's. With 0.4 on a view 300 wide and a figure 240 wide,
    // the scale is 120 / 240 = 0.5. Without the entry the figure keeps its own size.
    if (section.has("width"))
        figure->setScale(divide(section["width"].asFloat() * size.width, figure->getBoundingBox().size.width, 1));
}

} // namespace ombrel
