// What a drawing tells its part adders.
#include "supplements/view_build.h"

#include "data/data_manager.h"
#include "sprites/part_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

// Answers the part adders' questions about one drawing by looking sections up in its record and
// applying their gates.
bool ViewBuild::showsAnswer() const {
    return DataManager::isShowTypeAnswer(showType);
}

VariantMap ViewBuild::getSection(const std::string& key) const {
    return DataManager::getCustomSupplementsMap(key, record);
}

VariantMap ViewBuild::getOpenSection(const std::string& key, SectionGate gate) const {
    const auto section = getSection(key);
    const bool waived = showsAnswer() && gate.waivedForAnswers;
    // A waiver skips the gate altogether. A refused section comes back empty, just like an absent
    // one, so adders need a single check for both.
    return waived || SupplementsManager::getInstance().checkAddable(section, gate.angle) ? section : VariantMap();
}

PartContext ViewBuild::getPartContext(const VariantMap& section) const {
    // The context points at the view and does not own it, so it must not outlive the view.
    return {.parent = &view,
            .answer = section["answer"],
            .headerName = SupplementsManager::getSupplementHeaderName(section, id),
            .sectionFlagKey = section["temporaryFlagKey"].asString(),
            .showType = showType};
}

} // namespace ombrel
