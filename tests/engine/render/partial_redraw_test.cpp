// A frame repaints where something changed, and leaves the rest of the screen as the last frame left it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>

#include "engine/base/numeric.h"
#include "engine/render/renderer.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/director.h"
#include "engine/scene/grid_node.h"
#include "engine/scene/sprite.h"
#include "engine/window/view.h"
#include "support/pixel_test.h"

namespace ombrel {
namespace {

using namespace colors;
/// What nothing draws, so that a pixel of it shows that no frame has painted there since.
constexpr Color3 kStale{255, 0, 255};

// The tests share one pattern: draw, scribble over the screen, make a change, draw again and read
// without drawing. A point that is still in the stale colour was left alone, and one in a scene
// colour was painted again.
class PartialRedraw : public PixelTest {
protected:
    // The first frame has no earlier one to build on. Drawing it here means that a test's own
    // frames already have a picture to keep.
    PartialRedraw() {
        add(ColorLayer::create(withAlpha(kBlue)));
        drawFrame();
    }

    static SpritePtr box(Vec2 center, Color3 color) {
        auto sprite = Sprite::createRectangle({40, 40}, color);
        sprite->setPosition(center);
        return sprite;
    }
    /// Fills the screen with what a swap might leave behind.
    static void scribble() {
        // `glClear` respects the scissor, which a partial frame may have left on, so it has to be
        // off for the whole screen to be filled. Going straight to GL also keeps the engine from
        // taking the scribble for a change.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    static void drawFrame() { Director::getInstance().getView()->drawFrame(); }
    /// What the screen shows now, without drawing.
    static Color3 shownAt(Vec2 point) {
        const View& view = *Director::getInstance().getView();
        // Design units become pixels by the ratio of the widths. The viewport's origin is not
        // added, so this holds while the design area starts at the corner of the window.
        const Vec2 pixel = point * (view.getViewport().size.width / Director::getInstance().getWinSize().width);
        return Renderer::getCurrent()->readPixel(saturate<int>(pixel.x), saturate<int>(pixel.y)).rgb();
    }
    static void expectShown(const std::vector<std::pair<Vec2, Color3>>& pixels, const std::string& when) {
        for (const auto& [point, color] : pixels)
            EXPECT_THAT(shownAt(point), looksLike(color)) << when << ", at " << point.x << ", " << point.y;
    }
};

TEST_F(PartialRedraw, ANodeThatMovesRepaintsWhereItWasAndIsAndNothingElse) {
    const auto moving = add(box({100, 100}, kRed));
    // The green picture has a texture of its own, so drawing it would take a second call. The blue
    // ground and the red box are expected to share the one that is counted below.
    add(Sprite::createWithTexture(Texture::create(Image(40, 40, withAlpha(kGreen)))))->setPosition(400, 800);
    drawFrame();
    scribble();
    moving->setPosition(200, 110);
    drawFrame();
    // The box of 40 moves clear of its old place, so (100, 100) must turn blue. The two other
    // points lie outside both places.
    expectShown({{{100, 100}, kBlue}, {{200, 110}, kRed}, {{400, 800}, kStale}, {{300, 500}, kStale}}, "moved");
    EXPECT_EQ(Renderer::getCurrent()->getStatistics().drawCalls, 1)
        << "the green picture lies outside and costs no call";
    EXPECT_FALSE(Director::getInstance().needsDraw());
}

TEST_F(PartialRedraw, EveryKindOfChangeRepaintsItsOwnArea) {
    struct Case {
        std::string name;
        /// Builds what the change starts from, and returns the change.
        std::function<std::function<void()>()> setUp;
        std::vector<std::pair<Vec2, Color3>> after;
    };
    const std::vector<Case> cases{
        {"hidden",
         [] {
             const auto node = add(box({100, 100}, kRed));
             return [node] { node->setVisible(false); };
         },
         {{{100, 100}, kBlue}}},
        {"removed",
         [] {
             const auto node = add(box({100, 100}, kRed));
             return [node] { node->removeFromParent(); };
         },
         {{{100, 100}, kBlue}}},
        {"added", [] { return [] {
                           add(box({100, 100}, kRed));
                       }; }, {{{100, 100}, kRed}}},
        {"carried by its parent",
         [] {
             const auto parent = add(Node::create());
             parent->addChild(box({100, 100}, kRed));
             // The parent draws nothing itself. Its move must count for the child, at the old
             // place and at the new one.
             return [parent] { parent->setPosition(100, 0); };
         },
         {{{100, 100}, kBlue}, {{200, 100}, kRed}}},
        {"raised above another",
         [] {
             const auto low = add(box({100, 100}, kRed));
             add(box({110, 100}, kGreen));
             // Both points lie where the boxes overlap, x 90 to 120, and were green before. No box
             // has moved; the order alone makes the area need painting.
             return [low] { low->setLocalZOrder(1); };
         },
         {{{95, 100}, kRed}, {{115, 100}, kRed}}},
        {"clipped by a stencil that moves",
         [] {
             const auto stencil = box({100, 100}, kWhite);
             const auto clip = add(ClippingNode::create(stencil, {.alphaThreshold = 0}));
             clip->addChild(ColorLayer::create(withAlpha(kRed)));
             // The slight turn rules out the plain scissor that an upright rectangle would get.
             // The red layer inside stays where it is, so the repaint has to follow the stencil.
             stencil->setRotation(10);
             return [stencil] { stencil->setPosition(200, 100); };
         },
         {{{100, 100}, kBlue}, {{200, 100}, kRed}}},
    };
    for (const Case& change : cases) {
        const auto apply = change.setUp();
        drawFrame();
        scribble();
        apply();
        drawFrame();
        auto after = change.after;
        // A point far from every case must stay stale, or repainting the whole screen would pass
        // as well.
        after.emplace_back(Vec2{400, 800}, kStale);
        expectShown(after, change.name);
        scene().removeAllChildren();
        add(ColorLayer::create(withAlpha(kBlue)));
        // Clearing the scene takes the blue ground with it, so it is added again, and a full
        // repaint removes the scribble before the next case.
        Director::getInstance().invalidate();
        drawFrame();
    }
}

TEST_F(PartialRedraw, WhatCannotBeBoundedRepaintsEverything) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"a change of scene",
         [] {
             const auto next = Scene::create();
             next->addChild(ColorLayer::create(withAlpha(kBlue)));
             Director::getInstance().replaceScene(next);
             // The director's own frame takes up the new scene before the common `drawFrame` in
             // the loop.
             Director::getInstance().runFrame();
         }},
        {"a resize or an uncovered window", [] { Director::getInstance().invalidate(); }},
        {"a grid effect, drawn through a texture",
         [] {
             const auto grid = add(GridNode::create());
             grid->addChild(box({100, 100}, kRed));
             // Each grid point is returned as it came, so the picture looks the same. It still
             // goes through a texture, and that alone must repaint everything.
             grid->distort({2, 2}, [](Vec2 point) { return point; });
         }},
    };
    for (const auto& [name, change] : cases) {
        // The scribble comes before the change here, since the first case runs a frame inside it,
        // and scribbling later would wipe out what that frame painted.
        scribble();
        change();
        drawFrame();
        expectShown({{{400, 800}, kBlue}, {{5, 5}, kBlue}}, name);
    }
}

/// Shows what another view draws, and says how old its buffer is.
class AgedView final : public View {
public:
    // The base is initialised before the members, so the size is read from `drawing` before it is
    // moved into `surface`.
    AgedView(std::shared_ptr<View> drawing, int bufferAge)
        : View(drawing->getRequestedSize()), surface(std::move(drawing)), age(bufferAge) {}

    Size getFrameSize() const override { return surface->getFrameSize(); }
    // The renderer is that of the wrapped view, so drawing lands on the same screen and `shownAt`
    // can read it. The age is the one thing that is made up.
    Renderer* getRenderer() override { return surface->getRenderer(); }
    int getBufferAge() override { return age; }

private:
    std::shared_ptr<View> surface;
    int age;
};

TEST_F(PartialRedraw, AnOlderBufferRepaintsWhatChangedSinceItWasDrawn) {
    const auto first = add(box({100, 100}, kRed));
    const auto second = add(box({300, 100}, kRed));
    auto& director = Director::getInstance();
    const auto surface = director.getView();
    // The frame three before each last one repaints everything, and so does a buffer older than the view remembers.
    for (const int age : {0, 1, 2, 3, 4}) {
        // Each age gets a new view, so no frames remembered from the round before can play a part.
        // Three frames follow: a full one, one where `first` moves, and one where `second` moves
        // after the scribble.
        director.setView(std::make_shared<AgedView>(surface, age));
        director.invalidate();
        drawFrame();
        first->setPositionY(first->getPosition().y + 100);
        drawFrame();
        scribble();
        second->setPositionY(second->getPosition().y + 100);
        drawFrame();
        // Age 1 means that the buffer holds the frame before, so the last move alone is painted.
        // Age 2 adds the move of `first`, and age 3 reaches the full frame. Age 0 says that the
        // content is unknown, which calls for everything.
        const bool whole = age == 0 || age >= 3;
        // A step of 100 takes a box of 40 clear of its old place, so its former middle shows the
        // ground if it was painted again.
        expectShown({{first->getPosition() - Vec2{0, 100}, whole || age == 2 ? kBlue : kStale},
                     {second->getPosition() - Vec2{0, 100}, kBlue},
                     {{400, 800}, whole ? kBlue : kStale}},
                    "age " + std::to_string(age));
    }
    // The director goes back to the real view, so the wrapper does not stay in use after the test.
    director.setView(surface);
}

} // namespace
} // namespace ombrel
