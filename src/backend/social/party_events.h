#pragma once

#include <memory>

class CloudMatch;

/// Makes `match`, which may be null, the party's, and lets its events change the party's details.
/// The previous match is no longer listened to, or it could revive a party the player has left.
void AssignPartyMatch(std::shared_ptr<CloudMatch> match);
