// What all views share: the letter-box and the drawing of a frame.
#include "engine/window/view.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace ombrel {

// Fits the design area into the surface, turns window positions into design points, and limits
// each repaint to what has changed. The viewport serves all three, and a change of it forces a
// full repaint.
void View::setDesignResolution(Size size) {
    Director::getInstance().setWinSize(size);
    Director::getInstance().invalidate();
}

Rect View::getViewport() const {
    const Size surface = getFrameSize();
    const Size design = Director::getInstance().getWinSize();
    // The tighter side decides: a 400 by 300 design on a 1000 by 600 surface is scaled by 2, not
    // 2.5, leaving 100 pixels free on either side.
    const float scale = std::min(divide(surface.width, design.width), divide(surface.height, design.height));
    const Size size{std::round(design.width * scale), std::round(design.height * scale)};
    const Vec2 margin = surface.center() - size.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Vec2 View::convertToDesignSpace(Vec2 fractions) const {
    const Rect viewport = getViewport();
    // The fractions count from the top and the viewport from the bottom. Points in the margins
    // come out beyond the design area.
    const Vec2 pixel = getFrameSize().at(fractions.x, 1 - fractions.y) - viewport.origin;
    return Director::getInstance().getWinSize().at(divide(pixel.x, viewport.size.width),
                                                   divide(pixel.y, viewport.size.height));
}

void View::drawFrame() {
    Renderer* renderer = getRenderer();
    if (renderer == nullptr)
        return;
    auto& director = Director::getInstance();
    const Rect viewport = getViewport();
    renderer->drawFrame(
        viewport, director.getWinSize(), [&] { director.draw(*renderer); },
        [&] { return chooseRepaint(viewport, director.takeDamage()); });
    present();
    ++framesDrawn;
}

std::optional<Rect> View::chooseRepaint(const Rect& viewport, std::optional<Rect> changed) {
    if (std::exchange(lastViewport, viewport) != viewport)
        changed.reset();
    // The oldest entry moves to the front and is overwritten. This happens before any return, so
    // the history misses no frame.
    std::rotate(recentChanges.begin(), recentChanges.end() - 1, recentChanges.end());
    recentChanges.front() = changed;

    const int age = getBufferAge();
    if (age < 1 || static_cast<std::size_t>(age) > recentChanges.size())
        return std::nullopt;
    Rect area;
    // A buffer of age 2 lacks this frame's changes and the previous one's, so both are united.
    for (const auto& change : std::span(recentChanges).first(static_cast<std::size_t>(age))) {
        if (!change)
            return std::nullopt;
        if (!change->isEmpty())
            area = area.isEmpty() ? *change : area.unitedWith(*change);
    }
    return area;
}

} // namespace ombrel
