// What the user data knows of the player: ids, the play log, backups and the support mail.
#include "core/build_settings.h"
#include "core/common.h"
#include "core/debug_manager.h"
#include "core/user_data_manager.h"
#include "core/value_helper.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/base/random.h"
#include "platform/banner_bridge.h"
#include "platform/firebase_bridge.h"
#include "platform/native_bridge.h"

namespace ombrel {
namespace {

// Nine digits, the hyphen and six more digits, so the hyphen counts towards the length.
constexpr std::size_t kBackupIDLength = 16;
constexpr std::size_t kHyphenIndex = 9;
constexpr double kDay = 86400;
constexpr char kBackupStampKey[] = "timeStamp_backup";

std::int64_t getServerStamp() {
    return FireBaseBridge::getInstance().getServerTimestamp();
}

// The date comes as one number whose digits run from the year down to `unit`, so its text can be
// cut by position, as createBackupID does.
std::string getServerDate(TimeUnit unit) {
    return std::to_string(Common::dateWithTimeStamp(unit, getServerStamp()));
}

} // namespace

// An id that is already stored is kept, so a player's id stays the same from run to run.
bool UserDataManager::createBackupID() {
    backupID = getValue("backupID").asString();
    // With the date 20240315123456 and the random number 42, the digits are 40315123456 and 0042,
    // and insertHyphen makes them 403151234-560042, which has the 16 characters that
    // isCorrectFormat asks for.
    if (!backupID.empty())
        return false;
    // The date from the year's last digit on, and four random digits.
    backupID = insertHyphen(getServerDate(TimeUnit::Second).substr(3) + format("%04d", randomInt(0, 9999)));
    // Not saved at once: the id reaches the file with the next value that is.
    setValue("backupID", backupID, false);
    return true;
}

// `missing` is taken before the new id is made, because `userID` is filled by the time the method
// returns.
bool UserDataManager::createUserID() {
    userID = getValue("userID").asString();
    const bool missing = userID.empty();
    if (missing) {
        userID = NativeBridge::createUUID();
        setValue("userID", userID);
    }
    // Each receiver has its own stored marker, so the id goes to each of them once and not again
    // in later runs. The marker is set after the call; the other way round, a run that ended
    // between the two would leave the id unsent for good.
    const auto sendOnce = [this](const std::string& marker, auto send) {
        if (getValue(marker).asBool())
            return;
        std::invoke(send, FireBaseBridge::getInstance(), userID);
        setValue(marker, true);
    };
    sendOnce("SetUserID", &FireBaseBridge::setUserID);
    sendOnce("SetCrashlyticsUserID", &FireBaseBridge::setCrashlyticsUserID);
    return missing;
}

void UserDataManager::incrementLaunchCount() {
    setValue("launchCount", ++launchCount);
}

float UserDataManager::getBannerHeight() const {
    return BannerBridge::getBannerHeight();
}

std::string UserDataManager::getCustomerInfo() const {
    const std::string prompt =
        Common::localize("Please enter the subject of your inquiry.", "お問い合わせ内容を記述してください。");
    const std::string heading = Common::localize("<User Information>*Please do not delete the following information.",
                                                 "<お客様情報>*以下は削除しないでください。");
    const std::string model = NativeBridge::getDeviceModel();
    const std::string system = NativeBridge::getDeviceOSVersion();
    const std::string version = Application::getVersion();
    const std::string facts = Common::localize(
        format("Device Name:%s\nOS Version:%s\nApp Version:%s", model.c_str(), system.c_str(), version.c_str()),
        format("デバイス名:%s\nOSバージョン:%s\nアプリバージョン:%s", model.c_str(), system.c_str(), version.c_str()));
    const std::string supplement = Common::localize(
        "<Supplement>\n Please kindly note that respond to e-mails might take 1-3 working days."
        "You can also contact us via Twitter.\n",
        format("\n<注意事項>\n 2-3営業日以内に返信がない場合は、ドメイン拒否設定がされている場合がございます。"
               "携帯キャリアのメールアドレス(%s)以外をお使いいただくか、Twitterからお問い合わせください。\n",
               settings::kCarrierDomains));
    // The encoding comes last and covers the whole text, line breaks included. Encoding a part
    // earlier would encode its percent signs twice. The blank lines after the prompt leave the
    // player room to write above the device facts.
    return Common::urlEncode(prompt + "\n\n\n" + heading + "\n" + facts + "\n" + supplement + settings::kSocialLink);
}

// An empty note and amounts of zero are left out to keep the entry small, so a reader must take a
// lacking "coin_free" or "coin_paid" as 0. Negative amounts are kept.
VariantMap UserDataManager::createLog(LogType type, int coinFree, int coinPaid, const std::string& note) {
    VariantMap log{{"time", getServerDate(TimeUnit::Minute)}, {"type", getLogTypeKey(type)}};
    if (!note.empty())
        log.set("note", note);
    if (coinFree != 0)
        log.set("coin_free", coinFree);
    if (coinPaid != 0)
        log.set("coin_paid", coinPaid);
    return log;
}

// These texts are what the log stores, so entries written earlier keep the old text if one is
// changed here. A number outside the enum gives an empty text.
std::string UserDataManager::getLogTypeKey(LogType type) {
    switch (type) {
    case LogType::Init:
        return "init";
    case LogType::StampMax:
        return "stampMax";
    case LogType::PrePlay:
        return "prePlay";
    case LogType::Unlock:
        return "unlock";
    case LogType::Hint:
        return "hint";
    case LogType::DailyBonus:
        return "dailyBonus";
    case LogType::Debug:
        return "debug";
    }
    return {};
}

void UserDataManager::addLog(LogType type, int coinFree, int coinPaid, const std::string& note) {
    logs.push_back(createLog(type, coinFree, coinPaid, note));
    ValueHelper::dumpValue("ログべっくです", logs);
    // The whole list is stored again under its key, but only in memory until the next value that
    // is saved at once.
    setValue(kLogsKey, logs, false);
}

std::int64_t UserDataManager::getTimeStampOfBackUp() const {
    return saturate<std::int64_t>(getValue(kBackupStampKey).asDouble());
}

// Stamps are in seconds, and the limit itself counts as passed: a backup needs 3 * 86400 = 259200
// seconds, a post 864000. After a backup at 1700000000, the answer turns true at 1700259200. A
// server stamp earlier than the stored one gives a negative difference, and so false.
bool UserDataManager::checkPostInterval(bool backup) const {
    const double last = getValue(backup ? kBackupStampKey : "timeStamp").asDouble();
    if (backup)
        OMBREL_LOG("ぱすとタイムスタンプ%f", last);
    const double elapsed = static_cast<double>(getServerStamp()) - last;
    if (elapsed >= (backup ? 3 : 10) * kDay)
        return true;
    OMBREL_LOG("Error: ポストintervalが充分じゃないよ dif:%f", elapsed);
    return false;
}

// Any stored "timeStamp_restored", even 0, rules out another restore, since only an unset key
// reads as null. The Debug environment skips this test.
bool UserDataManager::getRestorable() const {
    return DebugManager::getInstance().getEnvironment() == BuildEnvironment::Debug ||
           getValue("timeStamp_restored").isNull();
}

// Works on unfinished input: 1234567890 becomes 123456789-0, and fewer than nine characters get no
// hyphen. If the first hyphen is elsewhere, it and all that follows are dropped: 12345678-90
// becomes 12345678.
std::string UserDataManager::insertHyphen(std::string_view text) {
    const std::size_t hyphen = text.find('-');
    if (hyphen == kHyphenIndex)
        return std::string(text);
    if (hyphen != std::string_view::npos)
        OMBREL_LOG("%s", __func__);
    std::string id(text.substr(0, hyphen));
    if (id.size() >= kHyphenIndex)
        id.insert(kHyphenIndex, 1, '-');
    return id;
}

std::string UserDataManager::fixFormat(std::string_view text) {
    return std::string(text.substr(0, kBackupIDLength));
}

// Compares the length alone; the digits and the hyphen's place are not looked at.
bool UserDataManager::isCorrectFormat(std::string_view text) {
    return text.size() == kBackupIDLength;
}

Variant UserDataManager::transDataForNestedArray(const Variant& value, std::string_view fileName) {
    if (fileName != "itemDataForSingleTag.plist")
        return value;
    // The kind of the value decides the direction. A list [a, b] becomes {"0": a, "1": b}, and
    // anything else is read as such a map and gives exactly two elements, one for each room.
    if (value.getKind() != Variant::Kind::List)
        return VariantList{value["0"], value["1"]};
    VariantMap byIndex;
    for (const auto& element : value.asList())
        byIndex.set(std::to_string(byIndex.size()), element);
    return byIndex;
}

} // namespace ombrel
