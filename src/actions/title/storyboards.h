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

} // namespace ombrel
