// What a released hint opens: its commentary in a plain dialog, or its picture enlarged in a wooden board.
#include "core/user_data_manager.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "screens/hint_expansion_popup.h"
#include "screens/screens_test.h"
#include "supplements/supplements_manager.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

class HintDetailTest : public ScreensTest {
protected:
    void SetUp() override {
        start();
        for (int index = 0; index < 3; ++index)
            data.setReleasedHintIndex(index);
        play("press hint_icon.png; settle");
    }
};

TEST_F(HintDetailTest, ACommentaryOpensAPlainDialogWithOneOkAndTheListOpensTheNextDetailOnceItHasGone) {
    play("press hintCard_1; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "CustomAlert"));
    EXPECT_TRUE(isOnScreen("100% sure %s"));
    EXPECT_TRUE(screen::findButton("OK"));
    play("press OK; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));

    // The list takes taps again once a detail has gone, whichever kind it was.
    play("press hintCard_0; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "HintExpansionPopup"));
    play("tap 0.5 0.5; settle; press hintCard_2; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "HintExpansionPopup"));

    // One detail at a time, however fast the cards are tapped.
    play("tap 0.5 0.5; settle; press hintCard_0; press hintCard_1; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "HintExpansionPopup"));
}

TEST_F(HintDetailTest, TheEnlargedPictureIsThreeQuartersOfTheWindowWideCutToItsProportionAndFramedAboveTheBanner) {
    play("press hintCard_0; settle");
    const auto popup = screen::findTopmost<HintExpansionPopup>();
    ASSERT_TRUE(popup);
    const Size window = popup->getContentSize();
    const float banner = UserDataManager::getInstance().getBannerHeight();
    const float side = 0.75f * window.width;

    const auto panel = std::ranges::find_if(popup->getChildren(), [](const NodePtr& child) {
        return std::ranges::any_of(child->getChildren(), [](const NodePtr& grandchild) {
            return dynamic_cast<const ClippingNode*>(grandchild.get()) != nullptr;
        });
    });
    ASSERT_NE(panel, popup->getChildren().end()) << "no clipped picture";
    EXPECT_EQ((*panel)->getPosition(), Vec2(window.width / 2, banner + (window.height - banner) / 2));
    const auto& children = (*panel)->getChildren();
    const auto& clip = dynamic_cast<const ClippingNode&>(*children.front());
    EXPECT_NEAR(clip.getStencil()->getBoundingBox().size.width, side, 0.01);
    EXPECT_NEAR(clip.getStencil()->getBoundingBox().size.height, side * SupplementsManager::getShowAspectRatio(), 0.01);
    ASSERT_FALSE(clip.getChildren().empty());
    EXPECT_NEAR(clip.getChildren().front()->getBoundingBox().size.width, side, 0.01);
    const auto* frame = dynamic_cast<const Sprite*>(children.back().get());
    ASSERT_TRUE(frame && frame->getSpriteFrame() ==
                             SpriteFrameCache::getInstance().getSpriteFrameByName("woodboard_rectangle.png"));
    EXPECT_NEAR(frame->getBoundingBox().size.width, 1.185f * side, 0.01);
}

} // namespace
} // namespace ombrel
