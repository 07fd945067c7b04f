// The player's small lasting values that are not progress: settings, markers, ids and a play log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/variant.h"

namespace ombrel {

enum class LogType { Init = 0, StampMax = 1, PrePlay = 5, Unlock = 6, Hint = 7, DailyBonus = 8, Debug = 11 };

enum class RestoreError { None };

/// Keeps "userData.plist", whose keys and scalars are Base64 text. Main thread only.
class UserDataManager {
public:
    /// The first call reads the file, and makes the player's ids if they are missing.
    static UserDataManager& getInstance();
    static UserDataManager& sharedManager() { return getInstance(); }

    // The store.

    /// A scalar that was stored in an earlier run comes back as its text.
    Variant getValue(const std::string& key, const Variant& fallback = {}) const;
    /// A value that is not saved at once reaches the file with the next that is.
    void setValue(const std::string& key, const Variant& value, bool saveNow = true);
    void increment(const std::string& key);
    /// Replaces the file before it returns.
    void save() const;
    static std::string getDataListPath();
    /// The file, relative to the writable folder.
    static constexpr char kFileName[] = "DataLists/userData.plist";

    // The file's encoding.

    static Variant encodeValue(const Variant& value);
    /// Empty for what cannot be decoded.
    static Variant decodeValue(const Variant& value);
    /// In BuildEnvironment::Debug, puts a readable copy of the entry into the encoded map.
    static void setValueForDebug(const std::string& key, const Variant& value, VariantMap& encoded);
    static std::string getDebugInsertKey() { return "::origin::"; }

    // The player.

    const std::string& getUserID() const { return userID; }
    void setUserID(std::string id) { userID = std::move(id); }
    int getLaunchCount() const { return launchCount; }
    void setLaunchCount(int count) { launchCount = count; }
    void incrementLaunchCount();
    /// The height that the screens keep free for the banner.
    float getBannerHeight() const;
    /// The body of the support mail, percent-encoded.
    std::string getCustomerInfo() const;

    // The play log.

    static VariantMap createLog(LogType type, int coinFree, int coinPaid, const std::string& note);
    static std::string getLogTypeKey(LogType type);
    void addLog(LogType type, int coinFree, int coinPaid, const std::string& note);

    // Backups.

    const std::string& getBackupID() const { return backupID; }
    void setBackupID(std::string id) { backupID = std::move(id); }
    int getBackupCount() const { return backupCount; }
    void setBackupCount(int count) { backupCount = count; }
    std::int64_t getTimeStampOfBackUp() const;
    /// Whether the last backup is 3 days old or, without `backup`, the last post 10 days.
    bool checkPostInterval(bool backup) const;
    bool getRestorable() const;
    bool checkClearState() const { return true; }
    /// Puts the hyphen of a backup id that is being typed after its ninth character.
    static std::string insertHyphen(std::string_view text);
    /// Cuts the text to a backup id's length.
    static std::string fixFormat(std::string_view text);
    static bool isCorrectFormat(std::string_view text);
    /// Turns the two-room item lists into a map and back, because the cloud store cannot nest lists.
    static Variant transDataForNestedArray(const Variant& value, std::string_view fileName);

    // This title keeps no backups in the cloud: these do nothing, and never call back.

    void postUserDataToFireStore(const std::function<void(bool)>&) {}
    void postUserDataToFireStore(bool, const std::function<void(bool)>&) {}
    void postUserDataToFireStore(bool, bool, const std::function<void(bool)>&) {}
    void restoreUserData(const std::string& /*id*/, const std::function<void(RestoreError)>&) {}

private:
    static constexpr char kLogsKey[] = "logs";

    void loadUserData();
    /// Both answer whether they had to make a new id.
    bool createBackupID();
    bool createUserID();

    VariantMap values;
    /// What the file holds, with the entries that could not be decoded.
    VariantMap encodedValues;
    VariantList logs;
    bool loaded = false;
    int launchCount = 0;
    std::string backupID;
    std::string userID;
    int backupCount = 0;
};

} // namespace ombrel
