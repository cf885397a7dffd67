#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class PlayerHandler;

// What map objects share in dealing with the characters that touch them.

/// Destroyed or switched off. Whatever goes that way leaves a trigger without an exit.
bool HasVanished(const Ref<Entity>& occupant);
std::vector<Ref<PlayerHandler>> CharactersAmong(const std::vector<Ref<Collider>>& colliders);
/// Damage without an attacker: hit points, or a share of the character's maximum.
void HurtByHazard(const PlayerHandler& victim, float amount, bool isShare);
/// Sets a trigger on the animator of the object itself, if it has one.
void Cue(const Component& object, const std::string& trigger);
