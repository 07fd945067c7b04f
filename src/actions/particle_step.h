// Adds particle systems that are read from a list and then fitted to the node that they play on.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/particle_system.h"

namespace ombrel {

/// Changes what the list gives. `area` is the content size of the system's parent.
using ParticleSetup = std::function<void(ParticleSystem& system, Emitter& emitter, Size area)>;

/// The system removes itself when it has finished, unless its setup says otherwise. Null when the list is missing.
ParticleSystemPtr addParticles(Node& parent, const std::string& list, const ParticleSetup& setup);

/// The step that does so when its turn comes.
ActionPtr particleStep(const NodePtr& parent, std::string list, ParticleSetup setup);

} // namespace ombrel
