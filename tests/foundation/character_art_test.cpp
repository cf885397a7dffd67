#include "foundation/helpers/character_art.h"

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "foundation/sound/sound_so.h"
#include "support/engine_test.h"

namespace {

class CharacterArtTest : public EngineTest {};

TEST_F(CharacterArtTest, AKeyIsDrawnAndHeardByTheFilesNamedAfterIt) {
    ASSERT_TRUE(CharacterArt::Portrait("Astro Pip"));
    EXPECT_EQ(CharacterArt::Portrait("Astro Pip")->assetName,
              "portrait models/characters/astro_pip");
    EXPECT_EQ(CharacterArt::Voice("Pip", "_sigh"), Content::Load<SfxSO>("sounds/voices/pip_sigh"));
    EXPECT_EQ(CharacterArt::Voice("Hedgeward"), Content::Load<SfxSO>("sounds/voices/hedgeward"));

    // A key that is no character, such as what knocked someone out, has neither.
    for (const char* key : {"Spike", "", "../pip"}) {
        EXPECT_FALSE(CharacterArt::Portrait(key)) << key;
        EXPECT_FALSE(CharacterArt::Voice(key)) << key;
    }
}

}  // namespace
