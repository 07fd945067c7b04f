// The steps that a touch sets off when the finger lifts.
#include "interaction/touch_chain.h"

#include <utility>

#include "data/data_manager.h"
#include "engine/base/log.h"
#include "interaction/action_key.h"
#include "interaction/answer_manager.h"
#include "interaction/touch_manager.h"
#include "sprites/pattern_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

std::string ownKeyOr(const Variant& own, const std::string& leftByAnswer) {
    return own.asString().empty() ? leftByAnswer : own.asString();
}

} // namespace

// The caller gets only a weak pointer. The chain is kept alive by the callback handed to the
// waiting step, so if every step calls back at once, the result has already expired.
std::weak_ptr<TouchChain> TouchChain::start(Node& view, const VariantMap& record, std::vector<Step> steps,
                                            std::function<void()> applyEffects) {
    // Blockers keep touches out while a step plays, but not shakes.
    if (record.has("shakeMap"))
        TouchManager::getInstance().setIsManagingTouch(true);
    const auto chain = std::make_shared<TouchChain>(view, std::move(steps), std::move(applyEffects));
    chain->runFrom(0);
    return chain;
}

// weak_from_this is empty until a shared_ptr owns the view, and the chain would then stop before
// its first step. Do not start one from a view's constructor.
TouchChain::TouchChain(Node& view, std::vector<Step> steps, std::function<void()> applyEffects)
    : view(view.weak_from_this()), steps(std::move(steps)), applyEffects(std::move(applyEffects)) {}

TouchChain::~TouchChain() {
    TouchManager::getInstance().setIsManagingTouch(false);
}

// With five steps, indices 0 to 4 run them and index 5 applies the effects. A step must let the
// chain go on no more than once, or everything after it would run again.
void TouchChain::runFrom(std::size_t index) {
    const auto self = shared_from_this();
    // The lock also holds the view for the length of the step, so a step may remove it from the
    // scene.
    const auto alive = view.lock();
    if (!alive)
        return;
    if (index < steps.size())
        steps[index]([self, index] { self->runFrom(index + 1); });
    else
        applyEffects();
}

std::string getSecondActionKey(const VariantMap& area) {
    return ownKeyOr(area["customActionKey_1"], AnswerManager::getInstance().getCustomActionKey_1());
}

std::string getThirdActionKey(const VariantMap& area) {
    return ownKeyOr(area["customActionKey_2"], AnswerManager::getInstance().getCustomActionKey_2());
}

void findDifference(Node& picture, bool onItem, const Variant& mysteryID, const StepCallback& next) {
    if (mysteryID.isNull())
        return next();
    // The verdict is dropped: the chain goes on whether or not the difference was right.
    SupplementsManager::getInstance().correctAction(picture, onItem, mysteryID.asInt(), [next](bool) { next(); });
}

void forgetBrokenStroke(bool onPopUp) {
    // Other keys have no stroke to wipe.
    if (TouchManager::getInstance().getAdoptedArea()["customActionKey"].asString() != "pattern")
        return;
    auto& supplements = SupplementsManager::getInstance();
    if (const auto lock = partAt(onPopUp ? supplements.patternSpritesOnPopUp : supplements.patternSprites, 0))
        lock->clear(onPopUp);
}

bool adoptShake(const Variant& shakeMap, Node& view, bool onPopUp) {
    const auto& data = DataManager::sharedManager();
    if (shakeMap.isNull() || data.getIsShowingSideBar() || data.getIsShowingPromoteHint())
        return false;
    auto& touches = TouchManager::getInstance();
    // Tested before the reset, which would wipe the action keys that a running chain has yet to
    // read.
    if (touches.getIsManagingTouch()) {
        OMBREL_LOG("他のタッチを処理中です");
        return false;
    }
    touches.resetTouchInfo();
    // The null touch keeps dragAction from doing anything. The true below says that the shake was
    // taken up, not that the map's conditions held.
    touches.manageTouchStart(shakeMap.asMap(), nullptr, view, onPopUp);
    return true;
}

} // namespace ombrel
