// Time stamps to date numbers and back, in the device's time zone.
#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/common.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"

namespace ombrel {
namespace {

// Converts between stamps and date numbers by way of std::tm in local time. Towards a date number,
// the stamp is clamped, split into fields and put together digit by digit down to the wanted unit.
// Back again, the number is cut up as text and mktime finds the stamp. The results therefore
// depend on the time zone that is set on the device.
constexpr int kCalendarBaseYear = 1900;
/// The stamps of the years 1 and 9999, between which a date number has room for the year.
constexpr std::int64_t kFirstStamp = -62'135'510'400;
// Both bounds lie a day inside their years: this one is 9999-12-30 23:59:59 UTC. The offset of a
// time zone thus cannot push the local year to 0 or to 10000.
constexpr std::int64_t kLastStamp = 253'402'214'399;

std::int64_t withinCalendar(std::int64_t stamp) {
    return std::clamp(stamp, kFirstStamp, kLastStamp);
}

// localtime_r fills a buffer of the caller's, unlike localtime with its shared one, so several
// threads may convert at once.
std::tm toCalendar(std::int64_t stamp) {
    const std::time_t time = withinCalendar(stamp);
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

/// Those digits of the number, or 0 when it is too short to have them all.
int digitsAt(const std::string& number, std::size_t position, std::size_t count) {
    return number.size() >= position + count ? Variant(number.substr(position, count)).asInt() : 0;
}

// Reads fixed positions from the left, so the year must have four digits. 20240315 has no time and
// means midnight; 202403 also lacks the day, and day 0 carries back to 29 February 2024.
std::int64_t stampOfDateNumber(std::int64_t date) {
    const std::string number = std::to_string(date);
    return Common::timeStampWithDate(digitsAt(number, 0, 4), digitsAt(number, 4, 2), digitsAt(number, 6, 2),
                                     digitsAt(number, 8, 2), digitsAt(number, 10, 2), digitsAt(number, 12, 2));
}

} // namespace

std::int64_t Common::getCurrentTimeStamp() {
    return std::chrono::system_clock::to_time_t(Clock::getCurrent().getWallTime());
}

// Clamped before the addition, so that an extreme stamp cannot overflow; the sum is clamped again
// on conversion.
std::int64_t Common::dateWithTimeInterval(TimeUnit unit, std::int64_t stamp, int seconds) {
    return dateWithTimeStamp(unit, withinCalendar(stamp) + seconds);
}

std::int64_t Common::dateWithTimeStamp(TimeUnit unit, std::int64_t stamp) {
    const std::tm calendar = toCalendar(stamp);
    const std::pair<TimeUnit, int> fields[] = {
        {TimeUnit::Month, calendar.tm_mon + 1}, {TimeUnit::Day, calendar.tm_mday},   {TimeUnit::Hour, calendar.tm_hour},
        {TimeUnit::Minute, calendar.tm_min},    {TimeUnit::Second, calendar.tm_sec},
    };
    std::int64_t date = calendar.tm_year + kCalendarBaseYear;
    // Relies on TimeUnit running from coarse to fine. For 15 March 2024 and Day, the number grows
    // from 2024 to 202403 to 20240315, and the finer fields are skipped.
    for (const auto& [fieldUnit, value] : fields)
        if (fieldUnit <= unit)
            date = date * 100 + value;
    return date;
}

std::int64_t Common::dateWithDateDetail(TimeUnit unit, int year, int month, int day, int hour, int minute, int second) {
    return dateWithTimeStamp(unit, timeStampWithDate(year, month, day, hour, minute, second));
}

// Month 14 of 2024 becomes February 2025. When mktime cannot represent the time it answers -1,
// which is also the stamp of the second before the epoch.
std::int64_t Common::timeStampWithDate(int year, int month, int day, int hour, int minute, int second) {
    std::tm calendar{};
    calendar.tm_year = year - kCalendarBaseYear;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    calendar.tm_isdst = -1; // Daylight saving as on that date, whatever it is today.
    return std::mktime(&calendar);
}

// Positive when `to` is the later one. Both go through local time, so a clock change between them
// counts: midnight to midnight can be 23 or 25 hours.
std::int64_t Common::differenceTime(std::int64_t from, std::int64_t to) {
    return stampOfDateNumber(to) - stampOfDateNumber(from);
}

// 15 March 2024 has tm_year 124 and tm_mon 2, which gives 1240215.
int Common::transformTimeToDate(std::int64_t stamp) {
    const std::tm calendar = toCalendar(stamp);
    return (calendar.tm_year * 100 + calendar.tm_mon) * 100 + calendar.tm_mday;
}

// 20240315 gives "03/15": dividing by 100 drops the day, and the remainder of 202403 is the month.
std::string Common::getMonthDateSt(int date) {
    return format("%02d/%02d", date / 100 % 100, date % 100);
}

} // namespace ombrel
