// The audio player, silent and on a device that writes into a file.
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/audio_player.h"
#include "engine/audio/sound_length.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"
#include "support/scratch.h"
#include "support/sound_recorder.h"

namespace ombrel {
namespace {

/// A second of a square wave at half of the full level.
std::string makeTone(const std::string& name, const std::string& encoderOptions = "") {
    EXPECT_TRUE(runInScratch("sox -n -r 44100 -c 2 -b 16 tone.wav synth 1 square 220 vol 0.5 && lame --quiet " +
                             encoderOptions + " tone.wav " + name));
    return scratchDir() / name;
}

class AudioPlayerTest : public EngineTest {
protected:
    AudioPlayer& player = AudioPlayer::getInstance();
    const std::string tone = makeTone("tone.mp3");
};

TEST(SoundLength, ComesFromTheHeaders) {
    for (const char* options : {"-b 128", "-V 2", "--resample 22.05 -m m", "--add-id3v2 --tt Title"})
        EXPECT_NEAR(measureSound(readScratch(makeTone("tone.mp3", options))).value_or(0), 1.05, 0.06) << options;
    EXPECT_EQ(measureSound(readScratch("tone.wav")), 1);
    for (const char* bad : {"", "RIFF", "ID3\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "\xFF\xFB\x90", "plain text"})
        EXPECT_FALSE(measureSound(bad));
}

TEST_F(AudioPlayerTest, RefusesWhatItCannotPlayAndCountsFromOne) {
    SoundRecorder sounds;
    LogRecorder log;
    for (const std::string& file : {std::string(), std::string("absent.mp3"), writeScratch("bad.mp3", "noise")})
        EXPECT_EQ(player.play(file), AudioPlayer::kRefused);
    EXPECT_THAT(log.take(), testing::SizeIs(2));
    EXPECT_EQ(player.play(tone), 1);
    EXPECT_EQ(player.play(tone), 2);
    EXPECT_THAT(sounds.take(), testing::ElementsAre("tone.mp3", "tone.mp3"));
}

TEST_F(AudioPlayerTest, OnlyASoundThatRunsToItsEndGivesNotice) {
    std::vector<int> finished;
    const auto play = [&](bool loop) {
        const int id = player.play(tone, loop);
        player.setFinishCallback(id, [&, id] { finished.push_back(id); });
        return id;
    };
    const int plain = play(false);
    const int paused = play(false);
    const int looping = play(true);
    player.stop(play(false));
    player.uncacheAll();

    wait(0.5);
    player.pause(paused);
    wait(0.4);
    EXPECT_THAT(finished, testing::IsEmpty());
    wait(5);
    player.resume(paused);
    wait(0.4);
    EXPECT_THAT(finished, testing::ElementsAre(plain));
    wait(0.3);
    EXPECT_THAT(finished, testing::ElementsAre(plain, paused));
    EXPECT_TRUE(player.isPlaying(looping));
}

TEST_F(AudioPlayerTest, PlaysOnSilentlyWithoutADeviceAndSaysSoOnce) {
    NoticeRecorder notices;
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(player.openDevice());
    EXPECT_FALSE(player.openDevice());
    EXPECT_TRUE(player.isPlaying(player.play(tone)));
    // So is a sound that cannot be played; one that is not there is one that the game may only be trying.
    const std::string bad = writeScratch("bad.mp3", "noise");
    for (const std::string& file : {bad, bad, std::string("absent.mp3")})
        EXPECT_EQ(player.play(file), AudioPlayer::kRefused);
    EXPECT_THAT(notices.take(),
                testing::ElementsAre(testing::StartsWith("No sound: there is no sound device to play on"),
                                     bad + " is not heard: it is damaged, too long, or no sound that can be played"));
}

/// Plays into a file, whose latest part it listens to.
class AudioDeviceTest : public AudioPlayerTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (scratchDir() / "out.raw").c_str(), 1);
    }

    /// Waits until the latest output has that mean level, in fractions of the full one.
    bool reaches(double level) {
        return waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                const std::string output = readScratch("out.raw");
                std::array<std::int16_t, 4096> latest{};
                if (output.size() < sizeof latest)
                    return false;
                std::memcpy(latest.data(), &output[output.size() / 2 * 2 - sizeof latest], sizeof latest);
                double sum = 0;
                for (const int sample : latest)
                    sum += std::abs(sample);
                return std::abs(sum / latest.size() / INT16_MAX - level) < 0.03;
            },
            20);
    }
};

TEST_F(AudioDeviceTest, TheDeviceHearsEachTrackAtItsOwnVolume) {
    ASSERT_TRUE(player.openDevice());
    const int loud = player.play(tone, true, 1);
    const int soft = player.play(tone, true, 0);
    EXPECT_TRUE(reaches(0.47));
    player.pause(loud);
    player.setVolume(soft, 0.25f);
    EXPECT_TRUE(reaches(0.12));
    player.stop(soft);
    EXPECT_TRUE(reaches(0));
    player.resume(loud);
    EXPECT_TRUE(reaches(0.47));

    // Asleep, it has closed the device's file, and still decodes. Its voices go on when it wakes.
    player.setAwake(false);
    player.uncacheAll();
    player.play(tone, true, 0.25f);
    player.setVolume(loud, 0);
    frame();
    const std::string output = readScratch("out.raw");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(readScratch("out.raw").size(), output.size());
    player.setAwake(true);
    EXPECT_TRUE(reaches(0.12));
    player.closeDevice();
}

TEST_F(AudioDeviceTest, APieceOfMusicIsDecodedAsItPlaysAndStillPausesAndLoops) {
    // Longer than any effect, and ending in silence, so that a loop can be heard. The device runs six times as fast.
    ASSERT_TRUE(runInScratch("sox -n -r 22050 -c 1 -b 16 long.wav synth 16 square 220 vol 0.5 pad 0 2 && "
                             "lame --quiet long.wav long.mp3"));
    setenv("SDL_DISKAUDIODELAY", "4", 1);
    ASSERT_TRUE(player.openDevice());
    const int music = player.play(scratchDir() / "long.mp3", true, 0.5f);
    EXPECT_TRUE(reaches(0.24));
    player.pause(music);
    EXPECT_TRUE(reaches(0));
    player.resume(music);
    EXPECT_TRUE(reaches(0.24));
    player.setVolume(music, 1);
    EXPECT_TRUE(reaches(0.47));
    EXPECT_TRUE(reaches(0)) << "the end";
    EXPECT_TRUE(reaches(0.47)) << "the beginning again";
    player.closeDevice();
}

} // namespace
} // namespace ombrel
