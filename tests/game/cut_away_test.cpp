// A storyboard that cuts away to a wider view shows that view's arrows under the stage while the view is there, and
// those of the view the player stands in once it ends.
#include <algorithm>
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

/// Whether a picture of that name is on the running scene, whole.
bool isShownWhole(const std::string& name) {
    bool shown = false;
    Common::recursive(*Director::getInstance().getRunningScene(), [&](Node& node) {
        if (node.getName() != name)
            return;
        int opacity = 255;
        for (const Node* at = &node; at != nullptr; at = at->getParent())
            opacity = opacity * at->getOpacity() / 255;
        shown = shown || opacity == 255;
    });
    return shown;
}

class CutAwayTest : public testing::Test {
protected:
    /// Plays the walkthrough up to its arrival in that back, and answers the commands that follow.
    std::span<const ReplayScript::Command> goTo(int back) {
        const std::vector<std::string> arrival{"back", std::to_string(back)};
        for (std::size_t step = 0; step < walkthrough.getSteps().size(); ++step) {
            const auto commands = walkthrough.getCommands(step);
            const auto found = std::ranges::find_if(commands, [&](const ReplayScript::Command& command) {
                return command.name == "expect" && command.arguments == arrival;
            });
            if (found == commands.end())
                continue;
            walkthrough.getSteps()[step].progress.saveIn(dataDir);
            player.emplace(getLaunchOptions(dataDir), Player::Graphics::None);
            walkthrough.resume(*player, step);
            for (auto command = commands.begin(); command <= found; ++command)
                ReplayScript::run(*command, *player, output);
            return {found + 1, commands.end()};
        }
        ADD_FAILURE() << "no step of the walkthrough reaches back " << back;
        return {};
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

} // namespace
} // namespace ombrel
