#pragma once

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "foundation/objects/scene_singleton.h"

class AISettings;
class CharacterList;

/// One difficulty tier.
struct AIRankSettings {
    /// The tier is for players with at most this many games.
    float gamesPlayed = 0;
    std::vector<Ref<AISettings>> playerAISettings;
    std::vector<Ref<AISettings>> enemyAISettings;
    FIELDS(gamesPlayed, playerAISettings, enemyAISettings)
};

/// The bots of one character, one for each skin.
struct AiTemplate {
    std::string key;
    std::vector<TemplateRef> entities;
    std::vector<std::string> skinNames;
    FIELDS(key, entities, skinNames)

    int GetRandomEntityIndex() const;
    Ref<Entity> GetEntity(int index) const;
    const std::string& GetSkinName(int index) const;
};

/// Tells a match's spawners which bots there are, and how hard they should play.
class AIManager : public SceneSingleton<AIManager> {
public:
    /// Easiest first; the last is for everybody beyond the others.
    std::vector<AIRankSettings> aiRankingSettings;
    std::vector<AiTemplate> aiTemplates;
    /// Where no `aiTemplates` are written, each character of these gets one, with its bots in
    /// their order.
    OptionalRef<CharacterList> bots;
    FIELDS(aiRankingSettings, aiTemplates, bots)

    /// Bot i of a side gets entry i of that side's list, wrapping round. Without a tier table this
    /// logs and gives empty settings, with which a bot stands still.
    static Ref<AISettings> GetAISettingsWithMMR(float gamesPlayed, int aiIndex, bool isPlayerTeam);
    /// Empty, with a log line, in a scene without a manager.
    static std::vector<std::string> GetAiTemplateKeys();
    /// 0, with a log line, for an unknown key.
    static int GetAiRandomSkinIndex(std::string_view key);
    /// These two throw for an unknown key or index.
    static Ref<Entity> GetAiTemplateEntity(std::string_view key, int index);
    static std::string GetAiTemplateSkinName(std::string_view key, int index);

    /// Null for an unknown key.
    const AiTemplate* GetAiTemplate(std::string_view key) const;

    void Validate() const override;

private:
    void OnCreate() override;
    const AIRankSettings& TierFor(float gamesPlayed) const;
    static const AiTemplate& RequireTemplate(std::string_view key);
};
