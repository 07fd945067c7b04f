// Makes sure that whoever waits for a step hears of its end.
#pragma once

#include "core/types.h"

namespace ombrel {

/// Wraps `done`, which may be empty, so that only the first call counts. If the wrapper is dropped uncalled, with the
/// action of a node that has gone, `done` is called with false a frame later.
[[nodiscard]] CompletionCallback exactlyOnce(CompletionCallback done);

} // namespace ombrel
