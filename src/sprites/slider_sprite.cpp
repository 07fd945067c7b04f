// The positions of a slider and its steps between them.
#include "sprites/slider_sprite.h"

#include <cstdint>
#include <utility>

#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/format.h"

namespace ombrel {

std::shared_ptr<SliderSprite> SliderSprite::create(const VariantMap& entry, int number, const PartContext& context) {
    return make<SliderSprite>(entry, number, context);
}

bool SliderSprite::init(const VariantMap& entry, int number, const PartContext& context) {
    identify(entry, number, context);
    headerName = context.headerName;
    if (!initWithEntry(entry, context.parent,
                       {.defaultName = numberedPicture(headerName, number), .angle = context.angle}))
        return false;

    isReverse = entry["reverse"].asBool();
    // The positions must exist before the default one is chosen, as an index is only accepted if
    // it has a position.
    addPositions(entry);
    setDefaultPosition(context.answer, context.showType);
    addOverlays(entry["supplements"].asMap());
    return true;
}

void SliderSprite::addPositions(const VariantMap& entry) {
    // A slider's picture is drawn in the frame of the whole view, so its own box is the measure.
    const Size box = getBoundingBox().size;
    // A position that lacks a coordinate takes it from the entry: in a box of 200 by 100, a lone
    // "x" of 0.5 with a "pos_y" of 0.25 gives (100, 25).
    const Vec2 fallback{entry["pos_x"].asFloat(), entry["pos_y"].asFloat()};
    for (const Vec2 fractions : pointsOf(entry["positions"].asList(), fallback))
        positions.push_back(box.at(fractions));
}

void SliderSprite::setDefaultPosition(const Variant& answer, ShowType showType) {
    const auto solution = getSecuredAnswer(answer);
    // A solved puzzle holds one digit for each slider, so slider 2 reads 3 from "203". Otherwise
    // the saved flag for this drawing counts.
    const int wanted =
        solution ? readPasscode(solution->asString(), getNumber())
                 : DataManager::sharedManager().getTemporaryFlag(getTemporaryKey(headerName, showType)).asInt();
    // An index outside the list becomes 0. With no positions at all, `showPosition` does nothing
    // and the slider stays where it was placed.
    posIndex = hasPosition(wanted) ? wanted : 0;
    showPosition(posIndex);
}

void SliderSprite::addOverlays(const VariantMap& picturesByFlag) {
    for (const auto& [flagKey, pictures] : picturesByFlag) {
        if (!isWholeFlagSet(flagKey))
            continue;
        for (const auto& fileName : pictures.asList()) {
            if (const auto overlay = createWithSpriteFileName(fileName.asString())) {
                // Centred on the slider and added as its child, so the overlay moves along with
                // it.
                overlay->setPosition(getContentSize().center());
                addChild(overlay);
            }
        }
    }
}

void SliderSprite::slide(const StepCallback& callback) {
    // The callback still comes, at once, without sound or save. Leaving here on an empty list also
    // keeps `size() - 1` below from wrapping round to a huge number.
    if (getDisabled() || positions.empty())
        return report(callback);

    // A reversing slider turns at its ends: three positions run 0, 1, 2, 1, 0. Without "reverse"
    // the direction is left alone and `wrapIndex` carries the index round the end. A single
    // position steps to -1, which wraps back to 0.
    if (isReverse && std::cmp_equal(posIndex, positions.size() - 1))
        slideDirection = SlideDirection::Backward;
    else if (isReverse && posIndex == 0)
        slideDirection = SlideDirection::Forward;
    const std::int64_t step = slideDirection == SlideDirection::Forward ? 1 : -1;
    // The index names the target as soon as the move starts, while the flag is written only on
    // arrival.
    posIndex = wrapIndex(posIndex + step, positions.size());

    playPartSound(getPlaySE());
    const auto arrive = [this, callback] {
        save();
        report(callback);
    };
    runAction(act::sequence({act::moveTo(duration, positions[static_cast<std::size_t>(posIndex)]), act::call(arrive)}));
}

void SliderSprite::showPosition(int position) {
    if (hasPosition(position))
        setPosition(positions[static_cast<std::size_t>(position)]);
}

bool SliderSprite::hasPosition(int position) const {
    return position >= 0 && std::cmp_less(position, positions.size());
}

std::string SliderSprite::getTemporaryKey(const std::string& header, ShowType showType) const {
    const auto key =
        getCustomFlagKey().empty() ? format("slide_%s_%d", header.c_str(), getNumber()) : getCustomFlagKey();
    // The suffix follows the number: slider 1 under "box" has "slide_box_1" in play and
    // "slide_box_1photo" in a photo.
    return showType == ShowType::Photo ? key + "photo" : key;
}

void SliderSprite::save(const std::string& key) const {
    DataManager::sharedManager().setTemporaryFlag(key, posIndex);
}

} // namespace ombrel
