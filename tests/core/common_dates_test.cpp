// Date numbers, in a time zone that has daylight saving.
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "core/common.h"

namespace ombrel {
namespace {

class CommonDates : public testing::Test {
protected:
    /// 31 December 2024, 13:04:05.
    static constexpr std::int64_t kNewYearsEve = 1735646645;

    CommonDates() {
        // In this notation the sign is reversed: CET-1 lies one hour ahead of UTC. Summer time
        // runs from the last Sunday in March to the last Sunday in October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library take over the changed variable.
        tzset();
    }
};

TEST_F(CommonDates, CutsTheNumberToTheUnit) {
    const std::pair<TimeUnit, std::int64_t> cases[] = {
        {TimeUnit::Year, 2024},          {TimeUnit::Month, 202412},        {TimeUnit::Day, 20241231},
        {TimeUnit::Hour, 2024123113},    {TimeUnit::Minute, 202412311304}, {TimeUnit::Second, 20241231130405},
        {TimeUnit{100}, 20241231130405},
    };
    for (const auto& [unit, date] : cases)
        EXPECT_EQ(Common::dateWithTimeStamp(unit, kNewYearsEve), date);
    // Built from raw calendar fields, with years since 1900 and months from 0: 124, 11 and 31.
    EXPECT_EQ(Common::transformTimeToDate(kNewYearsEve), 1241131);
    EXPECT_EQ(Common::getMonthDateSt(20240305), "03/05");
}

TEST_F(CommonDates, CarriesOverAsTheCalendarDoes) {
    EXPECT_EQ(Common::dateWithTimeInterval(TimeUnit::Day, kNewYearsEve, 86400), 20250101);
    EXPECT_EQ(Common::timeStampWithDate(2024, 2, 30), Common::timeStampWithDate(2024, 3, 1));
    // The sum would overflow, and the result stops at the year 9999.
    EXPECT_EQ(Common::dateWithTimeInterval(TimeUnit::Year, std::numeric_limits<std::int64_t>::max(), 1), 9999);
}

TEST_F(CommonDates, UsesTheDaylightSavingOfThatDate) {
    EXPECT_EQ(Common::dateWithDateDetail(TimeUnit::Second, 2024, 1, 15, 12, 0, 0), 20240115120000);
    EXPECT_EQ(Common::dateWithDateDetail(TimeUnit::Second, 2024, 7, 15, 12, 0, 0), 20240715120000);
    // Clocks go forward on 31 March 2024, so that day has 23 hours.
    EXPECT_EQ(Common::differenceTime(20240331000000, 20240401000000), 23 * 3600);
    // A date without a time means midnight, and an earlier second date gives a negative
    // difference.
    EXPECT_EQ(Common::differenceTime(20240102000000, 20240101), -24 * 3600);
}

} // namespace
} // namespace ombrel
