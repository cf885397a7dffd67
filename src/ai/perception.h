#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/physics/physics.h"

class PlayerHandler;

/// What a bot can tell of its surroundings.
namespace Perception {

/// Every T whose collider is within `radius`, nearest first.
template <class T>
std::vector<Ref<T>> Scan(const Component& from, float radius, LayerMask layers = LayerMask::All()) {
    std::vector<Ref<T>> found;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(from.Position(), radius, layers)) {
        if (const Ref<T> thing = collider->Get<T>()) {
            found.push_back(thing);
        }
    }
    return found;
}

template <class T>
Ref<T> First(const std::vector<Ref<T>>& things) {
    return things.empty() ? nullptr : things.front();
}

/// The one with the lowest score, and of equals the first; missing when there are none.
template <class T, class Score>
Ref<T> Lowest(const std::vector<Ref<T>>& things, Score score) {
    const auto best =
        std::ranges::min_element(things, {}, [&](const Ref<T>& it) { return score(*it); });
    return best == things.end() ? nullptr : *best;
}

template <class T>
Ref<T> NearestTo(Vec3 point, const std::vector<Ref<T>>& things) {
    return Lowest(things, [&](const T& it) { return Distance(it.Position(), point); });
}

/// Narrows down whom an objective will go for.
struct EnemyFilter {
    bool onlyBots = false;
    /// In RPS Mode, only those whom the bot's team can hurt.
    bool onlyBeatable = false;
};

bool AreAllies(const PlayerHandler& one, const PlayerHandler& other);
/// Whether hits of the attacker's team count against a victim that only one team can hurt.
bool Beats(const PlayerHandler& attacker, const PlayerHandler& victim);
/// Of another team, and neither stunned nor invincible.
bool IsValidEnemy(const PlayerHandler& bot, const PlayerHandler& other, EnemyFilter filter);
std::vector<Ref<PlayerHandler>> ScanEnemies(const PlayerHandler& bot, float radius,
                                            LayerMask layers, EnemyFilter filter = {});

/// An online match exists, but is not being played just now.
bool IsOnlineMatchWaiting();

}  // namespace Perception
