// Finding one's way about the game by a player's inputs. Each throws std::runtime_error where the game does not follow.
#pragma once

#include <string_view>

#include "replay/player.h"

namespace ombrel {

/// From any screen to the room, with nothing open above it.
void enterRoom(Player& player);
/// From any screen to the title screen.
void goToTitle(Player& player);
/// From any screen to that back of the present stage: out by the middle arrow, and in by the touch areas.
void walkTo(Player& player, int back);

/// The middle of the present back's first touch area that has that value, in fractions of the room view.
Vec2 findArea(std::string_view key, int value);

} // namespace ombrel
