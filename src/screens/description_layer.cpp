// The how-to-play dialog.
#include "screens/description_layer.h"

#include "core/layout.h"
#include "engine/action/actions.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "screens/fittings.h"
#include "ui/rounded_box_sprite.h"

namespace ombrel {
namespace {

// Draws every page up front, one on top of the other, and shows one at a time through its opacity.
// createContents builds them from kPages, next fades from one to the following, and closeAnimation
// sends the "next" button there while every other way of closing goes to OmbrelAlert. On reaching
// the last page both buttons fade out, and only after that can a touch close the dialog. The two
// button numbers are positions in the list that init passes, so they must change together with it.
constexpr int kNextButton = 0;
constexpr int kSkipButton = 1;
constexpr float kOpenTime = 0.6f;
constexpr float kTurnTime = 0.5f;

// In heights of the body, from its centre.
constexpr float kTitleY = 0.42f;
constexpr float kPictureY = 0.13f;
// Centred on kPictureY, the band reaches from -0.08 to 0.34; addThreeLines starts from that lower
// edge.
constexpr float kPictureBand = 0.42f;
constexpr float kIcon = kPictureBand / 2;
constexpr float kTextBox = kPictureBand / 4.5f;
/// In widths of the body: where the two pictures of a pair stand.
constexpr float kPairX = 1 / 4.5f;

/// A page that is being drawn.
struct Page {
    // Borrowed, not owned: a Page is only good while its node lives, which is enough for one draw
    // call.
    Node& node;
    Size size;
    const char* key;

    /// Adds the page's text of that number, in a box at that height.
    void addLine(int number, float y) const {
        const Size box{0.93f * size.width, kTextBox * size.height};
        // The corner radius is almost half the height, so the ends look round, and the segments
        // grow with the size. A body 600 high gives a box 56 high with 26 segments.
        const int segments = static_cast<int>(0.48f * box.height);
        addAt(node, RoundedBoxSprite::create(box, colors::kCream, 0.49f * box.height, segments), size.at(0, y));
        // Number 2 of "description_move" looks up "description_move_2".
        const auto text = createText(getMessage(format("%s_%d", key, number)), 0.45f * box.height);
        addAt(node, text, size.at(0, y))->sizeToWidth(0.95f * box.width);
    }

    // A third of the band is 0.14, so the lines are centred at -0.15, -0.29 and -0.43. The boxes
    // are about 0.093 high, which leaves gaps between them and keeps the last one above the body's
    // lower edge at -0.5.
    void addThreeLines() const {
        for (int number = 1; number <= 3; ++number)
            addLine(number, -0.08f - kPictureBand / 3 * (static_cast<float>(number) - 0.5f));
    }
};

SpritePtr addPicture(Node& parent, const char* name, float height, Vec2 position) {
    auto picture = addAt(parent, createPicture(name), position);
    scaleToHeight(*picture, height);
    return picture;
}

SpritePtr addShadowedPicture(Node& parent, const char* name, float height, Vec2 position) {
    // The shadow is a darkened copy, added first so that the picture covers it. Only the picture
    // is returned, so a caller that moves or fades it leaves the shadow as it was.
    const auto shadow = addPicture(parent, name, height, position + Vec2{-3, -3});
    shadow->setColor(colors::kBlack);
    shadow->setOpacity(130);
    return addPicture(parent, name, height, position);
}

void drawMovePage(const Page& page) {
    const float height = 0.6f * kPictureBand * page.size.height;
    addPicture(page.node, "hand_tap.png", height, page.size.at(-kPairX, kPictureY));
    addPicture(page.node, "hand_arrow.png", height, page.size.at(kPairX, kPictureY));
    page.addThreeLines();
}

void drawItemPage(const Page& page) {
    const Size square = Size{1, 1} * (0.75f * kPictureBand * page.size.height);
    const auto addBox = [&](const char* item, float x, std::uint8_t opacity) {
        auto box = addAt(page.node, Sprite::createRectangle(square), page.size.at(x, kPictureY));
        box->setCascadeOpacityEnabled(true);
        box->setOpacity(opacity);
        const auto picture = addCentered(*box, createStagePicture(item));
        scaleToHeight(*picture, 0.8f * square.height);
        // The box already passes its opacity on, so the two multiply: at 150 the item shows at
        // about 150 * 150 / 255 = 88, and at 255 it shows in full.
        picture->setOpacity(opacity);
        return box;
    };
    addBox("spring.png", -kPairX, 150);
    // The hand is a child of the box, so its place is counted from the box's corner, not from the
    // page's centre.
    addShadowedPicture(*addBox("horse.png", kPairX, 255), "hand_0.png", 0.7f * square.height, square.at(0.8f, 0.1f));
    page.addThreeLines();
}

// Four rows, centred at about 0.235, -0.005, -0.227 and -0.425 heights: the menu picture, its
// line, the camera and its line. Changing kIcon, kTextBox or kPictureY moves several of them at
// once.
void drawCameraPage(const Page& page) {
    const float icon = kIcon * page.size.height;
    const auto menu =
        addShadowedPicture(page.node, "setting_title.png", 0.8f * icon, page.size.at(0, kPictureY + kIcon / 2));
    // The box is in the page's coordinates, so the hand can be added beside the menu picture and
    // still point at its lower right part.
    const Rect menuBox = menu->getBoundingBox();
    addShadowedPicture(page.node, "hand_0.png", icon / 2, menuBox.origin + menuBox.size.at(0.8f, 0));
    page.addLine(1, 0.8f * kTextBox + kPictureY - kIcon);
    addShadowedPicture(page.node, "camera.png", icon, page.size.at(0, 0.3f * kIcon - 0.29f));
    page.addLine(2, 0.8f * kTextBox - 0.5f);
}

void drawHintPage(const Page& page) {
    addShadowedPicture(page.node, "hint_icon.png", 0.6f * kPictureBand * page.size.height, page.size.at(0, kPictureY));
    page.addLine(1, kPictureY - kIcon - 0.3f * kTextBox);
}

struct PageEntry {
    /// Of its title. Its lines have that key with their number.
    const char* key;
    void (*draw)(const Page&);
};

// The order here is the order of the pages. next and isOnLastPage go by the number of pages built,
// so a new page needs just an entry, a draw function and its texts.
constexpr PageEntry kPages[] = {
    {"description_move", drawMovePage},
    {"description_item", drawItemPage},
    {"description_camera", drawCameraPage},
    {"description_hint", drawHintPage},
};

} // namespace

bool DescriptionLayer::init() {
    if (!OmbrelAlert::init(getMessage("controls"), ContentsType::Rectangle, {getMessage("next"), getMessage("skip")},
                           {.woodBack = true, .localTitleFont = true, .localButtonFont = true}))
        return false;
    // Stays off until next has reached the last page.
    setAllowTouchClose(false);
    setAndroidBackKeyEnabled(true);
    // Has to follow the base init, since it reads the title label and the size of the contents.
    createContents();
    return true;
}

DescriptionLayer::~DescriptionLayer() {
    OMBREL_LOG("Descriptionレイヤーを解放する。");
}

void DescriptionLayer::createMain() {
    const float width = getContentSize().width;
    mainSize.width = forDevice(0.8f, 0.65f) * width;
    OmbrelAlert::createMain();
    // Starts invisible for showAnimation to fade in.
    mainPanel->setOpacity(0);

    MenuItem& nextButton = *menuItems[kNextButton];
    MenuItem& skipButton = *menuItems[kSkipButton];
    Node& row = *nextButton.getParent();
    // The row moves to height 0 and "next" takes over the row's old height, so it stays where it
    // was, while "skip" gets the mirrored one. With the row at -200, "next" ends up at -200 and
    // "skip" at 200.
    const float belowPanel = row.getPosition().y;
    row.setPositionY(0);
    nextButton.setName("next");
    nextButton.setPosition(0, belowPanel);
    skipButton.setName("skip");
    // The centre lies 0.6 button widths from the right edge, which leaves a margin of a tenth of
    // the button.
    skipButton.setPosition(width / 2 - 0.6f * skipButton.getBoundingBox().size.width, -belowPanel);
}

void DescriptionLayer::createContents() {
    const float titleSize = 0.7f * titleLabel->getContentSize().height;
    for (const auto& [key, drawPage] : kPages) {
        // A group passes its opacity on to its children, so fading this one node fades the whole
        // page.
        const auto page = addAt(getContentsSp(), createGroup(), {});
        // The list is still empty for the first page alone, so that one starts visible.
        page->setOpacity(pages.empty() ? 255 : 0);
        const auto heading = createCaption(getMessage(key), titleSize, {.localFont = true, .thickening = 1});
        addAt(*page, heading, contentsSize.at(0, kTitleY))->sizeToWidth(0.9f * contentsSize.width);
        drawPage({*page, contentsSize, key});
        pages.push_back(page);
    }
}

void DescriptionLayer::showAnimation() {
    isAnimating = true;
    setButtonsEnabled(false);
    runAction(act::sequence({
        act::spawn({act::fadeTo(kOpenTime, backgroundOpacity), act::on(mainPanel, act::fadeIn(kOpenTime))}),
        act::call([this] { finishShowing(); }),
    }));
}

void DescriptionLayer::closeAnimation(bool byButton) {
    // The selected number is consulted only if a button was pressed; a touch or the back key has
    // not chosen one.
    if (byButton && getSelectedButtonNum() == kNextButton)
        next();
    else
        OmbrelAlert::closeAnimation(byButton);
}

void DescriptionLayer::next() {
    // Also guards pages[pageIndex + 1] below: with four pages, index 3 is the last and returns
    // here.
    if (isOnLastPage())
        return;
    ActionList fades{act::on(pages[pageIndex], act::fadeOut(kTurnTime)),
                     act::on(pages[pageIndex + 1], act::fadeIn(kTurnTime))};
    // Moves on after both fades are set up from the old index, and before they run, so the check
    // below is about the page being opened.
    ++pageIndex;
    // The buttons come back only when the turn is over, so a second press cannot start another
    // turn during the fades.
    if (!isOnLastPage())
        return runAction(act::sequence({act::spawn(fades), act::call([this] { setButtonsEnabled(true); })}));

    for (const auto& button : menuItems)
        fades.push_back(act::on(button, act::fadeOut(kTurnTime)));
    // On the last page the buttons are not enabled again; touch closing starts 0.7 seconds after
    // the press.
    runAction(act::sequence({act::spawn(fades), act::delay(0.2f), act::call([this] { setAllowTouchClose(true); })}));
}

} // namespace ombrel
