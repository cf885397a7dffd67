#pragma once

#include "foundation/objects/scene_singleton.h"

class CanvasGroup;
class EmoteSetValues;
class IntValue;

/// Shows one emote at a time under its object.
class EmoteObject : public Component {
public:
    /// The copy takes no touches, so that they land on this object.
    void ReplaceEmoteObj(Ref<Entity> template_);
    void Conceal() { entity->SetActive(false); }

private:
    Ref<Entity> emoteObj;
};

/// The point of a character that its emote bubble follows.
class EmoteTarget : public Component {
public:
    /// The character's room slot.
    int index = 0;

    void SetIndex(int playerIndex);
};

/// One bubble. It runs on real time, so that it also shows once the match is over.
class EmoteElement : public EmoteObject {
public:
    static constexpr float LIFE_TIME = 5;

    Ref<CanvasGroup> canvasGroup;
    float fadeInDuration = 0.1F;
    float fadeOutDuration = 0.2F;
    FIELDS(canvasGroup, fadeInDuration, fadeOutDuration)

    Ref<EmoteTarget> target;

    bool IsAlive() const { return entity->IsActiveSelf(); }
    void Show();
    /// Bubbles step aside from the characters' labels while they show.
    void Hide();

private:
    void OnLateFrame() override;
    Routine Live();
    void Fade(float from, float to, float seconds);
};

/// The emote bubbles of a match, one for each room slot.
class EmoteDisplay : public SceneSingleton<EmoteDisplay> {
public:
    /// The local player's room slot offline, and its id online.
    Ref<IntValue> clienGameSessionPlayerID;
    OptionalRef<IntValue> multiplayerClientPlayerID;
    Ref<EmoteSetValues> emoteSets;
    std::vector<Ref<EmoteElement>> elements;
    FIELDS(clienGameSessionPlayerID, multiplayerClientPlayerID, emoteSets, elements)

    // These three do nothing in a scene without a display.
    static void Subscribe(Ref<EmoteTarget> target, int index);
    static void s_DisplayClientEmote(const std::string& name);
    static void s_DisplayEmote(int index, const std::string& name);

    /// Online this only asks the server, whose echo shows the bubble.
    void DisplayClientEmote(const std::string& name);
    /// Dropped while that player's bubble is showing, and while emotes are muted.
    void DisplayEmote(int playerIndex, const std::string& name);

private:
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
    void OnStart() override;
};
