#include "rig/monkey.h"

#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

#include "arena/match/game_state_manager.h"
#include "backend/backend_system.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui.h"
#include "foundation/scene_names.h"
#include "rig/account.h"
#include "rig/match.h"
#include "rig/rig.h"
#include "rig/script.h"
#include "services/cloud/local/local_backend.h"

namespace {

constexpr double kLongestSilence = 30;
constexpr float kRefusalChance = 0.04F;
constexpr float kPlayOnChance = 0.2F;
constexpr double kLongestMatch = 400;
constexpr int kLongestPauseFrames = 30;
constexpr int kQuietFramesBeforeCheck = 120;
constexpr int kStepsBetweenChecks = 25;
/// How often a tap on a control ignores what the monkey has learnt, and picks any.
constexpr float kBlindTapChance = 0.1F;
/// Keeps the pull of a screen finite when it has not been seen yet.
constexpr double kLeastShare = 0.02;
/// After this many steps on one screen, the pull of the controls that lead off it doubles.
constexpr double kLongStay = 10;
/// Staying put taps anywhere, then lets the screen be for this long, as a waiting player would.
constexpr int kStayPutFrames = 60;

constexpr const char* kTexts[] = {
    "Bean", "{0}", "<color=red>x", "ő漢🍬", " ", "'; --", "WWWWWWWWWWWWWWWWWWWWWWWW"};

/// A screen changes these records before it asks, and leaves them so when the backend refuses.
/// Choosing a mode also marks its lesson learnt.
const std::map<std::string, std::vector<std::string>> kLeftByRefusal = {
    {"batch.SelectGameMode", {"USER_GAMEMODES", "USER_RECORDS"}},
    {"batch.Skins_Submit", {"USER_SKINS"}},
    {"batch.Emotes_Change_Loadout", {"USER_EMOTES"}},
};

class Monkey {
public:
    explicit Monkey(Rig& rig) : rig(rig), dice(~rig.Options().seed) {
        rig.Backend().intercept = [this](const CloudRequest& request) { return Refuse(request); };
    }
    ~Monkey() { rig.Backend().intercept = nullptr; }

    void Step() {
        Act();
        rig.Step(dice.Range(0, kLongestPauseFrames));
        const std::string screen = Screen();
        stay = screen == lastScreenName ? stay + 1 : 0;
        lastScreenName = screen;
        ++visits[screen];
        ++allVisits;
        if (lastChoice && !Scenes::IsBusy() && screen != lastChoice->first) {
            NoteWhereItLed(screen);
        }
        WatchForSilence();
        if (++stepsSinceCheck >= kStepsBetweenChecks && IsOnBareLandingPage()) {
            CheckCache();
        }
    }

    void PrintVisits() const {
        Bundle seen = Bundle::EmptyObject();
        for (const auto& [scene, count] : visits) {
            seen.Set(scene, count);
        }
        std::cout << Bundle::Of({{"cacheChecks", checks}, {"scenes", seen}}).ToJson() << std::endl;
    }

private:
    std::optional<CloudError> Refuse(const CloudRequest& request) {
        // A refused login rightly ends the game.
        const bool isLoggingIn =
            Scenes::IsLoaded(SceneNames::LOGIN_PAGE) || !BackendSystem::IsLoggedIn();
        if (isChecking || isLoggingIn || dice.Value() >= kRefusalChance) {
            return std::nullopt;
        }
        if (const auto left = kLeftByRefusal.find(request.operation);
            left != kLeftByRefusal.end()) {
            excused.insert(left->second.begin(), left->second.end());
        }
        Log::Info("The monkey refuses " + request.operation);
        return CloudError{CloudErrorCode::Unreachable, "The backend did not answer"};
    }

    Vec2 AnyPoint() { return Vec2{dice.Value(), dice.Value()} * Vec2(Screen::Size()); }

    void Act() {
        if (IsInMatch() && dice.Value() < kPlayOnChance) {
            PlayFor(rig, kLongestMatch);
            lastSignOfLife = Time::PreciseUnscaledNow();
            return;
        }
        const int roll = dice.Range(0, 100);
        if (roll < 70) {
            TapAControl();
        } else if (roll < 82) {
            rig.TapAt(AnyPoint());
        } else if (roll < 92) {
            const Vec2 from = AnyPoint();
            rig.DragFrom(from, AnyPoint() - from);
        } else if (roll < 96) {
            rig.Type(kTexts[dice.Range(0, static_cast<int>(std::size(kTexts)))]);
        } else if (roll < 99) {
            rig.Press(static_cast<Key>(dice.Range(0, static_cast<int>(Key::None))));
        } else {
            rig.SkipTime(std::chrono::hours(dice.Range(1, 60)));
            lastSignOfLife = Time::PreciseUnscaledNow();
        }
    }

    static std::string Screen() { return Scenes::All().back()->name; }

    /// A control, by its path, on the screen it was seen on. An empty path stands for staying
    /// put: tapping nothing in particular.
    using Choice = std::pair<std::string, std::string>;

    /// How much the monkey wants to be on a screen: the less it has seen it, the more.
    double PullOf(const std::string& screen) const {
        const auto seen = visits.find(screen);
        const double share =
            seen == visits.end() ? 0.0 : static_cast<double>(seen->second) / allVisits;
        return 1.0 / (kLeastShare + share);
    }

    /// Were controls picked evenly, taps would pool where they are many and lead back to their
    /// own screen, as in the shop, which every wallet leads to; and a match, or the wait for
    /// players, would end at the first tap. So the monkey counts where each choice has led, and
    /// leans to those that lead to the screens it has seen least, to untried ones, and, the longer
    /// it stays on one screen, to those that lead off it.
    double Pull(const Choice& choice) const {
        const auto counted = outcomes.find(choice);
        if (counted == outcomes.end()) {
            return 1.0 / kLeastShare;
        }
        double pull = 0;
        int times = 0;
        for (const auto& [screen, count] : counted->second) {
            const double leaving = screen == choice.first ? 1.0 : 1.0 + stay / kLongStay;
            pull += count * leaving * PullOf(screen);
            times += count;
        }
        return pull / times;
    }

    /// Gives nothing when the monkey stays put.
    Ref<Selectable> ChooseControl(const std::string& screen,
                                  const std::vector<Ref<Selectable>>& controls) {
        if (dice.Value() < kBlindTapChance) {
            return controls[dice.Range(0, static_cast<int>(controls.size()))];
        }
        std::vector<double> pulls;
        pulls.reserve(controls.size());
        for (const Ref<Selectable>& control : controls) {
            pulls.push_back(Pull({screen, control->GetEntity()->Path()}));
        }
        double roll =
            dice.Value() * std::accumulate(pulls.begin(), pulls.end(), Pull({screen, ""}));
        for (std::size_t index = 0; index < controls.size(); ++index) {
            roll -= pulls[index];
            if (roll < 0) {
                return controls[index];
            }
        }
        return nullptr;
    }

    /// A choice has led to the first settled screen after it, or to its own when the monkey
    /// chooses again there.
    void NoteWhereItLed(const std::string& screen) {
        ++outcomes[*lastChoice][screen];
        lastChoice.reset();
    }

    void TapAControl() {
        const std::string screen = Screen();
        if (lastChoice) {
            NoteWhereItLed(lastChoice->first);
        }
        const std::vector<Ref<Selectable>> controls = Ui::UsableControls();
        const Ref<Selectable> control =
            controls.empty() ? nullptr : ChooseControl(screen, controls);
        if (!control) {
            lastChoice = Choice{screen, ""};
            rig.TapAt(AnyPoint());
            rig.Step(kStayPutFrames);
            return;
        }
        const Ref<Entity> target = control->GetEntity();
        Log::Info("The monkey taps " + target->Path());
        lastChoice = Choice{screen, target->Path()};
        const Vec2 point = Ui::TapPoint(target).value_or(Vec2(0));
        for (int taps = dice.Range(0, 8) == 0 ? 2 : 1; taps > 0; --taps) {
            rig.TapAt(point);
        }
    }

    static bool IsInMatch() {
        return GameStateManager::instance && !GameStateManager::IsGameOver() && Time::Scale() > 0;
    }

    static bool IsOnBareLandingPage() {
        return Scenes::ActiveName() == SceneNames::LANDING_PAGE && Scenes::All().size() == 2 &&
               !Scenes::IsBusy();
    }

    void WatchForSilence() {
        // The reward page has no buttons, but shows something new after each tap.
        const std::string screen = rig.Describe();
        const bool hasChanged = std::exchange(lastScreen, screen) != screen;
        const bool isRevealing = Scenes::IsLoaded("Collect Reward") && hasChanged;
        if (IsInMatch() || isRevealing || !Ui::UsableControls().empty()) {
            lastSignOfLife = Time::PreciseUnscaledNow();
        }
        if (Time::PreciseUnscaledNow() - lastSignOfLife > kLongestSilence) {
            throw RigError("the screen takes no input\n" + lastScreen);
        }
    }

    void CheckCache() {
        isChecking = true;
        rig.Step(kQuietFramesBeforeCheck);
        if (IsOnBareLandingPage()) {
            ++checks;
            stepsSinceCheck = 0;
            for (const std::string& difference : CacheDifferences(rig)) {
                if (!excused.contains(difference.substr(0, difference.find('\n')))) {
                    throw RigError("the cache differs from a fresh login in " + difference);
                }
            }
        }
        isChecking = false;
    }

    Rig& rig;
    Dice dice;
    std::map<std::string, int> visits;
    int allVisits = 0;
    std::string lastScreenName;
    int stay = 0;
    std::map<Choice, std::map<std::string, int>> outcomes;
    std::optional<Choice> lastChoice;
    std::set<std::string> excused;
    std::string lastScreen;
    double lastSignOfLife = Time::PreciseUnscaledNow();
    int stepsSinceCheck = 0;
    int checks = 0;
    bool isChecking = false;
};

const ScriptStep kMonkeyStep("monkey", [](Rig& rig, const std::string& steps) {
    RunMonkey(rig, static_cast<int>(ScriptNumber(steps)));
});

}  // namespace

void RunMonkey(Rig& rig, int steps) {
    Monkey monkey(rig);
    for (int step = 1; step <= steps; ++step) {
        try {
            monkey.Step();
        } catch (const RigError& error) {
            throw RigError(Format("monkey step {0}: {1}", step, error.what()));
        }
    }
    monkey.PrintVisits();
}
