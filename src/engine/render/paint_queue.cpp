// Paints each list only where no later opaque picture hides it.
#include "engine/render/paint_queue.h"

#include <algorithm>
#include <span>
#include <utility>

namespace ombrel {
namespace {

/// In points. A pixel whose centre lies this near the edge of a cover may be rounded out of it.
constexpr float kDoubt = 0.02f;

float areaOf(const Rect& rect) {
    return rect.isEmpty() ? 0 : rect.size.width * rect.size.height;
}

} // namespace

void PaintQueue::addPaint(const gl::Canvas& canvas, DrawList& list) {
    if (!list.getQuads().empty())
        add(canvas, list);
}

void PaintQueue::addStencil(const gl::Canvas& canvas, DrawList& shape, const ClipOptions& options, std::uint8_t bit) {
    Job& job = add(canvas, shape);
    job.clip = options;
    job.stencilBit = bit;
}

// The reference holds only until the next call, since a growing vector may move its jobs.
PaintQueue::Job& PaintQueue::add(const gl::Canvas& canvas, DrawList& list) {
    if (count == jobs.size())
        jobs.emplace_back();
    Job& job = jobs[count++];
    // The caller gets the slot's old list in exchange, empty by now, so that its memory is used
    // again. Assigning a whole new job also resets the clip, stencil bit and hidden part left from
    // the slot's last use.
    job = {.canvas = canvas, .list = std::exchange(list, std::move(job.list))};
    return job;
}

// A job keeps one rectangle, the largest so far, since two covers together need not form one. A
// cover from 0 to 100 is stored as 0.02 to 99.98. Jobs added later start with nothing hidden, so
// the covering picture must be added after this call.
void PaintQueue::hide(const Rect& cover) {
    const Vec2 doubt{kDoubt, kDoubt};
    const Rect certain = Rect::between(cover.origin + doubt, Vec2{cover.maxX(), cover.maxY()} - doubt);
    for (Job& job : std::span(jobs).first(count))
        if (areaOf(certain) > areaOf(job.hidden))
            job.hidden = certain;
}

void PaintQueue::run(gl::Painter& painter, const std::optional<Rect>& limit, bool keep) {
    for (Job& job : std::span(jobs).first(count)) {
        gl::Canvas canvas = job.canvas;
        if (limit)
            canvas.visible = canvas.visible.intersectedWith(*limit);
        if (!canvas.visible.isEmpty() && job.clip)
            painter.paintStencil(canvas, job.list, *job.clip, job.stencilBit);
        else if (!canvas.visible.isEmpty())
            paintAroundHidden(painter, canvas, job);
        // When kept, the lists and the count stay as they are, so a second run paints the same
        // jobs again.
        if (!keep)
            job.list.clear();
    }
    if (!keep)
        count = 0;
}

void PaintQueue::paintAroundHidden(gl::Painter& painter, gl::Canvas canvas, const Job& job) {
    const Rect whole = canvas.visible;
    const Rect bounds = job.hidden.isEmpty() ? Rect() : job.list.getBounds();
    const Rect hole = job.hidden.intersectedWith(whole);
    if (hole.intersectedWith(bounds).isEmpty())
        return painter.paint(canvas, job.list);

    // The strips do not overlap, so nothing is blended twice. With 0 to 100 visible and a hole
    // from 20 to 60 across, the last two span 0 to 20 and 60 to 100.
    for (const Rect& strip : {Rect::between(whole.origin, {whole.maxX(), hole.minY()}),
                              Rect::between({whole.minX(), hole.maxY()}, {whole.maxX(), whole.maxY()}),
                              Rect::between({whole.minX(), hole.minY()}, {hole.minX(), hole.maxY()}),
                              Rect::between({hole.maxX(), hole.minY()}, {whole.maxX(), hole.maxY()})}) {
        // The margin taken off in hide leaves slivers 0.02 thick around a cover that fills the
        // view; they are not worth painting the list again.
        if (const Size left = strip.intersectedWith(bounds).size; std::min(left.width, left.height) > 2 * kDoubt) {
            canvas.visible = strip;
            painter.paint(canvas, job.list);
        }
    }
}

} // namespace ombrel
