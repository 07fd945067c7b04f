// The base of the puzzle parts that are placed like anchor sprites and keep their state in a temporary flag.
#pragma once

#include <optional>
#include <string>

#include "core/types.h"
#include "sprites/anchor_sprite.h"
#include "sprites/part_support.h"

namespace ombrel {

/// What all parts of one section are told of it and of the drawing that they are made for.
struct PartContext {
    /// The view to place the part on. Without one a part is only good for learning its key and its state.
    const Node* parent = nullptr;
    /// The section's `AnswerRecord`, if it has one.
    Variant answer;
    std::string headerName;
    /// The section's "temporaryFlagKey".
    std::string sectionFlagKey;
    ShowType showType = ShowType::Play;
    /// The close-up angle that the entry's gate is tested with; the showing angle when absent.
    std::optional<int> angle;
};

class PartSprite : public AnchorSprite {
public:
    /// The position of the part's entry in its section.
    int getNumber() const { return number; }
    void setNumber(int value) { number = value; }
    const std::string& getPlaySE() const { return playSE; }
    void setPlaySE(std::string value) { playSE = std::move(value); }
    /// The temporary-flag key that the data gives; empty when the part derives its own.
    const std::string& getCustumFlagKey() const { return custumFlagKey; }
    void setCustumFlagKey(std::string value) { custumFlagKey = std::move(value); }

protected:
    /// Takes the number and whatever the entry and its section say about the key.
    void identify(const VariantMap& entry, int partNumber, const PartContext& context);
    /// The key that the data gives, or else `derivedKey`, with the part's number where the entry calls for it.
    std::string chooseKey(const std::string& derivedKey) const;
    /// The key for a drawing of the part whose key is derived from `stem` and takes the drawing's suffix.
    std::string chooseKey(const std::string& stem, ShowType showType) const;
    /// The last value that a list of `FlagSetting`s holds for the key.
    static std::optional<int> findSetting(const VariantList& settings, const std::string& key);

private:
    int number = 0;
    std::string playSE;
    std::string custumFlagKey;
};

} // namespace ombrel
