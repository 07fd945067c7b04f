// Holds back what is ready to be painted, so that what a later opaque picture hides need not be painted at all.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl_painter.h"

namespace ombrel {

class PaintQueue {
public:
    /// Both take the list's quads and leave it empty.
    void addPaint(const gl::Canvas& canvas, DrawList& list);
    void addStencil(const gl::Canvas& canvas, DrawList& shape, const ClipOptions& options, std::uint8_t bit);
    /// Whatever has been added so far will be painted over within this part of the world.
    void hide(const Rect& cover);
    /// Paints it all, in order, and leaves the queue empty unless told to keep it. With a limit, only within that part
    /// of the world.
    void run(gl::Painter& painter, const std::optional<Rect>& limit = std::nullopt, bool keep = false);

private:
    struct Job {
        gl::Canvas canvas;
        DrawList list;
        /// Set for a clip's shape, which goes to `stencilBit`.
        std::optional<ClipOptions> clip;
        std::uint8_t stencilBit = 0;
        Rect hidden;
    };

    Job& add(const gl::Canvas& canvas, DrawList& list);
    static void paintAroundHidden(gl::Painter& painter, gl::Canvas canvas, const Job& job);

    /// Those from `count` on are done, and kept for their memory.
    std::vector<Job> jobs;
    std::size_t count = 0;
};

} // namespace ombrel
