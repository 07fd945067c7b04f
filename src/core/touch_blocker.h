// Keeps the player's touches from the game while something plays out.
#pragma once

#include <functional>
#include <memory>

#include "core/types.h"
#include "engine/scene/layer.h"

namespace ombrel {

inline constexpr int kTouchBlockerZOrder = 999;
inline constexpr char kTouchBlockerName[] = "touchBlocker";

/// An unseen, window-sized layer that swallows every touch for as long as it is in the running scene.
std::shared_ptr<Layer> createTouchBlocker();

/// Puts a blocker on `parent`, and answers the function that takes it off. That is safe to call late, or twice.
[[nodiscard]] std::function<void()> blockTouches(Node& parent);
/// The same on the running scene, if there is one.
[[nodiscard]] std::function<void()> blockTouches();

/// Blocks touches, on `parent` or else on the running scene, until the callback that this answers is called. That
/// takes the blocker off and hands its value to `done`, once. A callback that is dropped uncalled, with the action of
/// a node that has gone, counts as called with false a frame later: the screen cannot stay blocked.
[[nodiscard]] CompletionCallback blockTouchesUntil(CompletionCallback done, Node* parent = nullptr);

/// Runs the action with touches blocked, on `parent` or else on the running scene, and then calls `done`. The blocker
/// runs it itself, so the end comes even if the nodes that it moves have gone meanwhile.
void runBlocked(const ActionPtr& action, std::function<void()> done, Node* parent = nullptr);

} // namespace ombrel
