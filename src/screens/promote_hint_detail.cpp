// What a released hint says and shows.
#include "core/common.h"
#include "screens/fittings.h"
#include "screens/hint_expansion_popup.h"
#include "screens/promote_hint_layer.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

/// The keys of the app's texts for one kind of hint.
struct Wording {
    const char* name = "";
    const char* text = "";
};

// The switch has no default, so a compiler can warn about a kind that was added without wording.
Wording getWording(HintType kind) {
    switch (kind) {
    case HintType::None:
        return {"hint"};
    case HintType::Mystery:
        return {"hint", "hintTextForMystery"};
    case HintType::Location:
        return {"answerLocation", "hintTextForLocation"};
    case HintType::GetItem:
        return {"hint", "hintTextForGetItem"};
    case HintType::UseItem:
        return {"hint", "hintTextForUseItem"};
    case HintType::Mistake:
        return {"hint", "hintTextForMistake"};
    case HintType::Answer:
        return {"answer", "hintTextForAnswer"};
    case HintType::Commentary:
        return {"commentary"};
    }
    return {};
}

} // namespace

std::string PromoteHintLayer::getHintTitleName(int index) const {
    return getMessage(getWording(getKind(index)).name);
}

std::string PromoteHintLayer::getHintText(int index) const {
    // An entry's own "text" comes first. Without one, a hint that points to a back gets the
    // general text for its kind, and in any other entry the map itself holds the translations.
    const VariantMap entry = hints[index].asMap();
    if (entry.has("text"))
        return Common::getLocalizeText(entry["text"].asMap());
    return hasBackId(entry) ? getMessage(getWording(getKind(index)).text) : Common::getLocalizeText(entry);
}

bool PromoteHintLayer::hasBackId(const VariantMap& entry) {
    // A string id doesn't count as a back: {"id": 12} does, {"id": "a"} doesn't, and a list under
    // "backs" does whatever the id is.
    return (entry.has("id") && entry["id"].getKind() != Variant::Kind::String) ||
           entry["backs"].getKind() == Variant::Kind::List;
}

SpritePtr PromoteHintLayer::createHintSprite(int index, ShowType showType) const {
    return SupplementsManager::getInstance().createHintSprite(hints[index].asMap(), showType);
}

SpritePtr PromoteHintLayer::createAnswerSprite(ShowType showType) const {
    // Takes the entry that init stored in answerHint, not an index, so it needs init to have found
    // the answer.
    return SupplementsManager::getInstance().createAnswerSprite(answerHint, showType);
}

void PromoteHintLayer::showDetailAlert(int index) {
    std::shared_ptr<CustomAlert> detail;
    // A commentary is read as text in a plain dialog, while the other kinds open as an enlarged
    // picture.
    if (getKind(index) == HintType::Commentary)
        detail = CustomAlert::create(getHintTitleName(index), getHintText(index), {"OK"});
    else
        detail = HintExpansionPopup::create(isAnswer(index) ? createAnswerSprite(ShowType::Answer)
                                                            : createHintSprite(index, ShowType::Hint));
    // Without a dialog there is nothing to wait for, and the list must go on taking taps.
    if (!detail)
        return;
    // Comes before showAlert, so that taps on the list are already refused and the callback is in
    // place when the dialog appears.
    waitFor(*detail);
    detail->showAlert();
}

} // namespace ombrel
