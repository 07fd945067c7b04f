// The small rules that the puzzle parts and their adders have in common.
#include "sprites/part_support.h"

#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "engine/base/format.h"

namespace ombrel {

std::string numbered(const std::string& stem, int number) {
    return format("%s_%d", stem.c_str(), number);
}

std::string numberedPicture(const std::string& stem, int number) {
    return format("%s_%d.png", stem.c_str(), number);
}

float floatOr(const VariantMap& map, std::string_view key, float fallback) {
    // Presence decides, not the value, so a 0 in the data is kept.
    return map.has(key) ? map[key].asFloat() : fallback;
}

std::string stringOr(const VariantMap& map, std::string_view key, const std::string& fallback) {
    return map.has(key) ? map[key].asString() : fallback;
}

Vec2 pointOf(const VariantMap& map, Vec2 fallback) {
    // Each coordinate falls back by itself, so a map with only "x" still takes its y from the
    // fallback.
    return {floatOr(map, "x", fallback.x), floatOr(map, "y", fallback.y)};
}

std::vector<Vec2> pointsOf(const VariantList& maps, Vec2 fallback) {
    std::vector<Vec2> points;
    for (const auto& map : maps)
        points.push_back(pointOf(map.asMap(), fallback));
    return points;
}

std::optional<Variant> getSecuredAnswer(const Variant& answerRecord) {
    if (!DataManager::sharedManager().getIsSecureAnswer(answerRecord))
        return std::nullopt;
    return answerRecord["answer"];
}

int readPasscode(const std::string& passcode, int partNumber, int digits) {
    const auto length = static_cast<std::size_t>(digits);
    const auto position = static_cast<std::size_t>(partNumber) * length;
    // With two digits to a part, part 1 of "0312" starts at 2 and reads "12". The bound is tested
    // first because `substr` throws for a start beyond the end.
    return position < passcode.size() ? Variant(passcode.substr(position, length)).asInt() : 0;
}

int wrapIndex(std::int64_t index, std::size_t count) {
    const auto length = static_cast<std::int64_t>(count);
    // The remainder of a negative index can be negative, hence the added length and the second
    // remainder: in a list of 4, -1 becomes -1, then 3, and stays 3, while 4 becomes 0. The count
    // is made signed first, as an unsigned one would turn -1 into a huge number.
    return length > 0 ? static_cast<int>((index % length + length) % length) : 0;
}

bool isFlagSet(float flagID) {
    return DataManager::sharedManager().getEnableFlagWithFlagID(flagID);
}

float toWholeFlag(const Variant& flagID) {
    return static_cast<float>(flagID.asInt());
}

bool isWholeFlagSet(const Variant& flagID) {
    return isFlagSet(toWholeFlag(flagID));
}

void playPartSound(const std::string& fileName) {
    if (!fileName.empty())
        AudioManager::getInstance().playSE(fileName);
}

} // namespace ombrel
