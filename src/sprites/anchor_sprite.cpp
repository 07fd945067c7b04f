// Placement by a point and by a data entry.
#include "sprites/anchor_sprite.h"

#include <cstdint>

#include "core/layout.h"
#include "engine/base/numeric.h"
#include "sprites/part_support.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

// The entry's "name" wins, then the caller's default, and "fileName" counts only without either.
// The result may still be empty.
std::string chooseFileName(const VariantMap& entry, const std::string& defaultName) {
    if (auto name = entry["name"].asString(); !name.empty())
        return name;
    return defaultName.empty() ? entry["fileName"].asString() : defaultName;
}

} // namespace

std::shared_ptr<AnchorSprite> AnchorSprite::create(Vec2 anchor, Size parentSize, const std::string& fileName,
                                                   bool hidden) {
    return makeWith<AnchorSprite>(&AnchorSprite::initWithAnchor, anchor, parentSize, fileName, hidden);
}

std::shared_ptr<AnchorSprite> AnchorSprite::create(const VariantMap& entry, const Node* parent,
                                                   const AnchorOptions& options) {
    return makeWith<AnchorSprite>(&AnchorSprite::initWithEntry, entry, parent, options);
}

bool AnchorSprite::initWithAnchor(Vec2 anchor, Size parentSize, const std::string& fileName, bool hidden) {
    if (!initWithSpriteFileName(fileName))
        return false;
    setAnchorPoint(anchor);
    // With anchor (0.5, 0.25) on a parent of 400 by 600, that point of the picture lands on (200,
    // 150).
    setPosition(parentSize.at(anchor));
    scaleToWidth(*this, parentSize.width);
    setCascadeOpacityEnabled(true);
    setName(fileName);
    if (hidden)
        setOpacity(0);
    return true;
}

bool AnchorSprite::initWithEntry(const VariantMap& entry, const Node* parent, const AnchorOptions& options) {
    // With `skipCheck` the gate is not even asked, so `disabled` is false.
    disabled = !options.skipCheck && !SupplementsManager::getInstance().checkAddable(entry, options.angle);
    // A refused entry still becomes a sprite, with its z-order and place, so callers get an object
    // whose `getDisabled` they can ask.
    const auto fileName = disabled ? kEmptyFileName : chooseFileName(entry, options.defaultName);
    if (!initWithSpriteFileName(fileName, /*allowEmpty=*/true))
        return false;

    // Without a parent there is no size to take fractions of: anchor, position, scale and rotation
    // stay as they are, while the settings below still apply.
    if (parent)
        placeOn(parent->getContentSize(), entry);
    setLocalZOrder(entry["zOrder"].asInt());
    setCascadeOpacityEnabled(true);
    setName(stringOr(entry, "setName", fileName));
    // "invisible" beats "opacity". The fraction is scaled to a byte and held in range: 0.2 gives
    // 51, and 2 gives 255.
    setOpacity(entry["invisible"].asBool() ? 0 : saturate<std::uint8_t>(floatOr(entry, "opacity", 1) * 255));
    return true;
}

// Sets the flag either way, so an entry with neither key clears an earlier `true`.
void AnchorSprite::setAppendButtonIndexToKeyWithMap(const VariantMap& entry) {
    appendButtonIndexToKey = entry.has("pos_x") || entry.has("pos_y");
}

void AnchorSprite::placeOn(Size parentSize, const VariantMap& entry) {
    const Vec2 anchor = pointOf(entry, getAnchorPoint());
    setAnchorPoint(anchor);
    // Each axis falls back to the anchor by itself: anchor (0.5, 0.5) with only "pos_x" 0.25 gives
    // (100, 300) on a parent of 400 by 600.
    setPosition(parentSize.at(floatOr(entry, "pos_x", anchor.x), floatOr(entry, "pos_y", anchor.y)));
    scaleToWidth(*this, parentSize.width);
    setRotation(entry["rotation"].asFloat());
}

} // namespace ombrel
