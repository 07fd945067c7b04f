// What the title's records and texts answer.
#include <gmock/gmock.h>

#include "core/common.h"
#include "core/events.h"
#include "core/user_data_manager.h"
#include "interaction/answer_manager.h"
#include "interaction/warp_manager.h"
#include "support/host_recorder.h"
#include "support/log_recorder.h"
#include "support/title_test.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks what the title's own records and texts answer, and what a full reset has to forget. Files
// are installed under the title's folder, and `host` plays the device: it supplies the language
// tag and the server's time. Titles' files are cached after the first read, so a changed file
// shows only after a reset. The reset tests first fill the managers and then expect them empty,
// including AnswerManager and WarpManager, which hold state outside `data`.
class TitleData : public TitleTest {
protected:
    // The answer stays in force until the next one, so a test can change the language halfway.
    void speak(const char* tag) { host.answer("NativeBridge.getCurrentLanguage", tag); }

    HostRecorder host;
};

TEST_F(TitleData, AFileIsReadOnceUntilTheReset) {
    const std::string path = "Titles/ombrel_resource/extra.plist";
    installFile(path, VariantMap{{"version", 1}});
    const VariantMap first = data.getPlistMapWithKey("extra.plist");
    installFile(path, VariantMap{{"version", 2}});
    // The very same storage: a lookup copies nothing, however large the file.
    EXPECT_EQ(&data.getPlistMapWithKey("extra.plist")["version"], &first["version"]);

    data.setNowBack(5, ReplaceType::SlowFade);
    VariantList changes;
    // The back is read inside the listener, to show that it is already 1 when the event arrives.
    // The type 0 replaces the SlowFade used before.
    scene().addEventListener(events::kWillChangeBack, [&](const Variant& type) {
        changes = {data.getNowBack(), type};
    });
    data.resetAllData(false);
    EXPECT_THAT(changes, ElementsAre(1, 0));
    EXPECT_EQ(data.getPlistMapWithKey("extra.plist")["version"], Variant(2));
}

TEST_F(TitleData, AMissingTitleFileIsToldOnceAndReadsAsEmpty) {
    NoticeRecorder notices;
    EXPECT_TRUE(data.getPlistMapWithKey("absent.plist").empty());
    // The reset drops the cached file, so the next line looks for it again; the notice must still
    // come only once.
    data.resetAllData(false);
    EXPECT_TRUE(data.getPlistMapWithKey("absent.plist").empty());
    EXPECT_THAT(notices.take(), ElementsAre(testing::HasSubstr("absent.plist is missing")));
}

TEST_F(TitleData, AFullResetForgetsThePhotosAndWhatWasSelectedOrShown) {
    data.setMaxPhotoCount(2);
    // Set before the photos, so that their snapshots have something in them to forget.
    data.setTemporaryFlag("lamp", 1);
    data.addPhotoID(3, PhotoType::Camera);
    data.addPhotoID(4, PhotoType::Camera);
    data.addPhotoID(5, PhotoType::Secondary);
    data.setShowingPhotoIndex(1);
    data.setPhotoIndex(PhotoType::Secondary, 1);
    data.addNewItem(6);
    data.setSelectedItemID(6);
    data.setShowingItemID(6);
    data.setShowingAngle(2);
    data.setIsShowingSideBar(true);
    auto& answers = AnswerManager::getInstance();
    answers.appendPasscode("12", false);
    answers.appendPasscode("3", true);
    answers.queuedFlagIDs = {1};
    answers.queuedItemIDs = {2};
    answers.queuedAnimationIDs = {3};
    answers.queuedRemoveItemIDs = {4};
    answers.queuedTemporaryFlags = {VariantMap{{"key", "lamp"}, {"value", 2}}};
    WarpManager::getInstance().push({2, ReplaceType::Fade});
    // Counted from here on, so the selection made above is left out and the reset alone gives 1.
    int selections = 0;
    scene().addEventListener(events::kChangeSelectedItemID, [&selections](const Variant&) { ++selections; });

    data.resetAllData(false);
    for (const auto album : {PhotoType::Camera, PhotoType::Secondary}) {
        EXPECT_THAT(data.getPhotoIDs(album), IsEmpty());
        EXPECT_EQ(data.getPhotoIndex(album), 0);
    }
    // One list for each of the two albums: the outer list stays and only its contents go.
    const VariantList noSnapshots{VariantList(), VariantList()};
    EXPECT_EQ(data.getTemporaryFlagMapOnCameraShot(), noSnapshots);
    EXPECT_EQ(data.getOtherFlagMapOnCameraShot(), noSnapshots);
    EXPECT_EQ(data.getSelectedItemID(), 0);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(data.getShowingItemID(), 0);
    EXPECT_EQ(data.getShowingAngle(), 0);
    EXPECT_FALSE(data.getIsShowingSideBar());
    // Joined, so that one comparison covers both passcodes.
    EXPECT_EQ(answers.getPasscode(false) + answers.getPasscode(true), "");
    EXPECT_TRUE(answers.queuedFlagIDs.empty() && answers.queuedItemIDs.empty() && answers.queuedAnimationIDs.empty() &&
                answers.queuedRemoveItemIDs.empty() && answers.queuedTemporaryFlags.empty());
    EXPECT_FALSE(WarpManager::getInstance().take());
}

TEST_F(TitleData, AFullResetForgetsTheProgressAndTheHintFlagStartsOver) {
    const VariantMap views{{"3", VariantMap()}};
    install({.flags = {{"1", VariantMap()}, {"2", VariantMap()}},
             .minigame = {{"mystery", VariantMap{{"1", VariantMap{{"supplements", views}}},
                                                 {"2", VariantMap{{"supplements", views}, {"onItem", true}}}}}}});
    data.loadMysteryMap();
    data.setEnableFlag(1);
    data.setTemporaryFlag("lamp", 1);
    data.setOtherFlagWithMap({{"setOtherFlag", VariantMap{{"key", "door"}, {"value", 1}}}});
    data.record(RecordType::HintUsed);
    data.setIsShowingPromoteHint(true);
    // These make sure that there is something to forget; without them the checks after the reset
    // could pass on state that was empty all along.
    ASSERT_EQ(data.getFlagIDForHint(), 2);
    ASSERT_EQ(data.getRecordData(RecordType::HintUsed).asInt(), 1);
    ASSERT_FALSE(data.mysteryIDsByBack.empty() || data.mysteryIDsByItem.empty());

    data.resetAllData(false);
    EXPECT_TRUE(data.getFlagMap().empty());
    EXPECT_TRUE(data.getTemporaryFlag("lamp").isNull());
    EXPECT_TRUE(data.getOtherFlag("door").isNull());
    EXPECT_EQ(data.getRecordData(RecordType::HintUsed).asInt(), 0);
    EXPECT_TRUE(data.mysteryIDsByBack.empty());
    EXPECT_TRUE(data.mysteryIDsByItem.empty());
    // The reset leaves no hint flag at all. One is chosen only when the game scene is entered.
    EXPECT_EQ(data.getFlagIDForHint(), 0);
    EXPECT_FALSE(data.getIsShowingPromoteHint());
    data.onReplaceToGameScene();
    EXPECT_EQ(data.getFlagIDForHint(), 1) << "the first flag of the title that is not set";
}

TEST_F(TitleData, RulesPickABacksPicture) {
    // Pairs a condition, under the key that says its kind, with the picture to use when it holds.
    const auto rule = [](const char* key, const Variant& condition, const char* name) {
        return VariantMap{{key, condition}, {"name", name}};
    };
    const VariantMap isOne{{"key", "k"}, {"value", 1}};
    // Without a name the picture comes from the back's id. A rule that fails falls back to that
    // default and not to fileName, so "plain" is not used in the third case. In a list the last
    // rule that holds wins: flags 3 and 7 are set and 9 is not, which gives "b".
    const std::pair<VariantMap, const char*> cases[] = {
        {{}, "back_1.png"},
        {{{"fileName", "plain"}}, "plain"},
        {{{"fileName", "plain"}, {"fileNameWithFlag", rule("flag", 9, "unset")}}, "back_1.png"},
        {{{"fileNameWithFlag", rule("flags", VariantList{3, 7}, "both")}}, "both"},
        {{{"fileNameWithFlag", rule("otherFlag", isOne, "other")}}, "back_1.png"},
        {{{"fileNameWithFlag", rule("temporaryFlag", isOne, "temporary")}}, "temporary"},
        {{{"fileNameWithFlags", VariantList{rule("flag", 3, "a"), rule("flag", 7, "b"), rule("flag", 9, "c")}}}, "b"},
    };
    data.setEnableFlag(3);
    data.setEnableFlag(7);
    // Only a temporary flag is set, so the same condition asked of the other flags fails.
    data.setTemporaryFlag("k", 1);
    for (const auto& [back, picture] : cases) {
        install({.backs = {{"1", back}}});
        EXPECT_EQ(data.getBackName(), picture);
    }
}

TEST_F(TitleData, RecordsSayWhatToDrawAndAccept) {
    const VariantMap back{
        {"zOrders", VariantList{VariantMap{{"key", "L"}, {"value", 5}}}},
        {"coverNames", VariantList{"L", "R"}},
        {"supplements_remove", VariantMap{{"3", VariantList{"a", "b"}}, {"7", VariantList{"c"}}}},
        {"labelSupplements", VariantMap{{"answer", VariantMap{{"answer", "CA?B"}}}}},
    };
    install({.backs = {{"1", back}}, .items = {{"2", VariantMap{{"name", "key.big.png"}}}}});
    data.setEnableFlag(3);

    // L is among the covers too, but its own entry in zOrders wins and gives 5. R is only a cover
    // and gets the last argument, 1; X is neither and gets -2.
    for (const auto& [name, order] : {std::pair{"L", 5}, {"R", 1}, {"X", -2}})
        EXPECT_EQ(data.getZorderBySupName(name, -2, 1), order);
    // The keys are flags: 3 is set, so its names are removed, while 7 is not, so "c" stays.
    EXPECT_THAT(data.getRemoveSupplementsNames(back), ElementsAre("a", "b"));
    // Each character becomes its index among the given labels: C is 2, A is 0, B is 1. The ?
    // matches none and is left out.
    EXPECT_EQ(data.getAnswerStringForLabel(1, {"A", "B", "C"}), "201");
    // The name is cut at its first dot, not at its last.
    EXPECT_EQ(data.getItemNameFromItemID(2), "key");
    EXPECT_FALSE(data.checkCustomActionTouchable({{"disableFlagID", 3}}));
    EXPECT_TRUE(data.getIsSecureAnswer(VariantMap{{"secure", true}, {"enFlagID", 3}}));
    // The flag alone is not enough; the record also has to say secure.
    EXPECT_FALSE(data.getIsSecureAnswer(VariantMap{{"enFlagID", 3}}));

    EXPECT_FALSE(data.getCustomSupplementsMap("labelSupplements").empty());
    data.setShowingItemID(2);
    // With an item shown, the lookup goes to the item's record, which has no such entry.
    EXPECT_TRUE(data.getCustomSupplementsMap("labelSupplements").empty());
}

TEST_F(TitleData, TheReminderFillsItsTextWithoutTrustingIt) {
    installFile("app_text.plist", VariantMap{{"localPush_stage", VariantMap{{"en", "Back to %s"}, {"ja", "%s %s%n"}}}});
    // No Notification name is installed yet, so the title's own name fills the text.
    EXPECT_EQ(data.getNotificationString(), "[Progress:0％] Back to Ombrel");

    install({.flags = {{"1", 0}, {"2", 0}, {"3", 0}},
             .minigame = {{"startFlagID", 3}},
             .otherStrings = {{"Notification", VariantMap{{"en", "Name"}, {"ja", ""}}}}});
    data.setEnableFlags(1, 2);
    speak("ja");
    // Two of three flags make 67. The empty Japanese name gives way to the English one. Only the
    // first %s is filled, and the rest stays as plain text instead of being read as a format.
    EXPECT_EQ(data.getNotificationString(), "[クリア率:67％] Name %s%n");
    speak("ko");
    // A system message with no text in the language is empty; it does not fall back to English.
    EXPECT_EQ(data.getSystemMessage("localPush_stage"), "");
}

TEST_F(TitleData, TheReminderIsLabelledInTheDevicesLanguage) {
    installFile("app_text.plist",
                VariantMap{{"localPush_stage",
                            VariantMap{{"en", "%s"}, {"ja", "%s"}, {"ch", "%s"}, {"tw", "%s"}, {"ko", "%s"}}}});
    install(
        {.otherStrings = {{"Notification", VariantMap{{"en", "Shade"}, {"ja", "影"}, {"tw", "暗影"}, {"ko", ""}}}}});
    // Tags may be split by a hyphen or an underscore, and Chinese parts into "ch" and "tw". The
    // label follows the language even where the name is missing or empty and the English one is
    // used. A language without a label, such as French, is English throughout.
    const std::pair<const char*, const char*> cases[] = {
        {"en-GB", "[Progress:0％] Shade"}, {"ja-JP", "[クリア率:0％] 影"}, {"zh-Hans-CN", "[进展:0％] Shade"},
        {"zh_TW", "[進展:0％] 暗影"},      {"ko-KR", "[진행:0％] Shade"},  {"fr", "[Progress:0％] Shade"},
    };
    for (const auto& [tag, reminder] : cases) {
        speak(tag);
        EXPECT_EQ(data.getNotificationString(), reminder) << tag;
    }
}

TEST_F(TitleData, TalksRotatePastMissingTextsAndNeverForEver) {
    installFile("talk_text.plist",
                VariantList{VariantMap{{"en", "first"}}, VariantMap{{"en", "second"}}, VariantMap{{"ja", "third"}}});
    // An index past the end wraps: 7 modulo 3 is 1, the second text. The next, 2, has no English
    // text and is passed over, so the walk goes on to 0.
    UserDataManager::getInstance().setValue("pigtalkindex", 7);
    EXPECT_EQ(data.getTalkMessage(), "second");
    EXPECT_EQ(data.getTalkMessage(), "first");
    speak("ko");
    // No entry has a Korean text, so the search has to end after one round and answer with an
    // empty text.
    EXPECT_EQ(data.getTalkMessage(), "");
}

TEST_F(TitleData, TheMusicFollowsTheStage) {
    // The flags stay set, so 26.5 comes first: it is greater than 26 but does not change the
    // music. Only 26 itself, and then 52, does.
    for (const auto& [flag, music] :
         {std::pair{26.5f, "opening_1.mp3"}, {26, "opening_2.mp3"}, {52, "opening_3.mp3"}}) {
        data.setEnableFlag(flag);
        EXPECT_EQ(data.getBgmName(false), music);
        EXPECT_EQ(DataManager::getOpeningBgmName(flag), music);
    }
}

TEST_F(TitleData, ASavedDateIsOldOnTheServersNextDay) {
    const auto isNewAt = [&](std::int64_t stamp) {
        host.answer("FireBaseBridge.getServerTimestamp", static_cast<double>(stamp));
        return data.isSavedDateNew("bonus");
    };
    // A server time of 0 is no usable date, so nothing is new even though no date has been saved.
    EXPECT_FALSE(isNewAt(0));
    EXPECT_TRUE(isNewAt(Common::timeStampWithDate(2024, 3, 5, 1)));
    // Saves the day of the server time answered last, 5 March.
    data.saveDate("bonus");
    EXPECT_FALSE(isNewAt(Common::timeStampWithDate(2024, 3, 5, 23)));
    // Only one hour after the check above, but on another day: the calendar day decides, not the
    // hours between.
    EXPECT_TRUE(isNewAt(Common::timeStampWithDate(2024, 3, 6)));
}

} // namespace
} // namespace ombrel
