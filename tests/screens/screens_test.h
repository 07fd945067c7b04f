// The whole game, with the app's own pictures and texts, on a title of two rooms.
#pragma once

#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/escape_data_manager.h"
#include "data/title_files.h"
#include "engine/io/property_list.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "replay/screen.h"
#include "replay/script.h"
#include "support/blank_frames.h"
#include "support/scratch.h"

namespace ombrel {

using List = VariantList;
using Map = VariantMap;

/// Back 1 has item 1 on its left half and item 2 on its right. Its right arrow leads to back 2, where item 2 ends the
/// game, and its left arrow nowhere. Item 3 has lost its picture. The first step has a hint, a commentary and an
/// answer. Back 1 shows a panel ad.
class ScreensTest : public testing::Test {
protected:
    ScreensTest() {
        const auto root = scratchDir() / "resources";
        std::filesystem::create_directories(root);
        for (const auto& entry : std::filesystem::directory_iterator(resourcesDir()))
            if (entry.path().filename() != "Titles")
                std::filesystem::create_symlink(entry, root / entry.path().filename());
        writeTitle();
        player.emplace(LaunchOptions{.resources = root, .dataDir = scratchDir() / "data", .language = "en"},
                       Player::Graphics::None);
        addBlankFrames({"back_1.png", "back_2.png", "title.png", "ending_back.png"}, {200, 300});
        addBlankFrames({"wood_1.png", "wood_0_.png"}, {300, 100});
        addBlankFrames({"item.png"});
    }

    /// Runs replay commands, of which several may share a line with semicolons between.
    void play(std::string script) {
        std::ranges::replace(script, ';', '\n');
        std::istringstream text(script);
        std::ostringstream states;
        ReplayScript(text).run(*player, states);
    }

    /// Stops as soon as the scene runs, even one that takes no touches.
    void reach(const std::string& sceneName) {
        ASSERT_TRUE(player->waitUntil([&] { return screen::getSceneName() == sceneName; }))
            << "still in " << screen::getSceneName() << ", rather than " << sceneName;
    }

    /// From the launch to the first room.
    void start() { play("settle; press START; settle; press skip; settle"); }

    static bool isOnScreen(const std::string& text) {
        return screen::findTopmost([&text](const Node& node) {
                   const auto* label = dynamic_cast<const Label*>(&node);
                   return label != nullptr && label->getString() == text;
               }) != nullptr;
    }

    static Scene& scene() { return *Director::getInstance().getRunningScene(); }
    static std::vector<std::string> layers() { return screen::getLayerNames(); }

    DataManager& data = DataManager::sharedManager();
    std::optional<Player> player;

private:
    static void writeTitle() {
        const auto write = [](const char* file, const Map& content) {
            writeScratch("resources/" + EscapeDataManager::getInstance().getResourceDirWithFile(file),
                         formatPropertyList(content));
        };
        const auto half = [](double x, Map area) {
            area.set("x", x);
            area.set("width", 0.5);
            area.set("height", 1);
            return area;
        };
        const Map leadsNowhere{{"warpID", 99}, {"setTemporaryFlag", Map{{"key", "left"}, {"value", 1}}}};
        write(title_files::kBacks, {{"1", Map{{"arrow_right", Map{{"warpID", 2}}}, {"arrow_left", leadsNowhere}}},
                                    {"2", Map{{"arrow_center", Map{{"warpID", 1}}}}}});
        write(title_files::kTouches,
              {{"1", List{half(0, {{"getItemID", 1}, {"enFlagID", 1}}), half(0.5, {{"getItemID", 2}})}},
               {"2", List{half(0, {{"needItemID", 2}, {"customActionKey", "use_match_2"}})}}});
        write(title_files::kItems,
              {{"1", Map{{"name", "item.png"}}}, {"2", Map{{"name", "item.png"}}}, {"3", Map{{"name", "lost.png"}}}});
        const List hints{Map{{"hintType", 2}, {"id", 1}}, Map{{"hintType", 7}, {"en", "100% sure %s"}},
                         Map{{"hintType", 6}, {"backs", List{Map{{"id", 1}}}}}};
        write(title_files::kFlags, {{"1", Map{{"hintArray", hints}}}, {"2", Map{}}});
        write(title_files::kPanelAds, {{"1", Map{{"IDKey", "panel"}}}});
        write(title_files::kOtherStrings, {{"bgm_ending", "finale.mp3"}});
        write(title_files::kSpeakers, {{"cat", Map{{"characterInfo", Map{{"fileName", "item.png"}}}}}});
        const auto music =
            scratchDir() / "resources" / EscapeDataManager::getInstance().getSoundResourceDirWithFile("finale.mp3");
        std::filesystem::create_directories(music.parent_path());
        std::filesystem::copy(resourcesDir() / "sounds/tap.mp3", music);
    }
};

} // namespace ombrel
