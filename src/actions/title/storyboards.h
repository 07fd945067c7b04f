// The storyboards that one file writes and another's table calls up.
#pragma once

#include "actions/title/cue.h"
#include "actions/title/script.h"

namespace ombrel {

// stages.cpp

/// A stage after the first.
struct Stage {
    /// The back, in the stage before, that shows the way in.
    int doorBack = 0;
    int firstBack = 0;
    /// Set once the player is through.
    float flagID = 0;
};
inline constexpr Stage kSecondStage{.doorBack = 11, .firstBack = 2, .flagID = 26};
inline constexpr Stage kThirdStage{.doorBack = 22, .firstBack = 3, .flagID = 52};

void walkTo(Script& script, const Stage& stage);

// item_uses.cpp and match.cpp

/// The player uses the item that the cue names.
void useItem(Script& script, const Cue& cue);
void useMatch(Script& script, const Cue& cue);
/// The index of the match that ends the game.
inline constexpr int kLastMatch = 2;

// dialogue.cpp: the riddle that Ombrel asks in speech clouds, one choice of two at a time.

void openDialogue(Script& script);
/// The cue's last word is the choice. A wrong one starts the dialogue over, and refuses.
void enterChoice(Script& script, const Cue& cue);
void finishDialogue(Script& script, const Cue& cue);
/// Shows the right choices.
void replayDialogue(Script& script);

// replays.cpp

/// The sea chart: four by four squares, numbered row by row from the top left, in fractions of its view.
struct Chart {
    Vec2 side{124.0f / 680, 124.0f / 1020};
    int columns = 4;
    /// The anchor, where every route starts, and its middle.
    int start = 12;
    Vec2 anchor{154.0f / 680, 1 - 660.0f / 1020};

    /// How far the middle of a square lies from the anchor's.
    Vec2 fromAnchor(int square) const {
        const int right = square % columns - start % columns;
        const int up = start / columns - square / columns;
        return {side.x * static_cast<float>(right), side.y * static_cast<float>(up)};
    }
};
inline constexpr Chart kChart;

} // namespace ombrel
