// The helpers that work on nodes: the touch blocker, fitting, the grid and the pixel reader.
#include "core/common.h"
#include "core/layout.h"
#include "core/pixel_reader.h"
#include "core/theme.h"
#include "core/touch_blocker.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "support/pixel_test.h"

namespace ombrel {
namespace {

using CoreNodes = EngineTest;
using PixelReading = PixelTest;

TEST_F(CoreNodes, ABlockerKeepsTouchesEvenFromLaterNodesUntilItIsLifted) {
    // The block lasts until the returned function is called; nothing else in this test lifts it.
    const auto unblock = blockTouches();
    int touches = 0;
    add(Node::create())->addListener({.onTouchBegan = [&](const Touch&) { return ++touches > 0; }});
    tap(kWindow.center());
    EXPECT_EQ(touches, 0);

    unblock();
    // Lifting twice must do no harm.
    unblock();
    tap(kWindow.center());
    EXPECT_EQ(touches, 1);

    const auto unblockLate = blockTouches();
    run(Scene::create());
    // The scene that was blocked has been replaced by now, so the function has to cope with its
    // blocker being gone.
    unblockLate();
}

TEST_F(CoreNodes, FittingShrinksOnlyAsFarAsNeededAndAlwaysEnds) {
    const auto label = Label::create("Ombrel", fonts::kText, 40);
    const float width = label->getContentSize().width;
    Common::sizeFit(*label, width);
    EXPECT_EQ(label->getFontSize(), 40);
    Common::sizeFit(*label, 0.85f * width);
    // The size shrinks by a tenth at a time. At 0.9 the text is still wider than 0.85 of its
    // width, at 0.81 it fits.
    EXPECT_FLOAT_EQ(label->getFontSize(), 40 * 0.9f * 0.9f);
    Common::sizeFit(*label, -1);
    // No size fits a negative width, so the search ends at the smallest size, 1.
    EXPECT_EQ(label->getFontSize(), 1);
}

TEST_F(CoreNodes, ANodeWithoutAWidthIsNotScaledToInfinity) {
    const auto sprite = Sprite::createRectangle({50, 0});
    scaleToWidth(*sprite, 100);
    EXPECT_EQ(sprite->getScale(), 2);
    // The sprite is 50 wide and 0 high. Dividing 100 by that height has no usable result, so the
    // scale becomes 1 and the earlier 2 does not stay.
    scaleToHeight(*sprite, 100);
    EXPECT_EQ(sprite->getScale(), 1);
}

TEST_F(CoreNodes, TheGridCutsANodeEvenly) {
    const auto node = Sprite::createRectangle({80, 40});
    Common::showGrid(*node, 2);
    std::vector<Rect> boxes;
    Common::recursive(*node, [&](Node& each) { boxes.push_back(each.getBoundingBox()); });
    // The walk visits the node itself first. Two parts need one line each way, 2 thick and centred
    // on the middle: from 39 to 41 across and from 19 to 21 up.
    EXPECT_THAT(boxes, testing::ElementsAre(node->getBoundingBox(), Rect{{39, 0}, {2, 40}}, Rect{{0, 19}, {80, 2}}));
}

TEST_F(PixelReading, FindsWhereASpriteIsOpaque) {
    const auto sprite = Node::create();
    sprite->setContentSize({100, 100});
    // With nothing opaque the result is this small corner, not an empty rectangle.
    EXPECT_EQ(PixelReader::getColorRect(*sprite), (Rect{{0, 4}, {4, 4}}));

    const auto patch = Sprite::createRectangle({20, 20}, colors::kBlack);
    patch->setPosition(30, 70);
    // The faintest opacity above zero already counts as opaque.
    patch->setOpacity(1);
    sprite->addChild(patch);
    EXPECT_TRUE(PixelReader::isColorTouched(*sprite, {30, 70}));
    EXPECT_FALSE(PixelReader::isColorTouched(*sprite, {30, 30}));
    // The origin is the top left corner with y pointing up. The patch covers 20 to 40 and 60 to
    // 80; the result covers 16 to 41 and 59 to 84, so it encloses the patch with a few units to
    // spare.
    EXPECT_EQ(PixelReader::getColorRect(*sprite), (Rect{{16, 84}, {25, 25}}));

    const auto full = Sprite::createRectangle({100, 100});
    full->setPosition(50, 50);
    EXPECT_EQ(PixelReader::getColorRect(*full), (Rect{{0, 100}, {100, 100}}));
}

} // namespace
} // namespace ombrel
