// What the puzzle parts and their adders have in common: picture names, optional keys, passcode digits and sounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/variant.h"

namespace ombrel {

/// The centre of a node, in fractions of its size.
inline constexpr Vec2 kMiddle{0.5f, 0.5f};
/// The chime for something done right.
inline constexpr char kCorrectSound[] = "pinpon.mp3";

/// Reports the end of a move, once. May be empty.
using StepCallback = std::function<void()>;

/// Calls a callback unless it is empty.
template <class... Arguments>
void report(const std::function<void(Arguments...)>& callback, Arguments... arguments) {
    if (callback)
        callback(arguments...);
}

/// "stem_3"
std::string numbered(const std::string& stem, int number);
/// "stem_3.png"
std::string numberedPicture(const std::string& stem, int number);

/// The value of a key that is present, else the fallback.
float floatOr(const VariantMap& map, std::string_view key, float fallback);
std::string stringOr(const VariantMap& map, std::string_view key, const std::string& fallback);
/// The "x" and "y" of a map.
Vec2 pointOf(const VariantMap& map, Vec2 fallback = {});
std::vector<Vec2> pointsOf(const VariantList& maps, Vec2 fallback = {});

/// What an `AnswerRecord` expects, if its puzzle is solved and is to be drawn so from now on.
std::optional<Variant> getSecuredAnswer(const Variant& answerRecord);
/// The number that a passcode with `digits` digits to a part holds for one part; 0 past its end.
int readPasscode(const std::string& passcode, int partNumber, int digits = 1);

/// `index` counted round a list of `count` elements, in either direction; 0 for an empty list.
int wrapIndex(std::int64_t index, std::size_t count);

/// Whether that progress flag is set.
bool isFlagSet(float flagID);
/// The id where the data holds whole ids only: 12.5 stands for 12.
float toWholeFlag(const Variant& flagID);
bool isWholeFlagSet(const Variant& flagID);
/// Plays a sound effect. The empty name plays nothing.
void playPartSound(const std::string& fileName);

} // namespace ombrel
