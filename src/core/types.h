// The small vocabulary that every floor of the game speaks.
#pragma once

#include <functional>

namespace ombrel {

/// The context in which a view is drawn. Only `Play` may change the player's own state.
enum class ShowType { Play, AnswerPreview, Answer, Photo, HintPreview, Hint };

/// How the room view gives way to the next. The title's data and "willChangeBack" carry these as ints.
enum class ReplaceType { None, Fade, SlideFromLeft, SlideFromRight, SlowFade };

/// The album that a photo belongs to. Only a two-room title fills the second.
enum class PhotoType { Camera, Secondary };

/// The edge that the side bar comes in from. "showsidebar" carries it as an int.
enum class SideBarType { Left, Right };

/// Called once when a step ends: with true when it finished normally, and what follows it may go on.
using CompletionCallback = std::function<void(bool)>;

} // namespace ombrel
