// Modal layers and the road of the back key.
#include "engine/scene/director.h"
#include "ui/base_layer.h"
#include "ui/ks_layer.h"
#include "ui/ui_test.h"

namespace ombrel {
namespace {

using BaseSceneTest = UiTest;

std::shared_ptr<BaseLayer> showLayer() {
    auto layer = std::make_shared<BaseLayer>();
    layer->show();
    return layer;
}

TEST_F(BaseSceneTest, BackKeyGoesToTheTopLayerAloneAndToTheSceneLast) {
    // The temporary shared pointer dies with this statement, so the test itself doesn't keep the
    // lower layer alive and expired() can show that it was let go. The upper layer stays held by
    // the test, so its removal is read from its missing parent instead.
    const std::weak_ptr lower = showLayer();
    const auto upper = showLayer();
    upper->setAndroidBackKeyEnabled(false);
    // A disabled top layer must still swallow the press: were it passed down, the lower layer
    // would close and the stack would not stay at 2.
    pressBackKey();
    upper->setAndroidBackKeyEnabled(true);
    // The upper layer is enabled again first, so only the choice of key can explain that nothing
    // closes.
    EventDispatcher::getInstance().releaseKey(Key::Enter);
    EXPECT_EQ(baseScene().getLayerStack().size(), 2u);

    pressBackKey();
    EXPECT_FALSE(upper->getParent());
    EXPECT_FALSE(lower.expired());
    pressBackKey();
    EXPECT_TRUE(lower.expired());

    baseScene().setAndroidBackKeyEnabled(false);
    pressBackKey();
    EXPECT_FALSE(Director::getInstance().hasEnded());
    baseScene().setAndroidBackKeyEnabled(true);
    pressBackKey();
    EXPECT_TRUE(Director::getInstance().hasEnded());
}

TEST_F(BaseSceneTest, PaintsItsBackgroundUnderEverything) {
    const auto scene = BaseScene::create(withAlpha(colors::kRed, 200));
    // Added at the default order, this child would be at the front of the list if the background
    // did not sort below it.
    scene->addChild(Node::create());
    const Node& background = *scene->getChildren().front();
    EXPECT_EQ(background.getDisplayedColor(), withAlpha(colors::kRed, 200));
    EXPECT_EQ(background.getContentSize(), kWindow);
}

TEST_F(BaseSceneTest, LayerGoesAboveEveryChildAndLeavesAPlainSceneToo) {
    run(Scene::create());
    // Two children share the highest order, 5, so the layer matches it rather than exceeding it
    // and comes last by being added later.
    for (const int zOrder : {5, 0, 5})
        scene().addChild(Node::create(), zOrder);
    const auto layer = showLayer();
    EXPECT_EQ(layer->getLocalZOrder(), 5);
    EXPECT_EQ(scene().getChildren().back(), layer);
    layer->dismiss();
    EXPECT_FALSE(layer->getParent());
}

TEST_F(BaseSceneTest, KitLayerHearsTheBackKeyItself) {
    struct Counter : KSLayer {
        void onAndroidBackKeyPressed() override { ++presses; }
        int presses = 0;
    };
    const auto layer = add(makeWith<Counter>(&Counter::initWithColor, colors::kClear));
    pressBackKey();
    EXPECT_EQ(layer->presses, 1);
}

} // namespace
} // namespace ombrel
