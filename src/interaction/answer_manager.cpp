// Passcodes: how the parts spell them, and when they are right.
#include "interaction/answer_manager.h"

#include <algorithm>

#include "core/debug_manager.h"
#include "data/data_manager.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "sprites/changing_sprite.h"
#include "sprites/count_up_label.h"
#include "sprites/order_sprite.h"
#include "sprites/rotate_sprite.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

/// The first number whose symbol is a letter.
constexpr int kFirstLetter = 10;

// Decides which of the two passcode buffers is meant where the caller does not say.
bool isItemShown() {
    return DataManager::sharedManager().getShowingItemID() > 0;
}

// What each kind of part adds to the passcode.

std::string symbolOf(const OrderSprite& part) {
    return std::to_string(part.getIndex());
}
std::string symbolOf(const SwitchSprite& part) {
    // A disabled part adds nothing, not even a placeholder: parts at 1, disabled and 3 spell "13".
    return part.getDisabled() ? "" : std::to_string(part.getIndex());
}
std::string symbolOf(const SliderSprite& part) {
    return part.getDisabled() ? "" : std::to_string(part.getPosIndex());
}
std::string symbolOf(const RotateSprite& part) {
    // The fixed width keeps neighbours apart. Without it, 1 then 12 and 11 then 2 would both spell
    // "112".
    return format("%0*d", RotateSprite::kPasscodeDigits, part.getIndex());
}
std::string symbolOf(const ChangingSprite& part) {
    // A part that is still changing adds nothing, so the passcode stays short until it has
    // stopped.
    return part.getStoped() ? std::to_string(part.getIndex()) : "";
}
std::string symbolOf(const CountUpLabel& part) {
    return part.getString();
}

template <class Part>
std::string spell(const PartList<Part>& parts) {
    std::string symbols;
    // The order of the list is the order of the symbols, so rearranging the parts changes the
    // passcode.
    for (const auto& part : parts)
        symbols += symbolOf(*part);
    return symbols;
}

// Order and changing parts have a single list, so onItem makes no difference to them. An unknown
// type spells nothing, which isRight refuses when the answer is a text.
std::string spellLiveParts(std::string_view type, bool onItem) {
    const auto& live = SupplementsManager::getInstance();
    if (type == "order")
        return spell(live.orderSprites);
    if (type == "switch")
        return spell(onItem ? live.switchSpritesOnPopUp : live.switchSprites);
    if (type == "slider")
        return spell(onItem ? live.sliderSpritesOnPopUp : live.sliderSprites);
    if (type == "rotate")
        return spell(onItem ? live.rotateSpritesOnPopUp : live.rotateSprites);
    if (type == "changing")
        return spell(live.changingSprites);
    if (type == "label")
        return spell(onItem ? live.countUpLabelsOnPopUp : live.countUpLabels);
    return {};
}

/// Compares as text, so a flag that is unset does not have the value 0.
bool holds(const Variant& setting) {
    const auto key = setting["key"].asString();
    const auto expected = setting["value"].asString();
    const auto actual = DataManager::sharedManager().getTemporaryFlag(key).asString();
    if (actual != expected)
        OMBREL_LOG("不正解 %s %s %s", key.c_str(), expected.c_str(), actual.c_str());
    return actual == expected;
}

} // namespace

AnswerManager& AnswerManager::getInstance() {
    return immortal<AnswerManager>();
}

void AnswerManager::checkAnswer(std::string_view type, const Variant& record, bool onItem,
                                const CompletionCallback& callback) {
    // With no record there is nothing to solve: the callback hears true at once and no effects are
    // queued.
    if (record.isNull())
        return callback(true);
    const auto answer = record.asMap();
    // Comes before the buffer is touched, so a refusal over flags leaves the entered symbols as
    // they were.
    if (!checkCustomActionAnswerable(answer))
        return callback(false);

    if (type == "input" || type == "input_rotate") {
        // Each tap appends one symbol and checks, so this keeps the last taps.
        if (getBuffer(onItem).size() > answer["answer"].asString().size())
            erasePasscode(0, onItem);
    } else {
        // These parts are spelled afresh for each check; without the reset, the new symbols would
        // land behind those of the last one.
        resetPasscode(onItem);
        appendPasscode(spellLiveParts(type, onItem));
    }

    if (!isRight(answer)) {
        OMBREL_LOG("不正解とします。");
        return callback(false);
    }
    // Success is reported only after the record's delay, while a refusal is reported at once. By
    // then the flags and items are queued, not yet applied.
    manageAnswer(answer, [callback] { callback(true); });
}

bool AnswerManager::isRight(const VariantMap& record) const {
    const auto& expected = record["answer"];
    // A list asks for temporary flags and ignores the passcode. All of them must hold, and an
    // empty list counts as right.
    if (expected.getKind() == Variant::Kind::List)
        return std::ranges::all_of(expected.asList(), holds);
    // Picks the buffer by whether an item is shown, so the onItem given to checkAnswer has to
    // agree with that.
    const auto entered = getPasscode();
    // An empty passcode is never right, even when the answer is an empty text. The answer must be
    // a text; one stored as a number does not match.
    return expected.getKind() == Variant::Kind::String && !entered.empty() &&
           (entered == expected.asString() || entered == record["answer_1"].asString());
}

bool AnswerManager::checkCustomActionAnswerable(const VariantMap& record) const {
    const auto& data = DataManager::sharedManager();
    // The debug switch lifts the needed flags only; disableFlagID still blocks the answer.
    if (!DebugManager::getInstance().ignoreAnswerNeedFlagID()) {
        if (!data.getEnableFlagWithFlagIDs(record["needFlagIDs"].asList()))
            return false;
        if (record.has("needFlagID") && !data.getEnableFlagWithFlagID(record["needFlagID"].asFloat())) {
            OMBREL_LOG("フラグ不足 %f", record["needFlagID"].asDouble());
            return false;
        }
    }
    if (data.getEnableFlagWithFlagID(record["disableFlagID"].asFloat())) {
        OMBREL_LOG("disableフラグがたっています");
        return false;
    }
    return true;
}

std::string AnswerManager::getPasscode(bool onItem) const {
    const auto& buffer = onItem ? passcodeOnPopUp : passcode;
    OMBREL_LOG("入力中パス %s onItem ? %d", buffer.c_str(), onItem);
    return buffer;
}

std::string AnswerManager::getPasscode() const {
    return getPasscode(isItemShown());
}

void AnswerManager::appendPasscode(const std::string& text) {
    appendPasscode(text, isItemShown());
}

void AnswerManager::erasePasscode(std::size_t position, bool onItem) {
    // A position past the end is ignored, so erasing from an empty buffer does nothing.
    if (auto& buffer = getBuffer(onItem); position < buffer.size())
        buffer.erase(position, 1);
}

// Empties both buffers, whether or not an item is shown.
void AnswerManager::resetPasscode() {
    passcode.clear();
    passcodeOnPopUp.clear();
}

std::vector<std::string> AnswerManager::getStringsForTransform() {
    return {"a", "b", "c", "d", "e", "f", "g", "h"};
}

// Gives one symbol for each number from 0 to 17: 9 is "9", 10 is "a" and 17 is "h". From 18 on the
// text is empty; a negative number keeps its decimal form.
std::string AnswerManager::transformNumberToString(int number) {
    if (number < kFirstLetter)
        return std::to_string(number);
    const auto letters = getStringsForTransform();
    const auto position = static_cast<std::size_t>(number - kFirstLetter);
    return position < letters.size() ? letters[position] : std::string();
}

int AnswerManager::transformStringToNumber(const std::string& symbol) {
    const auto letters = getStringsForTransform();
    const auto letter = std::ranges::find(letters, symbol);
    // The way back: "c" is third in the list, so it gives 10 + 2 = 12. Any text that is not one of
    // the letters is read as a number, so "7" gives 7.
    return letter != letters.end() ? kFirstLetter + static_cast<int>(letter - letters.begin())
                                   : Variant(symbol).asInt();
}

} // namespace ombrel
