// Owns the title's data and the player's progress. Each topic has a data_manager_<topic>.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "engine/base/geometry.h"
#include "engine/base/variant.h"

namespace ombrel {

/// The title's data gives these as ints.
enum class HintType { None, Mystery, Location, GetItem, UseItem, Mistake, Answer, Commentary };

enum class RecordType { StartTiming, StopTiming, HintUsed };

/// The names of the records that outlast a new game.
namespace records {
inline constexpr char kClearGame[] = "cleargame";
inline constexpr char kClearMinigame[] = "clearminigame";
} // namespace records

struct ProgressInfo {
    float percent = 0;
    /// The number of flags that make 100 percent.
    float total = 0;
};

/// Main thread only. Records are handed out as copies, which cost nothing, and whatever the title lacks reads as
/// empty. Every change of progress is saved as it is made, and its events have been heard when the call returns.
class DataManager {
public:
    static DataManager& sharedManager();

    /// Puts the current back and the album's capacity to what they are at first.
    void init();

    // Title: its files, its backs, and starting over.

    /// A property list of the title's resource folder, read on first use.
    VariantMap getPlistMapWithKey(const std::string& fileName) const;
    /// Stands in for the files of those names until the next `resetAllData`.
    void setDevelopPlistMapWithKey(const std::map<std::string, VariantMap>& files);
    VariantMap getBackData(int back) const;
    VariantMap getBackData() const { return getBackData(nowBack); }
    /// The back's picture in the present state of the flags. Never empty.
    std::string getBackName(int back) const;
    std::string getBackName() const { return getBackName(nowBack); }
    int getNowBack() const { return nowBack; }
    /// Posts "willChangeBack".
    void setNowBack(int back, ReplaceType type);
    void reloadNowBack() { nowBackMap = getBackData(); }
    /// The view that `back` is a close-up of: its number without the last digit.
    static int getBeforeBack(int back) { return back / 10; }
    /// Forgets the game in memory. With `removeFiles` also the saved one, but for released hints and eternal records;
    /// without, its play time stops here.
    void resetAllData(bool removeFiles);
    /// Whether the server's day is later than that of the last `saveDate` with this key.
    bool isSavedDateNew(const std::string& key) const;
    void saveDate(const std::string& key);

    // Flags: the numbered steps of progress. An id of 0 or below is never set.

    /// "26" or "12.5".
    static std::string getFlagIDKey(float id);
    void setEnableFlag(float id);
    void setDisableFlag(float id);
    /// Sets the title's flags in that range. Like all ranges here, it includes its ends.
    void setEnableFlags(double from, double to);
    bool getEnableFlagWithFlagID(float id) const;
    /// Whether all of them are set.
    bool getEnableFlagWithFlagIDs(const VariantList& ids) const;
    int getFlagCount(float from, float to) const;
    int getEnableFlagCount(float from, float to) const;
    int getEnableFlagCount(const std::vector<float>& ids) const;
    /// From the key of each flag that has been set or cleared to whether it is set.
    const VariantMap& getFlagMap() const { return flagMap; }
    VariantMap getFlagFileData() const;
    /// The step that the hints are about. It only moves forward.
    float getFlagIDForHint() const { return hintFlagID; }
    void setFlagIDForHint();
    void onReplaceToGameScene();
    ProgressInfo getProgress() const;

    // Named flags: temporary ones last for a run, other ones are saved. A setting is a map {key, value}; a condition
    // is a map {key, value, values} that holds when the flag, 0 if unset, is one of those values.

    void setTemporaryFlag(const std::string& name, int value);
    Variant getTemporaryFlag(std::string_view name) const;
    /// For a photo, the value that held when it was taken.
    Variant getTemporaryFlag(std::string_view name, ShowType showType) const;
    void eraseTemporaryFlag(std::string_view name) { temporaryFlagMap.erase(name); }
    /// The data's list of settings or, only when it has none, its single setting.
    static VariantList getSettings(const VariantMap& data, std::string_view oneKey, std::string_view listKey);
    /// Applies the data's "setTemporaryFlags" or, lacking those, its "setTemporaryFlag".
    void setTemporaryFlagWithMap(const VariantMap& data);
    /// The same for an arrow of the lower bar, which may also close the room's switches.
    void setTemporaryFlagForArrowCenterWithMap(const VariantMap& data);
    /// A photo is judged by the flags that held when it was taken.
    bool getEnableWithTemporaryFlagMap(const VariantMap& condition, ShowType showType = ShowType::Play) const;
    void setOtherFlag(const std::string& name, int value);
    /// Changes the flag in memory alone, for a drawing that puts it back at once. An empty value unsets it.
    void overrideOtherFlag(const std::string& name, const Variant& value) {
        value.isNull() ? otherFlagMap.erase(name) : otherFlagMap.set(name, value.asString());
    }
    Variant getOtherFlag(std::string_view name) const { return otherFlagMap[name]; }
    const VariantMap& getOtherFlagMap() const { return otherFlagMap; }
    /// Applies the data's "setOtherFlags" or, lacking those, its "setOtherFlag".
    void setOtherFlagWithMap(const VariantMap& data);
    bool getEnableWithOtherFlagMap(const VariantMap& condition, ShowType showType = ShowType::Play) const;
    static bool getEnableWithMap(const VariantMap& condition, const VariantMap& flags);

    // Items. A change of the owned ones posts "reloadItems".

    void addNewItem(int id);
    /// Puts `to` in the place of `from`; false when `from` is not owned or outlasts being combined.
    bool changeItemWithIDs(int from, int to);
    void separateItemWithIDs(int id, const VariantList& parts);
    /// `fromItemSet` takes it from the other room's items, in a two-room title.
    void removeItemWithID(int id, bool fromItemSet = false);
    /// Takes up the items of the current room, in a two-room title.
    void changeItemForSingleTag();
    bool findItemWithItemID(int id) const { return findItemIndexWithItemID(id) >= 0; }
    /// -1 when it is not owned.
    int findItemIndexWithItemID(int id) const;
    /// 0 for none.
    int getSelectedItemID() const { return selectedItemID; }
    /// Posts "changeSelectedItemID".
    void setSelectedItemID(int id);
    VariantMap getItemData(int id) const;
    void reloadNowItem() { nowItemMap = getItemData(showingItemID); }
    /// The item's picture from that angle, counted from 1; from the front for any angle that it does not have.
    static std::string getItemPictureName(const VariantMap& item, int angle);
    /// The name of the item's picture, without its extension.
    std::string getItemNameFromItemID(int id) const;

    // Views: what a back's or an item's record says to draw and to accept.

    /// The touch areas of the current back.
    VariantList getTouchDataArray() const;
    Variant getAnimationData(int id) const;
    VariantMap getPanelData(int back) const;
    VariantList getParticleVector(bool onItem, int id) const;
    static VariantMap getSupplementsMap(const VariantMap& record);
    static VariantList getTemporarySupplementsVec(const VariantMap& record);
    static VariantList getOtherFlagSupplementsVec(const VariantMap& record);
    static VariantMap getCustomSupplementsMap(std::string_view name, const VariantMap& record);
    /// From the record of the item in the close-up or, with none shown, of the current back.
    VariantMap getCustomSupplementsMap(std::string_view name) const;
    static VariantList getCustomSupplementsVector(std::string_view name, const VariantMap& record);
    /// The pictures that progress has taken out of the view.
    std::vector<std::string> getRemoveSupplementsNames(const VariantMap& record) const;
    int getZorderBySupName(std::string_view name, int defaultOrder, int back) const;
    /// False once the part section's "disableFlagID" is set.
    bool checkCustomActionTouchable(const VariantMap& section) const;
    std::string getAnswerString(int back, std::string_view section) const;
    std::string getAnswerStringOnItem(int item, std::string_view section) const;
    /// The answer of the back's labels, spelled as indexes into `labels`.
    std::string getAnswerStringForLabel(int back, const std::vector<std::string>& labels) const;
    /// Whether the answer record is a "secure" one that has been solved.
    bool getIsSecureAnswer(const Variant& answer) const;
    static bool isShowTypeAnswer(ShowType type) { return type == ShowType::AnswerPreview || type == ShowType::Answer; }
    static bool isShowTypeHint(ShowType type) { return type == ShowType::HintPreview || type == ShowType::Hint; }

    // Hints, of the hint flag unless another is named. Indexes count within `getHintArray(true)`.

    VariantMap getFlagMapForFlag(float id) const;
    /// Whether the step lists its answer among its hints, in "hintArray".
    bool isHintArrayGrammerForFlag() const;
    std::string getHintTitle() const;
    VariantList getHintArray(bool withAnswer) const;
    int getHintCount() const { return static_cast<int>(getHintArray(true).size()); }
    static HintType getHintType(const VariantMap& entry);
    /// What the step's answer picture is drawn from.
    VariantMap getUseImageInAnswerValueMap(const VariantMap& flagRecord) const;
    void setReleasedHintIndex(int index);
    bool isReleasedHint(int index, float flagID) const;
    bool isReleasedHint(int index) const { return isReleasedHint(index, hintFlagID); }
    /// The last index, below `count`, of the unbroken run of released hints from 0 on; -1 without one.
    int getReleasedHintNum(float flagID, int count) const;
    int getReleasedHintNum() const { return getReleasedHintNum(hintFlagID, getHintCount()); }
    VariantList getReleaseHintVector() const;
    /// True, once after each `loadAllData`, when the player has been stuck for more than five minutes.
    bool checkAutoPromoteHint();

    // Records: play time and hints used, and what outlasts a new game.

    void record(RecordType type);
    Variant getRecordData(RecordType type) const { return recordMap[transformRecordTypeToKey(type)]; }
    static std::string transformRecordTypeToKey(RecordType type);
    Variant getEternalRecordData(std::string_view name) const { return eternalRecordMap[name]; }
    void recordEternalData(const std::string& name, const Variant& value);
    bool isClearStage(std::string_view name) const { return getEternalRecordData(name).asBool(); }

    // Texts, in the device's language, and the names of sounds and colours.

    VariantList getStoryData(std::string_view name) const;
    VariantMap getSpeakerData(std::string_view name) const;
    std::string getColorCodeData(std::string_view name) const;
    /// The colour of hint and answer pictures.
    std::string getImageColorCode() const;
    VariantMap getAppTextMap(std::string_view key) const;
    std::string getSystemMessage(std::string_view key) const;
    std::string getNotificationString() const;
    /// The next of the rotating talk texts; empty when there is none in this language.
    std::string getTalkMessage();
    std::string getShareMessage(std::string_view key) const;
    std::string getTitleSE() const;
    /// The ending's music, or that of the stage that the player is on.
    std::string getBgmName(bool ending) const;
    /// The music of the stage that this flag opens.
    static std::string getOpeningBgmName(float flagID);
    bool isShowedOpeningStory() const { return getOtherFlag("StartGame").asBool(); }
    bool isShowedMinigameOpeningStory() const { return getOtherFlag("MiniGame").asBool(); }

    // Photos: the backs photographed, newest first, each with the named flags of that moment. Never saved.

    /// Has the room's switches and sliders store their positions for the photo that is about to be taken.
    void setValueToPhotoMap(int back);
    /// The same for "switch" or "slider" alone.
    void setValueToPhotoMap(int back, std::string_view kind);
    /// In a full album, the new photo replaces the one shown.
    void addPhotoID(int back, PhotoType type);
    std::vector<int> getPhotoIDs(PhotoType type) const { return album(type).photoIDs; }
    void setPhotoIDs(PhotoType type, std::vector<int> ids) { album(type).photoIDs = std::move(ids); }
    void changePhotoID(int from, int to, PhotoType type);
    int getPhotoIndex(PhotoType type) const { return album(type).photoIndex; }
    void setPhotoIndex(PhotoType type, int index) { album(type).photoIndex = index; }
    std::vector<int> getShowingPhotoIDs() const { return getPhotoIDs(photoType); }
    int getShowingPhotoIndex() const { return getPhotoIndex(photoType); }
    void setShowingPhotoIndex(int index) { setPhotoIndex(photoType, index); }
    /// 0 when the album has no photo at the shown index.
    int getShowingPhotoID() const;
    /// For each album, the list of the flag maps of its photos.
    VariantList getTemporaryFlagMapOnCameraShot() const;
    VariantList getOtherFlagMapOnCameraShot() const;
    /// Leaves an empty list for each album.
    static void setDefaultTOFlagMapVectorOnCameraShot(VariantList& snapshots);
    void resetCamera();

    // Minigame: spotting the differences, after the story.

    VariantMap getMiniGameData() const;
    bool isPlayingMinigame() const { return getEnableFlagWithFlagID(getMinigameStartFlag()); }
    /// Sets every flag of the story, and starts the mini game.
    void setToMinigameData();
    void startMinigameData();
    /// Puts the mini game back to its start.
    void resetMinigameData();
    /// Builds `mysteryIDsByBack` and `mysteryIDsByItem`.
    void loadMysteryMap();
    VariantMap getMysteryMap(int mysteryID) const;
    int getFoundMysteryCount() const;
    /// The picture of the found difference on the current back.
    std::string getMysteryCorrectSupName(int mysteryID) const;

    // Saves. A file that is missing or damaged loads as empty.

    /// Loads everything but the eternal records, and restarts the hint timer.
    void loadAllData();
    void loadItemData();
    void loadFlagData();
    void loadOtherFlagData();
    void loadReleasedHintData();
    void loadRecordData();
    void loadEternalRecordData();
    void saveItemData() const;
    void saveFlagData() const;
    void saveOtherFlagData() const;
    void saveReleasedHintData() const;
    static bool isExistFlagData();
    static bool isExistItemData();
    /// Every file that the game saves, the user data's included, relative to the writable folder.
    static std::set<std::string> getSavedFiles();

    // What the screens tell each other.

    /// The item in the close-up, or 0.
    int getShowingItemID() const { return showingItemID; }
    void setShowingItemID(int id) { showingItemID = id; }
    int getShowingAngle() const { return showingAngle; }
    void setShowingAngle(int angle) { showingAngle = angle; }
    bool getIsShowingSideBar() const { return isShowingSideBar; }
    void setIsShowingSideBar(bool showing) { isShowingSideBar = showing; }
    /// Whether the hint screen is open.
    bool getIsShowingPromoteHint() const { return isShowingPromoteHint; }
    void setIsShowingPromoteHint(bool showing) { isShowingPromoteHint = showing; }
    /// Whether hints have been offered unasked.
    bool getIsPromoteHint() const { return isPromoteHint; }
    void setIsPromoteHint(bool offered) { isPromoteHint = offered; }
    /// The hint that the playing video is to release.
    int getTemporaryHintIndex() const { return temporaryHintIndex; }
    void setTemporaryHintIndex(int index) { temporaryHintIndex = index; }
    /// The time stamp of the last progress.
    std::int64_t getEnFlagTime() const { return enFlagTime; }
    void setEnFlagTime(std::int64_t stamp) { enFlagTime = stamp; }
    /// The album shown.
    PhotoType getPhotoType() const { return photoType; }
    void setPhotoType(PhotoType type) { photoType = type; }
    int getMaxPhotoCount() const { return maxPhotoCount; }
    void setMaxPhotoCount(int count) { maxPhotoCount = count; }
    std::int64_t getPostCameraTime() const { return postCameraTime; }
    void setPostCameraTime(std::int64_t stamp) { postCameraTime = stamp; }
    bool getIsRightRoom() const { return isRightRoom; }
    void setIsRightRoom(bool right) { isRightRoom = right; }
    bool getStopPanelAd() const { return stopPanelAd; }
    void setStopPanelAd(bool stop) { stopPanelAd = stop; }
    bool getHideTopBanner() const { return hideTopBanner; }
    void setHideTopBanner(bool hide) { hideTopBanner = hide; }
    float getItemBoxWidth() const { return itemBoxWidth; }
    void setItemBoxWidth(float width) { itemBoxWidth = width; }
    float getItemBoxSpace() const { return itemBoxSpace; }
    void setItemBoxSpace(float space) { itemBoxSpace = space; }
    /// The room view, the lower bar and the top bar, in window coordinates.
    Rect getMainSpriteRect() const { return mainSpriteRect; }
    void setMainSpriteRect(const Rect& rect) { mainSpriteRect = rect; }
    Rect getUnderSpriteRect() const { return underSpriteRect; }
    void setUnderSpriteRect(const Rect& rect) { underSpriteRect = rect; }
    Rect getTopSpriteRect() const { return topSpriteRect; }
    void setTopSpriteRect(const Rect& rect) { topSpriteRect = rect; }

    // Read in place by the rest of the game, and written only here.

    /// The records as of the last `reloadNowBack` and `reloadNowItem`.
    VariantMap nowBackMap;
    VariantMap nowItemMap;
    /// In order of pickup.
    std::vector<int> ownedItemIDs;
    /// From a back's number, or an item's id, to the list of the mysteries that are drawn on it.
    VariantMap mysteryIDsByBack;
    VariantMap mysteryIDsByItem;

private:
    static constexpr int kFirstBack = 1;
    static constexpr int kDefaultPhotoCount = 1;

    /// The named flags as they were when a photo was taken.
    struct FlagSnapshot {
        VariantMap temporaryFlags;
        VariantMap otherFlags;
    };
    struct Album {
        std::vector<int> photoIDs;
        /// In step with `photoIDs`.
        std::vector<FlagSnapshot> snapshots;
        int photoIndex = 0;
    };

    /// The entry under a number in a title file.
    Variant getEntry(const std::string& fileName, int number) const;
    std::string applyFileNameRule(const VariantMap& rule) const;
    /// The ids of the title's flags, ascending.
    std::vector<float> getFlagIDs() const;
    void restartHintTimer();
    void itemsDidChange() const;
    Variant getOtherString(std::string_view name) const;
    float getMinigameStartFlag() const { return getMiniGameData()["startFlagID"].asFloat(); }
    Album& album(PhotoType type) { return albums[type == PhotoType::Camera ? 0 : 1]; }
    const Album& album(PhotoType type) const { return albums[type == PhotoType::Camera ? 0 : 1]; }
    FlagSnapshot getShowingSnapshot() const;
    VariantList listSnapshots(VariantMap FlagSnapshot::*flags) const;
    bool isTiming() const;
    /// Forgets the start of a timing that nobody stopped.
    void dropOpenTiming();
    void saveRecordData() const;
    void saveEternalRecordData() const;
    static void removeSavedGame();

    mutable std::map<std::string, VariantMap> titleFileCache;

    int nowBack = kFirstBack;
    int selectedItemID = 0;
    VariantMap flagMap;
    float hintFlagID = 0;
    VariantMap temporaryFlagMap;
    VariantMap otherFlagMap;
    VariantMap releasedHintMap;
    VariantMap recordMap;
    VariantMap eternalRecordMap;
    std::array<Album, 2> albums;

    // Only a two-room title fills these.
    std::vector<std::vector<int>> itemSets;
    VariantMap secondaryTemporaryFlagMap;
    VariantMap secondaryOtherFlagMap;

    int showingItemID = 0;
    int showingAngle = 0;
    bool isShowingSideBar = false;
    bool isShowingPromoteHint = false;
    bool isPromoteHint = false;
    int temporaryHintIndex = 0;
    std::int64_t enFlagTime = 0;
    PhotoType photoType = PhotoType::Camera;
    int maxPhotoCount = kDefaultPhotoCount;
    std::int64_t postCameraTime = 0;
    bool isRightRoom = false;
    bool stopPanelAd = false;
    bool hideTopBanner = false;
    float itemBoxWidth = 0;
    float itemBoxSpace = 0;
    Rect mainSpriteRect;
    Rect underSpriteRect;
    Rect topSpriteRect;
};

} // namespace ombrel
