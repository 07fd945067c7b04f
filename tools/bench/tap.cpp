// How long a tap takes to rebuild the view, in this title and in one a hundred times its size.
#include <array>
#include <map>

#include "bench/measures.h"
#include "bench/timed_player.h"
#include "bench/timing.h"
#include "data/data_manager.h"
#include "data/title_files.h"
#include "engine/base/format.h"
#include "replay/screen.h"

namespace ombrel::bench {
namespace {

constexpr int kGrowth = 100;
constexpr double kMostTime = 1;
constexpr double kMostRatio = 1.2;

using TitleFiles = std::map<std::string, VariantMap>;

/// The title's backs and their touch areas, and further copies of them under numbers of their own.
TitleFiles multiplyBacks(int copies) {
    constexpr int kNumbersPerCopy = 1'000'000;
    TitleFiles files;
    for (const char* name : {title_files::kBacks, title_files::kTouches})
        for (const auto& [number, record] : DataManager::sharedManager().getPlistMapWithKey(name))
            for (int copy = 0; copy < copies; ++copy)
                files[name].set(copy == 0 ? number : std::to_string(copy * kNumbersPerCopy + Variant(number).asInt()),
                                record);
    return files;
}

struct Way {
    int from = 0;
    int to = 0;
    Vec2 spot;
};

/// Every touch area that does nothing but lead to another back.
std::vector<Way> findWays() {
    auto& data = DataManager::sharedManager();
    std::vector<Way> ways;
    for (const auto& [number, record] : data.getPlistMapWithKey(title_files::kBacks)) {
        data.setNowBack(Variant(number).asInt(), ReplaceType::None);
        for (const auto& area : data.getTouchDataArray())
            if (area["warpID"].asInt() > 0 && area["customActionKey"].isNull() && area["needFlagIDs"].isNull())
                ways.push_back({data.getNowBack(), area["warpID"].asInt(), screen::getTouchBox(area).center()});
    }
    return ways;
}

/// Adds the time from the lifting of the finger until the next view stands, unless the tap leads elsewhere.
void timeTap(TimedPlayer& player, const Way& way, Samples& times) {
    auto& data = DataManager::sharedManager();
    data.setNowBack(way.from, ReplaceType::None);
    player.frame();
    player.tap(player.locate(Player::Area::Room, way.spot));
    if (data.getNowBack() == way.to)
        times.add(player.getLastFrame().logic);
    player.settle();
}

} // namespace

Result measureTap(const Setup& setup) {
    TimedPlayer player(setup);
    player.enterRoom();
    auto ways = findWays();
    if (setup.quick)
        ways.resize(std::min<std::size_t>(ways.size(), 3));

    const std::array titles{multiplyBacks(1), multiplyBacks(kGrowth)};
    std::array<Samples, 2> times;
    for (int round = 0; round < (setup.quick ? 1 : 4); ++round) {
        for (const Way& way : ways) {
            // Each title goes first in every other round, because the second finds the caches warm.
            for (const int title : {round % 2, 1 - round % 2}) {
                DataManager::sharedManager().setDevelopPlistMapWithKey(titles.at(title));
                timeTap(player, way, times.at(title));
            }
        }
    }

    const auto& [real, grown] = times;
    const double ratio = grown.getMedian() / real.getMedian();
    return {format("%zu taps among %zu backs, from the lifted finger until the next view stands, before it is drawn "
                   "or shown: median %.3f ms, 99th percentile %.3f ms; among %zu backs %.3f ms, %.2f times as long",
                   real.size(), titles[0].at(title_files::kBacks).size(), real.getMedian(), real.getPercentile(99),
                   titles[1].at(title_files::kBacks).size(), grown.getMedian(), ratio),
            "about 1 ms, and at most 1.2 times that", real.getMedian() <= kMostTime && ratio <= kMostRatio};
}

} // namespace ombrel::bench
