// The fixture of tests that need a title: its files given as maps, and a data folder of the test's own.
#pragma once

#include <filesystem>
#include <string>

#include "data/data_manager.h"
#include "support/engine_test.h"

namespace ombrel {

/// The title's property lists. Backs, items, touches, animations and panel ads are keyed by their number as text.
struct TitleFiles {
    VariantMap backs;
    VariantMap items;
    VariantMap flags;
    VariantMap touches;
    VariantMap animations;
    VariantMap minigame;
    VariantMap stories;
    VariantMap speakers;
    VariantMap panelAds;
    VariantMap otherStrings;
};

class TitleTest : public EngineTest {
protected:
    /// Starts with a title that has nothing in it.
    TitleTest();

    /// Makes this the title, in front of any other on the search paths. It outlasts `resetAllData`.
    static void install(const TitleFiles& title);
    /// Puts a property list, such as "app_text.plist", first on the search paths.
    static void installFile(const std::string& name, const Variant& content);
    /// The folder that those two write to.
    static std::filesystem::path installDir();
    /// What a save file holds on disk, once the writes asked for so far have landed. Empty when it is missing.
    static Variant readSave(const std::string& fileName);

    DataManager& data = DataManager::sharedManager();
};

} // namespace ombrel
