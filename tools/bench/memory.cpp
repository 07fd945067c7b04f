// How much memory the game takes at most, and whether that grows as it is played again and again.
#include <fstream>

#include "bench/atlas_pages.h"
#include "bench/measures.h"
#include "bench/timed_player.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/render/texture_cache.h"
#include "replay/screen.h"

namespace ombrel::bench {
namespace {

constexpr double kMegabyte = 1024 * 1024;
constexpr double kMostBeyondPages = 200;
constexpr double kMostInAll = 450;
/// What the allocator may gain or lose between two moments of the same state.
constexpr double kSlack = 3;
/// Enough to give every view its textures, in a fraction of the time.
constexpr int kDrawingInterval = 20;

/// In megabytes: "VmRSS:" is what the process holds now, "VmHWM:" the most that it has held.
double readStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == field && status >> kilobytes)
            return kilobytes * 1024 / kMegabyte;
    throw std::runtime_error("the system does not tell " + field);
}

/// As their textures hold them, which all stay loaded.
double sumAtlasPages() {
    double bytes = 0;
    for (const auto& page : findAtlasPages())
        if (const TexturePtr texture = TextureCache::getInstance().addImage(page.string()))
            bytes += static_cast<double>(texture->getBytesHeld());
    return bytes / kMegabyte;
}

/// From the clear scene to the title screen of a game that has not been begun.
void startOver(Player& player) {
    player.waitUntil([&] {
        player.tap(player.locate(Player::Area::Window, {0.5f, 0.5f}));
        return !screen::getLayerNames().empty();
    });
    player.settle();
    player.press("HOME");
    player.waitUntil([] { return screen::getSceneName() == "TitleScene"; });
    DataManager::sharedManager().resetAllData(/*removeFiles=*/true);
}

} // namespace

Result measureMemory(const Setup& setup) {
    const int plays = setup.quick ? 1 : 10;
    TimedPlayer player(setup);
    player.drawingInterval = kDrawingInterval;
    std::vector<double> held;
    for (int play = 0; play < plays; ++play) {
        if (play > 0)
            startOver(player);
        player.playThrough();
        player.takeState(); // the player's own notes would grow
        held.push_back(readStatus("VmRSS:"));
    }

    const double peak = readStatus("VmHWM:");
    const double pages = sumAtlasPages();
    // Only the second play has seen everything, such as the title screen of a game that has been cleared.
    const double settled = held[std::min<std::size_t>(1, held.size() - 1)];
    std::string course;
    for (const double megabytes : held)
        course += format(" %.0f", megabytes);
    return {format("peak %.0f MB, %.0f MB beyond the %.0f MB that the atlas pages' textures hold; after each play%s MB",
                   peak, peak - pages, pages, course.c_str()),
            "at most 200 MB beyond, at most 450 MB, level from the second play on",
            peak - pages <= kMostBeyondPages && peak <= kMostInAll && held.back() <= settled + kSlack};
}

} // namespace ombrel::bench
