// The title's fire, smoke, water and sparks.
#pragma once

#include "engine/scene/node.h"

namespace ombrel {

// These go on for as long as their node is there.

void addHearthFire(Node& view, int back);
void addKettleSteam(Node& item);
/// `size` and `position` are in points. Null when its list is missing.
NodePtr addTwinkle(Node& parent, Vec2 position, float size);

// These are steps, which start their effect on the node and take no time.

ActionPtr smokePuff(Node& view);
ActionPtr waterShower(Node& view);
/// Lets the fire of `addHearthFire` die down.
ActionPtr fireOut(Node& view);
ActionPtr hitSparks(Node& view);
/// The signal fire, from close by.
ActionPtr bigFire(Node& view);
/// The signal fire and its smoke, from the shore.
ActionPtr distantFire(const NodePtr& shore);
ActionPtr distantSmoke(const NodePtr& shore);
/// Fills the whole view from below.
ActionPtr risingSmoke(Node& view);

} // namespace ombrel
