// Flags of all three kinds, items, photos and the mini game.
#include <gmock/gmock.h>

#include "core/events.h"
#include "core/value_helper.h"
#include "sprites/slider_sprite.h"
#include "sprites/switch_sprite.h"
#include "supplements/supplements_manager.h"
#include "support/title_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Follows what a player gathers: numbered flags, temporary and other flags kept under text keys,
// items, photos, and the mini game that begins at startFlagID. flagList makes the title's flag
// table, and setting makes the key and value pair that serves both to set a flag and as a
// condition on one. The tests change state through `data`, then read it back from there or from
// the save files. Values of keyed flags are stored as text, so 1 comes back as "1".
class Progress : public TitleTest {
protected:
    static VariantMap flagList(std::initializer_list<float> ids) {
        VariantMap flags;
        // The records are empty because only their keys matter here. The key drops a zero
        // fraction: 6 gives "6" and 6.5 gives "6.5".
        for (const float id : ids)
            flags.set(DataManager::getFlagIDKey(id), VariantMap());
        return flags;
    }
    static VariantMap setting(const char* key, int value) { return {{"key", key}, {"value", value}}; }
};

TEST_F(Progress, OnlyPositiveFlagsAreEverSet) {
    data.setEnableFlag(0);
    // A refused flag leaves no trace, not even a save file.
    EXPECT_FALSE(DataManager::isExistFlagData());
    data.setEnableFlag(-1);
    data.setEnableFlag(12.5f);
    EXPECT_FALSE(data.getEnableFlagWithFlagID(-1));
    // An id may be a number or its text, and all the ids must be set: adding 12, which is not,
    // makes the answer false.
    EXPECT_TRUE(data.getEnableFlagWithFlagIDs({12.5, "12.5"}));
    EXPECT_FALSE(data.getEnableFlagWithFlagIDs({12.5, 12}));
}

TEST_F(Progress, TheHintFlagMovesForwardInNumericOrder) {
    install({.flags = flagList({1, 2, 2.5f, 10})});
    std::vector<float> steps;
    for (const float id : {1.f, 2.5f, 2.f, 10.f}) {
        data.setEnableFlag(id);
        // Clearing flag 1 does not pull the hint flag back to it.
        data.setDisableFlag(1);
        steps.push_back(data.getFlagIDForHint());
    }
    // Setting 2.5 leaves the hint flag at 2, which is still open. Setting 2 then skips 2.5 and
    // reaches 10, which sorts last as a number though not as text. With no later flag left it
    // stays at 10.
    EXPECT_THAT(steps, ElementsAre(2, 2, 10, 10));
}

TEST_F(Progress, StoryAndMiniGameEachHaveTheirOwnPercent) {
    const VariantMap flags = flagList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    install({.flags = flags, .minigame = {{"startFlagID", 6}}});
    data.setEnableFlags(1, 3);
    // The second field is the number of flags in the part being played. The story runs from 1 to
    // 6, so 3 of 6 make 50.
    EXPECT_THAT(data.getProgress(), testing::FieldsAre(50, 6));
    data.setEnableFlags(4, 7);
    // Flag 6 is set, so only 7 to 10 count now: 1 of 4 makes 25.
    EXPECT_THAT(data.getProgress(), testing::FieldsAre(25, 4));

    install({.flags = flags, .minigame = {{"startFlagID", 10}}});
    data.setEnableFlag(10);
    // No flag follows the start flag, so the part is empty and its percent is 0 instead of a
    // division by zero.
    EXPECT_THAT(data.getProgress(), testing::FieldsAre(0, 0));
}

TEST_F(Progress, ConditionsTakeAnyOfTheirValuesAndAListOfSettingsWins) {
    // Both keys are given, but only the list is applied, so "unset" stays without a value.
    data.setTemporaryFlagWithMap(
        {{"setTemporaryFlags", VariantList{setting("a", 2)}}, {"setTemporaryFlag", setting("unset", 1)}});
    // A flag without a value equals 0, but a condition that names no value does not hold. Where
    // both keys are present, values decides and value is ignored: 2 is in {1, 2}, so the 5 does
    // not matter.
    const std::pair<VariantMap, bool> cases[] = {
        {setting("a", 2), true},
        {setting("unset", 0), true},
        {{{"key", "unset"}}, false},
        {{{"key", "a"}, {"values", VariantList{1, 2}}, {"value", 5}}, true},
        {{{"key", "a"}, {"values", VariantList{1, 3}}}, false},
    };
    for (const auto& [condition, holds] : cases)
        EXPECT_EQ(data.getEnableWithTemporaryFlagMap(condition), holds) << ValueHelper::getDumpString(condition);
}

TEST_F(Progress, ItemsKeepTheirOrderAndAnnounceOnlyRealChanges) {
    install({.items = {{"4", VariantMap{{"notRemoveByCombine", true}}}}});
    // Item 1 is not owned, so nothing is removed and the three are added in the order given.
    data.separateItemWithIDs(1, {4, 7, 9});
    data.setSelectedItemID(12);
    data.setShowingItemID(12);
    // The listeners come after the setup, so its own events are not heard.
    std::vector<std::string> heard;
    for (const char* event : {events::kReloadItems, events::kChangeSelectedItemID})
        scene().addEventListener(event, [&, event](const Variant&) { heard.emplace_back(event); });

    data.addNewItem(7);
    data.removeItemWithID(5);
    data.removeItemWithID(7, true);
    // Item 4 is kept by its notRemoveByCombine, and 5 is not owned, so neither can turn into 12.
    EXPECT_FALSE(data.changeItemWithIDs(4, 12));
    EXPECT_FALSE(data.changeItemWithIDs(5, 12));
    EXPECT_THAT(heard, IsEmpty());

    EXPECT_TRUE(data.changeItemWithIDs(7, 12));
    // The new item takes the place of the old one instead of going to the end.
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(4, 12, 9));
    data.removeItemWithID(12);
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(4, 9));
    // Item 12 was both selected and shown, and removing it clears the two. That accounts for the
    // selection event between the two reloads.
    EXPECT_EQ(data.getSelectedItemID() + data.getShowingItemID(), 0);
    EXPECT_THAT(heard, ElementsAre("reloadItems", "changeSelectedItemID", "reloadItems"));
}

TEST_F(Progress, APhotoKeepsTheFlagsOfItsMoment) {
    EXPECT_EQ(data.getShowingPhotoID(), 0);
    // With no photo taken yet, a photo's flag reads as 0.
    EXPECT_TRUE(data.getEnableWithTemporaryFlagMap(setting("t", 0), ShowType::Photo));
    data.setMaxPhotoCount(3);
    data.setShowingPhotoIndex(1);
    // Both flags change before each photo, so every photo has values of its own: photo 3 holds t =
    // 3 and o = -3.
    for (const int back : {1, 2, 3, 4}) {
        data.setTemporaryFlag("t", back);
        data.setOtherFlagWithMap({{"setOtherFlag", setting("o", -back)}});
        data.addPhotoID(back, PhotoType::Camera);
    }
    data.changePhotoID(1, 10, PhotoType::Camera);
    // Three photos fit, and 2 is the one that is gone. Photo 1 has become 10.
    EXPECT_THAT(data.getShowingPhotoIDs(), ElementsAre(3, 4, 10));

    data.setShowingPhotoIndex(2);
    EXPECT_EQ(data.getShowingPhotoID(), 10);
    // Photo 10 still has the values of photo 1, so a new id does not take a new snapshot.
    EXPECT_TRUE(data.getEnableWithTemporaryFlagMap(setting("t", 1), ShowType::Photo));
    EXPECT_TRUE(data.getEnableWithOtherFlagMap(setting("o", -1), ShowType::Photo));
    // Outside the photo the current value counts, which is that of the last round.
    EXPECT_TRUE(data.getEnableWithOtherFlagMap(setting("o", -4), ShowType::Hint));
}

TEST_F(Progress, TheRoomsPartsPoseForPhotosAndCloseForArrows) {
    const auto drawer = std::make_shared<SwitchSprite>();
    drawer->setName("drawer");
    drawer->setIndex(3);
    const auto bead = std::make_shared<SliderSprite>();
    bead->setHeaderName("bead");
    bead->setPosIndex(2);
    SupplementsManager::getInstance().switchSprites = {drawer};
    SupplementsManager::getInstance().sliderSprites = {bead};

    // Copies where each part stands into flags kept under photo keys, as text. These are apart
    // from the keys used in play.
    data.setValueToPhotoMap(1);
    EXPECT_EQ(data.getTemporaryFlag(drawer->getTemporaryKey(ShowType::Photo)), Variant("3"));
    EXPECT_EQ(data.getTemporaryFlag("slide_bead_0photo"), Variant("2"));

    // A map without closeSwitches leaves the switches as they are; with it, the play flag goes to
    // "0".
    data.setTemporaryFlagForArrowCenterWithMap({});
    EXPECT_EQ(drawer->getIndex(), 3);
    data.setTemporaryFlagForArrowCenterWithMap({{"closeSwitches", true}});
    EXPECT_EQ(data.getTemporaryFlag(drawer->getTemporaryKey(ShowType::Play)), Variant("0"));
}

TEST_F(Progress, TheMiniGameStartsAfterTheStoryAndResetsToItsStart) {
    install({.flags = flagList({1, 2, 6, 6.5f, 7, 8.5f}),
             .minigame = {{"startFlagID", 6.0},
                          {"removeItemID", 1},
                          {"getItemID", 3},
                          {"getItemIDs", VariantList{4}},
                          {"enFlagIDs", VariantList{6.5}},
                          {"setOtherFlag", setting("a", 1)},
                          {"setOtherFlags", VariantList{setting("b", 2)}}}});
    // An id of 0 stands for no item to remove.
    data.separateItemWithIDs(0, {1, 2});
    data.setToMinigameData();
    EXPECT_TRUE(data.isPlayingMinigame());
    // Item 1 is taken away first, then the single getItemID is added, then the list.
    EXPECT_THAT(data.ownedItemIDs, ElementsAre(2, 3, 4));
    EXPECT_EQ(readSave("otherFlagData.plist").asMap(), (VariantMap{{"a", "1"}, {"b", "2"}}));

    data.setEnableFlags(7, 9);
    data.setOtherFlagWithMap({{"setOtherFlags", VariantList{setting("a", 9), setting("b", 9)}}});
    data.resetMinigameData();
    // The flags up to the start flag and those in enFlagIDs stay set; what was set after them is
    // gone.
    EXPECT_EQ(readSave("flagData.plist").asMap(), (VariantMap{{"1", true}, {"2", true}, {"6", true}, {"6.5", true}}));
    // Only the single setOtherFlag is applied again: a returns from 9 to 1, while b, from the
    // list, keeps its 9.
    EXPECT_EQ(readSave("otherFlagData.plist").asMap(), (VariantMap{{"a", "1"}, {"b", "9"}}));
    EXPECT_EQ(readSave("itemData.plist"), Variant(VariantList()));
}

TEST_F(Progress, MysteriesAreIndexedByViewAndCountedWhenFound) {
    // The key "05" is filed as "5", so a lookup by number finds it.
    const VariantMap views{{"3", VariantMap()}, {"05", VariantMap()}};
    install({.minigame = {{"mystery", VariantMap{{"1", VariantMap{{"supplements", views}, {"enFlagID", 7}}},
                                                 {"2", VariantMap{{"supplements", views}, {"onItem", true}}}}}}});
    data.loadAllData();
    // Loading twice must not list a mystery twice under the same view.
    data.loadAllData();
    EXPECT_EQ(data.mysteryIDsByBack, (VariantMap{{"3", VariantList{1}}, {"5", VariantList{1}}}));
    EXPECT_THAT(data.mysteryIDsByItem["5"].asList(), ElementsAre(2));
    data.setEnableFlag(7);
    // Mystery 1 is found through its enFlagID. Mystery 2 names no flag and is not counted.
    EXPECT_EQ(data.getFoundMysteryCount(), 1);

    data.resetAllData(true);
    // The reset empties the index, and starting the mini game builds it again.
    data.startMinigameData();
    EXPECT_THAT(data.mysteryIDsByBack["3"].asList(), ElementsAre(1));
}

} // namespace
} // namespace ombrel
