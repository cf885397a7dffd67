#pragma once

#include "engine/content/asset.h"
#include "foundation/objects/scene_singleton.h"

class Animator;
class Image;
class Label;
class Sprite;

struct StringSpritePair {
    std::string key;
    Ref<Sprite> value;
    FIELDS(key, value)
};

/// The kill feed's portraits, by character key.
class KillerReporterHudData : public Asset {
public:
    std::vector<StringSpritePair> stringSpritePairs;
    FIELDS(stringSpritePairs)
};

namespace KillerReporterHudDataExtensions {
/// Missing when there is no such portrait.
Ref<Sprite> GetSprite(Ref<KillerReporterHudData> data, std::string_view key);
}  // namespace KillerReporterHudDataExtensions

/// One line of the kill feed. Its animation ends its showing.
class KillReporterCell : public Component {
public:
    struct Character {
        Ref<Image> portrait;
        Ref<Label> nickname;
        FIELDS(portrait, nickname)

        void Set(Ref<Sprite> sprite, const std::string& name) const;
    };

    Ref<Animator> anim;
    Character killer;
    Character victim;
    FIELDS(anim, killer, victim)

    void Show();
    void Hide() { entity->SetActive(false); }
};

/// Tells who knocked whom out.
class KillerReporterHUD : public SceneSingleton<KillerReporterHUD> {
public:
    /// The killer's side.
    enum class Type { TEAMMATE = 1, ENEMY = 2 };

    Ref<KillReporterCell> blue;
    Ref<KillReporterCell> red;
    OptionalRef<KillerReporterHudData> data;
    FIELDS(blue, red, data)

    static void Show(Type type, const std::string& killerNickName,
                     const std::string& killerCharacter, const std::string& victimNickName,
                     const std::string& victimCharacter);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};
