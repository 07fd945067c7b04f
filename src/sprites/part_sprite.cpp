// The key rules that order, rotate, switch and slider parts follow alike.
#include "sprites/part_sprite.h"

#include "supplements/supplements_manager.h"

namespace ombrel {

void PartSprite::identify(const VariantMap& entry, int partNumber, const PartContext& context) {
    setAppendButtonIndexToKeyWithMap(entry);
    number = partNumber;
    // The entry's own key is taken as it stands. Only a section key gets the number, so part 2
    // under "lock" has "lock_2". With neither, the key stays empty and `chooseKey` falls back to a
    // derived one.
    custumFlagKey = entry["temporaryFlagKey"].asString();
    if (custumFlagKey.empty() && !context.sectionFlagKey.empty())
        custumFlagKey = numbered(context.sectionFlagKey, number);
}

std::string PartSprite::chooseKey(const std::string& derivedKey) const {
    if (!custumFlagKey.empty())
        return custumFlagKey;
    return getAppendButtonIndexToKey() ? numbered(derivedKey, number) : derivedKey;
}

std::string PartSprite::chooseKey(const std::string& stem, ShowType showType) const {
    // The drawing's suffix goes on before the number does, and a key from the data gets neither.
    return chooseKey(SupplementsManager::appendKey(stem, showType));
}

std::optional<int> PartSprite::findSetting(const VariantList& settings, const std::string& key) {
    // Stays empty without a match, which callers can tell from a stored 0.
    std::optional<int> value;
    for (const auto& setting : settings) {
        if (setting["key"].asString() == key)
            value = setting["value"].asInt();
    }
    return value;
}

} // namespace ombrel
