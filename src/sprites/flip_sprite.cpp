// The two faces of a card and the turn between them.
#include "sprites/flip_sprite.h"

#include "core/common.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "sprites/anchor_sprite.h"

namespace ombrel {

// Builds a card from two child pictures, one of them hidden, and makes the action that turns it
// over. The side is read from a temporary flag at creation and written back when a turn is made,
// so a card built anew shows the side it was left on. Turns pick their faces by that state, so an
// action is to be run once and in the order in which it was made.
std::shared_ptr<FlipSprite> FlipSprite::create(const std::string& stem, Vec2 anchor, const Node& parent) {
    return make<FlipSprite>(stem, anchor, parent);
}

bool FlipSprite::init(const std::string& stem, Vec2 anchor, const Node& parent) {
    setCascadeOpacityEnabled(true);
    // The name is the flag's key, so it has to be set before the flag is read below.
    setName(getSerchName(stem));
    baseFileName = stem;
    fileAnchorPoint = anchor;
    flipped = DataManager::sharedManager().getTemporaryFlag(getName()).asBool();
    Common::performProcessForDebug(
        [this] { OMBREL_LOG("フリップアクションのテンポラリキー%s:Value:%d", getName().c_str(), flipped); });
    createCard(parent);
    return true;
}

std::string FlipSprite::getSerchName(const std::string& stem) {
    return "flip_" + stem;
}

void FlipSprite::createCard(const Node& parent) {
    const auto front = baseFileName + "_0";
    const auto back = baseFileName + "_1";
    OMBREL_LOG(":::::::フロント名%s::バック名:%s", front.c_str(), back.c_str());
    // The two hidden values are opposites, so one face starts visible and the other hidden.
    faces = {addFace(front, parent.getContentSize(), flipped), addFace(back, parent.getContentSize(), !flipped)};
}

NodePtr FlipSprite::addFace(const std::string& faceName, Size parentSize, bool hidden) {
    const auto fileName = faceName + ".png";
    OMBREL_LOG("%sインビジフリッション:Value:%d", fileName.c_str(), hidden);
    const auto face = AnchorSprite::create(fileAnchorPoint, parentSize, fileName, hidden);
    if (face)
        face->setName(faceName);
    addChild(face);
    return face;
}

ActionPtr FlipSprite::getFlipAction(float duration) {
    // Both faces are picked before the state changes; after it, the indices would name them the
    // wrong way round.
    const auto& leaving = faces[flipped ? 1 : 0];
    const auto& coming = faces[flipped ? 0 : 1];
    flipped = !flipped;
    DataManager::sharedManager().setTemporaryFlag(getName(), flipped ? 1 : 0);
    // With a duration of 1, the old face turns from 0 to 90 degrees in half a second and vanishes
    // edge-on. The new one then appears at 270 and turns to 360, so the exchange itself is not
    // seen.
    return act::sequence({
        act::on(leaving, act::sequence({act::orbitCamera(duration / 2, 0, 90), act::fadeOut(0)})),
        act::on(coming, act::sequence({act::fadeIn(0), act::orbitCamera(duration / 2, 270, 90)})),
    });
}

ActionPtr FlipSprite::getActionToFlips(const ActionPtr& action) const {
    return act::spawn({act::on(faces[0], action), act::on(faces[1], action)});
}

} // namespace ombrel
