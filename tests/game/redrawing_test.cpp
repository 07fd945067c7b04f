// Repainting only what has changed shows, frame by frame, what repainting the whole screen would.
#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "data/data_manager.h"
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

} // namespace
} // namespace ombrel
