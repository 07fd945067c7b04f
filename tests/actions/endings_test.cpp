// The ways out of the game that the title's own ending does not take.
#include <algorithm>
#include <functional>

#include "actions/stage_test.h"
#include "core/audio_manager.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "screens/clear_scene.h"
#include "screens/escape_loading_scene.h"
#include "screens/story_layer.h"
#include "support/host_recorder.h"
#include "ui/base_scene.h"
#include "ui/custom_alert.h"

namespace ombrel {
namespace {

using testing::ElementsAre;

// Installs one ending story with a single page, a minigame start flag and a name for the ending
// music, so each test can trigger an exit and watch which scene follows. The view is centred in
// the window, which is where the tests aim their taps.
class EndingTest : public StageTest {
protected:
    static constexpr float kMinigameFlag = 100;

    EndingTest() {
        const VariantMap page{{"texts", VariantMap{{"en", "Out at last."}}}};
        install({.minigame = {{"startFlagID", kMinigameFlag}},
                 .stories = {{"ending", VariantMap{{"messages", VariantList{page}}}}},
                 .otherStrings = {{"bgm_ending", "opening_1.mp3"}}});
        view->setPosition(kWindow.center());
    }

    // Looks only at the direct children of the scene that is current at the time of the call, and
    // returns the first one of type T or nullptr. A leftover dialog from an earlier round would
    // therefore be found before a new one.
    template <class T>
    static std::shared_ptr<T> findOnScene() {
        for (const auto& child : scene().getChildren())
            if (auto found = std::dynamic_pointer_cast<T>(child))
                return found;
        return nullptr;
    }
    // Polls the current scene against the limit passed to waitUntil. A false result also means
    // that time was given for an unwanted scene change to happen.
    template <class T>
    bool reaches() {
        return waitUntil([] { return dynamic_cast<T*>(&scene()) != nullptr; }, 6);
    }

    HostRecorder host;
};

// With a delay of 2 the old music fades over the first second, the ending music starts at 1.0 and
// the scene changes at 2.0. The samples add up to 0.95 and 1.05 around the music, then 1.95 and
// 2.05 around the change.
TEST_F(EndingTest, TheMusicFadesInHalfTheDelayBeforeTheSceneChanges) {
    auto& player = AudioPlayer::getInstance();
    const int music = AudioManager::getInstance().playBGM("tap.mp3");
    // Drops the record of tap.mp3, which would otherwise show up in the check for silence before
    // the ending music.
    sounds.take();
    EXPECT_DOUBLE_EQ(Kit::endingAction()->getDuration(), 6);
    const auto ending = Kit::endingAction(2);
    EXPECT_DOUBLE_EQ(ending->getDuration(), 7);
    start(ending);
    // The fade moves in thirtieths, so each sample allows for one step.
    for (const auto& [time, volume] : {std::pair{0.25, 0.75f}, {0.5, 0.5f}, {0.75, 0.25f}}) {
        wait(0.25);
        EXPECT_NEAR(player.getVolume(music), volume, 0.05) << time;
    }
    wait(0.2);
    EXPECT_THAT(sounds.take(), testing::IsEmpty());
    wait(0.1);
    EXPECT_THAT(sounds.take(), ElementsAre("opening_1.mp3"));
    wait(0.9);
    EXPECT_FALSE(Director::getInstance().isChangingScene());
    wait(0.1);
    EXPECT_TRUE(Director::getInstance().isChangingScene());
    EXPECT_TRUE(reaches<ClearScene>());
}

TEST_F(EndingTest, TheStoryLeadsToTheClearSceneAfterItsLastPage) {
    finish(Kit::showEndingAction());
    // The action has finished, yet the story still holds its only page, so nothing leaves before
    // the tap below.
    EXPECT_FALSE(reaches<ClearScene>());

    provide({"cut_in.png"});
    const auto picture = Kit::createSpriteOnStoryCutIn("cut_in.png", false, 100, *findOnScene<StoryLayer>());
    ASSERT_NE(picture, nullptr);
    // The lower edge of the picture lies on the upper edge of its parent, so it starts just
    // outside, above it.
    EXPECT_FLOAT_EQ(picture->getBoundingBox().minY(), picture->getParent()->getContentSize().height);

    tap(kWindow.center());
    EXPECT_TRUE(reaches<ClearScene>());
}

TEST_F(EndingTest, TheDialogWaitsForItsButtonEvenWithoutATextOrAPicture) {
    Kit::showMinigameClearAlert();
    EXPECT_THAT(sounds.take(), ElementsAre("opening_1.mp3", "clap.mp3", "cheering.mp3"));
    EXPECT_FALSE(reaches<ClearScene>());
    findOnScene<CustomAlert>()->closeAnimation(true);
    EXPECT_TRUE(reaches<ClearScene>());
}

TEST_F(EndingTest, TheDialogLeadsToTheClearSceneOnceHoweverItCloses) {
    // The first way taps again one frame after the dialog began to close, which would start a
    // second scene change if closing were not limited to once.
    const std::pair<const char*, std::function<void(CustomAlert&)>> ways[] = {
        {"button, then a tap beside it",
         [this](CustomAlert& dialog) {
             dialog.closeAnimation(true);
             frame();
             tap(Vec2{5, 5});
         }},
        {"a tap beside it",
         [this](CustomAlert&) {
             tap(Vec2{5, 5});
         }},
        {"the back key", [this](CustomAlert&) { pressBackKey(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        run(BaseScene::create(withAlpha(colors::kWhite)));
        // Forgets the cancellations of the previous way, so that the count below belongs to this
        // round alone.
        host.clear();
        Kit::showClearAlert();
        wait(1);
        close(*findOnScene<CustomAlert>());
        ASSERT_TRUE(reaches<ClearScene>());
        // Leaves time for a second clear scene to be made, which would raise the count to 2.
        wait(6);
        // Each clear scene that is made cancels the reminders.
        EXPECT_EQ(std::ranges::count(host.getArguments("NotificationBridge.cancelLocalNotification"), VariantList{1}),
                  1);
    }
}

TEST_F(EndingTest, TheMinigameDialogSaysItsShareTextOrElseItsStory) {
    const auto story = [](const char* text) {
        return VariantMap{{"messages", VariantList{VariantMap{{"texts", VariantMap{{"en", text}}}}}}};
    };
    // Searches the whole subtree for a label with exactly this text. It is a std::function because
    // the lambda has to call itself by name.
    const std::function<bool(const Node&, const std::string&)> says = [&](const Node& node, const std::string& text) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getString() == text)
            return true;
        return std::ranges::any_of(node.getChildren(), [&](const auto& child) { return says(*child, text); });
    };
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared);
        VariantMap strings{{"bgm_ending", "opening_1.mp3"}};
        if (shared)
            strings.set("shareTexts", VariantMap{{"clear", VariantMap{{"en", "Shared at last."}}}});
        install({.stories = {{"ending", story("Out at last.")}, {"minigame_ending", story("Out of the game.")}},
                 .otherStrings = strings});
        Kit::showMinigameClearAlert();
        const auto alert = findOnScene<CustomAlert>();
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(says(*alert, "Congratulations!"));
        EXPECT_EQ(says(*alert, "Shared at last."), shared);
        EXPECT_EQ(says(*alert, "Out of the game."), !shared);
        EXPECT_FALSE(says(*alert, "Out at last."));
        // The next round looks for the first dialog on the scene, so this one must be gone by
        // then.
        alert->removeFromParent();
    }
    Kit::showClearAlert();
    EXPECT_TRUE(says(*findOnScene<CustomAlert>(), "Out at last."));
}

TEST_F(EndingTest, ClearingInPlaceLetsOnlyTheMinigameLeave) {
    BaseActionManager::clear(*view, *view);
    EXPECT_TRUE(data.isClearStage(records::kClearGame));
    tap(*view);
    EXPECT_FALSE(reaches<EscapeLoadingScene>());
    EXPECT_FALSE(data.isClearStage(records::kClearMinigame));

    data.setEnableFlag(kMinigameFlag);
    // Takes away what the first call put on the view, so the taps below meet only the second
    // call's pictures.
    view->removeAllChildren();
    BaseActionManager::clear(*view, *view);
    EXPECT_TRUE(data.isClearStage(records::kClearMinigame));
    tap(*view, {0.2871f, 0.4505f});
    EXPECT_FALSE(reaches<EscapeLoadingScene>());
    sounds.take();
    tap(*view);
    // The second tap comes while the first is already leaving, and the single up.mp3 shows that it
    // is ignored.
    tap(*view);
    EXPECT_TRUE(reaches<EscapeLoadingScene>());
    EXPECT_THAT(sounds.take(), ElementsAre("up.mp3"));
}

} // namespace
} // namespace ombrel
