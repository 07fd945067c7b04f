// Judges the puzzle parts, and holds what a right answer gives until its touch is finished.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "engine/base/variant.h"

namespace ombrel {

class Layer;

/// Wherever it appears, `onItem` chooses the close-up over the room view.
class AnswerManager {
public:
    static AnswerManager& getInstance();

    // Judging (answer_manager.cpp).

    /// Spells the passcode of the live parts of that type and compares it with an `AnswerRecord`. Reports true at once
    /// when there is no record, false at once for a wrong answer, and true after its delay for a right one.
    void checkAnswer(std::string_view type, const Variant& record, bool onItem, const CompletionCallback& callback);
    /// Whether the flags that an `AnswerRecord` needs are set, and the one that disables it is not.
    bool checkCustomActionAnswerable(const VariantMap& record) const;

    // The passcodes: one for the room view, one for the close-up. The forms without `onItem` take the close-up's while
    // an item is shown.

    std::string getPasscode(bool onItem) const;
    std::string getPasscode() const;
    void appendPasscode(const std::string& text, bool onItem) { getBuffer(onItem) += text; }
    void appendPasscode(const std::string& text);
    void erasePasscode(std::size_t position, bool onItem);
    void resetPasscode(bool onItem) { getBuffer(onItem).clear(); }
    /// Empties both.
    void resetPasscode();

    /// The symbols of 10 to 17.
    static std::vector<std::string> getStringsForTransform();
    /// Empty for a number above 17.
    static std::string transformNumberToString(int number);
    static int transformStringToNumber(const std::string& symbol);

    // Effects (answer_effects.cpp). They wait in the queues for the data step of the running touch chain.

    std::vector<float> queuedFlagIDs;
    std::vector<int> queuedItemIDs;
    std::vector<int> queuedAnimationIDs;
    std::vector<int> queuedRemoveItemIDs;
    VariantList queuedTemporaryFlags;

    /// Queues the effects of a right answer, waits out its delay, plays its sound and calls `done`.
    void manageAnswer(const VariantMap& record, std::function<void()> done);
    /// Sets the flags, of all three kinds, of a touch area and of the queues.
    void manageEnFlagIDs(const VariantMap& area);
    /// Takes away the item that was used on a touch area, and those that it and the queue name.
    void manageRemoveItem(const VariantMap& area);
    void manageCameraData(const VariantMap& map);
    /// Counts a found difference, which ends the game when it is the last.
    void manageMysteryData();
    /// Applies a list of `FlagSetting`s, erasing the flags of those without a value. Answers what they replaced.
    VariantList manageTemporaryFlags(const VariantList& settings);
    /// Empties the queues.
    void clear();

    /// Blocks touches for that long, then calls `done`.
    void delayAndCallBack(float seconds, std::function<void()> done);
    std::shared_ptr<Layer> createDisableLayer();

    /// Whether a difference has been found and not yet counted.
    bool getFoundMystery() const { return foundMystery; }
    void setFoundMystery(bool found) { foundMystery = found; }
    /// The action keys that the last right answer adds to its touch.
    const std::string& getCustomActionKey_1() const { return customActionKey1; }
    void setCustomActionKey_1(std::string key) { customActionKey1 = std::move(key); }
    const std::string& getCustomActionKey_2() const { return customActionKey2; }
    void setCustomActionKey_2(std::string key) { customActionKey2 = std::move(key); }

private:
    std::string& getBuffer(bool onItem) { return onItem ? passcodeOnPopUp : passcode; }
    bool isRight(const VariantMap& record) const;
    void queueWarp(const VariantMap& record);
    void queueRemovals(const VariantMap& record);

    bool foundMystery = false;
    std::string customActionKey1;
    std::string customActionKey2;
    std::string passcode;
    std::string passcodeOnPopUp;
};

} // namespace ombrel
