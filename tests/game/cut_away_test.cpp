// A cut-in that looks elsewhere than its view comes in at once, so that the two never show one thing twice.
#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "core/common.h"
#include "data/data_manager.h"
#include "engine/scene/director.h"
#include "game/process.h"
#include "game/walkthrough.h"
#include "replay/screen.h"
#include "replay/script.h"
#include "sprites/animate_layer.h"

namespace ombrel {
namespace {

class CutAwayTest : public testing::Test {
protected:
    /// Plays the walkthrough up to its arrival in that back, and answers the commands that follow.
    std::span<const ReplayScript::Command> goTo(int back) {
        const std::vector<std::string> arrival{"back", std::to_string(back)};
        return playUpTo(
            [&](const ReplayScript::Command& command) {
                return command.name == "expect" && command.arguments == arrival;
            },
            true);
    }

    /// Plays the walkthrough up to the first command that passes, and that command too when `through` is set; answers
    /// the commands that follow.
    std::span<const ReplayScript::Command> playUpTo(const std::function<bool(const ReplayScript::Command&)>& passes,
                                                    bool through) {
        auto place = walkthrough.findCommand(passes);
        if (!place) {
            ADD_FAILURE() << "no step of the walkthrough has the command looked for";
            return {};
        }
        place->command += through ? 1 : 0;
        walkthrough.getSteps()[place->step].progress.saveIn(dataDir);
        player.emplace(getLaunchOptions(dataDir), Player::Graphics::None);
        return walkthrough.playTo(*player, *place, output);
    }

    std::filesystem::path dataDir = newDataDir();
    Walkthrough walkthrough;
    std::optional<Player> player;
    std::ostringstream output;
};

/// A cut-in of whole views, each of which is laid over the last, so that a thing that moves or sinks between them is
/// never shown twice: the item held, the view it is used in, and the item it gives.
struct WholeViews {
    const char* name;
    const char* item;
    int back;
    int gained;
};

void PrintTo(const WholeViews& views, std::ostream* out) {
    *out << views.name;
}

class WholeViewsTest : public CutAwayTest, public testing::WithParamInterface<WholeViews> {};

// The tank's cut-in looks down at the spout, where the bucket fills: a frame lower than the tank's own view, with the
// tank in it again. The ice sinks as the kettle pours, and its stream grows. Each comes in at once, and some picture of
// it stays whole from its first to its last frame, so that no frame shows two tanks or two blocks of ice, or the view
// between two pictures.
TEST_P(WholeViewsTest, EachPictureComesInAtOnceOverTheLast) {
    const auto& [name, item, back, gained] = GetParam();
    // The item held, then the tap that uses it.
    const auto next = playUpTo(
        [item](const ReplayScript::Command& command) {
            return command.name == "select" && command.arguments == std::vector<std::string>{item};
        },
        false);
    const auto tap = std::ranges::find(next, "tap", &ReplayScript::Command::name);
    ASSERT_NE(tap, next.end());
    for (auto command = next.begin(); command != tap + 1; ++command)
        ReplayScript::run(*command, *player, output);
    ASSERT_EQ(DataManager::sharedManager().getNowBack(), back);

    // Its pictures are the children of the cut-in's layer.
    int framesWhole = 0;
    bool begun = false;
    for (int frame = 0; frame < 60 * 20 && !screen::takesTouches(); ++frame) {
        player->wait(1.0 / 60);
        bool layer = false;
        bool whole = false;
        Common::recursive(*Director::getInstance().getRunningScene(), [&](Node& node) {
            layer = layer || dynamic_cast<const AnimateLayer*>(&node) != nullptr;
            if (dynamic_cast<const AnimateLayer*>(node.getParent()) == nullptr)
                return;
            const int opacity = node.getOpacity();
            EXPECT_TRUE(opacity == 0 || opacity == 255) << "the cut-in at " << opacity << " over its view";
            whole = whole || opacity == 255;
        });
        begun = begun || whole;
        if (begun && layer) {
            EXPECT_TRUE(whole) << "at frame " << frame << " no picture of the cut-in is shown";
        }
        framesWhole += whole;
    }
    EXPECT_GT(framesWhole, 30);
    player->settle();
    EXPECT_TRUE(DataManager::sharedManager().findItemWithItemID(gained));
}

INSTANTIATE_TEST_SUITE_P(CutIns, WholeViewsTest,
                         testing::Values(WholeViews{"TheTankFillingTheBucket", "1", 111, 2},
                                         WholeViews{"TheKettleMeltingTheIce", "33", 324, 34}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ombrel
