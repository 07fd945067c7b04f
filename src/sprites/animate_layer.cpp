// Plays the steps of a cut-in.
#include "sprites/animate_layer.h"

#include <utility>
#include <vector>

#include "core/layout.h"
#include "core/touch_blocker.h"
#include "engine/action/actions.h"
#include "sprites/escape_stage_sprite.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

constexpr float kDefaultDuration = 0.3f;
constexpr float kHoldTime = 1.2f;
/// Fade-outs are slower than fade-ins, so that one step covers the next while it appears.
constexpr float kFadeOutFactor = 1.2f;
constexpr Color3 kBackdropColor{240, 240, 240};

} // namespace

std::shared_ptr<AnimateLayer> AnimateLayer::create(const VariantMap& record, Rect area, const NodePtr& view,
                                                   StepCallback callback) {
    return make<AnimateLayer>(record, area, view, std::move(callback));
}

bool AnimateLayer::init(const VariantMap& record, Rect area, const NodePtr& view, StepCallback callback) {
    if (!initWithColor(colors::kClear))
        return false;
    images = record["images"].asList();
    imagesRemove = record["images_remove"].asList();
    ses = record["ses"].asList();
    fullScreen = record["fullScreen"].asBool();
    whiteBack = record["whiteBack"].asBool();
    // A duration of 0 counts as none given.
    duration = record["duration"].asFloat() != 0 ? record["duration"].asFloat() : kDefaultDuration;
    rect = area;
    node = view;
    onFinished = std::move(callback);

    setLocalZOrder(kTouchBlockerZOrder);
    addEventListner();
    // An empty record also ends through an action. Calling `finish` here would call back before
    // `create` had returned, and there would be no parent to be removed from yet.
    if (images.empty())
        runAction(act::call([this] { finish(); }));
    else
        showAnimateImage();
    SupplementsManager::getInstance().hidePanel();
    return true;
}

// Claims and swallows every touch, wherever it lands, so nothing beneath reacts during the cut-in.
void AnimateLayer::addEventListner() {
    addListener({.onTouchBegan = [](const Touch&) { return true; }, .swallowsTouches = true});
}

void AnimateLayer::showAnimateImage() {
    // The plain delay keeps the step at least one fade long, even if it has no pictures.
    ActionList entrances{act::delay(duration), fadeOutViewPictures()};
    ActionList exits;
    // Added once, before the first picture, and never faded out, so it lies behind the pictures of
    // all steps.
    if (whiteBack && step == 0)
        entrances.push_back(act::on(addBackdrop(), act::fadeIn(duration)));
    for (const auto& fileName : images[step].asList()) {
        const auto picture = addPicture(fileName.asString());
        entrances.push_back(act::on(picture, act::fadeIn(duration)));
        exits.push_back(act::on(picture, act::sequence({act::fadeOut(kFadeOutFactor * duration), act::removeSelf()})));
    }

    const auto advance = [this] {
        if (++step < images.size())
            showAnimateImage();
        else
            finish();
    };
    // `advance` comes before the exits, so the next step fades in while this one fades out. At a
    // duration of 0.3 the next pictures take 0.3 s to appear, and the old ones 0.36 s to go.
    // Full-screen pictures have no exit and pile up until the layer is removed.
    runAction(act::sequence({
        act::call([sound = ses[step].asString()] { playPartSound(sound); }),
        act::spawn(entrances),
        act::delay(kHoldTime),
        act::call(advance),
        fullScreen ? nullptr : act::spawn(exits),
    }));
}

NodePtr AnimateLayer::addBackdrop() {
    const auto backdrop = Sprite::createRectangle(rect.size, kBackdropColor);
    backdrop->setPosition(rect.origin);
    backdrop->setOpacity(0);
    addChild(backdrop);
    return backdrop;
}

// Starts transparent for the fade-in, centred on the area's origin and scaled to its width. Null
// when the picture is missing.
NodePtr AnimateLayer::addPicture(const std::string& fileName) {
    const auto picture = EscapeStageSprite::createWithSpriteFileName(fileName);
    if (!picture)
        return nullptr;
    picture->setPosition(rect.origin);
    picture->setOpacity(0);
    scaleToWidth(*picture, rect.size.width);
    addChild(picture);
    return picture;
}

ActionPtr AnimateLayer::fadeOutViewPictures() const {
    // The view is held weakly and may be gone by a later step; then there is nothing to fade.
    const auto view = getNode();
    if (!view || fullScreen)
        return nullptr;
    ActionList fades;
    // Names that the view lacks are skipped. The pictures found are only made transparent and stay
    // children of the view.
    for (const auto& pictureName : imagesRemove[step].asList()) {
        if (const auto picture = view->getChildByName(pictureName.asString()))
            fades.push_back(act::on(picture, act::fadeOut(kFadeOutFactor * duration)));
    }
    return act::spawn(fades);
}

void AnimateLayer::finish() {
    // One sound more than there are steps is a closing sound: with 3 steps and 4 sounds, `ses[3]`
    // plays here.
    if (ses.size() == images.size() + 1)
        playPartSound(ses[images.size()].asString());
    // Before the removal, which may release the last hold on this layer and destroy `onFinished`
    // with it.
    report(onFinished);
    removeFromParent();
}

} // namespace ombrel
