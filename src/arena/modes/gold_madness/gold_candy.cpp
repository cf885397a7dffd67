/*
 * Scatters the bonus match's candy around a grid and counts what the local player collects. The
 * candy is laid out at the start but stays locked until the introduction ends, when the game state
 * manager's event unlocks it.
 */
#include "arena/modes/gold_madness/gold_candy.h"

#include "arena/match/game_state_manager.h"
#include "arena/modes/gold_madness/gold_madness_manager.h"
#include "characters/player_handler.h"
#include "characters/powerup_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "foundation/sound/sound_so.h"

REGISTER(GoldCandy)
REGISTER(GoldSpawner)

void GoldCandy::OrbCollected(Ref<PlayerHandler> collector) {
    if (!collector->IsClient()) {
        return;
    }
    const bool isDiamond = type == TYPE::Diamond;
    GoldMadnessManager::AddCandy(isDiamond);
    collector->PowerupHandler()->DisplayCoinPopup(isDiamond ? "+1 Diamond" : "+1 Gold");
}

void GoldSpawner::OnStart() {
    // Along x, the default 200 units over 10 points give a step of 20, so the points run from -100
    // to 80.
    const Vec2 cell = (maxPos - minPos) / Vec2(spawnPointCount[0], spawnPointCount[1]);
    for (int i = 0; i < spawnPointCount[0]; ++i) {
        for (int j = 0; j < spawnPointCount[1]; ++j) {
            Scatter(minPos + cell * Vec2(i, j));
        }
    }
    GameStateManager::OnEnterPlaying.Add(this, &GoldSpawner::EnableCandy);
}

void GoldSpawner::Scatter(Vec2 point) {
    for (int left = Random::Range(minMaxSpawnCount[0], minMaxSpawnCount[1]); left > 0; --left) {
        // Drawn anew for each candy, so a rate of 0.1 makes about one in ten a diamond, not
        // exactly one.
        const bool isDiamond = Random::Value() < diamondCandiesSpawnRate;
        const Vec2 place = point + Random::InsideUnitCircle() * randomCircleRadius;
        goldCandys.emplace_back(Instantiate(isDiamond ? diamondCandy : goldCandy,
                                            Vec3(place.x, spawnHeight, place.y), Quat(1, 0, 0, 0)));
        goldCandys.back()->Collectable(false);
    }
}

void GoldSpawner::EnableCandy() {
    for (const Ref<Orb>& candy : goldCandys) {
        if (candy) {
            candy->Collectable(true);
        }
    }
}
