// A short illustrated story, told page by page over the play scene.
#include "screens/story_layer.h"

#include <algorithm>
#include <array>

#include "actions/custom_action_manager.h"
#include "core/audio_manager.h"
#include "core/common.h"
#include "core/layout.h"
#include "core/touch_blocker.h"
#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "interaction/warp_manager.h"
#include "screens/fittings.h"
#include "supplements/supplements_manager.h"
#include "ui/listeners.h"

namespace ombrel {
namespace {

// Plays a list of pages one after another on a layer that swallows touches. For each page, show()
// starts the sounds and changes the back, buildPage() creates the invisible text and pictures, and
// showCutIn() fades them in over a band. A tap or the skip button then leads to removeAnimation(),
// which moves pageIndex on and either shows the next page or finishes. canClose is the lock
// between these steps: it opens after the cut-in and shuts as soon as a page starts to leave.
constexpr float kBackChangeTime = 1;
constexpr float kCutInTime = 0.5f;
constexpr float kRemoveTime = 0.3f;
constexpr std::uint8_t kBandOpacity = 180;
// Lifts the text and its picture above the band, which is added to the layer after them.
constexpr int kTextZOrder = 2;
/// In widths of the window, by `CharaPosition`.
constexpr std::array kCharacterX{0.0f, 0.2f, -0.2f, 0.5f, 0.8f};

void preloadSounds(const Message& page) {
    if (!page.soundName.empty())
        AudioManager::getInstance().preload(page.soundName);
    if (page.playEndingBGM)
        AudioManager::getInstance().preload(CustomActionManager::getClearMusic());
}

// The node leaves its parent once it is invisible, but the layer's members still point to it until
// the next page replaces them.
ActionPtr fadeAway(const NodePtr& node) {
    return act::on(node, act::sequence({act::fadeOut(kRemoveTime), act::removeSelf()}));
}

} // namespace

std::shared_ptr<StoryLayer> StoryLayer::create(const std::string& storyName, Done done) {
    return create(DataManager::sharedManager().getStoryData(storyName), std::move(done));
}

std::shared_ptr<StoryLayer> StoryLayer::create(const std::string& storyName, DoneWithSender done) {
    return create(DataManager::sharedManager().getStoryData(storyName), std::move(done));
}

// Wraps the plain callback so that both kinds share one path. An empty callback is allowed.
std::shared_ptr<StoryLayer> StoryLayer::create(const VariantList& pages, Done done) {
    return create(pages, [done = std::move(done)](StoryLayer&) {
        if (done)
            done();
    });
}

std::shared_ptr<StoryLayer> StoryLayer::create(const VariantList& pages, DoneWithSender done) {
    return make<StoryLayer>(0.0f, pages, std::move(done));
}

bool StoryLayer::init(float delay, const VariantList& pages, DoneWithSender done) {
    if (!initWithColor(colors::kClear))
        return false;
    messages = getMessageVector(pages);
    // Sounds of all pages are loaded up front, so that no page has to wait for its own.
    std::ranges::for_each(messages, preloadSounds);
    startDelay = delay;
    doneWithSender = std::move(done);
    setLocalZOrder(kTouchBlockerZOrder);
    addTouchListener();
    SupplementsManager::getInstance().hidePanel();
    createSkipButton();
    // With no pages, finish() cannot run here, since the layer has not been added to anything yet.
    if (isOver())
        runAction(act::call([this] { finish(); })); // as soon as there is a parent to leave
    else
        show();
    return true;
}

Message StoryLayer::getShowMessage() const {
    return isOver() ? Message() : messages[pageIndex];
}

void StoryLayer::addTouchListener() {
    Listener listener = touchSwallower();
    listener.onTouchEnded = [this](const Touch&) { closePage(); };
    addListener(std::move(listener));
}

// The button starts out invisible, and skip() refuses to act until it is fully opaque. The first
// page's cut-in fades it in.
void StoryLayer::createSkipButton() {
    const Size window = getContentSize();
    const auto label = Label::create("SKIP>", fonts::kInterface, 0.033f * window.height);
    skipItem = MenuItemLabel::create(label, [this](MenuItem&) { skip(); });
    // On a tablet the room view runs on under the top bar, and out of the window.
    const auto& data = DataManager::sharedManager();
    Vec2 corner{window.width, data.getMainSpriteRect().maxY()};
    // The lower of the two edges wins, so the label stays below the top bar where the bar reaches
    // down over the room view.
    if (const Rect bar = data.getTopSpriteRect(); !bar.isEmpty())
        corner.y = std::min(corner.y, bar.minY());
    skipItem->setPosition(corner - skipItem->getContentSize().center() - Vec2{1, 1} * (0.025f * window.height));
    skipItem->setOpacity(0);
    addMenu(*this, {skipItem});
}

// Opening a page.

void StoryLayer::show() {
    const Message& page = messages[pageIndex];
    if (!page.soundName.empty())
        AudioManager::getInstance().playSE(page.soundName);
    if (page.playEndingBGM)
        CustomActionManager::playClearMusic();

    // The sounds start at once, while the page itself waits for the delay and, if it has a back of
    // its own, for the change of back as well.
    ActionList steps{act::delay(std::max(startDelay, 0.0f))};
    if (page.backId > 0) {
        steps.push_back(act::call([back = page.backId] { WarpManager::perform({back, ReplaceType::SlowFade}); }));
        steps.push_back(act::delay(kBackChangeTime));
    }
    steps.push_back(act::call([this] { buildPage(); }));
    runAction(act::sequence(steps));
}

void StoryLayer::buildPage() {
    createMessageLabel();
    createCharacter();
    // Stays true for the rest of the story, so from the second page on only canClose holds back a
    // tap.
    endDelay = true;
    // With showAfterAction the page's nodes exist but stay invisible until the script calls back.
    // Without that call there is no cut-in, and canClose is not opened here.
    if (messages[pageIndex].showAfterAction)
        runStoryAction([this] { showCutIn(); });
    else
        showCutIn();
}

void StoryLayer::createMessageLabel() {
    const Message& page = messages[pageIndex];
    const Size window = getContentSize();
    // In a window 400 by 800 the text runs from x 30 to 370. With a picture, its side is 120 and
    // the text ends at 250, while the picture covers 265 to 385, which leaves 15 on both sides of
    // it.
    const float left = 0.075f * window.width;
    float right = window.width - left;

    // Cleared first, or a page without a picture would hand the previous page's one to
    // getPageNodes().
    messageImage = nullptr;
    if (!page.imageName.empty()) {
        const float side = 0.15f * window.height;
        right = window.width - 1.25f * side;
        messageImage = createStagePicture(page.imageName);
        messageImage->setName("sprite");
        const Size picture = messageImage->getContentSize();
        // Width and height are scaled separately, so the picture is stretched to a square whatever
        // its proportions.
        messageImage->setScale(divide(side, picture.width, 1), divide(side, picture.height, 1));
        messageImage->setOpacity(0);
        addAt(*this, messageImage, {window.width - 0.625f * side, window.height / 2})->setLocalZOrder(kTextZOrder);
    }

    messageLabel = createText(page.text, 0.03f * window.height, right - left, page.textColor.rgb());
    messageLabel->setAlignment(HAlign::Left, VAlign::Top);
    messageLabel->setOpacity(0);
    addAt(*this, messageLabel, {(left + right) / 2, window.height / 2})->setLocalZOrder(kTextZOrder);
}

void StoryLayer::createCharacter() {
    const float width = getContentSize().width;
    const float y = DataManager::sharedManager().getMainSpriteRect().center().y;
    characters.clear();
    for (const CharacterInfo& info : messages[pageIndex].characters) {
        if (info.fileName.empty())
            continue;
        const auto picture = createStagePicture(info.fileName);
        picture->setName(info.fileName);
        picture->setOpacity(0);
        // Added before the scaling below, so that they shrink or grow together with the character.
        for (const Variant& name : info.supplements)
            addCentered(*picture, createStagePicture(name.asString()))->setName(name.asString());
        scaleToWidth(*picture, 0.4f * width);
        // The position's enum value is the index into the table, so both must keep the same order.
        // In a window 400 wide, Right gives x 320, and LeftOut gives -80, where a picture 160 wide
        // lies just outside the left edge.
        addAt(*this, picture, {kCharacterX[static_cast<std::size_t>(info.position)] * width, y});
        characters.push_back({picture, info.slideRatio});
    }
}

void StoryLayer::showCutIn() {
    const Message& page = messages[pageIndex];
    const Size window = getContentSize();
    // The band joins the layer after the characters, so it covers the part of them that reaches
    // down into it.
    cutInBand = addCentered(*this, Sprite::createRectangle({window.width, 0.25f * window.height}, page.backColor));
    cutInBand->setOpacity(0);
    if (!page.characters.empty())
        makeRoomForCharacters();

    ActionList fades{act::on(cutInBand, act::fadeTo(kCutInTime, kBandOpacity)),
                     act::on(skipItem, act::fadeIn(kCutInTime))};
    for (const NodePtr& node : getPageNodes())
        fades.push_back(act::on(node, act::fadeIn(kCutInTime)));
    // The item is handed over when the page appears, not when it is closed.
    if (page.getItemId > 0)
        DataManager::sharedManager().addNewItem(page.getItemId);
    // The page can be closed as soon as its script has been started; nothing here waits for the
    // script to end.
    runAction(act::sequence({act::spawn(fades), act::call([this] {
                                 if (!messages[pageIndex].showAfterAction)
                                     runStoryAction([] { OMBREL_LOG("The script of the story's page has ended"); });
                                 canClose = true;
                             })}));
}

// Moves the band from the middle to the bottom of the room view and makes it lower, 0.2 of the
// window's height instead of 0.25. It needs the text, picture and characters to exist already.
void StoryLayer::makeRoomForCharacters() {
    const Size band{getContentSize().width, 0.2f * getContentSize().height};
    const float floor = std::max(DataManager::sharedManager().getMainSpriteRect().minY(), 0.0f);
    cutInBand->setTextureRect({{}, band});
    for (const NodePtr& node : std::array<NodePtr, 3>{cutInBand, messageLabel, messageImage})
        if (node)
            node->setPositionY(floor + band.height / 2);
    // Positions are those of the picture's centre. With a band 160 high on floor 0, a picture 400
    // high and a ratio of 0.3, the centre is at 240 and the lower edge at 40, so 120, or 0.3 of
    // its height, overlaps the band.
    for (const auto& [picture, slideRatio] : characters)
        picture->setPositionY(floor + band.height + (0.5f - slideRatio) * picture->getBoundingBox().size.height);
}

std::vector<NodePtr> StoryLayer::getPageNodes() const {
    std::vector<NodePtr> nodes{messageLabel};
    if (messageImage)
        nodes.push_back(messageImage);
    for (const Character& character : characters)
        nodes.push_back(character.picture);
    return nodes;
}

// The script's bool result is ignored, so the follow-up does not depend on how the script went.
void StoryLayer::runStoryAction(std::function<void()> then) {
    SupplementsManager::getInstance().getCustomActionManager().storyAction(
        messages[pageIndex].customActionKey, *this, guarded(*this, [then = std::move(then)](bool) { then(); }));
}

// Closing it.

void StoryLayer::closePage() {
    if (!endDelay || !canClose)
        return;
    // Keys are page indices as text, the form in which setReplace() stores them: the second page
    // is "1".
    WarpManager::perform({replaceBacks[std::to_string(pageIndex)].asInt(), ReplaceType::None});
    removeAnimation(false);
}

void StoryLayer::skip() {
    // canClose can also be set from outside, so the opacity is checked as well: a button that is
    // still fading in does not count.
    if (!canClose || skipItem->getOpacity() != 255)
        return;
    // Skipping has to leave the game as reading would. Only the last back that a page names is
    // shown: for pages with 3, 0 and 7 that is 7.
    int lastBackId = 0;
    for (const Message& page : messages)
        if (page.backId > 0)
            lastBackId = page.backId;
    WarpManager::perform({lastBackId, ReplaceType::SlowFade});
    for (const Message& page : messages)
        if (page.getItemId > 0)
            DataManager::sharedManager().addNewItem(page.getItemId);
    if (std::ranges::any_of(messages, &Message::playEndingBGM))
        CustomActionManager::playClearMusic();
    removeAnimation(true);
}

void StoryLayer::removeAnimation(bool skipping) {
    // Shut before the fades start, so that a second tap cannot advance the story twice.
    canClose = false;
    // Moved on before the fades are built, so isOver() below already speaks of what comes next. On
    // the last of three pages the index goes from 2 to 3, and the story is over. The nodes faded
    // below are still those of the old page.
    pageIndex = skipping ? messages.size() : pageIndex + 1;

    ActionList fades;
    for (const NodePtr& node : getPageNodes())
        fades.push_back(fadeAway(node));
    if (isOver())
        fades.push_back(act::on(skipItem, act::fadeOut(kRemoveTime)));
    // Whatever scripts have drawn on the band gets its own fade next to the band's.
    for (const NodePtr& child : cutInBand->getChildren())
        fades.push_back(act::on(child, act::fadeOut(kRemoveTime)));
    fades.push_back(fadeAway(cutInBand));
    runAction(act::sequence({act::spawn(fades), act::call([this] {
                                 // Must come before show(), which starts the next page's sound
                                 // right away.
                                 Common::stopAllSE();
                                 isOver() ? finish() : show();
                             })}));
}

// The callback runs while the layer is still in the scene. Removal comes last because it may give
// up the last hold on the layer.
void StoryLayer::finish() {
    if (doneWithSender)
        doneWithSender(*this);
    removeFromParent();
}

} // namespace ombrel
