// What is left of a game when its process is killed, its disk fails or its files are damaged.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/setting_data_manager.h"
#include "data/data_manager.h"
#include "engine/io/disk.h"
#include "engine/io/file_writer.h"
#include "engine/io/property_list.h"
#include "engine/scene/scheduler.h"
#include "engine/text/label.h"
#include "game/process.h"
#include "game/spoil.h"
#include "game/walkthrough.h"
#include "game/ways.h"
#include "replay/screen.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

namespace fs = std::filesystem;

class SavingTest : public testing::Test {
protected:
    int pick(std::size_t count) { return static_cast<int>(chance() % count); }

    fs::path makeSaveOf(std::size_t step) {
        auto dataDir = newDataDir();
        steps.at(step).progress.saveIn(dataDir);
        return dataDir;
    }

    std::mt19937 chance{getSeed()};
    const Walkthrough walkthrough;
    const std::vector<Walkthrough::Step>& steps = walkthrough.getSteps();
};

// Killing.

/// The count goes down with each frame and each step that the disk takes, the latter counting for more.
void pullThePlugAfter(int count) {
    constexpr int kDiskStepWeight = 12;
    static std::atomic<int> left = count;
    static const auto spend = [](int amount) {
        if ((left -= amount) < 0)
            pullThePlug();
        return 0;
    };
    static const std::function<void()> countFrame = [] {
        spend(1);
        Scheduler::getInstance().performInMainThread(countFrame);
    };
    disk::setFaultHook([](disk::Step, const std::string&) { return spend(kDiskStepWeight); });
    countFrame();
}

// Each launch goes on from what the last has left, journal and drafts included.
TEST_F(SavingTest, AKilledGameComesBackAsItWasBetweenTwoTouches) {
    constexpr int kLongestLife = 1500;
    constexpr int kOneKillAtLaunchIn = 8;
    std::size_t step = pick(steps.size());
    fs::path dataDir = makeSaveOf(step);
    int journals = 0;
    int stepsPlayed = 0;
    for (int kills = 0; kills < getRounds(8);) {
        const bool atLaunch = pick(kOneKillAtLaunchIn) == 0;
        const int life = pick(atLaunch ? kLongestLife / 4 : kLongestLife);
        const Ending ending = runApart([&] {
            tellParent(VariantList{static_cast<int>(step)});
            if (atLaunch)
                pullThePlugAfter(life);
            Player player(getLaunchOptions(dataDir), Player::Graphics::None);
            walkthrough.resume(player, step);
            if (!atLaunch)
                pullThePlugAfter(life);
            for (std::size_t next = step; next < steps.size(); ++next) {
                tellParent(VariantList{static_cast<int>(next)});
                walkthrough.play(player, next);
            }
        });
        ASSERT_TRUE(ending.killed || ending.succeeded) << "from step " << step;

        const std::size_t interrupted = ending.message.asList()[0].asUnsigned();
        const Progress saved = Progress::savedIn(dataDir);
        const auto restored = walkthrough.findStep(saved);
        ASSERT_TRUE(restored == interrupted || restored == interrupted + 1)
            << "killed in step " << interrupted << ", and left " << saved;
        kills += ending.killed;
        journals += fs::exists(dataDir / "journal.plist");
        stepsPlayed += static_cast<int>(*restored - step);
        step = ending.killed ? *restored : 0;
        if (!ending.killed)
            dataDir = newDataDir();
    }
    std::cout << getRounds(8) << " kills over " << stepsPlayed << " steps, " << journals << " amid a group of files\n";
}

// A failing disk.

struct Fault {
    /// How many of the disk's steps succeed first.
    int after = 0;
    int error = 0;
    /// Whether the disk goes on failing.
    bool lasts = false;
};

class FailingDiskTest : public SavingTest {
protected:
    /// A player who is told that progress cannot be saved closes the dialog and plays on. The saves land first, since
    /// the writer's thread keeps no step with virtual time. Once one has failed, the warning waits for a moment with no
    /// other dialog open, looking for one twice a second: so the player looks for it after that long, or it would take
    /// the next tap.
    static void closeTheWarning(Player& player, const std::atomic<int>& taken, int after) {
        FileWriter::getInstance().flush();
        if (taken > after)
            player.wait(0.6);
        const auto& data = DataManager::sharedManager();
        const std::set<std::string> warnings{data.getSystemMessage("saveFailed_noSpace"),
                                             data.getSystemMessage("saveFailed_noPermission"),
                                             data.getSystemMessage("saveFailed")};
        const auto isWarning = [&](const Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            return label != nullptr && warnings.contains(label->getString());
        };
        if (!screen::findTopmost(isWarning))
            return;
        player.settle();
        player.press("OK");
        player.settle();
    }

    /// Plays the step on the failing disk, and the next on a sound one. False when the save ended before the fault.
    bool playThrough(std::size_t step, Fault fault) {
        const auto dataDir = makeSaveOf(step);
        const auto meanwhile = newDataDir();
        const Ending ending = playApart(dataDir, [&](Player& player) {
            walkthrough.resume(player, step);
            std::atomic<int> taken = 0;
            disk::setFaultHook([&](disk::Step, const std::string&) {
                const int index = taken++;
                return index == fault.after || (fault.lasts && index > fault.after) ? fault.error : 0;
            });
            const auto told = [&] { closeTheWarning(player, taken, fault.after); };
            walkthrough.play(player, step, told);
            disk::setFaultHook({});
            fs::copy(dataDir, meanwhile, fs::copy_options::recursive);
            walkthrough.play(player, step + 1, told);
            tellParent(VariantList{taken > fault.after});
            pullThePlug(); // the end of the process would be one more chance to catch up
        });
        EXPECT_TRUE(ending.killed);
        const Progress saved = Progress::savedIn(meanwhile);
        EXPECT_TRUE(saved == steps[step].progress || saved == steps[step + 1].progress) << saved;
        EXPECT_EQ(Progress::savedIn(dataDir), steps[step + 2].progress);
        return ending.message.asList()[0].asBool();
    }
};

TEST_F(FailingDiskTest, KeepsTheOldSaveWholeAndTheNextSaveCatchesUp) {
    constexpr int kErrors[] = {ENOSPC, EIO, EROFS};
    // The short form takes every few steps of one save; the long one every step of several.
    const int rounds = getRounds(0);
    const int stride = rounds == 0 ? 4 : 1;
    int faults = 0;
    for (int round = 0; round < std::max(rounds, 1); ++round) {
        // One that writes several files, followed by one that leaves the items' file alone.
        std::size_t step = 0;
        do
            step = pick(steps.size() - 2);
        while (steps[step].progress.items == steps[step + 1].progress.items ||
               (round % 2 == 0 && steps[step + 1].progress.items != steps[step + 2].progress.items));

        for (int trial = 0;; trial += stride + (stride > 1)) {
            const Fault fault{.after = trial / 2, .error = kErrors[pick(std::size(kErrors))], .lasts = trial % 2 == 1};
            const bool struck = playThrough(step, fault);
            ASSERT_FALSE(HasFailure()) << "step " << step << ", fault after " << fault.after << ", lasting "
                                       << fault.lasts;
            if (!struck)
                break;
            ++faults;
        }
    }
    EXPECT_GT(faults, 0);
    std::cout << faults << " faults\n";
}

// Damaged files.

struct SaveFile {
    const char* name;
    Variant::Kind kind;
};

constexpr SaveFile kSaveFiles[] = {
    {"Data/itemData.plist", Variant::Kind::List},     {"Data/flagData.plist", Variant::Kind::Map},
    {"Data/otherFlagData.plist", Variant::Kind::Map}, {"Data/releasedHintData.plist", Variant::Kind::Map},
    {"Data/recordData.plist", Variant::Kind::Map},    {"Data/titleRecordData.plist", Variant::Kind::Map},
    {"DataLists/userData.plist", Variant::Kind::Map}, {"journal.plist", Variant::Kind::Map},
};

enum class Damage { Truncated, Garbled, WrongRoot, WrongValues, None };

std::string damage(std::string bytes, Damage how, std::mt19937& chance) {
    const Variant root = parsePropertyList(bytes).value();
    switch (how) {
    case Damage::Truncated:
        return bytes.substr(0, chance() % bytes.size());
    case Damage::Garbled:
        for (auto left = 1 + chance() % 4; left > 0; --left)
            bytes[chance() % bytes.size()] = static_cast<char>(chance());
        return bytes;
    case Damage::WrongRoot:
        return formatPropertyList(root.getKind() == Variant::Kind::Map ? Variant(VariantList{root})
                                                                       : Variant(VariantMap{{"0", root}}));
    case Damage::WrongValues:
        return formatPropertyList(spoil(root, 0.5, chance, /*withExtremes=*/true));
    case Damage::None:
        break;
    }
    return bytes;
}

TEST_F(SavingTest, DamagedFilesAreKeptAsideAndTheGameStarts) {
    constexpr int kKinds = static_cast<int>(Damage::None);
    // The files of a game that has been played to its end, hints and settings included.
    const auto sound = makeSaveOf(steps.size() - 1);
    ASSERT_TRUE(playApart(sound, [&](Player& player) {
                    walkthrough.resume(player, steps.size() - 1);
                    DataManager::sharedManager().setReleasedHintIndex(0);
                    SettingDataManager::getInstance().setBgmVolume(0.5f);
                    SettingDataManager::getInstance().setSeVolume(0.5f);
                    walkthrough.play(player, steps.size() - 1);
                }).succeeded);
    writeScratch(sound / "journal.plist",
                 formatPropertyList(VariantMap{{"Data/otherFlagData.plist", VariantMap{{"StartGame", "1"}}}}));

    int keptAside = 0;
    for (int round = 0; round < getRounds(kKinds); ++round) {
        const auto dataDir = newDataDir();
        fs::copy(sound, dataDir, fs::copy_options::recursive);
        steps[pick(steps.size())].progress.saveIn(dataDir);
        std::map<std::string, std::string> unreadable;
        for (const auto& [name, kind] : kSaveFiles) {
            // First each kind of damage to all files at once, then a mixture.
            const auto bytes = damage(readScratch(dataDir / name),
                                      Damage{round < kKinds ? round : pick(2 * std::size_t{kKinds})}, chance);
            writeScratch(dataDir / name, bytes);
            if (parsePropertyList(bytes).value_or(Variant()).getKind() != kind)
                unreadable[name] = bytes;
        }
        if (!unreadable.contains("journal.plist"))
            fs::remove(dataDir / "journal.plist"); // it would replace a damaged file before the game has seen it

        ASSERT_TRUE(playApart(dataDir,
                              [&](Player& player) {
                                  enterRoom(player);
                                  player.monkey(round, 100);
                                  goToTitle(player);
                              })
                        .succeeded)
            << "round " << round;
        for (const auto& [name, bytes] : unreadable) {
            const fs::path aside = dataDir / (name + ".damaged");
            ASSERT_TRUE(fs::exists(aside) && readScratch(aside) == bytes) << name << " in round " << round;
            ++keptAside;
        }
    }
    std::cout << getRounds(kKinds) << " launches, " << keptAside << " files kept aside\n";
}

} // namespace
} // namespace ombrel
