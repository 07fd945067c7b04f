// A dialog with a picture above its message.
#include "ui/contents_alert.h"

#include "core/layout.h"
#include "core/theme.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"
#include "ui/ks_label.h"

namespace ombrel {

// Builds the plain dialog with an empty message and puts a holder with a picture and a text in the
// message's place. `arrangeContents` sizes the holder first; the base `arrange` then reads that
// height through `getBodyHeight`, grows the panel and places the empty message label, whose
// position the holder takes over. A new picture or text goes through the same steps.
std::shared_ptr<ContentsAlert> ContentsAlert::create(const NodePtr& picture, std::string title,
                                                     std::string contentsMessage, std::vector<std::string> buttonTitles,
                                                     AlertCallback didPush, AlertOptions options, Size window) {
    return make<ContentsAlert>(picture, std::move(title), std::move(contentsMessage), std::move(buttonTitles),
                               std::move(didPush), std::move(options), window);
}

std::shared_ptr<ContentsAlert> ContentsAlert::create(const std::string& frameName, std::string title,
                                                     std::string contentsMessage, std::vector<std::string> buttonTitles,
                                                     AlertCallback didPush, AlertOptions options) {
    return create(Sprite::createWithSpriteFrameName(frameName), std::move(title), std::move(contentsMessage),
                  std::move(buttonTitles), std::move(didPush), std::move(options));
}

bool ContentsAlert::init(const NodePtr& picture, std::string titleText, std::string text,
                         std::vector<std::string> titles, AlertCallback didPush, AlertOptions options, Size window) {
    // The holder must exist before the base `init`, which lays out the panel and so already calls
    // `getBodyHeight` on it.
    subContents = Sprite::create();
    if (!CustomAlert::init(std::move(titleText), "", std::move(titles), std::move(didPush), std::move(options)))
        return false;
    // Set before the picture, because `setSubContentsSprite` also builds the label from this text.
    contentsMessage = std::move(text);
    titleLabel->setTextColor(colors::kSlate);
    subContents->setColor(mainPanel->getColor());
    subContents->setCascadeOpacityEnabled(true);
    mainPanel->addChild(subContents);
    setSubContentsSprite(picture, window);
    return true;
}

void ContentsAlert::setSubContentsSprite(const NodePtr& picture, Size window) {
    // This drops the old label and clip along with the picture, so both are built anew below.
    subContents->removeAllChildren();
    subContentsSprite = picture ? picture : Sprite::create();
    addPicture(window);
    addContentsLabel();
    arrangeContents();
}

void ContentsAlert::addPicture(Size window) {
    scaleToWidth(*subContentsSprite, getContentsWidth());
    if (window.width <= 0) {
        windowStencil = nullptr;
        subContents->addChild(subContentsSprite);
        return;
    }
    // The stencil needs the scale set above. A picture 1080 wide in a contents width of 540 has
    // scale 0.5, so a window of 400 by 300 becomes a stencil of 200 by 150.
    windowStencil = Sprite::createRectangle(window * subContentsSprite->getScale());
    const auto clip = ClippingNode::create(windowStencil, {.alphaThreshold = 0});
    clip->setName("clipName");
    clip->setCascadeOpacityEnabled(true);
    clip->addChild(subContentsSprite);
    subContents->addChild(clip);
}

void ContentsAlert::addContentsLabel() {
    contentsLabel = Label::create(contentsMessage, messageLabel->getFontPath(), messageLabel->getFontSize(),
                                  {.dimensions = {getContentsWidth(), 0}});
    contentsLabel->setTextColor(colors::kSlate);
    contentsLabel->setName("messageLabel");
    subContents->addChild(contentsLabel);
}

void ContentsAlert::setContentsMessage(std::string text) {
    contentsMessage = std::move(text);
    contentsLabel->setString(contentsMessage);
    arrangeContents();
}

void ContentsAlert::setAlertFont(const std::string& fontPath) {
    // The base also changes `messageLabel`, from which `addContentsLabel` takes the font for a
    // later label.
    CustomAlert::setAlertFont(fontPath);
    changeFont(contentsLabel.get(), fontPath);
}

float ContentsAlert::getContentsWidth() const {
    return 0.9f * mainPanel->getContentSize().width;
}

float ContentsAlert::getBodyHeight() const {
    return subContents->getContentSize().height;
}

void ContentsAlert::arrangeContents() {
    // Behind a window only the stencil's height counts, since the clipped picture may be taller.
    const Node& shown = windowStencil ? *windowStencil : *subContentsSprite;
    const float pictureHeight = shown.getBoundingBox().size.height;
    const float labelHeight = contentsLabel->getContentSize().height;
    // The gap is added only when there is text. With a picture 150 high, a label of 60 and a
    // margin of 40, the holder is 230 high, the picture's centre is at 155 and the label's at 30.
    const Size holder{mainPanel->getContentSize().width,
                      pictureHeight + labelHeight + (labelHeight > 0 ? margin / 2 : 0)};
    subContents->setTextureRect({{}, holder});

    const Vec2 pictureCenter{holder.width / 2, holder.height - pictureHeight / 2};
    subContentsSprite->setPosition(pictureCenter);
    if (windowStencil)
        windowStencil->setPosition(pictureCenter);
    contentsLabel->setPosition(holder.width / 2, labelHeight / 2);

    arrange();
    // Must follow `arrange`, which has just moved the message label to the centre of the body.
    subContents->setPosition(messageLabel->getPosition());
}

} // namespace ombrel
