/*
 * Checks sound at three levels: the samples that Synthesizer renders from a recipe's text, the mix
 * that SoundChannel makes of many sounds at once, and the time that an AudioSource keeps as it
 * plays, pauses and loops. The mix is rendered into memory, and the source is followed by its
 * clock alone, so neither test has to listen to anything.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_channel.h"
#include "engine/audio/synthesizer.h"
#include "engine/content/content.h"
#include "foundation/sound/sound_so.h"
#include "support/engine_test.h"

namespace {

using Synthesizer::kSampleRate;

std::vector<int16_t> Render(std::string_view text) {
    return Synthesizer::Render(Recipe::Parse(text));
}

// A plain tone rises through zero once in a cycle, so for a sound one second long the count is its
// pitch in hertz.
int RisingCrossings(const std::vector<int16_t>& samples) {
    int count = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        count += samples[i - 1] < 0 && samples[i] >= 0;
    }
    return count;
}

// The samples must not be empty. The minimum is negated as an int, so -32768 gives 32768, which an
// int16_t could not hold.
int Peak(const std::vector<int16_t>& samples) {
    return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(Synthesizer, PlaysNotesInTune) {
    const std::pair<std::string, int> cases[] = {
        {"sine A4", 440}, {"triangle C#5", 554}, {"saw Bb2", 117}, {"square 300", 300}};
    for (const auto& [voice, hertz] : cases) {
        const auto samples = Render(voice + " len=1 fade=.2");
        // The fade lies within the length: one second is exactly kSampleRate samples with it.
        EXPECT_EQ(samples.size(), kSampleRate) << voice;
        EXPECT_NEAR(RisingCrossings(samples), hertz, 2) << voice;
    }
}

TEST(Synthesizer, PatternsHoldRestAndRepeatToFillALoop) {
    const Recipe recipe =
        Recipe::Parse("loop; tempo 120 2\nsine | C4+E4 - . G4\n| ....\nkick | x.");
    // The second line goes on with the tune, which makes eight steps of 0.25 seconds. The chord is
    // two notes, each held over two steps by the dash, and G4 starts at the fourth step, at 0.75.
    // The kick's two steps repeat four times to fill the loop.
    EXPECT_FLOAT_EQ(recipe.length, 2);
    const std::vector<Voice::Note>& tune = recipe.voices[0].notes;
    ASSERT_EQ(tune.size(), 3);
    EXPECT_FLOAT_EQ(tune[0].length, 0.5F);
    EXPECT_FLOAT_EQ(tune[1].length, 0.5F);
    EXPECT_FLOAT_EQ(tune[2].start, 0.75F);
    EXPECT_EQ(recipe.voices[1].notes.size(), 4);
}

TEST(Synthesizer, RejectsWhatItCannotPlay) {
    for (const char* text : {"", "flute", "sine H4", "sine wobble=1", "sine len=-1", "sine 0>100",
                             "sine | C4", "| C4", "sine len=9999", "tempo 0 4; kick | x"}) {
        EXPECT_THROW(Recipe::Parse(text), std::invalid_argument) << text;
    }
}

using AudioTest = EngineTest;

// The moment of a fight when every hit lands at once, in step: each sound keeps under full scale
// by itself, and the mix has to keep the sum of them there too.
TEST(SoundMix, AFightStaysUnderFullScaleAndASoundAloneKeepsItsLevel) {
    constexpr int kRate = 48000;
    constexpr int kFrame = kRate / 60;
    ASSERT_TRUE(SoundChannel::OpenRenderer(kRate));
    // As loud as a sound can be made: its recipe would clip, so it is scaled down to fit.
    const Recipe hit = Recipe::Parse("square 110 len=.4 fade=.3 vol=4");
    const auto peakOf = [&](int count) {
        std::vector<std::unique_ptr<SoundChannel>> sounds;
        for (int i = 0; i < count; ++i) {
            sounds.push_back(std::make_unique<SoundChannel>(hit, 0));
            sounds.back()->Set(1, 1, false);
            sounds.back()->Play();
        }
        float peak = 0;
        // Forty frames of a 60th are 0.67 seconds, longer than the hit's 0.4, so its whole course
        // is measured.
        for (int frame = 0; frame < 40; ++frame) {
            for (const float sample : SoundChannel::Render(kFrame)) {
                peak = std::max(peak, std::abs(sample));
            }
            SoundChannel::EndFrame(1.0F / 60);
        }
        return peak;
    };
    peakOf(1);  // The device settles on its first sound.
    const float alone = peakOf(1);
    const float fight = peakOf(12);
    // Two rounds without a sound, 1.3 seconds in all, give the mix time to bring its level back
    // up.
    peakOf(0);
    peakOf(0);
    const float aloneAfter = peakOf(1);
    SoundChannel::CloseDevice();
    EXPECT_GT(alone, 0.4F);
    // Twelve hits in step, each above 0.4, would add up to more than 4.8 if nothing held the sum
    // down.
    EXPECT_LT(fight, 0.9F);
    EXPECT_GT(fight, alone);
    EXPECT_NEAR(aloneAfter, alone, 0.01F) << "the level comes back once the fight is over";
}

TEST_F(AudioTest, EverySoundOfTheGameIsAudibleAndHasNoClipOrClick) {
    constexpr int kFullScale = 32767;
    // A clip ends about where it began, so that it loops and stops without a click.
    constexpr int kMostEndJump = kFullScale / 30;
    for (const char* file : {"ui", "rewards", "fight", "arena", "match", "music"}) {
        for (const std::string& path : Content::List(std::string("sounds/") + file)) {
            for (const Ref<AudioClip>& clip : Content::Load<SoundSO>(path)->AudioClips) {
                const auto samples = Synthesizer::Render(clip->recipe);
                EXPECT_GT(Peak(samples), kFullScale / 10) << path;
                EXPECT_LT(Peak(samples), kFullScale) << path;
                EXPECT_NEAR(samples.back(), samples.front(), kMostEndJump) << path;
            }
        }
    }
}

TEST_F(AudioTest, ASourceKeepsRealTimeWithoutADevice) {
    LoadObjects("Speaker: {AudioSource: {clip: sine len=1, pitch: 2, loop: true}}");
    AudioSource& source = *Named("Speaker")->Get<AudioSource>();
    // Game time stands still from here on, and the source has to play on regardless.
    Time::SetScale(0);
    source.PlayDelayed(0.5F);
    Run(0.7);
    source.Pause();
    Run(1);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    // After the delay of 0.5, 0.2 seconds were played at pitch 2, which is 0.4 of the clip. The
    // paused second adds nothing.
    EXPECT_NEAR(source.PlayTime(), 0.4F, 0.05F);
    Run(1);
    // One more second at pitch 2 is two whole passes, so the clip is at 0.4 again. It reaches 0.8
    // after the next 0.2 seconds and its end within the 0.2 after that.
    source.loop = false;
    Run(0.2);
    EXPECT_TRUE(source.IsPlaying()) << "the last pass finishes";
    Run(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
