// The how-to-play pages: how long they take to open and to turn, and how their pictures and lines are set.
#include "core/common.h"
#include "core/theme.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/text/label.h"
#include "screens/description_layer.h"
#include "screens/fittings.h"
#include "screens/screens_test.h"
#include "support/host_recorder.h"
#include "ui/rounded_box_sprite.h"

namespace ombrel {
namespace {

using testing::IsEmpty;

// Starting a game for the first time opens the dialog, and each test begins as soon as the layer
// exists, with its opening possibly still running. A test that measures the finished layout must
// settle first.
class HowToPlayTest : public ScreensTest {
protected:
    void SetUp() override {
        // Nothing settles after START, because settling would run out the opening that the first
        // test has to catch halfway.
        play("settle; press START");
        // The lambda stores the layer as well as testing for it, so the fixture shares ownership
        // and the raw pointers that the tests take from its pages stay valid.
        ASSERT_TRUE(player->waitUntil([this] { return (layer = screen::findTopmost<DescriptionLayer>()) != nullptr; }));
    }

    /// The pages lie above the body's own rectangle, each headed by its title.
    NodePtr page(std::size_t index) const {
        // Pages are told by their build: a child of the contents whose own first child is a label.
        // A page must therefore keep its heading as its first child, or it drops out and the later
        // indices shift.
        std::vector<NodePtr> pages;
        for (const auto& child : layer->getContentsSp().getChildren())
            if (!child->getChildren().empty() && dynamic_cast<const Label*>(child->getChildren().front().get()))
                pages.push_back(child);
        // The index counts in child order, and at() throws for a page that is not there instead of
        // reading past the end.
        return pages.at(index);
    }

    // Looks at direct children for the exact text and gives null when none has it, so callers
    // assert before they use the pointer. The node tree goes on owning the label.
    static const Label* labelSaying(const Node& parent, const std::string& text) {
        for (const auto& child : parent.getChildren())
            if (const auto* label = dynamic_cast<const Label*>(child.get()); label && label->getString() == text)
                return label;
        return nullptr;
    }

    // Sprites are matched by the frame they show. They come back in child order, which lets a
    // caller tell a shadow from the picture added after it.
    static std::vector<const Sprite*> picturesOf(const Node& parent, const std::string& frame) {
        std::vector<const Sprite*> found;
        const auto wanted = SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
        for (const auto& child : parent.getChildren())
            if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                sprite && sprite->getSpriteFrame() == wanted)
                found.push_back(sprite);
        return found;
    }

    /// What the player sees of a node on the dialog: its opacity, with that of every parent up to the dialog.
    float seen(const Node& node) const {
        // Opacities multiply as shares of 255: a node at 128 under a parent at 128 gives about
        // 0.25. The walk stops before the dialog itself, whose own opacity is left out, and ends
        // at the root for a node outside the dialog.
        float opacity = 1;
        for (const Node* at = &node; at != nullptr && at != layer.get(); at = at->getParent())
            opacity *= static_cast<float>(at->getOpacity()) / 255;
        return opacity;
    }

    std::shared_ptr<DescriptionLayer> layer;
};

TEST_F(HowToPlayTest, ItOpensInSixTenthsTurnsInHalfASecondAndTakesATouchOnlyAFifthAfterTheLastTurn) {
    const Label* heading = labelSaying(*page(0), getMessage("description_move"));
    ASSERT_TRUE(heading);
    // Half of the 0.6 seconds that the opening takes. With the 0.35 waited below, about 0.65 have
    // passed, just beyond its end.
    player->wait(0.3);
    EXPECT_LT(seen(*heading), 0.9f) << "still opening";
    // The layer must still be there after this press, for a skip button that worked already would
    // close it.
    play("press skip");
    EXPECT_THAT(layers(), testing::ElementsAre("DescriptionLayer")) << "its buttons wait for it to open";
    player->wait(0.35);
    EXPECT_GT(seen(*heading), 0.99f);
    const auto next = screen::findButton("next");
    ASSERT_TRUE(next);

    // A turn lasts 0.5 seconds, so at 0.25 the old page should be near 128. The band from 60 to
    // 200 leaves room for the frames that the press itself takes.
    play("press next; wait 0.25");
    EXPECT_GT(page(0)->getOpacity(), 60);
    EXPECT_LT(page(0)->getOpacity(), 200);
    play("wait 0.3");
    // A page that was turned away is only faded out and stays among the children, so the indices
    // keep their meaning after a turn.
    EXPECT_EQ(page(0)->getOpacity(), 0);
    EXPECT_EQ(page(1)->getOpacity(), 255);

    // The first of these turns leads to the third page and is given time to end; the second leads
    // to the fourth and last page, and is looked at halfway.
    play("press next; wait 0.6; press next; wait 0.25");
    EXPECT_GT(seen(*next), 0.2f) << "the buttons fade with the last turn";
    EXPECT_LT(seen(*next), 0.8f) << "the buttons fade with the last turn";
    play("wait 0.3");
    EXPECT_LT(seen(*next), 0.01f);
    // About 0.55 seconds after the last press: the turn is over, but the further fifth of a second
    // is not. The wait after the tap gives a wrongly started closing time to show.
    play("tap 0.5 0.5; wait 0.5");
    EXPECT_FALSE(layers().empty()) << "a touch as the last turn ends closes nothing";
    play("wait 0.2; tap 0.5 0.5; settle");
    EXPECT_THAT(layers(), IsEmpty());
}

TEST_F(HowToPlayTest, ThePanelTheButtonsAndEachPagesPicturesAndLinesKeepTheirMeasures) {
    play("settle");
    const Size window = layer->getContentSize();
    // The body is 0.9 of a panel 0.8 of the window's width, and 1.25 times as high as wide; a line's box is 0.93 of it.
    const Size body = Size{1, 1.25f} * (0.9f * 0.8f * window.width);
    // The size is read from the masked sprite inside the box: 0.93 * 720 = 669.6 wide and 0.42 /
    // 4.5 * 900 = 84 high. The page has three such lines.
    const auto boxes = std::ranges::count_if(page(0)->getChildren(), [&](const NodePtr& child) {
        const auto* box = dynamic_cast<const RoundedBoxSprite*>(child.get());
        return box && std::abs(box->getMaskedSprite()->getContentSize().width - 0.93f * body.width) < 0.01f &&
               std::abs(box->getMaskedSprite()->getContentSize().height - 0.42f / 4.5f * body.height) < 0.01f;
    });
    EXPECT_EQ(boxes, 3);
    // Above them, the hand that taps and the arrows that it follows.
    for (const auto& [picture, side] : {std::pair{"hand_tap.png", -1.0f}, {"hand_arrow.png", 1.0f}}) {
        SCOPED_TRACE(picture);
        const auto found = picturesOf(*page(0), picture);
        ASSERT_EQ(found.size(), 1U);
        // Positions count from the page's middle, so the pictures stand at -160 and 160, that is
        // 720 / 4.5 to either side, and 0.13 * 900 = 117 above it.
        EXPECT_NEAR(found[0]->getPosition().x, side * body.width / 4.5f, 0.01);
        EXPECT_NEAR(found[0]->getPosition().y, 0.13f * body.height, 0.01);
        EXPECT_NEAR(found[0]->getBoundingBox().size.height, 0.6f * 0.42f * body.height, 0.01);
    }
    const auto skip = screen::findButton("skip");
    ASSERT_TRUE(skip);
    // The right edge lies at half the window's width, as x counts from the middle. The distance
    // kept from it grows with the button's own width.
    EXPECT_NEAR(skip->getPosition().x, window.width / 2 - 0.6f * skip->getBoundingBox().size.width, 0.01);
    // "next" hangs centred below the panel, and "skip" stands as far above it.
    const auto next = screen::findButton("next");
    ASSERT_TRUE(next);
    EXPECT_FLOAT_EQ(next->getPosition().x, 0);
    EXPECT_LT(next->getPosition().y, -body.height / 2);
    EXPECT_FLOAT_EQ(skip->getPosition().y, -next->getPosition().y);
    EXPECT_TRUE(std::ranges::any_of(layer->getContentsSp().getChildren(), [](const NodePtr& child) {
        return dynamic_cast<const ClippingNode*>(child.get()) != nullptr;
    })) << "the body is not of wood";

    // The heading is at most 0.7 of the dialog's title, and each line at most 0.45 of its box's height: both shrink
    // to fit their widths.
    const Label* title = nullptr;
    // The title belongs to no page, so the whole dialog is searched for its text.
    Common::recursive(*layer, [&](Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node);
            label && label->getString() == getMessage("controls"))
            title = label;
    });
    ASSERT_TRUE(title);
    const Label* heading = labelSaying(*page(0), getMessage("description_move"));
    const Label* line = labelSaying(*page(0), getMessage("description_move_1"));
    ASSERT_TRUE(heading && line);
    EXPECT_LE(heading->getFontSize(), 0.7f * title->getContentSize().height + 0.01f);
    // The lower bound notices a heading that was shrunk much further than its width calls for.
    EXPECT_GT(heading->getFontSize(), 0.6f * title->getContentSize().height);
    const float box = body.height * 0.42f / 4.5f;
    EXPECT_LE(line->getFontSize(), 0.45f * box + 0.01f);
    EXPECT_LE(line->getBoundingBox().size.width, 0.95f * 0.93f * body.width + 0.01f);

    // The item page's spring is shown faded, and every shadowed picture has its black twin down and to the left.
    const auto squares = [&] {
        // The squares are recognised as sprites that hold a child and are 0.75 * 0.42 * 900 =
        // 283.5 wide. The spring's square comes first in child order.
        std::vector<const Node*> found;
        for (const auto& child : page(1)->getChildren())
            if (child->getChildren().size() >= 1 && dynamic_cast<const Sprite*>(child.get()) &&
                std::abs(child->getContentSize().width - 0.75f * 0.42f * body.height) < 0.01f)
                found.push_back(child.get());
        return found;
    }();
    ASSERT_EQ(squares.size(), 2U);
    EXPECT_EQ(squares[0]->getOpacity(), 150);
    // The picture inside has to carry the faded opacity itself, not just the square around it.
    EXPECT_EQ(squares[0]->getChildren().front()->getOpacity(), 150);
    EXPECT_EQ(squares[1]->getOpacity(), 255);
    // Each heading stands at the top of its page; the camera's second line at the foot of its page.
    for (std::size_t index = 0; index < 4; ++index)
        EXPECT_NEAR(page(index)->getChildren().front()->getPosition().y, 0.42f * body.height, 0.01) << index;
    // Heights are kept as shares of the body's height, so that the expected values hold for any
    // window.
    std::vector<float> cameraLines;
    for (const auto& child : page(2)->getChildren())
        if (dynamic_cast<const RoundedBoxSprite*>(child.get()))
            cameraLines.push_back(child->getPosition().y / body.height);
    // A box is about 0.0933 of the body high, so the lines are expected at 0.0747 + 0.13 - 0.21 =
    // -0.0053 and 0.0747 - 0.5 = -0.4253, where -0.5 is the lower edge.
    const float boxShare = 0.42f / 4.5f;
    EXPECT_THAT(cameraLines, testing::ElementsAre(testing::FloatNear(0.8f * boxShare + 0.13f - 0.21f, 1e-4),
                                                  testing::FloatNear(0.8f * boxShare - 0.5f, 1e-4)));
    for (const char* picture : {"setting_title.png", "camera.png"})
        EXPECT_EQ(picturesOf(*page(2), picture).size(), 2U) << picture << " has no shadow";
    // The shadow must come before the picture among the children, so that it is drawn beneath;
    // index 0 is therefore the shadow.
    const auto icons = picturesOf(*page(3), "hint_icon.png");
    ASSERT_EQ(icons.size(), 2U);
    EXPECT_EQ(icons[0]->getColor(), colors::kBlack);
    EXPECT_EQ(icons[0]->getOpacity(), 130);
    EXPECT_EQ(icons[0]->getPosition(), icons[1]->getPosition() + Vec2(-3, -3));
    EXPECT_NEAR(icons[1]->getBoundingBox().size.height, 0.6f * 0.42f * body.height, 0.01);
}

TEST_F(HowToPlayTest, ATabletHasANarrowerPanelAndAJapaneseDeviceItsOwnFontWithOutlinedHeadings) {
    HostRecorder host;
    // The dialog that the fixture opened serves here just for the window's width. The ones under
    // test are created in the loop.
    const float width = layer->getContentSize().width;
    const struct {
        bool tablet;
        const char* language;
        float share;
        const char* font;
        float outline;
    } cases[] = {{true, "en-US", 0.65f, "fonts/CooperBlackRegular.ttf", 0},
                 {false, "ja-JP", 0.8f, "fonts/TsukushiAMaruGothic.ttc", 1}};
    for (const auto& [tablet, language, share, font, outline] : cases) {
        SCOPED_TRACE(language);
        // Both answers must be in place before create(), which settles the panel's width and the
        // fonts.
        host.answer("NativeBridge.isTablet", tablet);
        host.answer("NativeBridge.getCurrentLanguage", language);
        const auto pages = DescriptionLayer::create();
        std::map<std::string, const Label*> labels;
        const RoundedBoxSprite* line = nullptr;
        Common::recursive(*pages, [&](Node& node) {
            // emplace keeps the first label for each text, so a later one with the same words does
            // not replace it.
            if (const auto* label = dynamic_cast<const Label*>(&node))
                labels.emplace(label->getString(), label);
            if (const auto* box = dynamic_cast<const RoundedBoxSprite*>(&node); box && !line)
                line = box;
        });
        ASSERT_TRUE(line) << "no lines";
        // For a window 1000 wide this is 0.93 * 0.9 * 0.65 * 1000, about 544, on the tablet and
        // 669.6 on the phone.
        EXPECT_NEAR(line->getMaskedSprite()->getContentSize().width, 0.93f * 0.9f * share * width, 0.01);
        for (const char* key : {"controls", "next", "skip", "description_move"}) {
            SCOPED_TRACE(key);
            // The text is looked up under the same answers that the dialog was created with, so
            // both sides speak the same language.
            const auto label = labels.find(getMessage(key));
            ASSERT_NE(label, labels.end()) << "no such text";
            EXPECT_EQ(label->second->getFontPath(), font);
            // The key is a plain character pointer, so it is compared as a string; comparing
            // pointers would not compare the words.
            if (key == std::string("controls") || key == std::string("description_move")) {
                EXPECT_EQ(label->second->getOutlineSize(), outline); // a button's shrinks to fit, and loses its own
            }
        }
    }
}

} // namespace
} // namespace ombrel
