// Makes data wrong without making it unreadable.
#pragma once

#include <random>

#include "engine/base/variant.h"

namespace ombrel {

/// Removes that share of the entries, at any depth, or replaces them by a value of some other kind.
inline Variant spoil(const Variant& data, double share, std::mt19937& chance, bool withExtremes = false) {
    // Each entry gets its own draw. One that is spared is searched for deeper entries to spoil,
    // while one that is hit is replaced whole, so a replacement is never spoiled again.
    const auto spoilEntry = [&](const Variant& entry) -> Variant {
        if (!std::bernoulli_distribution(share)(chance))
            return spoil(entry, share, chance, withExtremes);
        // Null stands for removal, and its three places among the fifteen choices make a hit
        // remove the entry one time in five. The last two keep the entry but wrap it one level too
        // deep.
        VariantList choices{Variant(),
                            Variant(),
                            Variant(),
                            true,
                            false,
                            0,
                            -1,
                            3,
                            0.5,
                            "",
                            "%s%n",
                            VariantList(),
                            VariantMap(),
                            VariantList{entry},
                            VariantMap{{"0", entry}}};
        if (withExtremes)
            for (const Variant& extreme : VariantList{2147483647, -1e300, "nan", "aW5m" /* "inf" in Base64 */})
                choices.push_back(extreme);
        return choices[chance() % choices.size()];
    };
    if (data.getKind() == Variant::Kind::List) {
        VariantList list;
        // Removal closes the gap: without its second entry, a list of three has the third at index
        // 1. A null that was already in the data is dropped too.
        for (const auto& entry : data.asList())
            if (const Variant spoilt = spoilEntry(entry); !spoilt.isNull())
                list.push_back(spoilt);
        return list;
    }
    if (data.getKind() == Variant::Kind::Map) {
        VariantMap map;
        for (const auto& [key, entry] : data.asMap())
            if (const Variant spoilt = spoilEntry(entry); !spoilt.isNull())
                map.set(key, spoilt);
        return map;
    }
    // The outermost value is never replaced, so a plain value passed in comes back unchanged.
    return data;
}

} // namespace ombrel
