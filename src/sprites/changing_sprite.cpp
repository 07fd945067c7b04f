// The endless cross-fade of a reel, and its stop.
#include "sprites/changing_sprite.h"

#include <cstdint>
#include <utility>

#include "engine/action/actions.h"
#include "engine/base/format.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

/// The new picture is there before the old one has gone, so that the view never shows through.
constexpr float kFadeInShare = 0.7f;
constexpr float kSettleTime = 0.3f;

// Squashes, stretches and returns to the given scale: 2 goes to 2.1 by 1.9, then 1.9 by 2.05, then
// 2. The three phases take 0.297 s, just within `kSettleTime`.
ActionPtr createBounce(float scale) {
    constexpr float kPhaseTime = 0.099f;
    return act::sequence({
        act::scaleTo(kPhaseTime, scale * 1.05f, scale * 0.95f),
        act::scaleTo(kPhaseTime, scale * 0.95f, scale * 1.025f),
        act::scaleTo(kPhaseTime, scale),
    });
}

} // namespace

std::shared_ptr<ChangingSprite> ChangingSprite::create(const std::string& stem, const VariantMap& entry,
                                                       const Variant& answer, int number) {
    return make<ChangingSprite>(stem, entry, answer, number);
}

bool ChangingSprite::init(const std::string& stem, const VariantMap& entry, const Variant& answer, int partNumber) {
    nameCreated = stem;
    number = partNumber;
    indexs = entry["indexs"].asList();
    index = indexs[0].asInt();
    if (indexs.empty() || !initWithSpriteFileName(getPictureName(index)))
        return false;
    setName(getPictureName(index));
    deflection = entry["deflection"].asFloat();

    // An ID of 0, or none, means that the reel needs no flag.
    if (entry["needFlagID"].asInt() > 0 && !isWholeFlagSet(entry["needFlagID"])) {
        disabled = true;
        setOpacity(0);
    }
    // A solved reel stands on its own part of the answer. The index is set separately because
    // `showPicture` leaves it alone.
    if (const auto solution = getSecuredAnswer(answer)) {
        disabled = true;
        index = readPasscode(solution->asString(), number);
        showPicture(index);
    }
    return true;
}

// Set delay and duration first: they are built into the actions here, so later changes don't reach
// a running reel.
void ChangingSprite::startAnimate() {
    if (disabled)
        return;
    stoped = false;
    ActionList cycle;
    // Starts at 1 and includes the size, so the round ends where it began: pictures 0, 1, 2 from
    // index 0 run 1, 2, 0, and the repeat follows on smoothly.
    for (std::int64_t step = 1; std::cmp_less_equal(step, indexs.size()); ++step)
        cycle.push_back(createStep(indexs[wrapIndex(index + step, indexs.size())].asInt()));
    runAction(act::forever(act::sequence(cycle)));
}

ActionPtr ChangingSprite::createStep(int pictureNumber) {
    const auto pictureName = getPictureName(pictureNumber);
    // Each picture gets one transparent child, made on first use and found by name when the reel
    // is started again.
    auto child = getChildByName(pictureName);
    if (!child)
        child = SupplementsManager::getInstance().addSupplementToCenter(*this, pictureName, /*transparent=*/true,
                                                                        /*add=*/true);
    return act::sequence({
        act::delay(delay),
        act::call([this, pictureName, pictureNumber] {
            // Noted as the fade begins, not when it ends, so that a stop in mid-fade settles on
            // the incoming picture.
            childSprName = pictureName;
            index = pictureNumber;
        }),
        act::spawn({act::on(child, act::fadeIn(kFadeInShare * duration)), act::fadeOut(duration)}),
        act::call([this] {
            // The reel itself takes the new picture and turns opaque as the child vanishes, so the
            // next fade again starts from the reel.
            takeOverChildPicture();
            setOpacity(255);
        }),
    });
}

void ChangingSprite::stopAnimate(const StepCallback& callback) {
    if (stoped)
        return report(callback);
    stopAllActions();
    // Set before the settling ends, so a second stop meanwhile just calls back, without another
    // sound or bounce.
    stoped = true;
    playPartSound(playSE);
    // Leaves the reel's own opacity wherever the broken-off fade had it; the fade-in below brings
    // it back to full.
    takeOverChildPicture();
    runAction(act::sequence({
        act::spawn({deflection > 0 ? createBounce(getScale()) : nullptr, act::fadeIn(kSettleTime)}),
        act::call(callback),
    }));
}

void ChangingSprite::showPicture(int pictureNumber) {
    initWithSpriteFileName(getPictureName(pictureNumber));
}

// Does nothing if no child has that name.
void ChangingSprite::takeOverChildPicture() {
    if (const auto child = getChildByName<Sprite>(childSprName)) {
        setSpriteFrame(child->getSpriteFrame());
        child->setOpacity(0);
    }
}

// Stem "reel", number 2 and picture 5 give "reel_2_5.png". The children bear the same names, which
// is how they are found again.
std::string ChangingSprite::getPictureName(int pictureNumber) const {
    return format("%s_%d_%d.png", nameCreated.c_str(), number, pictureNumber);
}

} // namespace ombrel
