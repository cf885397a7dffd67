#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "devtools/pages/map_exporter.h"
#include "engine/content/content.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "menus/landing/landing_page.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/network_manager.h"
#include "rig/realtime_peer.h"
#include "rig/rig.h"
#include "rig/script.h"

namespace {

/// The small match server of the tests, for the rest of the run.
std::unique_ptr<LobbyPeer> peer;

/// Runs frames until the condition holds, in real time, since the server lives in real time.
void AwaitOnline(Rig& rig, const std::function<bool()>& condition, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw RigError(std::string("the online match never ") + what);
        }
        rig.GetEngine().Step(0.005);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

/// Connects the game to a server of its own, once.
void StartServer(Rig& rig) {
    if (!peer) {
        peer = std::make_unique<LobbyPeer>();
        peer->SetFullHealth(RosterHealth());
        const auto settings = Content::Load<TFYServer::RealtimeSettings>("settings/realtime");
        settings->serverUrl = "127.0.0.1";
        settings->port = peer->Port();
        // The intro places the connection; a script that starts elsewhere places it here.
        if (const auto manager = FindFirst<NetworkManager>()) {
            manager->UseServer(settings->serverUrl, settings->port);
            manager->Reconnect(nullptr);
        } else {
            Instantiate(Content::Template("templates/realtime"));
        }
        AwaitOnline(rig, NetworkManager::IsConnected, "connected");
    }
}

/// Joins an online match of the mode, by its number on the wire, on a server of its own, which
/// waits for the host to fill the room with bots when a number of players follows.
void PlayOnline(Rig& rig, const std::string& words) {
    std::string mode = words;
    int players = 1;
    if (mode.find(' ') != std::string::npos) {
        players = static_cast<int>(ScriptNumber(TakeLastWord(mode)));
    }
    const int wireMode = static_cast<int>(ScriptNumber(mode));
    StartServer(rig);
    peer->SetRoomSize(players);
    MessageHelper::SendMatchRequest("", "Tumbo", wireMode, -1, false);
    AwaitOnline(
        rig,
        [] {
            const auto mode = FindFirst<BaseGameMode>();
            return mode && !mode->playerList.empty() &&
                   MultiplayerController::Instance()->gameStatus == MultiGameStatus::PLAYING;
        },
        "started");
}

/// Ends it, with the local team as the winner.
void EndOnline(Rig& rig, const std::string&) {
    if (!peer) {
        throw RigError("no online match to end");
    }
    peer->EndMatch(MultiplayerController::Instance()->CurNetPlayer->TeamID);
    AwaitOnline(
        rig,
        [] { return MultiplayerController::Instance()->gameStatus != MultiGameStatus::PLAYING; },
        "ended");
}

/// Opens a party on the landing page, as the invite button that the menus hide does. A party
/// needs the server.
void CreateParty(Rig& rig, const std::string&) {
    const auto landing = FindFirst<Landing::LandingPage>();
    if (!landing) {
        throw RigError("a party is made on the landing page");
    }
    StartServer(rig);
    landing->CreateParty();
}

const ScriptStep kOnline("online", PlayOnline);
const ScriptStep kCreateParty("create party", CreateParty);
const ScriptStep kEndOnline("end online", EndOnline);

}  // namespace

namespace {

/// Writes the layout of the open map, as the server needs it, to a file beside the shots: through
/// the exporter's own panel, as a developer would.
void ExportMap(Rig& rig, const std::string& file) {
    const Ref<Entity> grid = FindEntity("Grid");
    if (!grid) {
        throw RigError("no map is open");
    }
    Ref<MapExporter> exporter = grid->Get<MapExporter>();
    if (!exporter) {
        exporter = grid->Add<MapExporter>();
        rig.GetEngine().Step(0);
    }
    const std::filesystem::path path = std::filesystem::absolute(rig.Options().shotsFolder / file);
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);
    exporter->LocationField()->SetText(path.parent_path().string());
    exporter->FileNameField()->SetText(path.stem().string());
    exporter->ExportButton()->Click();
    if (!std::filesystem::exists(path)) {
        throw RigError("the map's layout was not written to " + path.string());
    }
}

const ScriptStep kExportMap("export map", ExportMap);

}  // namespace
