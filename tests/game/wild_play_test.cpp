// The game under random input, and on data that is wrong.
#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include <gmock/gmock.h>
#include <malloc.h>

#include "data/data_manager.h"
#include "data/title_files.h"
#include "engine/base/format.h"
#include "engine/io/file_writer.h"
#include "game/process.h"
#include "game/spoil.h"
#include "game/walkthrough.h"
#include "game/ways.h"
#include "replay/screen.h"
#include "support/finger.h"

/// Null without a sanitizer, whose allocator the C library knows nothing of.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizers chose the name.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace ombrel {
namespace {

// Gives the bytes in use now. The address of a weak function is null when nothing defines it, so
// the comparison finds out at run time whether a sanitizer's allocator has to be asked instead of
// the C library.
std::size_t measureHeap() {
    if (__sanitizer_get_current_allocated_bytes != nullptr)
        return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and count in hblkhd only, so uordblks alone would miss
    // them.
    return heap.uordblks + heap.hblkhd;
}

// A multiset compares without regard to order but still tells one copy of an item from two.
std::multiset<int> toSet(const VariantList& items) {
    std::multiset<int> ids;
    for (const auto& id : items)
        ids.insert(id.asInt());
    return ids;
}

class WildPlayTest : public testing::Test {
protected:
    /// The rounds take turns in the thirds of the game.
    std::size_t pickStep(int round) { return (round % 3 * steps.size() + chance() % steps.size()) / 3; }

    /// Each step sets one flag, and whatever their order it gives and takes the same items.
    std::multiset<int> getItemsEarnedBy(const VariantMap& flags) const {
        // Counts may fall below zero on the way. A step that goes from items {3} to {6} adds one
        // for 6 and takes one off for 3.
        std::map<int, int> counts;
        // Every step is compared with the one before it, so step 0 serves only as the starting
        // point.
        for (std::size_t step = 1; step < steps.size(); ++step) {
            const Progress& before = steps[step - 1].progress;
            const Progress& after = steps[step].progress;
            // A step counts as done when each flag it adds is among the given ones. Flags that
            // were there before the step are passed over, so a missing earlier flag does not rule
            // out a later step.
            if (std::ranges::all_of(after.flags, [&](const auto& flag) {
                    return before.flags.has(flag.first) || flags.has(flag.first);
                })) {
                for (const int id : toSet(after.items))
                    ++counts[id];
                for (const int id : toSet(before.items))
                    --counts[id];
            }
        }
        std::multiset<int> items;
        // An item that was gained and then used up has come back to zero and is left out.
        for (const auto& [id, count] : counts)
            if (count > 0)
                items.insert(id);
        return items;
    }

    /// From the title screen to the title screen.
    void playRound(Player& player, std::size_t step, std::uint32_t seed) {
        // Writes still waiting from the round before have to be finished first, or they could land
        // on top of the progress that is saved next.
        FileWriter::getInstance().flush();
        steps[step].progress.saveIn(dataDir);
        walkthrough.resume(player, step);
        playWildlyThrough(player, step, seed);

        // The room, its arrows and the side bar all have to answer, or these find no way.
        enterRoom(player);
        // The stage is the first decimal digit of the back: 1210 gives 1, and the walk below then
        // goes to 1, 10 and 1 again.
        const int stage = std::stoi(std::to_string(data.getNowBack()).substr(0, 1));
        for (const int back : {stage, 10 * stage, stage})
            walkTo(player, back);
        const Progress progress = Progress::ofTheGame();
        // Chance decides which flags are set by now, so the expected items are derived from those
        // flags and not from the step the round began with.
        EXPECT_EQ(toSet(progress.items), getItemsEarnedBy(progress.flags)) << progress;
        goToTitle(player);
        player.takeState();
    }

    /// Begins with a part of the step, so that chance also breaks into puzzles and scripts that it would not find.
    void playWildlyThrough(Player& player, std::size_t step, std::uint32_t seed) {
        // Leaves out the last 0 to 3 commands. With a seed of 7 that is 3, and the minimum keeps a
        // step of two commands from being cut below nothing.
        const auto commands = walkthrough.getCommands(step);
        const std::size_t spared = std::min<std::size_t>(seed % 4, commands.size());
        auto lead = commands.first(commands.size() - spared);
        // Waits and checks at the end of the lead are dropped too, so that the random input begins
        // while the last action may still be running.
        while (!lead.empty() && (lead.back().name == "settle" || lead.back().name == "expect"))
            lead = lead.first(lead.size() - 1);
        for (const auto& command : lead)
            ReplayScript::run(command, player, std::cout);
        // Makes 25 bursts, with seeds from seed + 0 to seed + 480. Looking after each burst also
        // catches layers that are closed again before the round ends.
        for (int done = 0; done < kInputsPerRound; done += kBurst) {
            player.monkey(seed + done, kBurst);
            noteWhatIsShown();
        }
    }

    void noteWhatIsShown() {
        ++seen[screen::getSceneName()];
        for (const auto& layer : screen::getLayerNames())
            ++seen[layer];
        if (data.getIsShowingSideBar())
            ++seen["side bar"];
        if (data.getSelectedItemID() != 0)
            ++seen["selected item"];
        backs.insert(data.getNowBack());
    }

    static constexpr int kInputsPerRound = 500;
    static constexpr int kBurst = 20;

    std::mt19937 chance{getSeed()};
    const Walkthrough walkthrough;
    // Refers into walkthrough, which therefore has to be declared before it.
    const std::vector<Walkthrough::Step>& steps = walkthrough.getSteps();
    const std::filesystem::path dataDir = newDataDir();
    DataManager& data = DataManager::sharedManager();
    /// After how many bursts each thing was on the screen.
    std::map<std::string, int> seen;
    std::set<int> backs;
};

// Every round ends on the title screen, so the heap is measured in the same state each time and
// growth means that something was kept.
TEST_F(WildPlayTest, RandomInputBlocksNothingLosesNoItemAndLeavesMemoryLevel) {
    const int rounds = getRounds(6);
    Player player(getLaunchOptions(dataDir), Player::Graphics::None);
    goToTitle(player);
    std::vector<std::size_t> heap;
    // Reserved up front so that the list itself does not grow between the measurements.
    heap.reserve(rounds);
    for (int round = 0; round < rounds; ++round) {
        const std::size_t step = pickStep(round);
        ASSERT_NO_THROW(playRound(player, step, chance())) << "round " << round << ", step " << step;
        // The expectations inside a round do not stop it, so this ends the test after the first
        // round in which one failed.
        ASSERT_FALSE(HasFailure()) << "round " << round << ", step " << step;
        heap.push_back(measureHeap());
    }

    // Guards the test itself: if the random input never opened these, the rounds would prove
    // little. A name that was never seen is created here with a count of zero.
    for (const char* name : {"GameScene", "PopUpLayer", "PromoteHintLayer", "OmbrelAlert", "side bar", "selected item"})
        EXPECT_GT(seen[name], 0) << name;
    std::cout << rounds * kInputsPerRound << " inputs on " << backs.size() << " backs: " << testing::PrintToString(seen)
              << "\nheap on the title screen, in kB:";
    // The last index is scaled, so six rounds print entries 1, 2, 3 and 5, and the fourth value is
    // always the final one.
    for (int quarter = 1; quarter <= 4; ++quarter)
        std::cout << ' ' << heap[(heap.size() - 1) * quarter / 4] / 1000;
    std::cout << '\n';

    // The caches have filled by half time.
    constexpr std::size_t kMostGrowth = 500'000;
    EXPECT_LT(heap.back(), heap[heap.size() / 2] + kMostGrowth);
}

// One finger rests on the box of the knife while another uses the selected handle on the room. The
// script must use up what was selected, not what is being touched.
TEST(TwoFingersTest, CannotMakeAScriptUseUpTheWrongItem) {
    constexpr int kHandle = 3;
    constexpr int kKnife = 6;
    constexpr int kWinch = 1210;
    const auto dataDir = newDataDir();
    Progress{.flags = {{"2", true}, {"11", true}}, .items = {kHandle, kKnife}}.saveIn(dataDir);
    Player player(getLaunchOptions(dataDir), Player::Graphics::None);
    walkTo(player, kWinch);
    player.select(kHandle);

    const auto knife = screen::findButton(format("itemBox_%d", kKnife));
    ASSERT_TRUE(knife) << "no box for the knife";
    // The resting finger is lifted only after the tap, so that the two touches overlap.
    Finger resting(centerOf(*knife), 1);
    player.tap(player.locate(Player::Area::Room, findArea("needItemID", kHandle)));
    resting.lift();
    player.settle();
    EXPECT_TRUE(DataManager::sharedManager().findItemWithItemID(kKnife));
}

TEST_F(WildPlayTest, KeysRemovedOrRetypedNeitherCrashNorBlockTheGame) {
    constexpr double kShares[] = {0.01, 0.05, 0.2};
    constexpr int kStepsPerRound = 3;
    const int rounds = getRounds(4);
    for (int round = 0; round < rounds; ++round) {
        const std::size_t first = pickStep(round);
        const std::uint32_t seed = chance();
        const double share = kShares[chance() % std::size(kShares)];
        steps[first].progress.saveIn(dataDir);
        // Everything that can go wrong with the spoilt data happens inside this call, and only the
        // ending is judged afterwards.
        const Ending ending = playApart(dataDir, [&](Player& player) {
            walkthrough.resume(player, first);
            using namespace title_files;
            // The tables are spoilt only after the resume, so the starting point is reached with
            // whole data. Each table is replaced by a copy in which the chosen share has been
            // damaged.
            for (const char* file : {kBacks, kItems, kFlags, kTouches, kAnimations, kMinigame, kStories, kOtherStrings})
                data.setDevelopPlistMapWithKey({{file, spoil(data.getPlistMapWithKey(file), share, chance).asMap()}});

            // Plays up to three steps, fewer where the walkthrough ends sooner.
            for (std::size_t step = first; step < std::min(first + kStepsPerRound, steps.size()); ++step) {
                // Where the way to a puzzle has been spoilt, the puzzle is still to be tried.
                data.setNowBack(steps[step].back, ReplaceType::None);
                for (const auto& command : walkthrough.getCommands(step)) {
                    // The check names the back on which the next commands belong. Going there
                    // directly keeps them meaningful even if the walk has failed.
                    if (command.name == "expect" && command.arguments.front() == "back")
                        data.setNowBack(std::stoi(command.arguments.back()), ReplaceType::None);
                    try {
                        ReplayScript::run(command, player, std::cout);
                    } catch (const std::runtime_error&) {
                        // Spoilt data may well take away what a command looks for, so such errors
                        // are passed over. A game that does not settle is blocked, which is what
                        // the test is after.
                        if (command.name == "settle")
                            throw;
                    }
                }
            }
            // After the commands the game must still take random input and find its way back to
            // the title.
            player.monkey(seed, 200);
            goToTitle(player);
        });
        ASSERT_TRUE(ending.succeeded) << "round " << round << ", step " << first;
    }
    std::cout << rounds << " spoilt titles\n";
}

} // namespace
} // namespace ombrel
