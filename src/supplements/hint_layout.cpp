// Composes the views of a hint into one picture, and marks on it what the player is to do.
#include <algorithm>
#include <array>

#include "actions/custom_action_manager.h"
#include "core/common.h"
#include "core/layout.h"
#include "core/theme.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "sprites/escape_stage_sprite.h"
#include "sprites/part_support.h"
#include "supplements/hint_entry.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

constexpr int kTopmost = 999;
constexpr float kPause = 0.5f;

// In widths of the picture that is marked.
constexpr float kFingerWidth = 0.2f;
constexpr float kFingerOffset = 0.1f;
constexpr float kBadgeWidth = 1.0f / 6;
constexpr float kBadgeMargin = 0.035f;
constexpr float kCommentWidth = 0.2f;
constexpr float kCommentMargin = 0.01f;

/// Of the badge's width.
constexpr float kBadgeItemWidth = 0.9f;

/// The corners that views go into, in reading order, as fractions of the picture.
constexpr std::array<Vec2, 4> kCorners{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};

/// Each view takes a quarter, and a pair goes on the diagonal. There is no room for a fifth.
SpritePtr arrange(const std::vector<SpritePtr>& views) {
    // The first view sets the width of the whole picture, and the height follows from the aspect
    // ratio. The other views are scaled to fit, whatever their own size.
    const float width = views.front()->getContentSize().width;
    const Size size{width, width * SupplementsManager::getAspectRatio()};
    auto picture =
        Sprite::createRectangle(size, Common::getColorFromHex(DataManager::sharedManager().getImageColorCode()));
    // Without this, fading the picture would leave the views on it at full opacity.
    picture->setCascadeOpacityEnabled(true);

    for (std::size_t i = 0; i < std::min(views.size(), kCorners.size()); ++i) {
        const auto& view = views[i];
        const Vec2 corner = views.size() == 2 && i == 1 ? kCorners.back() : kCorners[i];
        scaleToWidth(*view, width / 2);
        // The offset moves the view inwards by half its size, so that its corner meets the
        // picture's corner. For the upper left corner, {0, 1}, that is half a width to the right
        // and half a height down. The box must be read after scaling, or the offset would be for
        // the old size.
        view->setPosition(size.at(corner) + view->getBoundingBox().size.at(kMiddle - corner));
        picture->addChild(view);
    }
    if (const auto dividers = Sprite::createWithSpriteFrameName("hintline.png")) {
        scaleToWidth(*dividers, width);
        dividers->setPosition(size.center());
        picture->addChild(dividers);
    }
    return picture;
}

// Together with toDirectionY() this splits one number into two choices: 0 is left and above, 1
// right and above, 2 left and below, 3 right and below. With no number both stay automatic.
FingerDirectionX toDirectionX(const Variant& direction) {
    if (direction.isNull())
        return FingerDirectionX::Auto;
    return direction.asInt() % 2 != 0 ? FingerDirectionX::Right : FingerDirectionX::Left;
}

FingerDirectionY toDirectionY(const Variant& direction) {
    if (direction.isNull())
        return FingerDirectionY::Auto;
    return direction.asInt() >= 2 ? FingerDirectionY::Below : FingerDirectionY::Above;
}

// One round takes 1.4 seconds: a pause, 0.2 seconds of growing, 0.2 of shrinking, and a pause. The
// two factors, 1.1 and 1 / 1.1, cancel out, so the badge returns to the scale it was given and
// does not drift over many rounds.
ActionPtr createPulse() {
    constexpr float kTime = 0.2f;
    constexpr float kGrowth = 1.1f;
    constexpr float kRate = 1.5f;
    return act::forever(act::sequence({
        act::delay(kPause),
        act::easeIn(act::scaleBy(kTime, kGrowth), kRate),
        act::easeOut(act::scaleBy(kTime, 1 / kGrowth), kRate),
        act::delay(kPause),
    }));
}

} // namespace

// Turns the drawn views into the final picture: an empty sprite for none, the view itself for one,
// and a composed card for more. Badges, comment mark and fingers given by the record are then
// placed on the result.
SpritePtr SupplementsManager::createBacksSprite(const std::vector<SpritePtr>& views, const VariantMap& record,
                                                ShowType showType, bool isAnswer) {
    auto picture = views.empty() ? Sprite::create() : views.size() == 1 ? views.front() : arrange(views);

    // The hooks run before the early return for an empty list, so a record with a key but no views
    // can still have its picture filled by them. Both forms are called, first without the show
    // type and then with it.
    if (const auto key = record["key"].asString(); !key.empty()) {
        auto& hooks = getCustomActionManager();
        if (isAnswer) {
            hooks.showAnswerAction(key, *picture);
            hooks.showAnswerAction(key, *picture, showType);
        } else {
            hooks.showHintAction(key, *picture);
            hooks.showHintAction(key, *picture, showType);
        }
    }
    if (views.empty())
        return picture;

    addItemBadge(*picture, record);
    if (record.has("text"))
        addCommentSprite(*picture, showType);
    // A single view has its fingers already.
    if (views.size() > 1)
        showFinger(record, *picture);
    return picture;
}

// Places the fingers that a map asks for. A "vec" gives one finger that is dragged along a path,
// and the "x" and "y" settings are then not read. Otherwise there is one pointing finger for each
// numbered pair.
void SupplementsManager::showFinger(const VariantMap& map, Node& parent) {
    if (map.has("vec")) {
        const auto path = pointsOf(map["vec"].asList());
        // The finger starts at the first point, which an empty path does not have.
        if (path.empty())
            return;
        const auto& direction = map["direction"];
        if (const auto finger = addFinger(parent, path.front(), /*pointAnimation=*/false, toDirectionX(direction),
                                          toDirectionY(direction)))
            finger->dragAnimate(path, parent);
        return;
    }

    const auto read = [&](const std::string& key, int number) {
        return map[number == 0 ? key : numbered(key, number)];
    };
    // The first finger uses the plain keys and the later ones numbered keys. Counting stops at the
    // first missing "x", so a gap in the numbers cuts off the fingers behind it.
    for (int number = 0; !read("x", number).isNull(); ++number) {
        const auto direction = read("direction", number);
        addFinger(parent, {read("x", number).asFloat(), read("y", number).asFloat()}, /*pointAnimation=*/true,
                  toDirectionX(direction), toDirectionY(direction));
    }
}

std::shared_ptr<FingerSprite> SupplementsManager::addFinger(Node& parent, Vec2 target, bool pointAnimation,
                                                            FingerDirectionX x, FingerDirectionY y) {
    auto finger = FingerSprite::create("finger_hint.png", target, x, y);
    if (!finger)
        return nullptr;
    const Size size = parent.getContentSize();
    // The finger is set off from its target by half its own width, in the direction of its signs,
    // so that it does not cover the spot. On a picture 600 wide it is 120 wide and moved by 60.
    finger->setPosition(size.at(target) + finger->getSigns() * (kFingerOffset * size.width));
    scaleToWidth(*finger, kFingerWidth * size.width);
    finger->setName(fingerName);
    parent.addChild(finger, kTopmost);
    if (pointAnimation)
        finger->pointAnimate();
    return finger;
}

void SupplementsManager::addItemBadge(Node& parent, const VariantMap& entry) {
    if (entry.has("useItemID"))
        addItemSprite(parent, isItemEntry(entry), entry["useItemID"].asInt());
}

void SupplementsManager::addItemSprite(Node& parent, bool itemColor, int itemID) {
    const auto badge = Sprite::createWithSpriteFrameName("round_square_icon.png");
    if (!badge)
        return;
    // It goes into the upper left corner of what the hint screens leave uncropped.
    const auto [width, height] = parent.getContentSize();
    // The distance from the edge to the badge's centre: margin plus half a width. On a picture 600
    // wide that is 21 + 50 = 71.
    const float inset = (kBadgeMargin + kBadgeWidth / 2) * width;
    // The uncropped part is centred vertically, so its upper edge lies at half the sum of both
    // heights. With a height of 800 and an uncropped height of 600, the edge is at 700 and the
    // badge's centre at 629.
    badge->setPosition(inset, (height + getShowAspectRatio() * width) / 2 - inset);
    scaleToWidth(*badge, kBadgeWidth * width);
    badge->setColor(itemColor ? colors::kGold : kHintPaperColor);
    badge->runAction(createPulse());

    if (const auto box = createItemBox(itemID)) {
        // The box is a child of the badge and scales along with it, so its width is worked out
        // from the badge's unscaled size.
        scaleToWidth(*box, kBadgeItemWidth * badge->getContentSize().width);
        box->setPosition(badge->getContentSize().center());
        badge->addChild(box, kTopmost);
    }
    const auto& siblings = parent.getChildren();
    // The badge takes the layer of the last child, but not one below 0, and is added after it. A
    // picture without children has no last one to ask, hence the test.
    parent.addChild(badge, siblings.empty() ? 0 : std::max(0, siblings.back()->getLocalZOrder()));
}

// The mark belongs to the two preview types; for others the call does nothing.
void SupplementsManager::addCommentSprite(Node& parent, ShowType showType) {
    if (showType != ShowType::HintPreview && showType != ShowType::AnswerPreview)
        return;
    const auto mark = Sprite::createWithSpriteFrameName("comment_mark.png");
    if (!mark)
        return;
    const auto [width, height] = parent.getContentSize();
    mark->setAnchorPoint({0.5f, 0});
    // With its anchor at the bottom middle, the mark stands in the lower right corner. On a
    // picture 600 wide its centre is at 534 and its right edge at 594, leaving a margin of 6. The
    // first term of the height is the lower edge of a centred room view, which is 0 when the
    // picture has exactly those proportions.
    mark->setPosition(width * (1 - kCommentWidth / 2 - kCommentMargin),
                      (height - getAspectRatio() * width) / 2 + kCommentMargin * width);
    scaleToWidth(*mark, kCommentWidth * width);
    parent.addChild(mark);
    mark->runAction(
        act::forever(act::sequence({getCustomActionManager().createBounceAction(mark, 0.5f), act::delay(kPause)})));
}

} // namespace ombrel
