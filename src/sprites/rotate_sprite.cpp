// The turn of a rotate piece, and the index that it keeps.
#include "sprites/rotate_sprite.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "data/data_manager.h"
#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "supplements/supplements_manager.h"

namespace ombrel {

namespace {

constexpr float kFullTurn = 360;
constexpr float kDefaultDuration = 1;
constexpr float kEaseRate = 1.25f;

std::string withoutExtension(const std::string& fileName) {
    constexpr std::string_view kExtension = ".png";
    return fileName.ends_with(kExtension) ? fileName.substr(0, fileName.size() - kExtension.size()) : fileName;
}

} // namespace

std::shared_ptr<RotateSprite> RotateSprite::create(const VariantMap& entry, int number, const PartContext& context) {
    return make<RotateSprite>(entry, number, context);
}

bool RotateSprite::init(const VariantMap& entry, int number, const PartContext& context) {
    identify(entry, number, context);
    // The bare name serves both the key and the picture: "dial.png" and "dial" alike give the
    // header "dial" and the default picture "dial.png". Without a name, piece 2 under "box" gets
    // "box_2".
    headerName = withoutExtension(stringOr(entry, "name", numbered(context.headerName, number)));
    if (!initWithEntry(entry, context.parent, {.defaultName = headerName + ".png", .angle = context.angle}))
        return false;

    duration = floatOr(entry, "duration", kDefaultDuration);
    setSE(entry["playSE"].asString());
    rotateAngle = floatOr(entry, "angle", kFullTurn);
    // The steps in a full turn: 90 degrees give 4. Without an "angle" a step is the full turn,
    // which gives 1, and the index then stays at 0.
    maxIndex = saturate<int>(divide(kFullTurn, rotateAngle, std::numeric_limits<float>::max()));
    autoReverse = entry["autoReverse"].asMap();
    // Pieces remember their index unless the data says otherwise.
    memory = !entry.has("memory") || entry["memory"].asBool();
    flashFileName = entry["flashFileName"].asString();
    if (flashFileName.empty())
        flashFileName = entry["flashName"].asString();
    // Comes last because it needs the header name, the angle and `memory`.
    restoreIndex(context);
    return true;
}

void RotateSprite::restoreIndex(const PartContext& context) {
    std::optional<int> steps;
    // A solved puzzle overrides the saved index. Its answer is either a passcode, where piece 1 of
    // "0312" stands at 12, or a list of settings, looked up by the play key whichever drawing is
    // made.
    if (const auto solution = getSecuredAnswer(context.answer)) {
        steps = solution->getKind() == Variant::Kind::String
                    ? readPasscode(solution->asString(), getNumber(), kPasscodeDigits)
                    : findSetting(solution->asList(), getTemporaryKey(ShowType::Play));
    }
    // Also reached when a solved list has no entry for this piece. Without `memory` the index then
    // stays 0 and the picture keeps the rotation it has.
    if (!steps && memory)
        steps = DataManager::sharedManager().getTemporaryFlag(getTemporaryKey(context.showType)).asInt();
    if (steps) {
        index = *steps;
        showSteps(index);
    }
}

void RotateSprite::rotate(const StepCallback& callback, bool playSound) {
    OMBREL_LOG("%s", __func__);
    if (playSound)
        playPartSound(getSE());

    const auto turn = [this](float angle) { return act::easeIn(act::rotateBy(duration, angle), kEaseRate); };
    ActionList steps{turn(rotateAngle)};
    // The turn back undoes the picture's rotation, but the index still advances by one.
    if (!autoReverse.empty())
        steps.push_back(act::sequence({act::delay(autoReverse["delay"].asFloat()), turn(-rotateAngle)}));
    // The index is advanced and saved before the report, so the callback finds the new state.
    steps.push_back(act::call([this, callback] {
        index = getNextIndex();
        save();
        report(callback);
    }));
    runAction(act::sequence(steps));
}

int RotateSprite::getNextIndex() const {
    // Counted in 64 bits so that adding 1 cannot overflow. With 4 steps, 3 is followed by 0. A
    // `maxIndex` of 0 must not reach the remainder, which would divide by zero.
    const auto next = std::int64_t{index} + 1;
    return static_cast<int>(maxIndex == 0 ? next : next % maxIndex);
}

std::string RotateSprite::getTemporaryKey(const std::string& header, ShowType showType) const {
    return chooseKey(format("rotate_%s", header.c_str()), showType);
}

void RotateSprite::save(ShowType showType) const {
    if (memory)
        DataManager::sharedManager().setTemporaryFlag(getTemporaryKey(showType), index);
}

} // namespace ombrel
