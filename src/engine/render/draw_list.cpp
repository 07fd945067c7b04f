// Quads that wait to be drawn, in runs that each take one call.
#include "engine/render/draw_list.h"

#include <algorithm>
#include <span>

namespace ombrel {

// Collects quads in drawing order and groups neighbours that share texture and blending into
// batches, each a range of the one quad array. `add` opens a batch when `continues` refuses the
// last one, so the batches cover the quads without gap or overlap, and either both lists are empty
// or neither is. The bounds and the solidity test rely on that.
Rect boundsOf(const QuadVertices& quad) {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& vertex : quad) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return Rect::between(low, high);
}

// A triangle, whose last two corners coincide, passes only when it has no width.
bool isUpright(const QuadVertices& quad) {
    const auto& [a, b, c, d] = quad;
    return a.position.y == b.position.y && c.position.y == d.position.y && a.position.x == c.position.x &&
           b.position.x == d.position.x;
}

void DrawList::add(const QuadVertices& quad, const TexturePtr& texture, std::optional<BlendFunc> blend) {
    // Only the last batch is tried, since joining an earlier one would change the drawing order.
    if (!continues(texture, blend))
        batches.push_back({.texture = texture, .blend = blend, .first = quads.size()});
    ++batches.back().count;
    quads.push_back(quad);
}

bool DrawList::continues(const TexturePtr& texture, std::optional<BlendFunc> blend) const {
    return !batches.empty() && batches.back().texture == texture && batches.back().blend == blend &&
           batches.back().count < kMaxBatchQuads;
}

void DrawList::clear() {
    quads.clear();
    batches.clear();
}

Rect DrawList::getBounds() const {
    return quads.empty() ? Rect() : getBounds({.first = 0, .count = quads.size()});
}

Rect DrawList::getBounds(const Batch& batch) const {
    const auto within = std::span(quads).subspan(batch.first, batch.count);
    // Starts from the first quad, so that a default rectangle takes no part in the union.
    Rect bounds = within.empty() ? Rect() : boundsOf(within.front());
    for (const QuadVertices& quad : within)
        bounds = bounds.unitedWith(boundsOf(quad));
    return bounds;
}

bool DrawList::isSolidRectangle(std::optional<float> alphaThreshold) const {
    if (quads.size() != 1)
        return false;
    const QuadVertices& quad = quads.front();
    const TexturePtr& texture = batches.front().texture;
    return isUpright(quad) &&
           (!alphaThreshold || (quad[0].color.a > *alphaThreshold * 255 && (!texture || texture->isOpaque())));
}

} // namespace ombrel
