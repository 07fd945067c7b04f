// What a refused tap shows besides its sound, the same in every room: a badge over the thing, with a padlock where the
// thing is locked or not yet to be worked, and with the held item, shaking, where that does not go with it. A tap on
// no control shows neither.
//
// Each plays by itself on its badge and the script reports at once, so the next tap is never held up. The badge goes
// at its end, or when the view is rebuilt, and a second refusal replaces a first that still shows.
#include "actions/title/storyboards.h"
#include "interaction/touch_manager.h"
#include "sprites/escape_stage_sprite.h"

namespace ombrel {
namespace {

constexpr char kBadge[] = "refusal_badge.png";
constexpr char kLock[] = "refusal_lock.png";
/// The badges' names, by which a later refusal finds one that still shows.
constexpr char kLocked[] = "refusal_locked";
constexpr char kWrong[] = "refusal_wrong";
/// Above the parts and layers of any view.
constexpr int kAbove = 900;
/// Of the view's width.
constexpr float kBadgeWidth = 0.17f;

/// The middle of the area that took the tap, in fractions of the view.
Vec2 middleOfArea() {
    const auto& area = TouchManager::getInstance().getAdoptedArea();
    const auto read = [&](const char* key) { return area[key].asFloat(); };
    const Vec2 corner{read("x"), read("y")};
    if (read("radius") > 0)
        return corner;
    return corner + Vec2{read("width"), read("height")} * 0.5f;
}

void fit(Node& picture, float width) {
    picture.setScale(width / picture.getContentSize().width);
}

/// A badge over the thing that shows the picture, in place of any earlier one. Null without its pictures.
NodePtr place(Script& script, const char* kind, const std::string& shown) {
    for (const auto* name : {kLocked, kWrong})
        if (const auto earlier = script.find(name))
            earlier->removeFromParent();
    const auto badge = EscapeStageSprite::createWithSpriteFileName(kBadge);
    const auto picture = EscapeStageSprite::createWithSpriteFileName(shown);
    if (!badge || !picture)
        return nullptr;
    const Size size = badge->getContentSize();
    fit(*picture, 0.7f * size.width);
    picture->setPosition(size.at(0.5f, 0.52f));
    badge->addChild(picture);
    badge->setName(kind);
    badge->setCascadeOpacityEnabled(true);
    badge->setOpacity(0);
    fit(*badge, kBadgeWidth * script.stage.getContentSize().width);
    badge->setPosition(script.at(middleOfArea()));
    script.stage.addChild(badge, kAbove);
    return badge;
}

void show(const NodePtr& badge, ActionList steps) {
    if (!badge)
        return;
    steps.push_back(act::removeSelf());
    badge->runAction(act::sequence(std::move(steps)));
}

} // namespace

void showLocked(Script& script, const Cue& /*cue*/) {
    const auto badge = place(script, kLocked, kLock);
    const float scale = badge ? badge->getScale() : 1;
    if (badge)
        badge->setScale(0.7f * scale);
    show(badge, {
                    act::spawn({act::fadeIn(0.1f), act::easeOut(act::scaleTo(0.15f, scale), 2)}),
                    act::delay(0.3f),
                    act::spawn({act::fadeOut(0.2f), act::moveBy(0.2f, script.at(0, 0.02f))}),
                });
}

void shakeHeldItem(Script& script, const Cue& /*cue*/) {
    auto& data = DataManager::sharedManager();
    const auto held = DataManager::getItemPictureName(data.getItemData(data.getSelectedItemID()), 0);
    const auto badge = place(script, kWrong, held);
    const float reach = 0.025f * script.stage.getContentSize().width;
    const auto sway = [](float time, float x, float angle) {
        return act::easeInOut(act::spawn({act::moveBy(time, {x, 0}), act::rotateBy(time, angle)}), 1.5f);
    };
    show(badge, {
                    act::fadeIn(0.08f),
                    sway(0.06f, reach, 8),
                    act::repeat(act::sequence({sway(0.1f, -2 * reach, -16), sway(0.1f, 2 * reach, 16)}), 2),
                    sway(0.06f, -reach, -8),
                    act::fadeOut(0.2f),
                });
}

} // namespace ombrel
