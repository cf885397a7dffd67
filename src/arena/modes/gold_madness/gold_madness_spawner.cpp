/*
 * Places the characters of the bonus match, lets hazards alone hurt them, hides their HUD bars and
 * hands them to the manager, which freezes them at time-up. The points' occupied flags carry over
 * from one spawn to the next, and the manager's instance must exist before the first.
 */
#include "analytics/game/player_session_record.h"
#include "arena/hud/stun_bar_hud.h"
#include "arena/modes/gold_madness/gold_madness_manager.h"
#include "arena/spawning/game_characters_spawner.h"
#include "arena/spawning/random_names.h"
#include "characters/input/joystick.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "engine/core/random.h"

/// Fills the room of the bonus match, in which characters can push but not hurt each other.
class GameCharacterSpawner_GoldMadness : public GameCharactersSpawner {
public:
    struct SpawnPoint {
        Ref<Entity> point;
        bool isPlayerSpawnPoint = false;
        FIELDS(point, isPlayerSpawnPoint)

        bool isOccupied = false;
    };

    std::vector<SpawnPoint> spawnPoints;
    FIELDS_WITH_BASE(GameCharactersSpawner, spawnPoints)

    void Validate() const override {
        // The fallback in GetSpawnPoint draws from the whole list, so it needs at least one entry.
        if (spawnPoints.empty()) {
            throw std::invalid_argument("the bonus match needs a spawn point");
        }
    }

private:
    Ref<Entity> Spawn(bool isClient, const std::string& characterKey, Ref<Entity> template_,
                      int roomCharacterID) override {
        const Ref<Entity> spawned =
            SpawnCharacterAt(GetSpawnPoint(isClient), characterKey, template_, roomCharacterID, -1);
        const Ref<PlayerHandler> character = spawned->Get<PlayerHandler>();
        StunHandler& health = *character->StunHandler();
        health.specificTeamDamage = StunHandler::kHurtByHazardsOnly;
        if (health.hud) {
            health.hud->GetEntity()->SetActive(false);
        }
        GoldMadnessManager::AddPlayer(character);
        return spawned;
    }

    /// A free point of the right kind, or failing that any point.
    Ref<Entity> GetSpawnPoint(bool isPlayer) {
        // Pointers into the list, so that marking the chosen point below changes the point itself
        // and not a copy.
        std::vector<SpawnPoint*> candidates;
        for (SpawnPoint& candidate : spawnPoints) {
            if (!candidate.isOccupied && candidate.isPlayerSpawnPoint == isPlayer) {
                candidates.push_back(&candidate);
            }
        }
        if (candidates.empty()) {
            // Nothing is marked here, and the point may be taken or of the other kind. With 9 bot
            // points, a tenth bot can share a place.
            return spawnPoints[Random::Range(0, int(spawnPoints.size()))].point;
        }
        SpawnPoint& chosen = *candidates[Random::Range(0, int(candidates.size()))];
        chosen.isOccupied = true;
        return chosen.point;
    }
};
REGISTER(GameCharacterSpawner_GoldMadness)
