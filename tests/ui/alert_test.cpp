// The three dialogs: their layout, their ways of closing, and text entry.
#include <cmath>

#include "core/theme.h"
#include "engine/application.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/widget/nine_slice_sprite.h"
#include "engine/window/view.h"
#include "support/blank_frames.h"
#include "support/sound_recorder.h"
#include "ui/ks_label.h"
#include "ui/text_field_alert.h"
#include "ui/ui_test.h"

namespace ombrel {
namespace {

// Drives the dialogs as a player would, with taps, keys and frames of a set length, and checks
// where things stand and what was reported. `createAlert` gives a dialog whose callbacks write
// short notes, and `open` shows it and waits out the animation; `takeNotes` then gives the notes
// in order, joined by commas, and starts afresh. Nodes are found by name, text or type.
// `TextEntryTest` builds on the same fixture with a text dialog that is already open and has the
// keyboard.
constexpr double kShowTime = 0.35;
// Both waits outlast their animation: the opening takes 0.15 s for the overshoot and 0.15 s for
// the darkening after it, 0.3 s in all, and the closing takes 0.2 s.
constexpr double kCloseTime = 0.25;
constexpr Vec2 kOutside{10, 10};

Node& panelOf(const CustomAlert& alert) {
    return *alert.getChildren().front();
}

// Takes the first node visited that has both the name and the type: one with the right name but
// another type leaves `found` null, and the search goes on. Without a name it matches only nodes
// that have none. It throws rather than give null, so a caller can use the reference at once.
template <class T>
T& findIn(Node& root, std::string_view name = {}) {
    T* found = nullptr;
    Common::recursive(root, [&](Node& node) {
        if (!found && node.getName() == name)
            found = dynamic_cast<T*>(&node);
    });
    if (!found)
        throw std::runtime_error("no such node");
    return *found;
}

// Matches the whole text and, unlike `findIn`, keeps the last label visited that has it.
Label& findText(Node& root, const std::string& text) {
    Label* found = nullptr;
    Common::recursive(root, [&](Node& node) {
        if (auto* label = dynamic_cast<Label*>(&node); label && label->getString() == text)
            found = label;
    });
    if (!found)
        throw std::runtime_error("no such text");
    return *found;
}

class AlertTest : public UiTest {
protected:
    std::shared_ptr<CustomAlert> createAlert() {
        const auto didPush = [this](CustomAlert& alert) { note(format("did %d", alert.getSelectedButtonNum())); };
        // The blank title makes no button and takes no number, so "NO" is button 1. "will" is
        // noted at the tap, "did" with the number after the close, and "gone" last.
        auto alert = CustomAlert::create("Title", "Message", {"YES", "", "NO"}, didPush, {.willPush = noting("will")});
        alert->setDidDisappearCallback(noting("gone"));
        return alert;
    }
    void open(CustomAlert& alert) {
        alert.showAlert();
        wait(kShowTime);
    }
};

TEST_F(AlertTest, LaysItsButtonsOut) {
    Director::getInstance().setWinSize({1080, 1920});
    // The panel is 918 wide. Two titles leave three gaps of 57.6: (918 - 172.8) / 2 = 372.6. Three
    // leave four gaps of 15.36: (918 - 61.44) / 3 = 285.52. The blank one counts for that width
    // but takes no place, so the other two stand centred, 150.44 to either side of 459. In a
    // column each button is 0.8 of the panel wide: 734.4.
    const struct {
        std::vector<std::string> titles;
        bool vertical;
        float width;
        Vec2 first, last;
    } cases[] = {
        {{"A", "B"}, false, 372.6f, {243.9f, 76.8f}, {674.1f, 76.8f}},
        {{"A", "", "B"}, false, 285.52f, {308.56f, 76.8f}, {609.44f, 76.8f}},
        {{"A", "B"}, true, 734.4f, {459, 203.52f}, {459, 76.8f}},
    };
    for (const auto& [titles, vertical, width, first, last] : cases) {
        const auto alert = CustomAlert::create("Title", "Message", titles, {}, {.isVertical = vertical});
        // Where each button is on the panel, whatever holds it.
        const auto onPanel = [&](int index) {
            const Node& button = *alert->getMenuItemAtIndex(index);
            return panelOf(*alert).convertToNodeSpace(button.getParent()->convertToWorldSpace(button.getPosition()));
        };
        EXPECT_THAT(panelOf(*alert).getContentSize().at(1, 1), isAt(918, 576));
        EXPECT_THAT(alert->getMenuItemAtIndex(0)->getContentSize().at(1, 1), isAt(width, 99.84));
        EXPECT_THAT(onPanel(0), isAt(first.x, first.y));
        EXPECT_THAT(onPanel(1), isAt(last.x, last.y));
        EXPECT_THAT(findText(*alert, "Title").getPosition(), isAt(459, 576 - 76.8));
        EXPECT_EQ(findText(*alert, "Title").getTextColor(), withAlpha(colors::kBlack));
        // The message stands in the middle, between the title and the buttons.
        const Rect message = findText(*alert, "Message").getBoundingBox();
        EXPECT_NEAR(message.center().x, 459, 0.05);
        EXPECT_GT(message.minY(), onPanel(0).y);
        EXPECT_LT(message.maxY(), findText(*alert, "Title").getBoundingBox().minY());
        EXPECT_FALSE(alert->getMenuItemAtIndex(2));
    }
}

// A bold title and a message of 0.8 of its size, both black, the message's lines 1.1 times apart; gold buttons.
TEST_F(AlertTest, WritesInItsOwnLookUntilToldOtherwise) {
    Director::getInstance().setWinSize({1080, 1920});
    const auto alert = createAlert();
    const Label& title = findText(*alert, "Title");
    const Label& message = findText(*alert, "Message");
    EXPECT_FLOAT_EQ(title.getFontSize(), 0.032f * 1920);
    EXPECT_TRUE(title.getEffects().bold);
    EXPECT_FLOAT_EQ(message.getFontSize(), 0.8f * title.getFontSize());
    EXPECT_EQ(message.getTextColor(), withAlpha(colors::kBlack));
    const auto plain = Label::create("Message", message.getFontPath(), message.getFontSize());
    EXPECT_FLOAT_EQ(message.getLineHeight(), 1.1f * plain->getLineHeight());
    const auto& button = dynamic_cast<const MenuItemSprite&>(*alert->getMenuItemAtIndex(0));
    EXPECT_EQ(button.getNormalImage()->getColor(), (Color3{0xB8, 0x9C, 0x51}));

    alert->setTitleColor("FF0000");
    alert->setMessageColor("0000FF");
    EXPECT_EQ(title.getTextColor(), withAlpha(colors::kRed));
    EXPECT_EQ(message.getTextColor(), withAlpha(colors::kBlue));
    alert->setMessageLineHeight(400);
    // A message this high outgrows the panel's usual height, and the panel then takes the message
    // and four margins of 76.8, which is 0.04 of 1920.
    EXPECT_FLOAT_EQ(panelOf(*alert).getContentSize().height, 4 * 76.8f + message.getContentSize().height);
}

// In frames of a 60th of a second, of which the first only starts the clock: the panel overshoots to 1.15 in 0.15 s,
// then settles in 0.1 s while the screen darkens in 0.15 s; closing, the panel is gone in 0.1 s, half way through
// the screen's brightening.
TEST_F(AlertTest, PopsInWithAnOvershootAndFadesOutPanelFirst) {
    const auto alert = createAlert();
    const auto frames = [this](int count) {
        for (int each = 0; each < count; ++each)
            frame(1.0 / 60);
    };
    EXPECT_FALSE(alert->getIsAnimating());
    alert->showAlert();
    // Ten frames are nine steps, 0.15 s, the peak of the overshoot. The next six make 0.25 s, when
    // the panel has settled, and the last three 0.3 s, when the darkening that began at 0.15 s
    // ends.
    frames(10);
    EXPECT_NEAR(panelOf(*alert).getScale(), 1.15, 0.001);
    EXPECT_EQ(alert->getOpacity(), 0);
    EXPECT_TRUE(alert->getIsAnimating());
    frames(6);
    EXPECT_NEAR(panelOf(*alert).getScale(), 1, 0.001);
    EXPECT_LT(alert->getOpacity(), 80);
    frames(3);
    EXPECT_EQ(alert->getOpacity(), 80);
    EXPECT_FALSE(alert->getIsAnimating());

    tap(kOutside);
    frames(5);
    EXPECT_EQ(panelOf(*alert).getOpacity(), 0);
    EXPECT_NEAR(alert->getOpacity(), 40, 1);
}

TEST_F(AlertTest, GrowsWithALongMessageAndShrinksWhenThatIsFitted) {
    const auto alert = CustomAlert::create("Title", "1\n2\n3\n4\n5\n6\n7\n8\n9", {"OK"});
    EXPECT_GT(panelOf(*alert).getContentSize().height, 400);
    alert->messageLabelSizeToHeight(100);
    EXPECT_FLOAT_EQ(panelOf(*alert).getContentSize().height, 324);

    const std::string wordy = "A message long enough to need more than one line on a dialog of this width";
    const auto wrapped = CustomAlert::create("Title", wordy, {"OK"});
    EXPECT_LE(findText(*wrapped, wordy).getContentSize().width, 0.8f * panelOf(*wrapped).getContentSize().width);
}

TEST_F(AlertTest, IgnoresAllInputWhilePoppingIn) {
    scene().addListener({.onTouchBegan = [this](const Touch&) { return note("leaked"), false; }});
    const auto alert = createAlert();
    alert->showAlert(nullptr, noting("shown"));
    tap(*alert->getMenuItemAtIndex(0));
    tap(kOutside);
    pressBackKey();
    EXPECT_EQ(takeNotes(), "");
    // By now a close put off until the end of the animation would have shown. The full opacity and
    // scale tell that the input was dropped, not kept for later.
    wait(1);
    EXPECT_EQ(takeNotes(), "shown");
    EXPECT_EQ(alert->getOpacity(), 80);
    EXPECT_EQ(panelOf(*alert).getScale(), 1);
}

TEST_F(AlertTest, ButtonReportsAtOnceAndAgainAfterTheClose) {
    SoundRecorder sounds;
    auto alert = createAlert();
    alert->setCloseDuration(1);
    open(*alert);
    EXPECT_FALSE(alert->getIsClosing());
    tap(*alert->getMenuItemAtIndex(1));
    EXPECT_TRUE(alert->getIsClosing());
    EXPECT_EQ(sounds.take().size(), 1u);
    // The close lasts a little over the second set above: the panel has finished but the dialog
    // has not, so only the report made at the tap is in.
    wait(1.1);
    EXPECT_EQ(takeNotes(), "will");
    EXPECT_FLOAT_EQ(panelOf(*alert).getScale(), 0.5f); // it has shrunk as it faded

    // Lets go of the test's own reference while the dialog is still closing. The dialog must stay
    // alive until it has reported, and nothing may hold it afterwards, which the expired `watched`
    // shows.
    const std::weak_ptr watched = std::exchange(alert, nullptr);
    wait(0.15);
    EXPECT_EQ(takeNotes(), "did 1, gone");
    EXPECT_TRUE(watched.expired());
}

TEST_F(AlertTest, ClosesOnceOrNotAtAll) {
    const std::string kCross = "cross.png";
    const auto tapButton = [this](CustomAlert& alert) { tap(*alert.getMenuItemAtIndex(0)); };
    const auto tapCross = [this](CustomAlert& alert) { tap(findIn<Node>(alert, "closeMenuItemName")); };
    // Each case acts on a dialog just opened and names the notes that must follow; no notes means
    // that the dialog must stay open. A touch during a close adds nothing, so "gone" comes once.
    // The cross works where outside touches are forbidden, but not with the buttons disabled, and
    // a callback given to it is noted in place of "gone".
    const struct {
        const char* name;
        std::function<void(CustomAlert&)> act;
        const char* notes;
    } cases[] = {
        {"touch", [&](auto&) { tap(kOutside); }, "gone"},
        {"back key", [&](auto&) { pressBackKey(); }, "gone"},
        {"button, then touch", [&](auto& a) { tapButton(a), tap(kOutside); }, "will, did 0, gone"},
        {"touch when forbidden", [&](auto& a) { a.setAllowTouchClose(false), tap(kOutside); }, ""},
        {"disabled button", [&](auto& a) { a.setDisableButton(true), tapButton(a); }, ""},
        {"disabled button, then touch", [&](auto& a) { a.setDisableButton(true), tapButton(a), tap(kOutside); },
         "gone"},
        {"cross", [&](auto& a) { a.setAllowTouchClose(false), a.displayCloseButton(noting("x")), tapCross(a); }, "x"},
        {"disabled cross", [&](auto& a) { a.setDisableButton(true), a.displayCloseButton(), tapCross(a); }, ""},
        {"picture cross", [&](auto& a) { a.setAllowTouchClose(false), a.displayCloseButton(kCross), tapCross(a); },
         "gone"},
    };
    addBlankFrames({kCross});
    for (const auto& [name, act, notes] : cases) {
        const auto alert = createAlert();
        open(*alert);
        act(*alert);
        wait(1);
        EXPECT_EQ(takeNotes(), notes) << name;
        EXPECT_EQ(alert->isRunning(), *notes == '\0') << name;
        // Takes down the dialogs that stayed open, so that none of them covers the next one.
        alert->dismiss();
    }
}

TEST_F(AlertTest, AButtonSoundsOnlyWhenItCountsAndPlaysTheSoundItsDialogNames) {
    // A dialog that can refuse to close. While `closes` is false a tap must have no effect at all:
    // no sound, no "will" and no close. `chime` lets the test set the inherited sound name.
    struct Picky : CustomAlert {
        bool canClose() override { return closes; }
        void chime(std::string file) { buttonSoundName = std::move(file); }
        bool closes = false;
    };
    // The types are spelled out because a template that forwards its arguments cannot deduce them
    // from braces. No disappearance callback is set here, so a close notes "will, did" without
    // "gone".
    const auto alert = make<Picky>("Title", "Message", std::vector<std::string>{"OK"}, noting("did"),
                                   AlertOptions{.willPush = noting("will")});
    SoundRecorder sounds;
    open(*alert);
    tap(*alert->getMenuItemAtIndex(0));
    wait(1);
    EXPECT_EQ(takeNotes(), "");
    EXPECT_TRUE(sounds.take().empty());
    EXPECT_TRUE(alert->isRunning());

    alert->closes = true;
    tap(*alert->getMenuItemAtIndex(0));
    EXPECT_EQ(sounds.take(), std::vector<std::string>{"tap.mp3"});
    wait(1);
    EXPECT_EQ(takeNotes(), "will, did");

    const auto chiming =
        make<Picky>("Title", "Message", std::vector<std::string>{"OK"}, AlertCallback{}, AlertOptions{});
    chiming->closes = true;
    chiming->chime("camera.mp3");
    open(*chiming);
    tap(*chiming->getMenuItemAtIndex(0));
    EXPECT_EQ(sounds.take(), std::vector<std::string>{"camera.mp3"});
}

TEST_F(AlertTest, ChangesItsMessageFontsAndWidthInPlace) {
    const auto alert = createAlert();
    const float height = panelOf(*alert).getContentSize().height;
    alert->setMessage("1\n2\n3\n4\n5\n6\n7\n8\n9");
    EXPECT_NO_THROW(findText(*alert, "1\n2\n3\n4\n5\n6\n7\n8\n9"));
    // A new message leaves the panel as high as it was, although a dialog created with the same
    // nine lines grows.
    EXPECT_EQ(panelOf(*alert).getContentSize().height, height);

    alert->setAlertFont(fonts::kCjk);
    for (const char* text : {"Title", "YES", "NO"}) {
        EXPECT_EQ(findText(*alert, text).getFontPath(), Common::getUsableFontPath(fonts::kCjk)) << text;
    }

    // The close button keeps to the corner of the panel, whatever its width.
    addBlankFrames({"cross.png"});
    alert->displayCloseButton();
    alert->displayCloseButton("cross.png"); // only the first one shows
    alert->setMainWidth(300);
    const Node& cross = findIn<Node>(*alert, "closeMenuItemName");
    EXPECT_EQ(panelOf(*alert).getContentSize().width, 300);
    EXPECT_NEAR(cross.getPosition().x, 300 - 0.75f * cross.getBoundingBox().size.width, 0.01);
    EXPECT_NEAR(cross.getPosition().y,
                panelOf(*alert).getContentSize().height - 0.75f * cross.getBoundingBox().size.height, 0.01);
    // One menu for the cross proves that the second call added nothing, and the sign "×" below
    // that the first one stayed.
    EXPECT_EQ(std::ranges::count_if(panelOf(*alert).getChildren(),
                                    [](const NodePtr& child) { return child->getName() == "closeMenuName"; }),
              1);
    const auto& sign = dynamic_cast<const Label&>(*cross.getChildren().front());
    EXPECT_EQ(sign.getString(), "×");
    EXPECT_EQ(sign.getFontPath(), fonts::kInterface);
    EXPECT_FLOAT_EQ(sign.getFontSize(), 0.9f * findText(*alert, "Title").getDimensions().height);
    EXPECT_EQ(sign.getTextColor(), withAlpha(Color3{0x38, 0x38, 0x38}));
    EXPECT_TRUE(sign.getEffects().bold);

    // A picture of a cross is shown dark, darker still while pressed, nine tenths as wide as the title is high.
    const auto pictured = createAlert();
    pictured->displayCloseButton("cross.png");
    const auto& item = findIn<MenuItemSprite>(*pictured, "closeMenuItemName");
    EXPECT_EQ(item.getNormalImage()->getColor(), (Color3{0x59, 0x57, 0x57}));
    EXPECT_NEAR(item.getBoundingBox().size.width, 0.9 * findText(*pictured, "Title").getContentSize().height, 0.01);
    open(*pictured);
    Finger pressing(centerOf(item));
    // The item's visible child is the image for its present state, which is the pressed one until
    // the finger lifts.
    const auto shown =
        std::ranges::find_if(item.getChildren(), [](const NodePtr& image) { return image->isVisible(); });
    ASSERT_NE(shown, item.getChildren().end());
    EXPECT_EQ((*shown)->getColor(), (Color3{0x38, 0x38, 0x38}));
    pressing.lift();
}

TEST_F(AlertTest, EditBoxTellsItsDelegateInBothFormsAndAnnouncesTheKeyboard) {
    struct Box : KSEditBox {
        using KSEditBox::onKeyboard;
    };
    // Overrides both forms of each method, so the notes show that the box calls the two in turn,
    // the one without the box first.
    struct Listener : KSEditBoxDelegate {
        void customEditBoxEditingDidBegin() override { notes += "begin "; }
        void customEditBoxEditingDidBegin(EditBox&) override { notes += "begin(box) "; }
        void customEditBoxDidReturn() override { notes += "return "; }
        void customEditBoxDidReturn(EditBox&) override { notes += "return(box) "; }
        void customEditBoxTextChanged(bool, float) override { notes += "text "; }
        void customEditBoxTextChanged(EditBox&, bool, float) override { notes += "text(box) "; }
        std::string notes;
    } listener;
    const auto box = add(make<Box>(Size{300, 40}, NineSliceSprite::create("image.png")));
    box->setDelegate(&listener);
    box->openKeyBoard();
    EventDispatcher::getInstance().typeText("1");
    EventDispatcher::getInstance().releaseKey(Key::Enter);
    EXPECT_EQ(listener.notes, "begin begin(box) text text(box) return return(box) ");
    // The box must not keep a pointer to `listener`, a local that ends with the test.
    box->setDelegate(nullptr);

    Variant details;
    scene().addEventListener("KeyboardDidShowNotification", [&](const Variant& posted) { details = posted; });
    box->onKeyboard({KeyboardNotification::Phase::DidShow, {{0, 0}, {540, 0}}, {{0, 0}, {540, 300}}, 0.25f});
    EXPECT_EQ(details["end"]["height"].asFloat(), 300);
    EXPECT_EQ(details["end"]["width"].asFloat(), 540);
    EXPECT_EQ(details["begin"]["height"].asFloat(), 0);
    EXPECT_FLOAT_EQ(details["duration"].asFloat(), 0.25f);
}

TEST_F(AlertTest, ATapThatCountsGivesBackEveryButtonItsOwnerTookAway) {
    const auto entry = TextFieldAlert::create("Code", "", {"OK", "Cancel"}, "", noting("did"));
    open(*entry);
    entry->getMenuItemAtIndex(1)->setEnabled(false);
    tap(*entry->getMenuItemAtIndex(0));
    EXPECT_EQ(takeNotes(), "did");
    EXPECT_TRUE(entry->getMenuItemAtIndex(1)->isEnabled());
}

TEST_F(AlertTest, PictureDialogMakesRoomForItsContents) {
    Director::getInstance().setWinSize({1080, 1920});
    const auto alert = ContentsAlert::create(Sprite::createRectangle({400, 300}), "Title", "", {"OK"});
    const auto bodyHeight = [&] { return findIn<Label>(*alert, "messageLabel").getParent()->getContentSize().height; };
    // The picture is scaled to 0.9 of the panel's 918: 826.2 wide, so 826.2 * 300 / 400 = 619.65
    // high.
    EXPECT_NEAR(bodyHeight(), 619.65, 0.01);
    EXPECT_NEAR(panelOf(*alert).getContentSize().height, 4 * 76.8 + 619.65, 0.01);

    alert->setSubContentsSprite(Sprite::createRectangle({400, 300}), {200, 100});
    // The scale still comes from the picture's 400 and not from the window's 200: 826.2 / 400 *
    // 100 = 206.55.
    EXPECT_NEAR(bodyHeight(), 206.55, 0.01);

    alert->setContentsMessage("Caption");
    const auto& label = findIn<Label>(*alert, "messageLabel");
    // A caption adds its own height and half a margin of 76.8; without one the gap is left out as
    // well.
    const float caption = label.getContentSize().height + 76.8f / 2;
    EXPECT_NEAR(bodyHeight(), 206.55 + caption, 0.01);
    // The caption stands centred at the holder's foot, under the window that subclasses find by its name.
    EXPECT_THAT(label.getBoundingBox().center(), isAt(459, label.getContentSize().height / 2));
    EXPECT_NO_THROW(findIn<ClippingNode>(*alert, "clipName"));

    alert->setSubContentsSprite(Sprite::create()); // has no width to scale by
    EXPECT_NEAR(bodyHeight(), caption, 0.01);
}

// The caption is set like the message that it replaces, which stays empty, and the holder stands where that message
// would; the picture heads the holder above the caption.
TEST_F(AlertTest, PictureDialogCaptionsItsPictureWhereTheMessageWouldBe) {
    Director::getInstance().setWinSize({1080, 1920});
    const auto picture = Sprite::createRectangle({400, 300});
    const auto alert = ContentsAlert::create(picture, "Title", "Caption", {"OK"});
    Node& panel = panelOf(*alert);
    // The search covers only the panel's direct children. The caption is inside the holder, so the
    // one label besides the title is the dialog's own message.
    const Label* message = nullptr;
    for (const auto& child : panel.getChildren())
        if (const auto* label = dynamic_cast<const Label*>(child.get()); label && label->getString() != "Title")
            message = label;
    ASSERT_TRUE(message);
    EXPECT_EQ(message->getString(), "");

    constexpr Color3 kSlate{0x59, 0x57, 0x57};
    Label& caption = findIn<Label>(*alert, "messageLabel");
    EXPECT_EQ(caption.getString(), "Caption");
    EXPECT_EQ(caption.getFontPath(), message->getFontPath());
    EXPECT_EQ(caption.getFontSize(), message->getFontSize());
    EXPECT_NEAR(caption.getDimensions().width, 826.2, 0.01);
    EXPECT_EQ(caption.getTextColor(), withAlpha(kSlate));
    EXPECT_EQ(findText(*alert, "Title").getTextColor(), withAlpha(kSlate));

    const Node& holder = *caption.getParent();
    EXPECT_THAT(holder.getBoundingBox().center(), isAt(459, panel.getContentSize().height / 2 + 76.8 / 4));
    EXPECT_NEAR(picture->getBoundingBox().maxY(), holder.getContentSize().height, 0.01);
    EXPECT_NEAR(picture->getBoundingBox().minY(), caption.getBoundingBox().maxY() + 76.8 / 2, 0.01);

    ASSERT_NE(caption.getFontPath(), fonts::kDisplay);
    alert->setAlertFont(fonts::kDisplay);
    EXPECT_EQ(caption.getFontPath(), fonts::kDisplay);

    const Size frame = Sprite::createWithSpriteFrameName("left.png")->getContentSize();
    const auto framed = ContentsAlert::create("left.png", "Title", "", {"OK"});
    EXPECT_NEAR(findIn<Label>(*framed, "messageLabel").getParent()->getContentSize().height,
                frame.height / frame.width * 826.2, 0.01);
}

using AlertPixels = UiPixelTest;

TEST_F(AlertPixels, DimsTheSceneAndShowsAWindowOnThePicture) {
    const auto picture = Sprite::createRectangle({400, 300}, colors::kRed);
    const auto alert = ContentsAlert::create(picture, "Title", "I", {"OK"}, {}, {}, {200, 100});
    alert->showAlert();
    wait(kShowTime);
    // White under black of opacity 80 keeps 255 - 80 = 175.
    EXPECT_THAT(pixelAt(kOutside), looksLike({175, 175, 175}));
    // The contents are 0.9 * 459 = 413.1 wide, so the picture is shown at 1.033 times its size and
    // the window of 200 by 100 reaches 103.3 to the sides and 51.6 up. (100, 48) lies just within
    // it; (107, 0) lies just outside, where the panel shows although the picture goes on.
    EXPECT_THAT(pixelAt(centerOf(*picture) + Vec2{100, 48}), looksLike(colors::kRed));
    EXPECT_THAT(pixelAt(centerOf(*picture) + Vec2{107, 0}), looksLike({230, 230, 230}));

    // The caption is set from the left of its line.
    const Label& caption = findIn<Label>(*alert, "messageLabel");
    const Vec2 start = caption.convertToWorldSpace(caption.getContentSize().at(0, 0.5f));
    bool inked = false;
    for (float x = 0; x < 16 && !inked; x += 2)
        inked = pixelAt(start + Vec2{x, 0}).r < 160;
    EXPECT_TRUE(inked);
}

// Members are built before the constructor body runs, and in the order they are declared: `box` is
// looked up inside `alert`, so it has to follow it, and both exist when the dialog is opened. The
// reference holds as long as `alert` does. A test that wants reports sets this object as the
// delegate itself.
class TextEntryTest : public AlertTest, public KSEditBoxDelegate {
protected:
    TextEntryTest() {
        alert->setDidDisappearCallback(noting("gone"));
        open(*alert);
    }

    void customEditBoxDidReturn(EditBox& sender) override { note("return " + sender.getText()); }
    void customEditBoxTextChanged(EditBox&, bool changed, float difference) override {
        note(!changed ? "same" : difference > 0 ? "taller" : "shorter");
    }

    EventDispatcher& keys = EventDispatcher::getInstance();
    std::shared_ptr<TextFieldAlert> alert = TextFieldAlert::create("Code", "Type it", {"OK"}, "0000", noting("did"));
    KSEditBox& box = findIn<KSEditBox>(*alert);
};

TEST_F(TextEntryTest, TakesWhatTheInputModeAllowsWhileItHasTheKeyboard) {
    keys.typeText("1a2+あ");
    EXPECT_EQ(alert->getText(), "12+");
    alert->setInputMode(EditBox::InputMode::Any);
    keys.typeText("aあ\n");
    // Removes the whole あ and not one of its bytes. It also shows that the line break was never
    // entered, or that would have gone instead.
    keys.releaseKey(Key::Backspace);
    EXPECT_EQ(alert->getText(), "12+a");

    for (const std::string phase : {"WillShow", "DidShow", "WillHide", "DidHide"})
        scene().addEventListener("Keyboard" + phase + "Notification", noting(phase));
    alert->setTextFieldDelegate(this);
    // Enter gives up the keyboard, so "lost" goes nowhere, and a tap on the box takes the keyboard
    // back. The delegate hears of the return only after both hide notices.
    keys.releaseKey(Key::Enter);
    keys.typeText("lost");
    tap(box);
    keys.typeText("3");
    EXPECT_EQ(takeNotes(), "WillHide, DidHide, return 12+a, WillShow, DidShow, same");
    EXPECT_EQ(alert->getText(), "12+a3");
}

TEST_F(AlertTest, WindowTakesTextOnlyWhileAFieldHasTheKeyboard) {
    struct Window : View {
        using View::View;
        void setTextInputActive(bool active) override { takesText = active; }
        bool takesText = false;
    };
    const auto window = std::make_shared<Window>(kWindow);
    Director::getInstance().setView(window);
    // The field takes the keyboard as soon as the dialog is made, shown or not. So dropping the
    // last reference has to give it back, or the window would go on taking text for a field that
    // is gone.
    auto neverShown = TextFieldAlert::create("Code", "", {"OK"}, "");
    EXPECT_TRUE(window->takesText);
    neverShown = nullptr;
    EXPECT_FALSE(window->takesText);
}

TEST_F(TextEntryTest, ShowsItsPlaceholderWithinTheBoxUntilSomethingIsTyped) {
    Label* placeholder = &findText(box, "0000");
    const Size size = placeholder->getBoundingBox().size * placeholder->getParent()->getScale();
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_LE(size.height, box.getContentSize().height);
    EXPECT_LT(size.width, box.getContentSize().width);
    // Font sizes are cut to whole numbers: for a box 39.34 high, 19 for the placeholder and 31 for
    // the typed text.
    EXPECT_EQ(placeholder->getFontSize(), std::trunc(0.5f * box.getContentSize().height));
    keys.typeText("1");
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_EQ(findText(box, "1").getFontSize(), std::trunc(0.8f * box.getContentSize().height));
}

TEST_F(TextEntryTest, ReportsWhenTheTextWouldTakeAnotherHeight) {
    alert->setTextFieldDelegate(this);
    keys.typeText("1");
    const float oneLine = box.getTextHeight();
    const Size size = box.getContentSize();
    EXPECT_EQ(oneLine, KSEditBox::getTextHeightWithFontPath(size.width, fonts::kText, 0.8f * size.height, "1"));
    keys.releaseKey(Key::Backspace);
    // An empty field counts as one line, so clearing it reports no change.
    EXPECT_EQ(box.getTextHeight(), oneLine);
    keys.typeText(std::string(200, '8'));
    keys.typeText("8");
    // The 201 digits stand at four times the font size, and the last of them changes nothing,
    // hence "same" after "taller".
    EXPECT_FLOAT_EQ(box.getTextHeight(), 4 * 0.8f * alert->getEditBoxSize().height);
    // Setting the text from code makes no report; the loss of height is told at the next key, as
    // "shorter".
    alert->setText("");
    keys.typeText("1");
    EXPECT_EQ(takeNotes(), "same, same, taller, same, shorter");
}

// The field is 0.6 of the panel wide and a seventh of that high, shown half as large again in the middle of the
// contents width, with black text in the rounded font and a send key; the panel stands high, clear of the keyboard.
TEST_F(TextEntryTest, StandsItsFieldHighOnThePanelClearOfTheKeyboard) {
    // The panel is 459 wide, so the field is 275.4 by 39.34 before the holder enlarges it to a
    // width of 413.1, which is 0.9 of the panel.
    const Size size = alert->getEditBoxSize();
    EXPECT_NEAR(size.width, 0.6 * 459, 0.01);
    EXPECT_NEAR(size.height, 0.6 * 459 / 7, 0.01);
    EXPECT_EQ(box.getOriginalSize(), size);
    const Node& holder = *box.getParent();
    EXPECT_FLOAT_EQ(holder.getScale(), 1.5f);
    EXPECT_THAT(centerOf(box), isAt(centerOf(holder).x, centerOf(holder).y));
    EXPECT_NEAR(centerOf(holder).x, kCenter.x, 0.01);
    EXPECT_EQ(box.getReturnType(), EditBox::ReturnType::Send);
    EXPECT_EQ(findText(box, "0000").getFontPath(), fonts::kText);
    keys.typeText("1");
    EXPECT_EQ(findText(box, "1").getFontPath(), fonts::kText);
    EXPECT_EQ(findText(box, "1").getTextColor(), withAlpha(colors::kBlack));

    EXPECT_NEAR(panelOf(*alert).getPosition().y, 0.69 * kWindow.height, 0.01);
    // Set before the second dialog is made, as the platform decides how high it is placed.
    Application::getDevice().platform = TargetPlatform::Ios;
    const auto elsewhere = TextFieldAlert::create("Code", "", {"OK"}, "");
    EXPECT_NEAR(panelOf(*elsewhere).getPosition().y, 0.65 * kWindow.height, 0.01);
}

// A twentieth of the screen's width to the right, a tenth back and a twentieth on, 0.04 s a move, twice over.
TEST_F(TextEntryTest, ShakesTwiceByATwentiethOfTheScreen) {
    const float rest = panelOf(*alert).getPosition().x;
    alert->shakeAlert();
    std::vector<float> offsets;
    // Eight frames are one that starts the clock, six moves and one at rest. With a screen 540
    // wide a twentieth is 27, so the panel goes to 27, back by 54 to -27, and on by 27 to 0.
    for (int step = 0; step < 8; ++step) {
        frame(0.04); // the first frame starts the clock
        offsets.push_back(std::round(panelOf(*alert).getPosition().x - rest));
    }
    EXPECT_EQ(offsets, (std::vector<float>{0, 27, -27, 0, 27, -27, 0, 0}));
}

TEST_F(TextEntryTest, StaysOpenUntilItsOwnerClosesIt) {
    const Node& button = *alert->getMenuItemAtIndex(0);
    tap(button);
    tap(kOutside);
    pressBackKey();
    wait(1);
    EXPECT_EQ(takeNotes(), "did");

    const Vec2 rest = panelOf(*alert).getPosition();
    alert->shakeAlert();
    // This tap falls within the shake and is ignored, which is why one "did" and not two is noted
    // before "closing".
    tap(button);
    EXPECT_GT(panelOf(*alert).getPosition().x, rest.x + 1);
    wait(0.5);
    EXPECT_THAT(panelOf(*alert).getPosition(), isAt(rest.x, rest.y));
    tap(button);

    // The callback runs as the close begins, "gone" follows when it ends, and the field has to
    // have given up the keyboard by then.
    alert->close(noting("closing"));
    EXPECT_EQ(takeNotes(), "did, closing");
    wait(kCloseTime);
    EXPECT_EQ(takeNotes(), "gone");
    EXPECT_FALSE(box.isEditing());
}

} // namespace
} // namespace ombrel
