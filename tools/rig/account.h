#pragma once

#include <string>
#include <vector>

class Rig;

/// Does what the login page does, without its scene: logs in with the stored account or as a new
/// guest, and fills the cache. Runs frames until that is done.
void LogIn(Rig& rig);

/// Runs frames until every backend call has been answered and every scene change is over.
void SettleBackend(Rig& rig);

/// Waits for the reward page, and taps until it has closed.
void CollectRewards(Rig& rig);

/// Holds the cache against what a fresh login would read, and describes each record that differs,
/// beginning with its key. The client writes whole records from the cache, so any difference is a
/// reward about to be doubled or lost. Ask once no reward page or retry box is open.
///
/// What the game lets differ is left out: a quest's last growth, the mute switch, the welcome
/// challenge's points, the times of the last wins and a mode selected by a party.
std::vector<std::string> CacheDifferences(Rig& rig);
