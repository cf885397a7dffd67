#pragma once

#include "engine/scene/component.h"

class CharacterSkinCollectionValues;

/// Fills its object with the portrait of every skin, each named by its key, in the order of the
/// skins, so that a new skin shows there without a row of its own.
class WardrobePortraits : public Component {
public:
    Ref<CharacterSkinCollectionValues> skins;
    FIELDS(skins)

private:
    void OnStart() override;
};
