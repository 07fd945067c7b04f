// One drawing of a back or an item, as the part adders see it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "engine/base/variant.h"

namespace ombrel {

class Node;
struct PartContext;

template <class Part>
using PartList = std::vector<std::shared_ptr<Part>>;

/// How the `SupplementGate` of a whole section is tested.
struct SectionGate {
    /// The showing angle when absent.
    std::optional<int> angle;
    /// Whether an answer drawing shows the section even before the player can see it.
    bool waivedForAnswers = false;
};

struct ViewBuild {
    Node& view;
    /// The `BackRecord` or `ItemRecord`.
    VariantMap record;
    /// The back number or item id.
    int id = 0;
    /// Whether it is an item that is drawn.
    bool onPopUp = false;
    int angle = 0;
    ShowType showType = ShowType::Play;
    /// Whether the player is going to operate this drawing, so that its parts replace the live ones. An item box is
    /// drawn as in play, yet is not live.
    bool live = showType == ShowType::Play;

    bool showsAnswer() const;
    /// The `PartSection` under that key; empty when the record has none.
    VariantMap getSection(const std::string& key) const;
    /// The same, and also empty when its gate refuses it.
    VariantMap getOpenSection(const std::string& key, SectionGate gate = {}) const;
    /// What the parts of a section need to know. Their entries' gates get the showing angle.
    PartContext getPartContext(const VariantMap& section) const;

    /// Makes `parts` the live list, if this drawing is live.
    template <class Part>
    void publish(PartList<Part>& liveList, PartList<Part> parts) const {
        if (live)
            liveList = std::move(parts);
    }
};

} // namespace ombrel
