#pragma once

#include <array>
#include <vector>

#include "arena/orbs/orb.h"

/// A candy of the bonus match. Bots take it away, but only the player earns by it.
class GoldCandy : public Orb {
public:
    enum class TYPE { Gold, Diamond };

    TYPE type = TYPE::Gold;
    FIELDS_WITH_BASE(Orb, type)

private:
    void OrbCollected(Ref<PlayerHandler> collector) override;
};

/// Rains candy on the arena while the bonus match opens. It does not look where that lands.
class GoldSpawner : public Component {
public:
    /// A grid over x and z. Candy falls around each cell's corner nearest to `minPos`.
    std::array<int, 2> spawnPointCount{10, 10};
    /// Candies a cell; the second number is never reached.
    std::array<int, 2> minMaxSpawnCount{2, 5};
    Vec2 minPos{-100};
    Vec2 maxPos{100};
    float randomCircleRadius = 5;
    float diamondCandiesSpawnRate = 0.1F;
    float spawnHeight = 10;
    Ref<GoldCandy> goldCandy;
    Ref<GoldCandy> diamondCandy;
    FIELDS(spawnPointCount, minMaxSpawnCount, minPos, maxPos, randomCircleRadius,
           diamondCandiesSpawnRate, spawnHeight, goldCandy, diamondCandy)

    void EnableCandy();

private:
    void OnStart() override;
    void Scatter(Vec2 point);

    std::vector<Ref<Orb>> goldCandys;
};
