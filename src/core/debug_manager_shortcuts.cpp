// Lets a developer jump ahead in the game.
#include "core/debug_manager.h"
#include "data/data_manager.h"

namespace ombrel {

// Carries the configured items, flags and starting back into the shared data manager. Outside a
// debug build each of these calls returns before it touches that data.
void DebugManager::proceedToNextFlag() const {
    if (!read(config.proceedsToNextFlag))
        return;
    auto& data = DataManager::sharedManager();
    data.setEnableFlag(data.getFlagIDForHint());
}

int DebugManager::setDebugNowBack() const {
    if (!isDebug())
        return 0;
    // A number below 1 moves nothing.
    if (config.debugNowBack >= 1)
        DataManager::sharedManager().setNowBack(config.debugNowBack, ReplaceType::None);
    return config.debugNowBack;
}

void DebugManager::setDebugGameData() const {
    if (!isDebug())
        return;
    auto& data = DataManager::sharedManager();
    // A start below 1 turns the range off, and so does an end below the start, as with the default
    // 1 to 0.
    if (config.debugItemFrom >= 1)
        for (int id = config.debugItemFrom; id <= config.debugItemTo; ++id)
            data.addNewItem(id);
    for (const int id : config.debugItems)
        data.addNewItem(id);
    data.setEnableFlags(config.debugFlagFrom, config.debugFlagTo);
    for (const double id : config.debugEnableFlags)
        data.setEnableFlag(static_cast<float>(id));
    // Comes last, so that a flag listed here is taken back even if the range above has just set
    // it.
    for (const double id : config.debugDisableFlags)
        data.setDisableFlag(static_cast<float>(id));
}

} // namespace ombrel
