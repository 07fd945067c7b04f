// The touch that is under way: the area that it adopts, and where its moves go.
#include "interaction/touch_manager.h"

#include "actions/custom_action_manager.h"
#include "core/common.h"
#include "core/events.h"
#include "core/touch_blocker.h"
#include "data/data_manager.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "interaction/action_key.h"
#include "interaction/answer_manager.h"
#include "sprites/drag_sprite.h"
#include "sprites/part_support.h"
#include "sprites/pattern_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

// The single flag and the list must both hold. A flag of 0 or less sets no condition, which leaves
// the decision to flagIDs.
bool wins(const Variant& priorityWarp) {
    const float flag = priorityWarp["flag"].asFloat();
    return !priorityWarp.isNull() && (flag <= 0 || isFlagSet(flag)) &&
           DataManager::sharedManager().getEnableFlagWithFlagIDs(priorityWarp["flagIDs"].asList());
}

/// The lock is made when it is first dragged.
void dragPattern(Node& view, bool onPopUp, Vec2 point) {
    auto& supplements = SupplementsManager::getInstance();
    const auto& data = DataManager::sharedManager();
    // A reference, not a copy, so that a lock added below is seen by the lookup after it.
    const auto& locks = onPopUp ? supplements.patternSpritesOnPopUp : supplements.patternSprites;
    if (locks.empty())
        supplements.addPatternSprite(view, onPopUp, onPopUp ? data.nowItemMap : data.nowBackMap, ShowType::Play);
    if (const auto lock = partAt(locks, 0))
        lock->drag(point, onPopUp);
}

} // namespace

TouchManager& TouchManager::getInstance() {
    return immortal<TouchManager>();
}

// Has to run before each new touch or shake. It reopens finishTouch and drops the action keys of
// an earlier answer, which the next chain would otherwise pick up as its own. The busy mark is
// left alone, as it belongs to the chain.
void TouchManager::resetTouchInfo() {
    isTouchFinished = false;
    adoptedArea.clear();
    adoptedPriorityWarp.clear();
    AnswerManager::getInstance().setCustomActionKey_1("");
    AnswerManager::getInstance().setCustomActionKey_2("");
}

AreaSearch TouchManager::manageTouchStart(const VariantMap& area, const Touch* touch, Node& view, bool onPopUp) {
    // The warp is tested ahead of the area's own conditions, so it wins even where the area would
    // refuse. The adopted area then stays as the reset left it, empty.
    if (const auto& warp = area["priorityWarp"]; wins(warp)) {
        adoptedPriorityWarp = warp.asMap();
        return AreaSearch::Stop;
    }
    // Sounds stop even if the area goes on to refuse the touch.
    if (area["stopSE"].asBool())
        Common::stopAllSE();

    if (checkTouchEnable(area)) {
        // Must come before dragAction, which reads its key from the adopted area and returns when
        // that is empty.
        adoptedArea = area;
        SupplementsManager::getInstance().getCustomActionManager().touchBeganAction(area["customActionKey"].asString(),
                                                                                    view);
        dragAction(/*began=*/true, touch, view, onPopUp);
    } else if (area["touchThrough"].asBool()) {
        OMBREL_LOG("タッチ検索続行");
        return AreaSearch::Continue;
    }
    return AreaSearch::Stop;
}

void TouchManager::dragAction(bool began, const Touch* touch, Node& view, bool onPopUp) {
    // Covers a shake, a finger still moving after the touch was finished, and a touch that adopted
    // nothing.
    if (touch == nullptr || isTouchFinished || adoptedArea.empty())
        return;
    auto& supplements = SupplementsManager::getInstance();
    const auto key = adoptedArea["customActionKey"].asString();
    const Vec2 point = touch->location - view.getBoundingBox().origin;
    // Undoes the view's scale: at a scale of 2, a point 100 from the edge is 50 on the picture.
    const float toPicture = divide(1, view.getScaleX());

    if (key.starts_with("drag")) {
        // The start point is converted by the same factor, so it must have been stored in the same
        // measure as `point`.
        if (const auto piece = partAt(supplements.dragSprites, readDragIndex(key)))
            piece->drag(point * toPicture, touchStartPoint * toPicture, began);
    } else if (key == "pattern") {
        // On the close-up the lock gets the point in displayed measure, in the room in the
        // picture's own.
        dragPattern(view, onPopUp, onPopUp ? point : point * toPicture);
    } else if (adoptedArea["useDrag"].asBool()) {
        // Scripts get the displayed point, without the scale taken out.
        supplements.getCustomActionManager().dragAction(key, view, point);
    }
}

std::shared_ptr<Layer> TouchManager::createDisableLayer() {
    return createTouchBlocker();
}

void TouchManager::showSideBar(SideBarType type) {
    // The type travels as an int, so a listener has to turn it back into a SideBarType.
    EventDispatcher::getInstance().postEvent(events::kShowSideBar, static_cast<int>(type));
}

} // namespace ombrel
