// The fixture of every test that runs scenes.
#include "support/engine_test.h"

#include "engine/scene/director.h"

namespace ombrel {

EngineTest::EngineTest() {
    Director::getInstance().setWinSize(kWindow);
    run(Scene::create());
}

void EngineTest::TearDown() {
    Director::getInstance().shutDown();
}

void EngineTest::run(std::shared_ptr<Scene> next) {
    Director::getInstance().replaceScene(std::move(next));
    frame(0);
}

Scene& EngineTest::scene() {
    return *Director::getInstance().getRunningScene();
}

} // namespace ombrel
