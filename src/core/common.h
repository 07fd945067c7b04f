// The static utilities that the whole game shares. Each topic has a common_<topic>.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/variant.h"

namespace ombrel {

class Action;
class Label;
class Node;
enum class ShareType;

/// How much of the date number yyyymmddhhmmss is kept.
enum class TimeUnit { Year, Month, Day, Hour, Minute, Second };

/// The picture format of an atlas's pages.
enum class AtlasFormat { Png, Jpeg };

/// The two files of one page of an atlas.
struct AtlasPage {
    std::string frameList;
    std::string picture;
};

/// Main thread only, apart from the timers, texts and dates. Wherever a function object is taken, it may be empty.
class Common {
public:
    using Step = std::function<void()>;

    Common() = delete;

    // Debug: gates by build environment, and timers that run only in BuildEnvironment::Debug.

    /// Runs `debugStep` in BuildEnvironment::Debug, else `otherStep`.
    static void performProcessForDebug(const Step& debugStep, const Step& otherStep);
    /// Runs `step` in both developer builds.
    static void performProcessForDebug(const Step& step);
    /// Runs `step` in BuildEnvironment::Development alone.
    static void performProcessForDebug_1(const Step& step);
    static void performProcessOnlyRelease(const Step& step);

    static constexpr char kDefaultTimer[] = "kestrowperformance";
    static void startTimeForDebug(const std::string& name = kDefaultTimer);
    /// Logs the time since the start. Without `restart`, the next stop measures from that same start.
    static void stopTimeForDebug(const std::string& name = kDefaultTimer, const std::string& label = {},
                                 bool restart = false);
    static std::string getLocalTestDir();
    /// Draws green lines that cut the node into `divisions` columns and rows.
    static void showGrid(Node& node, float divisions);

    // Sound.

    static void stopBgm();
    static void resumeBGM();
    static void stopAllSE();
    static void playClick();
    static void playClickSmallButton();
    /// Holds all actions, the frame loop and the audio.
    static void allFreeze();
    static std::shared_ptr<const Action> createSoundAction(std::string file);

    // Locale: the device and its language.

    /// The screen's DPI in whole multiples of 160.
    static float getDensity();
    static bool isIPad();
    static bool isAndroid();
    static std::string localize(std::string_view en, std::string_view ja);
    static std::string localize(std::string_view en, std::string_view ja, std::string_view zh);
    /// Asks the platform side, which unlike the engine tells the two Chinese scripts apart.
    static std::string localize(std::string_view en, std::string_view ja, std::string_view zhHans,
                                std::string_view zhHant, std::string_view ko);
    /// "en", "ja", "ch", "tw" or "ko": the keys of a localized text.
    static std::string getLocalizeCode();
    /// Empty when the device's language is missing; there is no fall-back.
    static std::string getLocalizeText(const VariantMap& texts);
    static std::string localizeURL(const std::string& url);
    static std::string getLocalizeKey(const std::string& key);
    /// `path` for English and Japanese, else the font that can draw every language.
    static std::string getUsableFontPath(const std::string& path);
    static std::string transformToPlural(int count, std::string_view singular, std::string_view plural);

    // Text: strings, encodings and numbers.

    /// From "RRGGBB". What is missing or not hexadecimal reads as 0.
    static Color3 getColorFromHex(std::string_view hex);
    /// The two hexadecimal digits from `position` on.
    static unsigned getNumberFromHex(std::string_view hex, int position);
    static bool hasPrefix(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    /// Cuts at each of the delimiter characters. Empty pieces are kept, except a last one.
    static std::vector<std::string> splitString(std::string_view text, std::string_view delimiters);
    static std::string urlEncode(std::string_view text);
    static std::string base64Encode(std::string_view data);
    /// False, with `output` untouched, when the length is no multiple of four. Foreign characters count as 0.
    static bool base64Decode(std::string_view text, std::string& output);
    /// From code points or surrogate pairs. What is neither becomes U+FFFD.
    static std::string convertWstringToUTF8(std::wstring_view wide);
    /// To UTF-16 code units, one in each wide character.
    static std::wstring convertUTF8ToWstring(std::string_view text);
    /// "0" to "F"; empty outside 0 to 15.
    static std::string transformTo16Decimal(int digit);
    /// 0 to 15 for one upper-case hexadecimal digit; 16 for any other text.
    static int transformToDecimalFrom16Decimal(std::string_view text);
    static double roundOff(double value, int places);
    /// The number of decimal digits.
    static unsigned getDigit(unsigned number);

    // Dates, in local time. A stamp is seconds since the epoch; a date number is yyyymmddhhmmss, cut to a unit.

    /// The wall clock's present stamp.
    static std::int64_t getCurrentTimeStamp();
    static std::int64_t dateWithTimeInterval(TimeUnit unit, std::int64_t stamp, int seconds);
    static std::int64_t dateWithTimeStamp(TimeUnit unit, std::int64_t stamp);
    static std::int64_t dateWithDateDetail(TimeUnit unit, int year, int month, int day, int hour, int minute,
                                           int second);
    /// Fields out of range carry over, as the calendar does.
    static std::int64_t timeStampWithDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The seconds between two full date numbers.
    static std::int64_t differenceTime(std::int64_t from, std::int64_t to);
    /// A key that orders days, and is no date number: years since 1900, month from 0, day.
    static int transformTimeToDate(std::int64_t stamp);
    /// "mm/dd" of yyyymmdd.
    static std::string getMonthDateSt(int date);

    // Atlases. The pages are `base` + 0, 1, 2 and so on, up to the first that lacks a file.

    static AtlasPage getAtlasPage(const std::string& base, AtlasFormat format, int number);
    static bool isAtlasFileExist(const std::string& frameList, const std::string& picture);
    static int countAtlasFileExist(const std::string& base, AtlasFormat format);
    static void addCacheImage(const std::string& base, AtlasFormat format);
    /// Loads one page after another in the background. `progress` gets the number of each page once it is usable.
    static void addAsyncCacheImage(const std::string& base, AtlasFormat format,
                                   const std::function<void(int)>& progress, const Step& done, int firstPage = 0);
    static void removeSpriteFramesFromFile(const std::string& base, AtlasFormat format);
    /// Loads one page in the background. `done` runs on the main thread, also when the picture cannot be read.
    static void addAtlasPageAsync(const AtlasPage& page, Step done);
    static void removeAtlasPage(const AtlasPage& page);

    // Nodes.

    /// Visits the node and then, in order, the subtrees of its children.
    static void recursive(Node& node, const std::function<void(Node&)>& visit);
    static void recursiveCascadeOpacityEnabled(Node& node, bool enabled);
    static constexpr Vec2 calculatePosition(Size size, Vec2 ratio) { return size.at(ratio); }
    /// Shrinks the font, a tenth at a time, until the label is no wider than `width` or the font is at its smallest.
    static void sizeFit(Label& label, float width);

    // System: threads, and the ways out of the app.

    /// Runs `task` on a thread of its own, and then `completion` on the main thread.
    static void performAsyncTask(Step task, Step completion);
    /// Opens the share menu with a picture of the screen.
    static void shareWithImage(std::string text, ShareType type);
    /// `body` is percent-encoded already.
    static void launchSupportMail(const std::string& body);
};

} // namespace ombrel
