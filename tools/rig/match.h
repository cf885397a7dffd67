#pragma once

#include <string>
#include <vector>

#include "engine/core/bundle.h"
#include "rig/autopilot.h"
#include "rig/prepared_account.h"

class Rig;

struct MatchOptions {
    std::string scene;
    /// Its mode is replaced by that of the map.
    Account account;
    /// Who has the sticks.
    Autopilot::Style player = Autopilot::Style::Practised;
    /// Renders every frame in full, and reports how long that took.
    bool draw = false;
    /// Saves a picture every few seconds.
    bool takeShots = false;
    /// Reports how often anything covered the player's own label and, with shots, saves a picture
    /// of the moment most crowded around them.
    bool watchLabels = false;
    /// With `draw`, writes one line for each frame here: its number, the game's clock, and the
    /// milliseconds of the update, of the drawing and of the whole frame, the draw calls, the
    /// triangles, then the milliseconds of each of the drawing's stages (`Renderer::Stage`).
    std::string frameTimesFile;
    /// Has every stage drawn to its last pixel before the next (`Renderer::FinishStages`).
    bool finishStages = false;
    /// Draws a frame now and then, and reports how often the effects hid the player's own body;
    /// with shots, saves a picture of the moment it was most hidden.
    bool watchEffects = false;
    /// Frames between two that the effects' watch looks at; 1 looks at every frame.
    int effectsEvery = 30;
    /// The effects' watch looks too at every frame in which the player's body shows a hit.
    bool effectsOnHits = false;
    /// With shots, the frames, counted as the effects' watch counts them, of which a picture is
    /// saved, so that two builds can be compared at one moment of a seeded match.
    std::vector<int> shotFrames;
};

/// Logs in, selects the map's mode and loads the map, as matchmaking would.
void OpenMatch(Rig& rig, const std::string& scene, Account account = {});
/// Lets the autopilot play the open match for this long, or until it is over.
void PlayFor(Rig& rig, double seconds, Autopilot::Style style = Autopilot::Style::Practised);
/// Ends the open match at once, with the player in this place.
void EndMatch(Rig& rig, int placement);
/// Opens a match and lets the autopilot play it to its end. docs/rig.md explains the figures.
Bundle PlayMatch(Rig& rig, const MatchOptions& options);
