// A storyboard that cuts away to a wider view shows that view's arrows under the stage while the view is there, and
// those of the view the player stands in once it ends; and a cut-in that looks elsewhere than its view comes in at
// once, so that the two never show one thing twice.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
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

using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Pair;
using Arrows = std::set<std::string>;

/// The arrows that the bottom bar shows.
Arrows shownArrows() {
    Arrows shown;
    for (const char* name : {"arrow_left", "arrow_center", "arrow_right"})
        if (const auto arrow = screen::findTopmost([name](const Node& node) { return node.getName() == name; });
            arrow && arrow->getOpacity() > 0)
            shown.insert(name);
    return shown;
}

/// The opacities at which the pictures of that name on the running scene are drawn.
std::vector<int> shownOpacities(const std::string& name) {
    std::vector<int> opacities;
    Common::recursive(*Director::getInstance().getRunningScene(), [&](Node& node) {
        if (node.getName() != name)
            return;
        int opacity = 255;
        for (const Node* at = &node; at != nullptr; at = at->getParent())
            opacity = opacity * at->getOpacity() / 255;
        opacities.push_back(opacity);
    });
    return opacities;
}

/// Whether a picture of that name is on the running scene, whole.
bool isShownWhole(const std::string& name) {
    return std::ranges::count(shownOpacities(name), 255) > 0;
}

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

// The pliers cut the crate's chain in its close view; the script cuts to the shore, which has no arrows, to show the
// crate fall into the water, and then to the crate's view, which has only the way back.
TEST_F(CutAwayTest, TheBarShowsTheArrowsOfTheViewThatIsCutTo) {
    const auto next = goTo(3030);
    ASSERT_GE(next.size(), 2U);
    ASSERT_EQ(shownArrows(), Arrows{"arrow_center"});
    const auto& back = DataManager::sharedManager();
    ASSERT_EQ(next[0].name, "select");
    ASSERT_EQ(next[1].name, "tap");
    ReplayScript::run(next[0], *player, output);
    ReplayScript::run(next[1], *player, output);

    // Frame by frame, the arrows seen under each view, and for how many frames.
    std::map<Arrows, int> onTheShore;
    std::map<Arrows, int> atTheCrate;
    for (int frame = 0; frame < 60 * 20 && !screen::takesTouches(); ++frame) {
        player->wait(1.0 / 60);
        if (isShownWhole("sup_3_anim_0.png"))
            ++onTheShore[shownArrows()];
        else if (isShownWhole("sup_303_after.png"))
            ++atTheCrate[shownArrows()];
    }
    // A second or more of each, as the script shows them.
    EXPECT_THAT(onTheShore, ElementsAre(Pair(IsEmpty(), Gt(60))));
    EXPECT_THAT(atTheCrate, ElementsAre(Pair(Arrows{"arrow_center"}, Gt(30))));
    player->settle();
    EXPECT_EQ(back.getNowBack(), 303);
    EXPECT_EQ(shownArrows(), Arrows{"arrow_center"});
    player->press("arrow_center");
    player->settle();
    EXPECT_EQ(back.getNowBack(), 30);
}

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
