/*
 * Plays matches without a person at the controls, for scripts and for measured runs, and turns
 * what happened into a report. LogInFor puts an account in place before a scene opens; a Session
 * then repeats one cycle per frame: the autopilot acts on the characters last observed, the rig
 * steps, the observer looks again. PlayFor runs that cycle alone, while PlayMatch adds drawing,
 * timing, the label and effect watches and pictures after each frame. A Session remembers the
 * scene it was made in, so the scene must be open before one is constructed.
 */
#include "rig/match.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "analytics/game/session_recorder.h"
#include "arena/hud/world_labels.h"
#include "arena/match/game_state_manager.h"
#include "arena/modes/rps_manager.h"
#include "backend/startup/warm_up.h"
#include "backend/viewers/user_characters_viewer.h"
#include "characters/player_handler.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/game_globals.h"
#include "meta/gold_madness/gold_madness_hud.h"
#include "rig/account.h"
#include "rig/autopilot.h"
#include "rig/effect_watch.h"
#include "rig/label_watch.h"
#include "rig/match_observer.h"
#include "rig/rig.h"
#include "rig/script.h"

namespace {

// In game seconds, counted in frames and not by the clock on the wall, so a slow machine gets just
// as many frames before the match is cut short.
constexpr double kLongestMatchSeconds = 600;
constexpr int kFramesPerShot = 600;

/// The bonus match has no game over, only its end panel.
bool IsBonusOver() {
    return GoldMadnessHUD::instance && GoldMadnessHUD::instance->endGamePanel->IsActive();
}

// Leaving the scene counts as an end too, so a loop stops when the game moves on by itself, even
// if neither game over nor the bonus panel was seen.
bool IsOver(const std::string& scene) {
    return Scenes::ActiveName() != scene || GameStateManager::IsGameOver() || IsBonusOver();
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Processor time used by the process, not time passed; its start is arbitrary, so only the
// difference of two readings means anything.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Takes the values by copy, as it sorts them and the callers' lists must stay in frame order. The
// position is cut down, not interpolated: of 10 values, a share of 0.99 gives 8.91, so the one at
// index 8, the second largest. The list must not be empty.
double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return Rounded(values.at(static_cast<std::size_t>(share * double(values.size() - 1))));
}

/// The match being played, with the autopilot at the sticks.
struct Session {
    explicit Session(Rig& rig, Autopilot::Style style = Autopilot::Style::Practised,
                     EffectWatch effects = EffectWatch())
        : rig(rig),
          scene(Scenes::ActiveName()),
          effects(effects),
          autopilot(style, rig.Options().seed) {}

    /// Plays one frame; false once the match is over or `seconds` have passed.
    bool Step(double seconds) {
        // The end is tested first, so a match that is over no longer raises the count. With frames
        // of 0.25 seconds and a limit of 1, four calls play a frame and the fifth returns false,
        // leaving the count at 5.
        if (IsOver(scene) || ++frames * Rig::kFrameSeconds > seconds) {
            return false;
        }
        // The autopilot decides before the frame runs, from the characters as they stood after the
        // frame before; the observer comes last so that the watches see this frame's.
        autopilot.Update(observer.Characters());
        rig.Step();
        observer.Update();
        return true;
    }

    /// The player's own character while the match is on, or null.
    const PlayerHandler* PlayerInPlay() const {
        const auto player = std::ranges::find_if(
            observer.Characters(), [](const auto& it) { return it && it->IsClient(); });
        // Before and after play proper the character may well exist, but its frames would distort
        // the shares the watches report.
        const bool isOn =
            GameStateManager::Instance()->Current() == GameStateManager::State::PLAYING;
        return isOn && player != observer.Characters().end() ? player->Get() : nullptr;
    }

    /// Watches the player's own label, and the rest, while the match is on.
    LabelWatch::Most WatchLabels() {
        const PlayerHandler* player = PlayerInPlay();
        // An empty result has no flag set, so no picture is taken, and the skipped frame does not
        // enter the watch's own count.
        return player ? labels.Update(*player, frames) : LabelWatch::Most();
    }

    /// Watches the effects over the player's body, and the characters in front of it.
    EffectWatch::Most WatchEffects() {
        const PlayerHandler* player = PlayerInPlay();
        return player ? effects.Update(rig, *player, frames) : EffectWatch::Most();
    }

    Rig& rig;
    std::string scene;
    MatchObserver observer;
    LabelWatch labels;
    EffectWatch effects;
    Autopilot autopilot;
    int frames = 0;
};

// The three lists grow by one entry for each drawn frame, so the same index means the same frame
// in all of them.
struct DrawnFrames {
    std::vector<double> milliseconds;
    std::vector<double> drawCalls;
    std::vector<double> triangles;

    /// Times the whole frame: from the end of the one before until this one is rendered.
    void Draw(Rig& rig) {
        const auto drawn = std::chrono::steady_clock::now();
        rig.Draw();
        const auto now = std::chrono::steady_clock::now();
        // The span includes the game's update as well as the drawing. If the last frame ended at 0
        // ms, drawing began at 4 and ended at 10, the log gets 4, 6 and 10.
        milliseconds.push_back(Milliseconds(now - lastEnd));
        drawCalls.push_back(Renderer::LastFrame().drawCalls);
        triangles.push_back(Renderer::LastFrame().triangles);
        if (log.is_open()) {
            log << milliseconds.size() << ' ' << Rounded(Time::PreciseNow()) << ' '
                << Rounded(Milliseconds(drawn - lastEnd)) << ' '
                << Rounded(Milliseconds(now - drawn)) << ' ' << Rounded(milliseconds.back()) << ' '
                << drawCalls.back() << ' ' << triangles.back();
            for (const double stage : Renderer::LastFrame().stageMs) {
                log << ' ' << Rounded(stage);
            }
            log << '\n';
        }
        lastEnd = now;
    }

    static double Milliseconds(std::chrono::steady_clock::duration span) {
        return std::chrono::duration<double, std::milli>(span).count();
    }

    void AddTo(Bundle& report) const {
        report.Set("frameMs", Bundle::Of({{"median", Quantile(milliseconds, 0.5)},
                                          {"p99", Quantile(milliseconds, 0.99)}}));
        report.Set("drawCalls", static_cast<int>(Quantile(drawCalls, 0.5)));
        report.Set("triangles", static_cast<int>(Quantile(triangles, 0.5)));
    }

    // The first frame is measured from the construction of this object, which therefore belongs
    // after the scene has loaded.
    std::chrono::steady_clock::time_point lastEnd = std::chrono::steady_clock::now();
    std::ofstream log;
};

// Takes the account by value because it fills in the mode. The search does not stop at a match: if
// several modes list the scene, the last one wins. If none does, the account keeps its mode and
// the map index is 0.
void LogInFor(Rig& rig, const std::string& scene, Account account) {
    int mapId = 0;
    for (const GameModeData& mode :
         Content::Load<GameModeDataArray>("settings/game_modes")->values) {
        const auto map = std::ranges::find(mode.maps, scene, &Map::sceneName);
        if (map != mode.maps.end()) {
            account.mode = mode.key;
            mapId = static_cast<int>(map - mode.maps.begin());
        }
    }
    PrepareAccount(rig, account);
    LogIn(rig);
    // As the game's start-up has it: an account that has played nothing is in its tutorial.
    TutorialSession::IsTutorial = BackendSystem::UserCharactersViewer::GetTotalGamesPlayed() == 0;
    // A match that is over stops time, and only the result screens start it again; a script that
    // opens the next match straight away would have it stand still.
    Time::SetScale(1);
    // Set before the callers open the scene, so that the map index is already there while it
    // loads.
    GameGlobals::mapID = mapId;
    Instantiate(Content::Template("templates/session_recorder"));
    SessionRecorder::Init();
}

const ScriptStep kMatchSteps[] = {
    {"match", [](Rig& rig, const std::string& scene) { OpenMatch(rig, scene); }},
    {"autopilot",
     [](Rig& rig, const std::string& seconds) { PlayFor(rig, ScriptNumber(seconds)); }},
    {"novice",
     [](Rig& rig, const std::string& seconds) {
         PlayFor(rig, ScriptNumber(seconds), Autopilot::Style::Novice);
     }},
    {"end match",
     [](Rig& rig, const std::string& place) {
         // A fraction is cut off, so 2.9 gives place 2.
         EndMatch(rig, static_cast<int>(ScriptNumber(place)));
     }},
};

}  // namespace

void OpenMatch(Rig& rig, const std::string& scene, Account account) {
    LogInFor(rig, scene, std::move(account));
    rig.OpenScene(scene);
}

void PlayFor(Rig& rig, double seconds, Autopilot::Style style) {
    // A new Session counts from zero, so the seconds run from this call and not from the start of
    // the match. Its autopilot also starts afresh from the rig's seed.
    Session session(rig, style);
    // The body is empty because Step does the work; if the match is already over, not a single
    // frame is played.
    while (session.Step(seconds)) {
    }
    session.autopilot.LetGo();
}

void EndMatch(Rig& rig, int placement) {
    // Stored before the game over is announced, so that whatever responds to it finds the place;
    // the step afterwards gives the game one frame to act on it.
    GameGlobals::placement = placement;
    GameStateManager::GameOver();
    rig.Step();
}

Bundle PlayMatch(Rig& rig, const MatchOptions& options) {
    LogInFor(rig, options.scene, options.account);
    // A drawn match is drawn as a player's first one is, after what the start-up screens make.
    const bool isDrawn = options.draw || options.takeShots || options.watchEffects;
    if (isDrawn) {
        rig.OpenDisplay();
        WarmUp::MakeAll(*Content::Template("scenes/startup/warm_up")->Get<WarmUp>());
    }
    // Read before the scene opens, so the processor time reported includes loading it.
    const double cpuAtLoad = CpuSeconds();
    const double timeAtLoad = Time::PreciseNow();
    // Measured, they are laid out as for a drawn frame even where none is drawn.
    WorldLabels::LayOutUndrawnFrames(options.watchLabels);
    rig.OpenScene(options.scene);

    // An interval of zero or less becomes 1, which looks at every frame.
    Session session(rig, options.player,
                    EffectWatch(std::max(1, options.effectsEvery), options.effectsOnHits));
    DrawnFrames drawn;
    if (options.draw && !options.frameTimesFile.empty()) {
        drawn.log.open(options.frameTimesFile);
        // These headings must keep the order in which DrawnFrames::Draw writes its values, with
        // the renderer's stages last.
        drawn.log << "frame gameSeconds updateMs drawMs frameMs drawCalls triangles";
        for (const char* stage : Renderer::kStageNames) {
            drawn.log << ' ' << stage << "Ms";
        }
        drawn.log << '\n';
        Renderer::FinishStages(options.finishStages);
    }
    try {
        while (session.Step(kLongestMatchSeconds)) {
            if (options.draw) {
                // Drawn before the watches run, since Draw reads the renderer's counts at once;
                // the extra pictures the effect watch draws then stay out of the draw calls and
                // triangles.
                drawn.Draw(rig);
            }
            const LabelWatch::Most labels =
                options.watchLabels ? session.WatchLabels() : LabelWatch::Most();
            if (options.takeShots && labels.busiest) {
                rig.Shot(Format("{0} busiest.png", options.scene));
            }
            if (options.takeShots && labels.nearer) {
                rig.Shot(Format("{0} name nearer another.png", options.scene));
            }
            if (options.takeShots && labels.objectOnOwn) {
                rig.Shot(Format("{0} object on own label.png", options.scene));
            }
            if (options.takeShots && labels.cut) {
                rig.Shot(Format("{0} labels most cut.png", options.scene));
            }
            const EffectWatch::Most most =
                options.watchEffects ? session.WatchEffects() : EffectWatch::Most();
            if (options.takeShots && most.hidden) {
                rig.Shot(Format("{0} body most hidden.png", options.scene));
            }
            if (options.takeShots && most.behindOthers) {
                rig.Shot(Format("{0} body most behind others.png", options.scene));
            }
            if (options.takeShots &&
                std::ranges::find(options.shotFrames, session.frames) != options.shotFrames.end()) {
                rig.Shot(Format("{0} frame {1}.png", options.scene, session.frames));
            }
            // Pictures fall a quarter into each stretch: at frames 150, 750 and 1350, numbered 00,
            // 01 and 02.
            if (options.takeShots && session.frames % kFramesPerShot == kFramesPerShot / 4) {
                rig.Shot(Format("{0} {1:00}.png", options.scene, session.frames / kFramesPerShot));
            }
        }
    } catch (const RigError&) {
        // The fault is logged already, and the figures up to it help to find it.
    }
    // The setting outlasts this call unless it is turned off, and would carry over to a later
    // match in the same process.
    WorldLabels::LayOutUndrawnFrames(false);

    Bundle report = Bundle::Of({{"scene", options.scene},
                                {"seed", static_cast<std::int64_t>(rig.Options().seed)},
                                {"finished", IsOver(options.scene)},
                                {"placement", GameGlobals::placement},
                                {"gameSeconds", Rounded(Time::PreciseNow() - timeAtLoad)},
                                {"cpuSeconds", Rounded(CpuSeconds() - cpuAtLoad)},
                                {"faults", Faults::Count()},
                                {"digest", session.observer.Digest()},
                                {"characters", session.observer.Report()},
                                {"sharedNames", session.observer.SharedNames()},
                                {"wrongTargets", session.observer.WrongTargets()}});
    if (options.watchLabels) {
        report.Set("ownLabel", session.labels.Report());
    }
    if (options.watchEffects) {
        report.Set("ownBody", session.effects.Report());
    }
    if (RPSManager::instance) {
        report.Set("winningTeam", RPSManager::instance->teamTotalScore().front().TeamID);
    }
    // Without a drawn frame there is nothing to take a quantile of.
    if (!drawn.milliseconds.empty()) {
        drawn.AddTo(report);
    }
    return report;
}
