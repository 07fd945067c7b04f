// The steps that a touch sets off when the finger lifts, as far as the room view and the close-up have them in common.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/variant.h"
#include "sprites/part_support.h"

namespace ombrel {

class Node;

/// Calls its argument to let the chain go on.
using ChainStep = std::function<void(const StepCallback& next)>;

/// Starts each step when the one before it calls back, for as long as the view exists.
void runTouchChain(Node& view, std::vector<ChainStep> steps);

/// The area's second and third action keys or, where it has none, those that a right answer has just left.
std::string getSecondActionKey(const VariantMap& area);
std::string getThirdActionKey(const VariantMap& area);

/// Answers a tap on a difference of the mini game, unless `mysteryID` is empty.
void findDifference(Node& picture, bool onItem, const Variant& mysteryID, const StepCallback& next);

/// Takes a shake for a touch on `shakeMap`. False when the shake is to be ignored.
bool adoptShake(const Variant& shakeMap, Node& view, bool onPopUp);

/// The sound of getting an item.
inline constexpr char kNewItemSound[] = "p.mp3";

} // namespace ombrel
