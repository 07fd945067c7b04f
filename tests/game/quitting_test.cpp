// The program as a player runs it, with its window, its loop and the real clock, left in each of the ways there are.
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/launch.h"
#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/io/disk.h"
#include "engine/io/file_writer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scheduler.h"
#include "game/process.h"
#include "game/progress.h"
#include "game/ways.h"
#include "interaction/main_sprite.h"
#include "replay/screen.h"
#include "support/paths.h"

namespace ombrel {
namespace {

using namespace std::chrono_literals;

constexpr Size kWindow{135, 270};
constexpr int kHearth = 13;
constexpr int kBucket = 1;
/// In seconds. A game that does not follow would otherwise wait for ever.
constexpr unsigned kPatience = 280;
/// From the first step of a way out to the end of the game, which takes about a second.
constexpr auto kWayOutPatience = 30s;

// A person at the desk, on a thread of their own, who looks at the screen and sends the window's events.

/// Until when the person waits for the game to follow. The launch may take long on a busy machine; a way out may not.
std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();

/// Fails the test at once, rather than when the game's patience has run out.
[[noreturn]] void giveUp(const std::string& awaited) {
    ADD_FAILURE() << "still waiting for " << awaited << " after " << kWayOutPatience.count() << " s";
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

template <class Question>
auto ask(Question question) {
    std::packaged_task<decltype(question())()> task(question);
    Scheduler::getInstance().performInMainThread(std::ref(task));
    return task.get_future().get();
}

void waitFor(const std::function<bool()>& condition, const std::string& awaited) {
    while (!ask([&] { return screen::takesTouches() && condition(); })) {
        if (std::chrono::steady_clock::now() > deadline)
            giveUp(awaited);
        std::this_thread::sleep_for(10ms);
    }
}

void send(SDL_Event event) {
    SDL_PushEvent(&event);
}

/// Clicks the place that `locate`, asked on the main thread, finds in the window.
void click(const std::string& awaited, const std::function<std::optional<Vec2>()>& locate) {
    std::optional<Vec2> place;
    waitFor([&] { return (place = locate()).has_value(); }, awaited);
    for (const bool down : {true, false})
        send({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                         .button = SDL_BUTTON_LEFT,
                         .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                         .x = static_cast<int>(place->x),
                         .y = static_cast<int>(kWindow.height - place->y)}});
}

std::optional<Vec2> locateIn(const NodePtr& node, Vec2 fractions) {
    if (!node)
        return std::nullopt;
    return node->convertToWorldSpace(node->getContentSize().at(fractions));
}

void press(const char* name) {
    click(std::string("the button ") + name, [name] { return locateIn(screen::findButton(name), {0.5f, 0.5f}); });
}

void clickArea(const char* key, int value) {
    click("the room", [=] {
        const auto room = screen::findTopmost<MainSprite>();
        return room ? locateIn(room, findArea(key, value)) : std::nullopt;
    });
}

void pressEscape() {
    send({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = SDLK_ESCAPE}}});
}

/// How the disk takes the saves from the moment the player reaches the hearth.
enum class Saving {
    /// The background writer gets nothing onto the disk, so only the way out can save the bucket.
    InTheEndOnly,
    /// Nothing more lands, as on a disk that has filled up.
    Full,
    /// The data folder is made read-only.
    ReadOnly,
};

/// The superuser writes to a read-only folder all the same, so this process gives up that power before the game
/// starts any thread, which would each hold it.
void giveUpOverridingPermissions() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, 2> data{};
    ASSERT_EQ(syscall(SYS_capget, &header, data.data()), 0);
    data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, data.data()), 0);
}

void setFoldersWritable(const std::filesystem::path& dataDir, bool writable) {
    const auto mode = writable ? 0755 : 0555;
    chmod(dataDir.c_str(), mode);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
        if (entry.is_directory())
            chmod(entry.path().c_str(), mode);
}

/// Tells the parent what is on the disk when saving begins to fail.
void beginToFail(Saving saving, const std::filesystem::path& dataDir) {
    if (saving == Saving::InTheEndOnly) {
        disk::setFaultHook([main = ask(std::this_thread::get_id)](disk::Step, const std::string&) {
            return std::this_thread::get_id() == main ? 0 : EIO;
        });
        return;
    }
    ASSERT_TRUE(ask([] { return FileWriter::getInstance().flush(); }));
    tellParent(Progress::savedIn(dataDir).toVariant());
    if (saving == Saving::Full)
        disk::setFaultHook([](disk::Step, const std::string&) { return ENOSPC; });
    else
        setFoldersWritable(dataDir, false);
}

void takeTheBucket(Saving saving, const std::filesystem::path& dataDir) {
    const auto& data = DataManager::sharedManager();
    press("START");
    clickArea("warpID", kHearth);
    waitFor([&] { return data.getNowBack() == kHearth; }, "the hearth");
    beginToFail(saving, dataDir);
    clickArea("getItemID", kBucket);
    waitFor([&] { return data.findItemWithItemID(kBucket); }, "the bucket");
    // The warning waits until nothing else is open. The player reads it, and quits all the same.
    const auto countOpen = [] { return screen::getLayerNames().size(); };
    const auto isWarned = [] {
        const auto layers = screen::getLayerNames();
        return !layers.empty() && layers.back() == "OmbrelAlert";
    };
    deadline = std::chrono::steady_clock::now() + kWayOutPatience;
    while (!ask(isWarned)) {
        if (const auto open = ask(countOpen); open > 0) {
            pressEscape();
            waitFor([&] { return countOpen() < open || isWarned(); }, "the back key to close what is open");
        } else if (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        } else {
            giveUp("the save warning");
        }
    }
    press("OK");
    waitFor([] { return screen::getLayerNames().empty(); }, "the warning to close");
}

/// Pages that are cached before there is a renderer are decoded only when drawn, which spares this test most of them.
void cacheTitlePages() {
    for (const auto& file : std::filesystem::recursive_directory_iterator(resourcesDir() / "Titles"))
        if (file.path().stem().string().starts_with("atlas_") && file.path().extension() != ".plist")
            TextureCache::getInstance().addImage(file.path());
}

struct WayOut {
    const char* name;
    void (*take)();
};

constexpr WayOut kWaysOut[] = {
    {"BackKey",
     [] {
         pressEscape();
         press("OK");
     }},
    {"CloseButton", [] { send({.type = SDL_QUIT}); }},
    {"Sigterm", [] { kill(getpid(), SIGTERM); }},
    {"Sigint", [] { kill(getpid(), SIGINT); }},
};

constexpr Saving kSavings[] = {Saving::InTheEndOnly, Saving::Full, Saving::ReadOnly};

class QuittingTest : public testing::TestWithParam<std::tuple<WayOut, Saving>> {
protected:
    const WayOut& getWayOut() const { return std::get<0>(GetParam()); }
    Saving getSaving() const { return std::get<1>(GetParam()); }
};

TEST_P(QuittingTest, EndsWellAndLosesNothingThatTheDiskHolds) {
    const auto dataDir = newDataDir();
    // A game that has begun, and so shows no instructions.
    Progress{.flags = {{"11", true}}, .items = {6}}.saveIn(dataDir);

    const Ending ending = runApart([&, saving = getSaving()] {
        if (saving == Saving::ReadOnly && geteuid() == 0)
            giveUpOverridingPermissions();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        alarm(kPatience);
        cacheTitlePages();
        const auto resources = resourcesDir();
        const auto size = format("%.0fx%.0f", kWindow.width, kWindow.height);
        const std::vector arguments{"ombrel", "--resources", resources.c_str(), "--data-dir", dataDir.c_str(),
                                    "--size", size.c_str(),  "--lang",          "en"};
        std::thread([takeWayOut = getWayOut().take, saving, &dataDir] {
            takeTheBucket(saving, dataDir);
            deadline = std::chrono::steady_clock::now() + kWayOutPatience;
            takeWayOut();
            std::this_thread::sleep_until(deadline);
            giveUp("the game to end");
        }).detach();
        EXPECT_EQ(
            play(static_cast<int>(arguments.size()), arguments.data(),
                 [](const LaunchOptions& options) { return std::make_shared<DesktopHost>(getHostOptions(options)); }),
            EXIT_SUCCESS);
    });
    setFoldersWritable(dataDir, true);
    EXPECT_TRUE(ending.succeeded);
    if (getSaving() == Saving::InTheEndOnly)
        EXPECT_EQ(Progress::savedIn(dataDir), (Progress{.flags = {{"1", true}, {"11", true}}, .items = {6, kBucket}}));
    else
        EXPECT_EQ(Progress::savedIn(dataDir), Progress::fromVariant(ending.message));
}

std::string nameCase(const testing::TestParamInfo<std::tuple<WayOut, Saving>>& info) {
    constexpr std::array<const char*, 3> kSavingNames{"SavingInTheEnd", "OnAFullDisk", "InAReadOnlyFolder"};
    return std::string(std::get<0>(info.param).name) +
           kSavingNames.at(static_cast<std::size_t>(std::get<1>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(By, QuittingTest, testing::Combine(testing::ValuesIn(kWaysOut), testing::ValuesIn(kSavings)),
                         nameCase);

class ReplayEndTest : public testing::TestWithParam<Saving> {};

TEST_P(ReplayEndTest, EndsWellAndLosesNothingThatTheDiskHolds) {
    const auto dataDir = newDataDir();
    Progress{.flags = {{"11", true}}, .items = {6}}.saveIn(dataDir);
    const Ending ending = runApart([&, saving = GetParam()] {
        if (saving == Saving::ReadOnly && geteuid() == 0)
            giveUpOverridingPermissions();
        Player player(getLaunchOptions(dataDir), Player::Graphics::None);
        walkTo(player, kHearth);
        ASSERT_TRUE(FileWriter::getInstance().flush());
        tellParent(Progress::savedIn(dataDir).toVariant());
        if (saving == Saving::Full)
            disk::setFaultHook([](disk::Step, const std::string&) { return ENOSPC; });
        else
            setFoldersWritable(dataDir, false);
        player.tap(player.locate(Player::Area::Room, findArea("getItemID", kBucket)));
        player.settle();
        ASSERT_TRUE(DataManager::sharedManager().findItemWithItemID(kBucket));
    });
    setFoldersWritable(dataDir, true);
    EXPECT_TRUE(ending.succeeded);
    EXPECT_EQ(Progress::savedIn(dataDir), Progress::fromVariant(ending.message));
}

INSTANTIATE_TEST_SUITE_P(WithSavesFailing, ReplayEndTest, testing::Values(Saving::Full, Saving::ReadOnly),
                         [](const auto& info) {
                             return info.param == Saving::Full ? "OnAFullDisk" : "InAReadOnlyFolder";
                         });

} // namespace
} // namespace ombrel
