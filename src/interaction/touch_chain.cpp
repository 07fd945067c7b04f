// The steps that a touch sets off when the finger lifts.
#include "interaction/touch_chain.h"

#include "data/data_manager.h"
#include "engine/base/log.h"
#include "interaction/answer_manager.h"
#include "interaction/touch_manager.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

void runFrom(Node& view, const std::shared_ptr<const std::vector<ChainStep>>& steps, std::size_t index) {
    if (index == steps->size())
        return TouchManager::getInstance().setIsManagingTouch(false);
    (*steps)[index]([weakView = view.weak_from_this(), steps, index] {
        if (const auto alive = weakView.lock())
            runFrom(*alive, steps, index + 1);
        else
            TouchManager::getInstance().setIsManagingTouch(false);
    });
}

std::string ownKeyOr(const Variant& own, const std::string& leftByAnswer) {
    return own.asString().empty() ? leftByAnswer : own.asString();
}

} // namespace

void runTouchChain(Node& view, std::vector<ChainStep> steps) {
    runFrom(view, std::make_shared<const std::vector<ChainStep>>(std::move(steps)), 0);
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
    SupplementsManager::getInstance().correctAction(picture, onItem, mysteryID.asInt(), [next](bool) { next(); });
}

bool adoptShake(const Variant& shakeMap, Node& view, bool onPopUp) {
    const auto& data = DataManager::sharedManager();
    if (shakeMap.isNull() || data.getIsShowingSideBar() || data.getIsShowingPromoteHint())
        return false;
    auto& touches = TouchManager::getInstance();
    if (touches.getIsManagingTouch()) {
        OMBREL_LOG("他のタッチを処理中です");
        return false;
    }
    touches.resetTouchInfo();
    touches.manageTouchStart(shakeMap.asMap(), nullptr, view, onPopUp);
    return true;
}

} // namespace ombrel
