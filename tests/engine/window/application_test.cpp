// The main loop: when it draws, how long it sleeps, and when it calls the hooks.
#include <cmath>
#include <deque>

#include <gmock/gmock.h>

#include "engine/action/actions.h"
#include "engine/application.h"
#include "engine/base/clock.h"
#include "engine/io/file_writer.h"
#include "engine/io/task_pool.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/sprite.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

/// Sleeps in virtual time, and plays its next event whenever the loop would sleep for ever.
class ScriptedView : public View {
public:
    ScriptedView() : View({64, 64}) {}

    Renderer* getRenderer() override { return surface->getRenderer(); }
    Event waitForEvents(double seconds) override {
        // A finite sleep means that something is due. The clock jumps there at once, and the extra
        // microsecond keeps rounding from leaving it just short.
        if (!std::isinf(seconds)) {
            ++naps;
            clock.advance(seconds + 1e-6);
            return Event::None;
        }
        clock.advance(60);
        // An empty script closes the window, so run() comes to an end in each test without asking
        // for it.
        const Event event = events.empty() ? Event::Closed : events.front();
        if (!events.empty())
            events.pop_front();
        return event;
    }

    std::deque<Event> events;
    int naps = 0;

private:
    VirtualClock clock;
    std::shared_ptr<View> surface = openOffscreen({64, 64});
};

// The fixture is the application itself, so run() calls the hooks below. Events and actions are
// set up before run(), on a view and a sprite that exist from construction.
class MainLoop : public testing::Test, public Application {
protected:
    bool didFinishLaunching() override {
        Director::getInstance().setView(view);
        view->setDesignResolution({64, 64});
        const auto scene = Scene::create();
        scene->addChild(sprite);
        Director::getInstance().replaceScene(scene);
        return true;
    }
    void didEnterBackground() override { hooks.emplace_back("background"); }
    void willEnterForeground() override { hooks.emplace_back("foreground"); }

    std::shared_ptr<ScriptedView> view = std::make_shared<ScriptedView>();
    SpritePtr sprite = Sprite::createRectangle({8, 8});
    std::vector<std::string> hooks;
};

TEST_F(MainLoop, AStillSceneIsDrawnOnceHoweverOftenTheLoopWakes) {
    view->events.assign(5, View::Event::None);
    sprite->runAction(act::delay(30));
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(view->getFramesDrawn(), 1);
    // The delay keeps an action alive for 30 seconds without changing anything. Waking for each
    // frame would take about 1800 naps.
    EXPECT_LT(view->naps, 10);
}

TEST_F(MainLoop, MovementIsDrawnAtTheFrameRate) {
    sprite->runAction(act::moveBy(1, {40, 40}));
    run();
    // Sixty frames for the second of movement and one for the first picture, give or take one.
    EXPECT_NEAR(view->getFramesDrawn(), 61, 1);
}

TEST_F(MainLoop, WhatIsHiddenIsDrawnAgainOnlyWhenItShows) {
    const auto child = Sprite::createRectangle({4, 4});
    sprite->addChild(child);
    child->runAction(act::moveBy(1, {40, 40}));
    sprite->setVisible(false);
    const auto show = [](bool visible) { return act::withTarget([visible](Node& node) { node.setVisible(visible); }); };
    sprite->runAction(act::sequence({act::delay(2), show(true), act::delay(1), show(false)}));
    run();
    // One frame at the start, one when the sprite shows at 2 seconds and one when it hides at 3.
    // The child's movement is over after the first second, while its parent is hidden, and costs
    // none.
    EXPECT_EQ(view->getFramesDrawn(), 3);
}

TEST_F(MainLoop, TheHooksAlternateAndClosingGoesToTheBackground) {
    using enum View::Event;
    // The first Restored and the second Minimized change nothing, so five events give three calls.
    view->events = {Restored, Minimized, Minimized, Restored, Closed};
    run();
    EXPECT_THAT(hooks, testing::ElementsAre("background", "foreground", "background"));
}

TEST_F(MainLoop, WhatBackgroundWorkSavesIsOnTheDiskWhenTheLoopReturns) {
    // The loop is told to end before the job is even started, and the job then hands its file to
    // the writer. The file is there only if run() waits for both before it returns.
    Scheduler::getInstance().performInMainThread([] {
        Director::getInstance().end();
        TaskPool::getInstance().runDetached(
            [] { FileWriter::getInstance().write(scratchDir() / "last", VariantMap()); });
    });
    run();
    EXPECT_NE(readScratch("last"), "");
}

TEST(WindowOpening, WithoutADisplayItSaysSo) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT(
        [] {
            View::openWindow("Ombrel", {64, 64});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(LanguageTags, GiveTheirKind) {
    using enum Language;
    // The part before the separator has to match as a whole: "kok" begins like "ko" and is still
    // not Korean. Both '-' and '_' end that part.
    const std::map<std::string, Language> kinds{{"en-GB", English},      {"ja", Japanese}, {"zh-Hant", Chinese},
                                                {"ko_KR.UTF-8", Korean}, {"kok", Other},   {"", Other}};
    for (const auto& [tag, kind] : kinds)
        EXPECT_EQ(languageOfTag(tag), kind) << tag;
}

} // namespace
} // namespace ombrel
