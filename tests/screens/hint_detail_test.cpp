// What a released hint opens: its commentary in a plain dialog, or its picture enlarged in a wooden board.
#include "core/user_data_manager.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "screens/hint_expansion_popup.h"
#include "screens/screens_test.h"
#include "supplements/supplements_manager.h"
#include "support/blank_frames.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// Depth-first search that stops at the first node to pass the test. It dereferences every child it
// visits, so the tree must hold no null children.
bool holds(const Node& node, const std::function<bool(const Node&)>& test) {
    return test(node) ||
           std::ranges::any_of(node.getChildren(), [&](const NodePtr& child) { return holds(*child, test); });
}

/// Whether it shows that frame itself.
bool shows(const Node& node, const char* frame) {
    // The pointer form of the cast gives null for a node that is no sprite, so such a node just
    // fails the test. The frame is compared with the one the cache holds under that name.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite != nullptr && sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
}

/// Whether one of its own children is the mark of a hint that says more.
bool hasCommentMark(const Node& picture) {
    // Looks one level down only, unlike holds, so a mark placed deeper in the picture does not
    // count.
    return std::ranges::any_of(picture.getChildren(),
                               [](const NodePtr& child) { return shows(*child, "comment_mark.png"); });
}

class HintDetailTest : public ScreensTest {
protected:
    void SetUp() override {
        start();
        // All three hints are released before the list opens, so a tap on a card leads to its
        // detail and not to the question about a video.
        for (int index = 0; index < 3; ++index)
            data.setReleasedHintIndex(index);
        play("press hint_icon.png; settle");
    }
};

TEST_F(HintDetailTest, ACommentaryOpensAPlainDialogWithOneOkAndTheListOpensTheNextDetailOnceItHasGone) {
    play("press hintCard_1; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "CustomAlert"));
    // The percent signs must come through untouched, which shows that the text is not used as a
    // format string.
    EXPECT_TRUE(isOnScreen("100% sure %s"));
    const auto dialog = screen::findTopmost<CustomAlert>();
    ASSERT_TRUE(dialog);
    const std::string title = data.getSystemMessage("commentary");
    // A card of kind 7 is named with the same message, so the search keeps to the dialog's own
    // tree. Over the whole screen, the list underneath could satisfy it.
    EXPECT_TRUE(holds(*dialog, [&title](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label != nullptr && label->getString() == title;
    })) << "the dialog is not titled as a commentary";
    EXPECT_TRUE(screen::findButton("OK"));
    play("press OK; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer"));

    // The list takes taps again once a detail has gone, whichever kind it was.
    play("press hintCard_0; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "HintExpansionPopup"));
    // The tap in the middle closes the picture of card 0; only then can card 2 open its own.
    play("tap 0.5 0.5; settle; press hintCard_2; settle");
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "HintExpansionPopup"));

    // One detail at a time, however fast the cards are tapped.
    play("tap 0.5 0.5; settle; press hintCard_0; press hintCard_1; settle");
    // The popup belongs to card 0. Had the press on card 1 counted too, its CustomAlert would be
    // among the layers.
    EXPECT_THAT(layers(), ElementsAre("PromoteHintLayer", "HintExpansionPopup"));
}

TEST_F(HintDetailTest, TheEnlargedPictureIsThreeQuartersOfTheWindowWideCutToItsProportionAndFramedAboveTheBanner) {
    play("press hintCard_0; settle");
    const auto popup = screen::findTopmost<HintExpansionPopup>();
    ASSERT_TRUE(popup);
    const Size window = popup->getContentSize();
    const float banner = UserDataManager::getInstance().getBannerHeight();
    // In a window 640 wide the picture is 480 wide, and the board around it 1.185 times that,
    // 568.8.
    const float side = 0.75f * window.width;

    // The panel is found by its structure: the popup's direct child that has a clipping node among
    // its own children.
    const auto panel = std::ranges::find_if(popup->getChildren(), [](const NodePtr& child) {
        return std::ranges::any_of(child->getChildren(), [](const NodePtr& grandchild) {
            return dynamic_cast<const ClippingNode*>(grandchild.get()) != nullptr;
        });
    });
    ASSERT_NE(panel, popup->getChildren().end()) << "no clipped picture";
    // The centre of the area above the banner. With a height of 1000 and a banner of 100 it lies
    // at 100 + 900 / 2 = 550.
    EXPECT_EQ((*panel)->getPosition(), Vec2(window.width / 2, banner + (window.height - banner) / 2));
    const auto& children = (*panel)->getChildren();
    const auto& clip = dynamic_cast<const ClippingNode&>(*children.front());
    // The stencil decides what is seen, so the proportion is checked on it. Of the picture inside
    // only the width is checked, as the stencil cuts whatever is taller.
    EXPECT_NEAR(clip.getStencil()->getBoundingBox().size.width, side, 0.01);
    EXPECT_NEAR(clip.getStencil()->getBoundingBox().size.height, side * SupplementsManager::getShowAspectRatio(), 0.01);
    ASSERT_FALSE(clip.getChildren().empty());
    EXPECT_NEAR(clip.getChildren().front()->getBoundingBox().size.width, side, 0.01);
    // The frame is the last child and so lies in front of the clipped picture.
    const auto* frame = dynamic_cast<const Sprite*>(children.back().get());
    ASSERT_TRUE(frame && frame->getSpriteFrame() ==
                             SpriteFrameCache::getInstance().getSpriteFrameByName("woodboard_rectangle.png"));
    EXPECT_NEAR(frame->getBoundingBox().size.width, 1.185f * side, 0.01);
}

using HintPictureTest = ScreensTest;

// A card previews its hint with the mark of one that says more; the enlarged picture has no such mark, and an answer
// is drawn as an answer (by its "name"), from the last answer of the step.
TEST_F(HintPictureTest, TheEnlargedPictureIsTheFullFormOfWhatItsCardPreviews) {
    start();
    addBlankFrames({"comment_mark.png"});
    const Map said{{"en", "Said"}};
    const auto answer = [&](const char* picture) {
        return Map{{"hintType", 6}, {"text", said}, {"backs", List{Map{{"id", 1}, {"name", picture}}}}};
    };
    // Kind 2 names view 1 by its id. Both answers also carry id 1, so an answer drawn by its id
    // instead of its name would show back_1.png and fail.
    const List hints{Map{{"hintType", 2}, {"id", 1}, {"text", said}}, answer("back_2.png"), answer("ending_back.png")};
    data.setDevelopPlistMapWithKey({{title_files::kFlags, {{"1", Map{{"hintArray", hints}}}, {"2", Map{}}}}});
    for (int index = 0; index < 3; ++index)
        data.setReleasedHintIndex(index);
    play("press hint_icon.png; settle");
    // Card 1 is the first answer, whose own entry names back_2.png, yet it must show
    // ending_back.png, the picture of the last one.
    const struct {
        int card;
        const char* picture;
    } cases[] = {{0, "back_1.png"}, {1, "ending_back.png"}};
    for (const auto& [card, picture] : cases) {
        SCOPED_TRACE(card);
        const auto button = screen::findButton("hintCard_" + std::to_string(card));
        ASSERT_TRUE(button);
        // The path runs from the button to its picture, to the window inside that, and to the
        // window's children: the wood and then the preview.
        const auto& window = button->getChildren().front()->getChildren().front()->getChildren();
        ASSERT_EQ(window.size(), 2U) << "no preview";
        EXPECT_TRUE(shows(*window.back(), picture));
        EXPECT_TRUE(hasCommentMark(*window.back())) << "the preview lacks its mark";

        play("press hintCard_" + std::to_string(card) + "; settle");
        const auto popup = screen::findTopmost<HintExpansionPopup>();
        ASSERT_TRUE(popup) << "no enlarged picture";
        const auto clip = screen::findTopmost<ClippingNode>();
        ASSERT_TRUE(clip && !clip->getChildren().empty());
        const Node& enlarged = *clip->getChildren().front();
        EXPECT_TRUE(shows(enlarged, picture));
        EXPECT_FALSE(hasCommentMark(enlarged)) << "the enlarged picture has the preview's mark";
        // Closes the popup so that the next round's press reaches the list again.
        play("tap 0.5 0.5; settle");
    }
}

} // namespace
} // namespace ombrel
