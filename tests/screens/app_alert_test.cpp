// The game's own dialog, its wood, its display fonts and the links to the maker's other apps.
#include "core/build_settings.h"
#include "core/theme.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/window/view.h"
#include "platform/banner_bridge.h"
#include "screens/fittings.h"
#include "screens/ombrel_alert.h"
#include "screens/ombrel_common.h"
#include "screens/screens_test.h"
#include "support/host_recorder.h"
#include "support/pixel_test.h"
#include "support/sound_recorder.h"

namespace ombrel {
namespace {

/// Reads what the window shows.
struct Pixels : PixelTest {
    using PixelTest::pixelAt;
};

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kCooper[] = "fonts/CooperBlackRegular.ttf";

class AppAlertTest : public ScreensTest {
protected:
    // The screen has to come to rest first, so that nothing still moving disturbs the positions
    // and the sounds.
    void SetUp() override { play("settle"); }

    // Frames are compared by identity with the one in the cache, so a node that is no sprite, or
    // shows another picture, gives false.
    static bool shows(const Node& node, const std::string& picture) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite != nullptr &&
               sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName(picture);
    }

    // Searches the whole tree below `root`, itself included, and gives the last match in drawing
    // order of the children, or null if no label has exactly this text.
    static const Label* findLabel(const Node& root, const std::string& text) {
        const Label* found = nullptr;
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getString() == text)
                found = label;
            for (const NodePtr& child : node.getChildren())
                visit(*child);
        };
        visit(root);
        return found;
    }

    // The panel has no accessor of its own, so it is reached as the parent of the body.
    static Node& panelOf(const OmbrelAlert& alert) { return *alert.getContentsSp().getParent(); }
};

TEST_F(AppAlertTest, EachKindOfBodyHasItsProportionAndFrameOnAWoodenOrCreamGround) {
    // The last case is a value beyond the named kinds: it gets the proportion of a landscape and
    // no frame at all.
    const struct {
        ContentsType type;
        float ratio;
        const char* frame;
    } cases[] = {{ContentsType::Text, 0.241f, "title_frame_text.png"},
                 {ContentsType::Landscape, 0.5f, "title_frame_landscape.png"},
                 {ContentsType::Rectangle, 1.25f, "title_frame_rectangle.png"},
                 {ContentsType{3}, 0.5f, nullptr}};
    // The panel takes 0.85 of the window's width and the body 0.9 of the panel's. A window 1,000
    // wide gives a body 765 wide, and a text body is then 0.241 * 765, about 184, high.
    const float bodyWidth = 0.9f * 0.85f * scene().getContentSize().width;
    for (const auto& [type, ratio, frame] : cases)
        for (const bool wood : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << ", wood " << wood);
            const auto alert = OmbrelAlert::create("TITLE", type, {"OK"}, {.woodBack = wood});
            Node* drawnOn = nullptr;
            Size body;
            // The drawing function runs before `createContensSp` returns, so the node and size it
            // was given can be checked right below.
            alert->createContensSp([&](Node& node, Size size) {
                drawnOn = &node;
                body = size;
            });
            EXPECT_EQ(drawnOn, &alert->getContentsSp());
            EXPECT_NEAR(body.width, bodyWidth, 0.01);
            EXPECT_NEAR(body.height, ratio * bodyWidth, 0.01);

            std::vector<std::string> frames;
            // Looking for each of the three pictures, not just the expected one, also catches a
            // second or a wrong frame.
            for (const NodePtr& child : panelOf(*alert).getChildren())
                for (const char* name :
                     {"title_frame_text.png", "title_frame_landscape.png", "title_frame_rectangle.png"})
                    if (shows(*child, name)) {
                        frames.push_back(name);
                        EXPECT_NEAR(child->getBoundingBox().size.width, bodyWidth, 0.5);
                        // The frame is a sibling of the body, not its child, so equal positions
                        // mean that it lies exactly over it.
                        EXPECT_EQ(child->getPosition(), alert->getContentsSp().getPosition());
                    }
            if (frame)
                EXPECT_THAT(frames, ElementsAre(frame));
            else
                EXPECT_THAT(frames, IsEmpty());

            const auto& ground = alert->getContentsSp().getChildren();
            const bool clipped = std::ranges::any_of(
                ground, [](const NodePtr& child) { return dynamic_cast<const ClippingNode*>(child.get()); });
            EXPECT_EQ(clipped, wood);
            if (wood) {
                // The wood of the body is tinted more lightly than that of the panel.
                const Node& clip = **std::ranges::find_if(
                    ground, [](const NodePtr& child) { return dynamic_cast<const ClippingNode*>(child.get()); });
                ASSERT_FALSE(clip.getChildren().empty());
                std::vector<std::pair<Color3, int>> tints;
                // The clip's first child is the wood, and the tints are layers on top of it: white
                // first, then red.
                for (const NodePtr& tint : clip.getChildren().front()->getChildren())
                    tints.emplace_back(tint->getColor(), tint->getOpacity());
                EXPECT_THAT(tints, ElementsAre(std::pair{colors::kWhite, 25}, std::pair{colors::kRed, 10}));
            }
            if (!wood) {
                // Without wood the body itself is the coloured ground and has to fill the whole
                // size that was given to the drawing function.
                EXPECT_EQ(alert->getContentsSp().getColor(), colors::kCream);
                EXPECT_EQ(alert->getContentsSp().getContentSize(), body);
            }
        }
}

TEST_F(AppAlertTest, ButtonsHangBelowThePanelWhichRisesForThemAndAMessageIsWrittenInTheBody) {
    const Size window = scene().getContentSize();
    const float band = BannerBridge::getBannerHeight();
    // A band of height 0 would make the offsets below vanish and the comparisons prove nothing.
    ASSERT_GT(band, 0);
    for (const bool buttons : {false, true}) {
        SCOPED_TRACE(buttons);
        const auto alert = OmbrelAlert::create(
            "TITLE", "Words", buttons ? std::vector<std::string>{"A", "B"} : std::vector<std::string>{});
        const Node& panel = panelOf(*alert);
        EXPECT_NEAR(panel.getPosition().x, window.width / 2, 0.01);
        // With buttons the panel moves up by 0.6 of the band to make room: a band of 100 lifts it
        // by 60. Without them it stays in the middle of the window.
        EXPECT_NEAR(panel.getPosition().y, window.height / 2 + (buttons ? 0.6f * band : 0), 0.01);
        const auto menus = std::ranges::count_if(
            panel.getChildren(), [](const NodePtr& child) { return dynamic_cast<const Menu*>(child.get()); });
        EXPECT_EQ(menus, buttons ? 1 : 0);
        // Asking for a button that does not exist gives null, which is what happens here without
        // buttons.
        EXPECT_EQ(alert->getMenuItemAtIndex(1) != nullptr, buttons);
        // The title band is above the body, and a margin of a twentieth of the panel's width below it.
        const Node& body = alert->getContentsSp();
        // The position of the body is its centre, so half of its height leads to its upper edge.
        const float bodyTop = body.getPosition().y + body.getContentSize().height / 2;
        const Label* title = findLabel(panel, "TITLE");
        ASSERT_TRUE(title);
        EXPECT_NEAR(title->getPosition().y, bodyTop + band / 2, 0.01);
        if (buttons) {
            // From the upper edge of the body, go down by its height and then by the margin. For a
            // window 1,000 wide the margin is 0.05 * 850 = 42.5.
            const float panelBottom = bodyTop - body.getContentSize().height - 0.05f * 0.85f * window.width;
            const Node& menu = *alert->getMenuItemAtIndex(0)->getParent();
            EXPECT_NEAR(menu.getPosition().y, panelBottom - 0.6f * band, 0.01) << "the buttons hang below the panel";
        }
        const Label* message = findLabel(alert->getContentsSp(), "Words");
        ASSERT_TRUE(message) << "the message is not in the body";
        EXPECT_EQ(message->getTextColor().rgb(), (Color3{0x51, 0x4D, 0x45}));
        // The width of the label is a tenth less than that of the body, so a long message breaks
        // into lines before it touches the edges.
        EXPECT_NEAR(message->getDimensions().width, 0.9f * body.getContentSize().width, 0.01) << "where it wraps";
    }
}

TEST_F(AppAlertTest, TheTitleTheMessageAndTheButtonsKeepTheirSizesAndTheButtonsTheirGap) {
    const float band = BannerBridge::getBannerHeight();
    // The same proportions as for a text body: a window 1,000 wide gives about 184, and the
    // message then has a font size of about 37.
    const float bodyHeight = 0.241f * 0.9f * 0.85f * scene().getContentSize().width;
    const std::string longest = "A title for a button that is far too long for its plate";
    const auto alert = OmbrelAlert::create("TITLE", "Words", {"A", longest});
    const Label* title = findLabel(panelOf(*alert), "TITLE");
    const Label* message = findLabel(alert->getContentsSp(), "Words");
    ASSERT_TRUE(title && message);
    EXPECT_FLOAT_EQ(title->getFontSize(), 0.6f * band);
    EXPECT_FLOAT_EQ(message->getFontSize(), 0.2f * bodyHeight);
    // A label with the same text, font and size but an untouched line height serves as the measure
    // for the spacing of 1.1.
    const auto plain = Label::create("Words", message->getFontPath(), message->getFontSize());
    EXPECT_FLOAT_EQ(message->getLineHeight(), 1.1f * plain->getLineHeight());

    const auto first = alert->getMenuItemAtIndex(0);
    const auto second = alert->getMenuItemAtIndex(1);
    ASSERT_TRUE(first && second);
    // The positions are centres, so half of each width is added to the gap of 50: two buttons 300
    // wide stand 350 apart.
    EXPECT_NEAR(second->getPosition().x - first->getPosition().x,
                (first->getBoundingBox().size.width + second->getBoundingBox().size.width) / 2 + 50, 0.01);
    const Size plate = createPicture("menuframe.png")->getContentSize();
    const Label* shortTitle = findLabel(*first, "A");
    const Label* longTitle = findLabel(*second, longest);
    ASSERT_TRUE(shortTitle && longTitle);
    EXPECT_FLOAT_EQ(shortTitle->getFontSize(), 0.6f * plate.height);
    EXPECT_LE(longTitle->getBoundingBox().size.width, 0.78f * plate.width) << "it shrinks to fit its plate";
    // The lower bound makes sure that the title shrinks only as far as the plate requires, and not
    // to something needlessly small.
    EXPECT_GT(longTitle->getBoundingBox().size.width, 0.75f * plate.width);
}

TEST_F(AppAlertTest, AButtonClicksOnceGivesItsNumberAndClosesAndASecondTapGoesUnheard) {
    SoundRecorder sounds;
    const auto alert = OmbrelAlert::create("TITLE", "Words", {"A", "B"});
    std::vector<std::string> heard;
    // The callbacks get the dialog itself and ask it for the number, so the number must already be
    // set when the first of them runs.
    alert->setWillPushButtonCallback(
        [&](CustomAlert& answered) { heard.push_back("will " + std::to_string(answered.getSelectedButtonNum())); });
    alert->setDidPushButtonCallback(
        [&](CustomAlert& answered) { heard.push_back("did " + std::to_string(answered.getSelectedButtonNum())); });
    alert->setDidDisappearCallback([&] { heard.push_back("gone"); });
    alert->showAlert();
    play("settle");
    // Throws away what sounded while the dialog opened, so that only the taps count below.
    sounds.take();
    const auto button = alert->getMenuItemAtIndex(1);
    player->tap(*button);
    // Only "will" comes at once. "did" and "gone" wait for the animation, and the second tap falls
    // into that gap, where the dialog still shows but must not answer again.
    EXPECT_THAT(heard, ElementsAre("will 1"));
    player->tap(*button);
    play("settle");
    EXPECT_THAT(heard, ElementsAre("will 1", "did 1", "gone"));
    // Two taps, but a single click: the tap that goes unheard must be silent as well.
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
    EXPECT_THAT(layers(), IsEmpty());

    // A dialog whose buttons are off ignores them.
    const auto locked = OmbrelAlert::create("TITLE", "Words", {"OK"});
    // The lock is set before the dialog is shown and must outlast its opening. The tap then
    // neither closes the dialog nor makes a sound.
    locked->setDisableButton(true);
    locked->showAlert();
    play("settle");
    player->tap(*locked->getMenuItemAtIndex(0));
    play("settle");
    EXPECT_THAT(layers(), ElementsAre("OmbrelAlert"));
    EXPECT_THAT(sounds.take(), IsEmpty());
}

TEST_F(AppAlertTest, AKoreanDeviceReadsInformationInItsOwnFontAndOkAsYesAndCjkLanguagesThickenTheLatinFont) {
    HostRecorder host;
    const std::string korean = "fonts/NotoSansCJKkr-DemiLight.otf";
    // Only "INFORMATION" changes both its words and its font in Korean. "OK" becomes "YES" but
    // stays in the Latin font, and other titles stay as they are. The outline follows the language
    // and not the title, so "HINT" has it too.
    const struct {
        const char* language;
        const char* title;
        const char* shown;
        std::string font;
        bool outlined;
    } cases[] = {{"ko-KR", "INFORMATION", "정보", korean, true},
                 {"ko-KR", "OK", "YES", kCooper, true},
                 {"ko-KR", "HINT", "HINT", kCooper, true},
                 {"ja-JP", "INFORMATION", "INFORMATION", kCooper, true},
                 {"en-US", "INFORMATION", "INFORMATION", kCooper, false},
                 {"en-US", "OK", "OK", kCooper, false}};
    for (const auto& [language, title, shown, font, outlined] : cases) {
        SCOPED_TRACE(testing::Message() << language << " " << title);
        // The language has to be answered before the dialog is created, as its title is fixed by
        // then.
        host.answer("NativeBridge.getCurrentLanguage", language);
        const auto alert = OmbrelAlert::create(title, "Words", {"OK"});
        const Label* label = findLabel(panelOf(*alert), shown);
        ASSERT_TRUE(label) << "no title";
        EXPECT_EQ(label->getFontPath(), font);
        EXPECT_EQ(label->getOutlineSize(), outlined ? 1 : 0);
        // The exchange of "OK" for "YES" concerns the title alone: a button with the same word
        // keeps it, and keeps the Latin font, in Korean too.
        const Label* button = findLabel(*alert->getMenuItemAtIndex(0), "OK");
        ASSERT_TRUE(button) << "the button does not read OK";
        EXPECT_EQ(button->getFontPath(), kCooper);
    }
}

TEST_F(AppAlertTest, TheDisplayFontIsTheLatinOneButInJapaneseAndKorean) {
    HostRecorder host;
    // Unlike the titles above, the font here depends on the language alone. Both forms of Chinese
    // stay with the Latin font, although they belong to the CJK languages.
    const std::pair<const char*, const char*> cases[] = {{"en-US", kCooper},
                                                         {"ja-JP", "fonts/TsukushiAMaruGothic.ttc"},
                                                         {"zh-Hans-CN", kCooper},
                                                         {"zh-Hant-TW", kCooper},
                                                         {"ko-KR", "fonts/NotoSansCJKkr-DemiLight.otf"}};
    for (const auto& [language, font] : cases) {
        host.answer("NativeBridge.getCurrentLanguage", language);
        EXPECT_EQ(OmbrelCommon::getFontNameForCooper(), font) << language;
    }
}

TEST_F(AppAlertTest, WoodCoversItsRectangleTurnedOrNotAndTakesItsTints) {
    // The cases are given in multiples of the picture's own size, so they hold whatever size it
    // has. An empty picture would make them meaningless.
    const Size grain = createPicture("wood_back.png")->getContentSize();
    ASSERT_FALSE(grain.width == 0 || grain.height == 0);
    // Unturned, the larger of the two ratios decides, so that no side is left bare: half the width
    // and a quarter of the height give 0.5. Turned, the longer side of the rectangle is divided by
    // the shorter side of the picture, which covers it in either direction: four times that side
    // gives 4.
    const struct {
        Size size;
        bool rotated;
        float scale;
    } cases[] = {
        {{3 * grain.width, grain.height}, false, 3},
        {{grain.width, 3 * grain.height}, false, 3},
        {{grain.width / 2, grain.height / 4}, false, 0.5f},
        {{4 * std::min(grain.width, grain.height), 10}, true, 4},
        {{10, 2 * std::min(grain.width, grain.height)}, true, 2},
    };
    const Vec2 center{120, 80};
    for (const auto& [size, rotated, scale] : cases) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << (rotated ? ", turned" : ""));
        const auto holder = Node::create();
        const auto clip = OmbrelCommon::addWoodClip(*holder, size, center, {rotated, 20, 10});
        EXPECT_EQ(clip->getParent(), holder.get());
        ASSERT_TRUE(clip->getStencil());
        // The stencil has the exact size asked for. The wood beneath it may be larger, and the
        // stencil cuts off what sticks out.
        EXPECT_EQ(clip->getStencil()->getContentSize(), size);
        EXPECT_EQ(clip->getStencil()->getPosition(), center);
        ASSERT_EQ(clip->getChildren().size(), 1u);
        const Node& wood = *clip->getChildren().front();
        EXPECT_TRUE(shows(wood, "wood_back.png"));
        EXPECT_EQ(wood.getPosition(), center);
        EXPECT_FLOAT_EQ(wood.getScale(), scale);
        EXPECT_EQ(wood.getRotation(), rotated ? 90 : 0);
        std::vector<std::pair<Color3, int>> tints;
        for (const NodePtr& tint : wood.getChildren()) {
            tints.emplace_back(tint->getColor(), tint->getOpacity());
            // The tints are children of the wood and share its scale and rotation, so the unscaled
            // size of the picture is enough to cover it.
            EXPECT_EQ(tint->getContentSize(), grain);
            EXPECT_EQ(tint->getPosition(), grain.center());
        }
        EXPECT_THAT(tints, ElementsAre(std::pair{colors::kWhite, 20}, std::pair{colors::kRed, 10}));
    }
}

TEST_F(AppAlertTest, AHollowWoodShowsWhatLiesBelowItsHole) {
    // Pixels can only be read from something that is drawn, so this test needs a view, here one
    // without a window on the screen.
    Director::getInstance().setView(View::openOffscreen(scene().getContentSize()));
    const auto ground = ColorLayer::create(withAlpha(colors::kBlack));
    // The high order puts the black ground above the rest of the scene, so that black can only
    // mean that no wood was drawn there.
    scene().addChild(ground, 1000);
    // The wood spans 50 to 450 across and 300 to 700 upwards, and the hole 150 to 250 and 400 to
    // 500. The hole is off the centre on purpose of the check: its position is counted in the same
    // coordinates as the wood's, not from the middle of the wood.
    OmbrelCommon::addHollowWoodClip(*ground, {400, 400}, {250, 500}, {}, {200, 450}, {100, 100});
    EXPECT_THAT(Pixels::pixelAt(200, 450), looksLike(colors::kBlack)) << "the hole";
    EXPECT_THAT(Pixels::pixelAt(300, 550), testing::Not(looksLike(colors::kBlack, 20))) << "the frame";
    // The point lies 50 above the upper edge of the wood at 700, so the wood must be cut off
    // there.
    EXPECT_THAT(Pixels::pixelAt(250, 750), looksLike(colors::kBlack)) << "beyond the frame";
}

TEST_F(AppAlertTest, TheOtherAppsButtonsClickAndOpenTheirPages) {
    HostRecorder host;
    SoundRecorder sounds;
    const auto items = OmbrelCommon::createContainerAppsMenuItems();
    ASSERT_FALSE(items.empty());
    // The item is activated directly, without a tap, as it has not been placed in a menu or a
    // scene.
    items.front()->activate();
    EXPECT_THAT(host.getArguments("NativeBridge.openUrl"), ElementsAre(List{settings::kMoreGamesLink}));
    EXPECT_THAT(sounds.take(), ElementsAre("tap.mp3"));
}

} // namespace
} // namespace ombrel
