// The user-data file, the ids made at first start, and the settings kept in it.
#include <cerrno>

#include <gmock/gmock.h>

#include "core/common.h"
#include "core/debug_manager.h"
#include "core/setting_data_manager.h"
#include "core/user_data_manager.h"
#include "engine/io/disk.h"
#include "engine/io/file_system.h"
#include "engine/io/property_list.h"
#include "support/engine_test.h"
#include "support/host_recorder.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UserDataTest : public EngineTest {
protected:
    // The body runs after all members are initialised, so it can use the time and the host that
    // are declared further down.
    UserDataTest() {
        host.answer("NativeBridge.createUUID", "uuid");
        host.answer("FireBaseBridge.getServerTimestamp", static_cast<double>(now));
    }

    // A failed assertion leaves only this helper, not the test that called it.
    void writeFile(std::string_view bytes) const { ASSERT_TRUE(FileSystem::getInstance().write(path, bytes)); }
    // Reads from the disk and not from the manager, so the tests see what was really saved.
    Variant readFile() const { return parsePropertyList(disk::read(path).value()).value(); }
    // Keys and values are both stored in Base64, so the key is encoded to find the entry and its
    // text is decoded.
    std::string stored(std::string_view key) const {
        std::string text;
        Common::base64Decode(readFile()[Common::base64Encode(key)].asString(), text);
        return text;
    }

    const std::int64_t now = Common::timeStampWithDate(2024, 3, 5, 6, 7, 8);
    const std::string path = FileSystem::getInstance().getWritablePath() + "DataLists/userData.plist";
    HostRecorder host;
};

TEST_F(UserDataTest, TheFirstStartMakesTheIdsAndReportsThemOnce) {
    SettingDataManager::getInstance().load();
    EXPECT_EQ(SettingDataManager::getInstance().getBgmVolume(), 1);
    // Only the two ids and the two report marks are written. The volume of 1 is a default and does
    // not reach the file.
    EXPECT_EQ(readFile().asMap().size(), 4U);
    EXPECT_EQ(stored("userID"), "uuid");
    // Made from the server time and four more digits: the last digit of the year, then month, day,
    // hour and minute as 4 03 05 06 07, a hyphen, and the seconds 08.
    EXPECT_THAT(stored("backupID"), testing::MatchesRegex("403050607-08[0-9]{4}"));
    EXPECT_EQ(stored("SetUserID") + stored("SetCrashlyticsUserID"), "truetrue");
    EXPECT_THAT(host.getArguments("FireBaseBridge.setUserID"), ElementsAre(VariantList{"uuid"}));
    EXPECT_THAT(host.getArguments("FireBaseBridge.setCrashlyticsUserID"), ElementsAre(VariantList{"uuid"}));
}

TEST_F(UserDataTest, ALaterStartReadsWhatIsThereAndKeepsWhatItCannot) {
    const VariantMap earlier{
        {"userID", "old"},   {"backupID", "b"}, {"SetUserID", true}, {"SetCrashlyticsUserID", true},
        {"BGMVolume", 0.5f}, {"SEVolume", 0.f}, {"StopVibe", true}};
    VariantMap file = UserDataManager::encodeValue(earlier).asMap();
    // This key is not encoded as the others are, so the manager cannot read it. It still has to
    // survive the next save, which the last check confirms.
    file.set("odd", "entry");
    writeFile(formatPropertyList(file));

    auto& player = SettingDataManager::getInstance();
    player.load();
    EXPECT_EQ(player.getBgmVolume(), 0.5f);
    // A stored 0 must not be mistaken for a missing entry, which would give the default.
    EXPECT_EQ(player.getSeVolume(), 0);
    EXPECT_TRUE(player.getStopVibe());
    EXPECT_EQ(UserDataManager::getInstance().getUserID(), "old");
    // The file carries both report marks, so nothing is sent to the host again.
    EXPECT_THAT(host.getCallNames(), testing::IsEmpty());

    player.setSeVolume(0.25f);
    player.setStopVibe(false);
    // A float is written with 7 decimals; a double, as in the test of failed writes, with 16.
    EXPECT_EQ(stored("SEVolume"), "0.2500000");
    EXPECT_EQ(stored("StopVibe"), "false");
    EXPECT_EQ(readFile()["odd"], Variant("entry"));
}

TEST_F(UserDataTest, ADamagedFileIsKeptAside) {
    // The list breaks off inside a key, so it cannot be parsed.
    writeFile("<plist><dict><key>cut");
    // The manager then goes on as at a first start, with a new id in a new file, while the damaged
    // bytes stay readable beside it.
    EXPECT_EQ(UserDataManager::getInstance().getUserID(), "uuid");
    EXPECT_EQ(disk::read(path + ".damaged"), "<plist><dict><key>cut");
    EXPECT_EQ(stored("userID"), "uuid");
}

TEST_F(UserDataTest, AFailedWriteLeavesTheOldFileAndTheNextCatchesUp) {
    auto& userData = UserDataManager::getInstance();
    userData.increment("count");
    // Only the write step fails, as if the disk were full; 0 lets the other steps pass.
    disk::setFaultHook([](disk::Step step, const std::string&) { return step == disk::Step::Write ? ENOSPC : 0; });
    userData.increment("count");
    // The file still has the old count, while the manager already holds 2 in memory.
    EXPECT_EQ(stored("count"), "1");
    disk::setFaultHook({});
    // Saving another value writes the whole state, which brings the missed count along.
    userData.setValue("other", 1.5);
    EXPECT_EQ(stored("count"), "2");
    EXPECT_EQ(stored("other"), "1.5000000000000000");
}

TEST_F(UserDataTest, TreesComeBackAsTextsAndMirrorsStayOutOfSight) {
    const VariantMap tree{{"a", VariantList{1, VariantMap{{"b", true}}}}};
    const Variant asTexts = VariantMap{{"a", VariantList{"1", VariantMap{{"b", "true"}}}}};
    DebugManager::getInstance().init({.environment = BuildEnvironment::Debug});
    // In Debug each entry is written twice, once encoded and once readable under a key that joins
    // both forms. Decoding has to skip the readable copy, or the keys would come back doubled.
    const Variant mirrored = UserDataManager::encodeValue(VariantMap{{"ab", "abcd"}});
    EXPECT_EQ(mirrored.asMap(), (VariantMap{{"YWI=", "YWJjZA=="}, {"YWI=::origin::ab", "abcd"}}));
    EXPECT_EQ(UserDataManager::decodeValue(mirrored).asMap(), (VariantMap{{"ab", "abcd"}}));

    DebugManager::getInstance().init({.environment = BuildEnvironment::Release});
    // In Release there is no readable copy, so one key stays one entry.
    EXPECT_EQ(UserDataManager::encodeValue(tree).asMap().size(), 1U);
    // The shape of the tree survives but the types do not: 1 comes back as the text 1, and true as
    // the text true.
    EXPECT_EQ(UserDataManager::decodeValue(UserDataManager::encodeValue(tree)), asTexts);
}

TEST_F(UserDataTest, TheLogReachesTheFileWithTheNextSave) {
    auto& userData = UserDataManager::getInstance();
    userData.addLog(LogType::Hint, 0, 5, "");
    // Adding a log entry changes memory only, so the file has none until something saves.
    EXPECT_TRUE(UserDataManager::decodeValue(readFile())["logs"].isNull());
    userData.save();
    // The time is cut to the minute, and the zero amount and the empty text leave no key in the
    // entry.
    EXPECT_THAT(UserDataManager::decodeValue(readFile())["logs"].asList(),
                ElementsAre(VariantMap{{"time", "202403050607"}, {"type", "hint"}, {"coin_paid", "5"}}));
}

TEST_F(UserDataTest, BackupsAreDueAfterThreeDaysAndPostsAfterTen) {
    auto& userData = UserDataManager::getInstance();
    for (const auto& [backup, key, days] : {std::tuple{true, "timeStamp_backup", 3}, {false, "timeStamp", 10}}) {
        // The stamp lying exactly the full number of days back, 259200 seconds for a backup. One
        // second less is not yet due, so the limit itself counts as due.
        const auto due = static_cast<double>(now) - days * 86400.0;
        userData.setValue(key, due + 1);
        EXPECT_FALSE(userData.checkPostInterval(backup));
        userData.setValue(key, due);
        EXPECT_TRUE(userData.checkPostInterval(backup));
    }
}

// The hyphen belongs after the ninth digit and appears as soon as that digit is typed. A tenth
// digit without one moves behind it. A hyphen typed anywhere else cuts off what follows, so
// 123-456789 becomes 123.
TEST_F(UserDataTest, ATypedBackupIdGetsItsHyphen) {
    const std::pair<const char*, const char*> cases[] = {
        {"12345678", "12345678"}, {"123456789", "123456789-"},     {"123456789-0", "123456789-0"},
        {"123-456789", "123"},    {"1234567890-1", "123456789-0"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(UserDataManager::insertHyphen(typed), shown);
}

TEST_F(UserDataTest, TheSupportMailCannotBreakOutOfItsLink) {
    // Unencoded, the ampersand and the equals sign would start another field of the mail link. The
    // %s checks that device text is not taken for a placeholder.
    host.answer("NativeBridge.getDeviceModel", "A&cc=%s");
    const std::string body = UserDataManager::getInstance().getCustomerInfo();
    EXPECT_THAT(body, HasSubstr("Device%20Name%3aA%26cc%3d%25s%0aOS"));
    EXPECT_THAT(body, testing::EndsWith(Common::urlEncode(settings::kSocialLink)));
}

} // namespace
} // namespace ombrel
