// Quads that wait to be drawn, in runs that each take one call.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace ombrel {

/// In the order of `Corners`. A triangle repeats its last vertex.
using QuadVertices = std::array<Vertex, 4>;

/// The upright rectangle around the quad.
Rect boundsOf(const QuadVertices& quad);
/// Whether the quad fills its bounds.
bool isUpright(const QuadVertices& quad);

class DrawList {
public:
    /// As many as 16-bit indices can reach.
    static constexpr std::size_t kMaxBatchQuads = 16384;

    struct Batch {
        TexturePtr texture;
        /// Absent when the quads simply replace what is below them.
        std::optional<BlendFunc> blend;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void add(const QuadVertices& quad, const TexturePtr& texture, std::optional<BlendFunc> blend);
    void clear();
    /// Whether a normally blended quad of that texture would join the last batch.
    bool endsBlending(const TexturePtr& texture) const { return continues(texture, kNormalBlend); }

    const std::vector<QuadVertices>& getQuads() const { return quads; }
    const std::vector<Batch>& getBatches() const { return batches; }
    Rect getBounds() const;
    Rect getBounds(const Batch& batch) const;
    /// Whether the list is one upright rectangle with no pixel at or below the threshold.
    bool isSolidRectangle(std::optional<float> alphaThreshold) const;

private:
    bool continues(const TexturePtr& texture, std::optional<BlendFunc> blend) const;

    std::vector<QuadVertices> quads;
    std::vector<Batch> batches;
};

} // namespace ombrel
