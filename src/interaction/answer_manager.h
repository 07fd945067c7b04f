// Holds the passcode that is being entered, and what a right answer gives until its touch is finished.
#pragma once

#include <string>
#include <vector>

#include "engine/base/variant.h"

namespace ombrel {

class AnswerManager {
public:
    static AnswerManager& getInstance();

    /// Whether the flags that an `AnswerRecord` needs are set, and the one that disables it is not.
    bool checkCustomActionAnswerable(const VariantMap& record) const;
    /// Applies a list of `FlagSetting`s, erasing the flags of those without a value. Answers what they replaced.
    VariantList manageTemporaryFlags(const VariantList& settings);

    // The passcodes: one for the room view, one for the close-up.

    std::string getPasscode(bool onItem) const;
    /// The close-up's while an item is shown, else the room view's.
    std::string getPasscode() const;
    void appendPasscode(const std::string& text, bool onItem) { getBuffer(onItem) += text; }
    void resetPasscode(bool onItem) { getBuffer(onItem).clear(); }

    /// The symbols of 10 to 17.
    static std::vector<std::string> getStringsForTransform();
    /// Empty for a number above 17.
    static std::string transformNumberToString(int number);
    static int transformStringToNumber(const std::string& symbol);

    // Effects that wait for the data step of the running touch chain.

    std::vector<float> queuedFlagIDs;
    std::vector<int> queuedItemIDs;
    std::vector<int> queuedAnimationIDs;
    std::vector<int> queuedRemoveItemIDs;
    VariantList queuedTemporaryFlags;

    /// Empties the queues.
    void clear();
    /// Whether a difference has been found and not yet counted.
    bool getFoundMystery() const { return foundMystery; }
    void setFoundMystery(bool found) { foundMystery = found; }

private:
    std::string& getBuffer(bool onItem) { return onItem ? passcodeOnPopUp : passcode; }

    bool foundMystery = false;
    std::string passcode;
    std::string passcodeOnPopUp;
};

} // namespace ombrel
