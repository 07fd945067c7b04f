// Repainting only what has changed shows, frame by frame, what repainting the whole screen would; and a view where
// nothing moves is not repainted at all.
#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/title_files.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/scene/particle_system.h"
#include "engine/text/label.h"
#include "engine/window/view.h"
#include "game/process.h"
#include "replay/screen.h"
#include "replay/script.h"

namespace ombrel {
namespace {

/// From the title through the first room's fire, the hearth, a found item and its caption, to the salt cupboard.
constexpr const char* kStretch = R"(
settle
press START
settle
press skip
settle
wait 1
tap room 0.94 0.45
settle
wait 1
tap room 0.71 0.15
settle
tap 0.5 0.2
settle
tap room 0.86 0.42
settle
expect back 132
)";

/// Has each frame that repaints a part of the screen painted whole as well, and compares the two.
class ComparingPlayer final : public Player {
public:
    ComparingPlayer() : Player(getLaunchOptions(newDataDir()), Graphics::Offscreen) {
        Director::getInstance().getView()->getRenderer()->setRepaintCheck(
            [this](const Image& painted, const Image& whole) { compare(painted, whole); });
    }

    /// Those that repainted a part.
    int frames = 0;
    /// The first few frames that differ, and where.
    std::vector<std::string> differences;
    /// Of the kinds of drawing that the stretch must hold.
    std::set<std::string> seen;

private:
    void showFrame() override {
        auto& director = Director::getInstance();
        if (!director.needsDraw())
            return;
        noteWhatIsShown();
        director.getView()->drawFrame();
    }

    void noteWhatIsShown() {
        if (Director::getInstance().isChangingScene())
            seen.insert("a change of scene");
        const auto note = [this](const Node& node) {
            if (dynamic_cast<const ParticleSystem*>(&node) != nullptr)
                seen.insert("particles");
            else if (dynamic_cast<const Label*>(&node) != nullptr)
                seen.insert("a label");
            else if (dynamic_cast<const ClippingNode*>(&node) != nullptr)
                seen.insert("a clipping node");
            return false;
        };
        screen::findTopmost(note);
    }

    void compare(const Image& partial, const Image& whole) {
        constexpr std::size_t kReported = 5;
        ++frames;
        if (differences.size() >= kReported)
            return;
        int count = 0;
        Rect box;
        for (int row = 0; row < whole.getHeight(); ++row) {
            for (int x = 0; x < whole.getWidth(); ++x) {
                if (partial.at(x, row) == whole.at(x, row))
                    continue;
                const Rect pixel{{static_cast<float>(x), static_cast<float>(row)}, {1, 1}};
                box = count++ == 0 ? pixel : box.unitedWith(pixel);
            }
        }
        if (count > 0) {
            std::ostringstream text;
            text << "frame " << frames << " on back " << DataManager::sharedManager().getNowBack() << ": " << count
                 << " pixels within x " << box.minX() << " to " << box.maxX() << ", row " << box.minY() << " to "
                 << box.maxY();
            differences.push_back(text.str());
        }
    }
};

TEST(RedrawingTest, ShowsInEveryFrameWhatRepaintingEverythingWould) {
    ComparingPlayer player;
    std::istringstream script(kStretch);
    ReplayScript(script).run(player, std::cout);
    EXPECT_THAT(player.differences, testing::IsEmpty());
    EXPECT_THAT(player.seen, testing::ElementsAre("a change of scene", "a clipping node", "a label", "particles"));
    EXPECT_GT(player.frames, 100);
    std::cout << player.frames << " frames repainted in part\n";
}

/// Draws a frame only when the screen has changed, as the game's loop does.
class DrawingPlayer final : public Player {
public:
    explicit DrawingPlayer(const std::filesystem::path& dataDir)
        : Player(getLaunchOptions(dataDir), Graphics::Offscreen) {}

    static int getFramesDrawn() { return Director::getInstance().getView()->getFramesDrawn(); }

private:
    void showFrame() override {
        if (Director::getInstance().needsDraw())
            Director::getInstance().getView()->drawFrame();
    }
};

/// The backs of the title whose room view keeps drawing frames while nobody plays.
std::vector<int> findMovingViews(Player& player) {
    std::vector<int> moving;
    auto& data = DataManager::sharedManager();
    for (const auto& [key, record] : data.getPlistMapWithKey(title_files::kBacks)) {
        const int back = std::stoi(key);
        data.setNowBack(back, ReplaceType::None);
        player.settle();
        player.wait(3);
        const int before = DrawingPlayer::getFramesDrawn();
        player.wait(3);
        if (DrawingPlayer::getFramesDrawn() > before)
            moving.push_back(back);
    }
    return moving;
}

// A view draws nothing while the player does nothing, unless a decoration moves on it (a fire that burns, a clue that
// tells its order over and over) or a puzzle part that keeps moving by itself (the fortune machine's reels).
TEST(RedrawingTest, OnlyAViewWithADecorationOrAMovingPartKeepsDrawing) {
    DrawingPlayer player(newDataDir());
    player.settle();
    player.press("START");
    player.settle();
    player.press("skip");
    player.settle();
    // A new game: the fires burn, and the reels turn.
    EXPECT_THAT(findMovingViews(player), testing::ElementsAre(1, 13, 131, 221));
    // Every puzzle solved: the fires are out, the reels have stopped on their answer, and the clues are told where
    // their decorations are: the ringer, the star cabinet's sky, the clock, the rocking horse, the jester and the
    // chimneys.
    for (int flag = 1; flag <= 80; ++flag)
        DataManager::sharedManager().setEnableFlag(static_cast<float>(flag));
    EXPECT_THAT(findMovingViews(player), testing::ElementsAre(10, 101, 1012, 12, 120, 122, 20210, 21000, 21011));
}

} // namespace
} // namespace ombrel
