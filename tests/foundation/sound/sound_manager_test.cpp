/*
 * Plays music and effects through the running game's SoundManager and checks the volumes, clips
 * and audio sources that result. Sound assets start the playing, or the test calls the manager
 * directly for fades, and rig->Wait() moves time on to points before, within and after a fade.
 * Master volumes live in StoredSettings, which the manager both obeys and writes.
 */
#include "foundation/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "foundation/sound/sound_so.h"
#include "services/storage/stored_settings.h"
#include "support/game_test.h"

namespace {

class SoundManagerTest : public GameTest {
protected:
    SoundManagerTest() {
        Launch({.firstScene = ""});
        menu = Content::Load<BgmSO>("sounds/music/menu");
        match = Content::Load<BgmSO>("sounds/music/match");
    }

    Ref<BgmSO> menu;
    Ref<BgmSO> match;
};

TEST_F(SoundManagerTest, StoredMasterVolumesCapWhatIsPlayed) {
    StoredSettings::SetFloat("BGM_VOLUME", 0);
    StoredSettings::SetFloat("SFX_VOLUME", 0.25F);
    SoundManager& sound = *SoundManager::Instance();
    const Ref<SfxSO> click = Content::Load<SfxSO>("sounds/ui/click");

    menu->PlaySound();
    // The stored zero silences the tune while it still becomes the active one.
    EXPECT_EQ(sound.ActiveBGM()->volume, 0);
    click->PlaySound();
    EXPECT_EQ(sound.Sound_FX->LastOneShotVolume(), 0.25F);
    click->PlaySoundOverride();
    // The override ignores the stored 0.25 and uses the asset's own volume.
    EXPECT_EQ(sound.Sound_FX->LastOneShotVolume(), click->Volume);

    sound.SetMasterVolume_BGM(1);
    EXPECT_EQ(sound.ActiveBGM()->volume, 1);
    EXPECT_EQ(StoredSettings::GetFloat("BGM_VOLUME"), 1);
}

TEST_F(SoundManagerTest, ATunePlaysOnWhenAskedForAgainAndFadesOutForGood) {
    SoundManager& sound = *SoundManager::Instance();
    menu->PlaySound();
    rig->Wait(1);
    menu->PlaySound();
    const Ref<AudioSource> first = sound.ActiveBGM();
    // A restart would have put the play time back near 0.
    EXPECT_NEAR(first->PlayTime(), 1, 0.05F);

    sound.PlayBGMwithCrossFade(match->AudioClips[0], 0.8F, 2);
    rig->Wait(1);
    // Halfway through the 2 second cross-fade the old tune has dropped from 1 to 0.5 and the new
    // one has risen to half of 0.8.
    EXPECT_NEAR(first->volume, 0.5F, 0.02F);
    EXPECT_NEAR(sound.ActiveBGM()->volume, 0.4F, 0.02F);
    rig->Wait(1.1);
    sound.SetMasterVolume_BGM(1);
    EXPECT_EQ(first->volume, 0) << "switching music on must not bring the old tune back";

    sound.PlayBGMwithFade(menu->AudioClips[0], 1, 0.5F);
    rig->Wait(0.4);
    // This fade runs in sequence: the old clip is still active at 0.4 s, within its 0.5 s
    // fade-out, and at 1.2 s the new one has fully faded in.
    EXPECT_EQ(sound.ActiveBGM()->clip, match->AudioClips[0]);
    rig->Wait(0.8);
    EXPECT_EQ(sound.ActiveBGM()->clip, menu->AudioClips[0]);
    EXPECT_EQ(sound.ActiveBGM()->volume, 1);
}

TEST_F(SoundManagerTest, PlacedSoundsLeaveNothingBehind) {
    SoundManager::Instance();
    const size_t before = FindAll<AudioSource>().size();
    Content::Load<SfxSO>("sounds/fight/hit")->Play3DSound({3, 0, 4});
    EXPECT_EQ(FindEntity("AudioSource")->Position(), Vec3(3, 0, 4));
    rig->Wait(1);
    EXPECT_EQ(FindAll<AudioSource>().size(), before);
}

}  // namespace
