// Music and effects by name, their volumes, and the fade.
#include "core/audio_manager.h"
#include "core/common.h"
#include "core/debug_manager.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/director.h"
#include "support/engine_test.h"
#include "support/sound_recorder.h"

namespace ombrel {
namespace {

// Two of the app's own sounds, both shorter than a few seconds.
constexpr char kTap[] = "tap.mp3";
constexpr char kCamera[] = "camera.mp3";

// Sounds are started, stopped and faded through the manager by file name, while the player is
// asked about a single start by the id which that start returned. This lets a test tell two starts
// of one file apart.
class AudioManagerTest : public EngineTest {
protected:
    AudioManager& audio = AudioManager::getInstance();
    AudioPlayer& player = AudioPlayer::getInstance();
};

// The volume is fixed when the music starts, as setting times factor: 0.5 * 0.8 = 0.4. Raising the
// setting to 1 afterwards must not turn that into 0.8.
TEST_F(AudioManagerTest, PlaysOneMusicAtATimeAtTheVolumeOfItsStart) {
    audio.setBGM_Volume(0.5f);
    const int first = audio.playBGM(kTap, true, 0.8f);
    audio.setBGM_Volume(1);
    // A refused start returns 0 and has to leave the running music alone, volume included.
    EXPECT_EQ(audio.playBGM(kTap), 0);
    EXPECT_FLOAT_EQ(player.getVolume(first), 0.4f);

    // A different file does replace the current music, and the earlier one stops at once.
    const int second = audio.playBGM(kCamera);
    EXPECT_FALSE(player.isPlaying(first));
    EXPECT_TRUE(player.isPlaying(second));
}

TEST_F(AudioManagerTest, RefusesAnOverlapUntilTheEffectEndsOrIsStopped) {
    bool finished = false;
    ASSERT_GT(audio.playSE(kTap, {.onFinished = [&] { finished = true; }}), 0);
    // The looping effect never ends by itself, so its file stays taken until stopSe. The one above
    // ends alone and reports through onFinished.
    ASSERT_GT(audio.playSE(kCamera, {.loop = true}), 0);
    // A refused effect returns -1, whereas refused music returns 0.
    EXPECT_EQ(audio.playSE(kTap, {.noOverlap = true}), -1);

    // Five seconds outlast both files, so by now the tap is over and only the loop is still
    // sounding.
    wait(5);
    EXPECT_TRUE(finished);
    EXPECT_GT(audio.playSE(kTap, {.noOverlap = true}), 0);
    EXPECT_EQ(audio.playSE(kCamera, {.noOverlap = true}), -1);
    audio.stopSe(kCamera);
    EXPECT_GT(audio.playSE(kCamera, {.noOverlap = true}), 0);
}

TEST_F(AudioManagerTest, OnlyTheMusicComesBackFromAFreeze) {
    const int music = audio.playBGM(kCamera);
    // The effect loops, so its silence after the freeze cannot come from having reached its end.
    const int effect = audio.playSE(kTap, {.loop = true});
    audio.allFreeze();
    EXPECT_FALSE(player.isPlaying(music));
    audio.resumeBGM();
    EXPECT_TRUE(player.isPlaying(music));
    EXPECT_FALSE(player.isPlaying(effect));

    // The game's own freeze, while a video plays, holds the director too.
    auto& director = Director::getInstance();
    Common::allFreeze();
    EXPECT_FALSE(player.isPlaying(music));
    EXPECT_TRUE(director.isPaused() && director.isFrameLoopStopped());
    // The pause and the stopped frame loop are two separate holds on the director, and each needs
    // its own call to lift it.
    director.resume();
    director.startFrameLoop();
    Common::resumeBGM();
    EXPECT_TRUE(player.isPlaying(music));
}

// A fade of 3 seconds has 30 steps of 0.1 seconds, the first one at once. After 1.45 seconds 15
// steps have run, so 0.6 has dropped by 15 * 0.02 to 0.3. At 2.95 seconds the volume is 0 but the
// last wait is still running, so the callback comes only in the final 0.1.
TEST_F(AudioManagerTest, AFadeLowersThenPausesThenCallsBack) {
    const int music = audio.playBGM(kCamera, true, 0.6f);
    bool done = false;
    audio.fadeoutBGM(3, [&] { done = true; });
    wait(1.45);
    EXPECT_NEAR(player.getVolume(music), 0.3f, 0.001f);
    wait(1.5);
    EXPECT_FALSE(done);
    wait(0.1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(player.isPlaying(music));

    // Paused, not stopped: it is still the current music.
    EXPECT_EQ(audio.playBGM(kCamera), 0);
    audio.resumeBGM();
    EXPECT_TRUE(player.isPlaying(music));
}

TEST_F(AudioManagerTest, AFadeTakesThirtyEvenStepsDownFromTheVolumeItFinds) {
    const int music = audio.playBGM(kCamera, true, 0.6f);
    bool done = false;
    audio.fadeoutBGM(3, [&] { done = true; });
    // Each step lowers the music by a thirtieth and then waits a thirtieth of the fade.
    const struct {
        // Seconds since the fade began. The samples lie midway between two steps, so a small
        // rounding error in the time cannot add or drop a step.
        double time;
        float volume;
    } samples[] = {{0.05, 0.58f}, {0.15, 0.56f}, {0.95, 0.4f}, {2.05, 0.18f}, {2.85, 0.02f}, {2.95, 0}};
    // An empty frame comes first, and the sample times count from it.
    frame(0);
    double now = 0;
    // The times are absolute and must rise, because each frame is given only the difference. One
    // frame may have to catch up on several steps: from 0.15 to 0.95 it runs eight, taking the
    // volume from 0.56 to 0.4.
    for (const auto& [time, volume] : samples) {
        frame(time - now);
        now = time;
        EXPECT_NEAR(player.getVolume(music), volume, 1e-4) << time;
        // This holds for the last sample too: at volume 0 the music still plays until the final
        // wait is over.
        EXPECT_TRUE(player.isPlaying(music)) << time;
    }
    EXPECT_FALSE(done);
    frame(0.1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(player.isPlaying(music));
}

TEST_F(AudioManagerTest, AFadeWithoutMusicCallsBackAndSparesLaterMusic) {
    bool done = false;
    audio.fadeoutBGM(1, [&] { done = true; });
    // This music starts while the empty fade is still counting its second. It must be neither
    // lowered nor paused when that second ends.
    const int music = audio.playBGM(kCamera);
    wait(1.1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(player.isPlaying(music));
    EXPECT_EQ(player.getVolume(music), 1);
}

// The current music is remembered by name, whether it is still sounding or not. Only stopBgm
// clears that, so music that was paused or has run out is refused just like playing music.
TEST_F(AudioManagerTest, TheCurrentMusicIsNeverStartedAgainUntilItIsStopped) {
    const struct {
        const char* name;
        // Brings the music, once started, into the state that the case is named after.
        std::function<void()> leave;
        bool playing;
    } cases[] = {
        {"playing", [] {}, true},
        {"paused", [&] { audio.pauseBGM(); }, false},
        {"over", [&] { wait(5); }, false},
    };
    for (const auto& [name, leave, playing] : cases) {
        SCOPED_TRACE(name);
        // Without the loop the music can run out, which the third case relies on.
        const int music = audio.playBGM(kTap, /*loop=*/false);
        leave();
        // Created after the first start, so it hears only the starts that follow.
        SoundRecorder recorder;
        EXPECT_EQ(audio.playBGM(kTap), 0);
        EXPECT_EQ(player.isPlaying(music), playing);
        EXPECT_TRUE(recorder.take().empty());
        audio.stopBgm();
        EXPECT_FALSE(player.isPlaying(music));
        EXPECT_GT(audio.playBGM(kTap), 0);
        EXPECT_EQ(recorder.take(), std::vector<std::string>{kTap});
        // Leaves no current music behind; otherwise the first start of the next case would be
        // refused.
        audio.stopBgm();
    }
}

TEST_F(AudioManagerTest, EachKindOfSoundKeepsToItsOwnVolume) {
    audio.setBGM_Volume(0.5f);
    audio.setSE_Volume(0.25f);
    const int music = audio.playBGM(kCamera);
    // The factor applies to the effects' own setting: 0.25 * 0.8 = 0.2.
    const int effect = audio.playSE(kTap, {.factor = 0.8f});
    EXPECT_FLOAT_EQ(player.getVolume(music), 0.5f);
    EXPECT_FLOAT_EQ(player.getVolume(effect), 0.2f);

    // A change of the playing music's volume is not a setting, and leaves the effects alone.
    audio.changeBGMVolume(0.3f);
    EXPECT_FLOAT_EQ(player.getVolume(music), 0.3f);
    EXPECT_FLOAT_EQ(player.getVolume(effect), 0.2f);
    EXPECT_FLOAT_EQ(audio.getBGM_Volume(), 0.5f);
    // The setting counts for later starts only, so the running effect stays at 0.2. Changing it by
    // name, as below, does reach it.
    audio.setSE_Volume(1);
    EXPECT_FLOAT_EQ(player.getVolume(effect), 0.2f);
    audio.changeSEVolume(kTap, 0.7f);
    EXPECT_FLOAT_EQ(player.getVolume(effect), 0.7f);
    // The same file played as music takes the music setting of 0.5. Neither the 0.7 given to the
    // effect of that name nor the 0.3 of the earlier music carries over.
    EXPECT_FLOAT_EQ(player.getVolume(audio.playBGM(kTap)), 0.5f);
}

TEST_F(AudioManagerTest, AFileIsAddressedByItsLatestStartAndALoopSoundsUntilItIsStopped) {
    const int first = audio.playSE(kCamera, {.loop = true});
    const int latest = audio.playSE(kCamera, {.loop = true});
    // Longer than the file, so that both sounding afterwards proves the loop.
    wait(5);
    EXPECT_TRUE(player.isPlaying(first));
    EXPECT_TRUE(player.isPlaying(latest));

    audio.changeSEVolume(kCamera, 0.3f);
    EXPECT_FLOAT_EQ(player.getVolume(latest), 0.3f);
    EXPECT_FLOAT_EQ(player.getVolume(first), 1);
    audio.stopSe(kCamera);
    EXPECT_FALSE(player.isPlaying(latest));
    EXPECT_TRUE(player.isPlaying(first));
    // The name led to the later start, so the older loop is ended by its id.
    player.stop(first);
}

// Both restarts ask for noOverlap, so they would return -1 if stopping the sounds had left their
// names marked as playing.
TEST_F(AudioManagerTest, StoppingAllEffectsFreesEveryFileForTheNextStart) {
    const int effects[] = {audio.playSE(kTap), audio.playSE(kCamera, {.loop = true})};
    audio.stopAllSE();
    for (const int effect : effects)
        EXPECT_FALSE(player.isPlaying(effect));
    EXPECT_GT(audio.playSE(kTap, {.noOverlap = true}), 0);
    EXPECT_GT(audio.playSE(kCamera, {.noOverlap = true}), 0);
}

TEST_F(AudioManagerTest, TheClickAndTheSoundActionPlayAnEffectAndTheClickCanBeSilenced) {
    SoundRecorder recorder;
    audio.setSE_Volume(0.5f);
    Common::playClick();
    EXPECT_FLOAT_EQ(player.getVolume(recorder.getLastId()), 0.5f);
    // The action plays nothing until the scene runs it, hence the frames that follow.
    scene().runAction(Common::createSoundAction(kCamera));
    frame(0);
    frame();
    EXPECT_EQ(recorder.take(), (std::vector<std::string>{kTap, kCamera}));

    // The silence switch takes effect only in the Debug environment, so both have to be set
    // together.
    DebugManager::getInstance().init({.environment = BuildEnvironment::Debug, .silenced = true});
    Common::playClick();
    Common::playClickSmallButton();
    EXPECT_TRUE(recorder.take().empty());
    // The manager is a singleton and outlives this test, so the silence has to be taken back.
    DebugManager::getInstance().init();
}

TEST_F(AudioManagerTest, AFadeEndsWithTheSceneItStartedOn) {
    const int music = audio.playBGM(kCamera);
    bool done = false;
    audio.fadeoutBGM(1, [&] { done = true; });
    wait(0.5);
    // The fade runs on the scene that was current when it began. Replacing that scene halfway ends
    // it without the callback and without the pause, and the volume stays where it was.
    run(Scene::create());
    wait(1);
    EXPECT_FALSE(done);
    EXPECT_TRUE(player.isPlaying(music));
    // Half of the fade leaves about 0.5. One step is 1/30, so the tolerance allows for one step
    // more or less.
    EXPECT_NEAR(player.getVolume(music), 0.5f, 0.05f);
}

} // namespace
} // namespace ombrel
