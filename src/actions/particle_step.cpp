// Adds particle systems that are read from a list and then fitted to the node that they play on.
#include "actions/particle_step.h"

#include <utility>

#include "engine/action/actions.h"

namespace ombrel {

ParticleSystemPtr addParticles(Node& parent, const std::string& list, const ParticleSetup& setup) {
    auto system = ParticleSystem::create(list);
    if (!system)
        return nullptr;
    system->setAutoRemoveOnFinish(true);
    setup(*system, system->getEmitter(), parent.getContentSize());
    parent.addChild(system);
    return system;
}

ActionPtr particleStep(const NodePtr& parent, std::string list, ParticleSetup setup) {
    const auto add = [list = std::move(list), setup = std::move(setup)](Node& node) {
        addParticles(node, list, setup);
    };
    return act::on(parent, act::withTarget(add));
}

} // namespace ombrel
