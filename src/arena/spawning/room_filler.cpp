/*
 * Puts the player and the bots into room slots through the caller's spawn function, and fills in
 * each slot's session record with a name, character, rating and power. For each bot, AddBots picks
 * a character, an unused name and settings; AddBot then draws a skin, spawns the bot, writes its
 * record and hands it to the linked brief function. OtherSlots supplies the slots to fill. Random
 * draws happen all along this path, so reordering the calls changes what later ones draw.
 */
#include "arena/spawning/room_filler.h"

#include <numeric>

#include "analytics/game/player_session_record.h"
#include "arena/hud/nickname.h"
#include "arena/spawning/bot_source.h"
#include "arena/spawning/cheats.h"
#include "arena/spawning/game_characters_spawner.h"
#include "arena/spawning/random_names.h"
#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_skins.h"
#include "characters/camera/camera_chaser.h"
#include "characters/movement/basic_movement.h"
#include "characters/movement/player_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "foundation/game_room_settings.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/string_extensions.h"

namespace {

/// A bot's shown rating lies within this of the player's games played.
constexpr int kBotRatingSpread = 100;

const Character& SelectedCharacter() {
    return BackendSystem::GetCharacter(BackendSystem::UserCharacters().selected);
}

/// Deals the bots' characters out like cards, starting over when none is left.
class CharacterPool {
public:
    std::string Draw() {
        if (keys.empty()) {
            // Refilling only when empty means a character repeats only after all have been dealt:
            // with 3 keys, the fourth bot gets one of them again.
            keys = GameCharactersSpawner::GetCharactersNotPlayer();
        }
        // Still empty after a refill, there is nothing to draw, and erasing at begin() would be
        // invalid.
        if (keys.empty()) {
            throw std::runtime_error("The scene has no character for a bot to take");
        }
        const auto drawn = keys.begin() + Random::Range(0, int(keys.size()));
        // The key is copied out first, because erasing destroys the element and invalidates the
        // iterator.
        std::string key = *drawn;
        keys.erase(drawn);
        return key;
    }

private:
    std::vector<std::string> keys;
};

float BotLevel(const Ref<AISettings>& settings) {
    // The cheat returns before levelSpread is called, so it also skips that random draw.
    if (Matchmaking::Cheats::IsAllMaxLevel) {
        return Matchmaking::Cheats::MaxLevelValue;
    }
    return float(SelectedCharacter().Level()) + BotSource::link->levelSpread(settings);
}

/// Missing for a template without a brain, which is left standing.
Ref<PlayerHandler> AddBot(const RoomFiller& room, int slot, const std::string& key,
                          const std::string& name, Ref<AISettings> settings) {
    const BotSource::Link& bots = *BotSource::link;
    // The skin is needed before spawning, since it decides the template as well as the name in the
    // record.
    const int skin = bots.randomSkin(key);
    const Ref<Entity> bot = room.spawn(false, key, bots.templateOf(key, skin), slot);
    bot->name += std::to_string(slot);
    bot->GetInChildren<NickNameUI::NicknameTarget>()->SetNickname(name);

    const float level = BotLevel(settings);
    const int gamesPlayed = BackendSystem::UserCharacters().GetSelectedCharacterGamePlayed();
    PlayerSessionRecord& record = room.records->value.at(slot)->value;
    record.displayName = name;
    record.posableName = bots.skinName(key, skin);
    // With 30 games played, a draw of 50 gives 80, while a draw of -70 gives -40, which is raised
    // to 1.
    record.mmr = std::max(1, gamesPlayed + Random::Range(-kBotRatingSpread, kBotRatingSpread));
    // The easiest bots play below the first level, but no player has a power under 1 to compare.
    record.power = std::max(1, FloorToInt(level));

    // The record is already written, so a bot without a brain appears there too; the null returned
    // only keeps it out of AddBots' result.
    return bots.brief(*bot, settings, level);
}

}  // namespace

Ref<PlayerHandler> RoomFiller::AddLocalPlayer(int slot, const CharacterList& characters,
                                              Ref<Joystick> joystick, bool isMaxLevel) const {
    const auto entry = ClientPlayableCharacterFinder::Get(characters.PlayerCharacters);
    const Ref<Entity> spawned = spawn(true, entry.characterName, entry.CharacterTemplate, slot);
    const Character& progress = SelectedCharacter();
    isMaxLevel = isMaxLevel || Matchmaking::Cheats::IsAllMaxLevel;

    const Ref<PlayerHandler> player = spawned->Get<PlayerHandler>();
    spawned->Get<PlayerMovement>()->SetJoystick(joystick);
    // The player is held still here, and GameCharactersSpawner releases the character when play is
    // entered.
    player->BasicMovement()->MovementActivate(false);
    player->SetPlayerLevel(isMaxLevel ? Matchmaking::Cheats::MaxLevelValue : progress.Level());
    player->Get<NickNameUI::NicknameTarget>()->SetNickname(GameCharactersSpawner::GetNickname());
    player->StunHandler()->isLocalPlayer = true;
    GameCharactersSpawner::SetupClientEmotes(spawned);

    PlayerSessionRecord& record = records->value.at(slot)->value;
    record.displayName = GameCharactersSpawner::GetNickname();
    record.posableName = entry.characterName;
    record.mmr = progress.mmr;
    // The record keeps the level the player has reached, even when isMaxLevel raises the spawned
    // character's.
    record.power = progress.Level();
    return player;
}

std::vector<Ref<PlayerHandler>> RoomFiller::AddBots(const std::vector<int>& slots,
                                                    const RandomNameGeneratorSystem& names,
                                                    Difficulty difficulty) const {
    const int gamesPlayed = BackendSystem::UserCharacters().GetSelectedCharacterGamePlayed();
    std::vector<Ref<PlayerHandler>> bots;
    CharacterPool pool;
    // Starting with the player's nickname keeps bots from taking it. Each bot's name is added as
    // it is made, so the next search avoids it as well.
    std::vector<std::string> takenNames = {GameCharactersSpawner::GetNickname()};
    int allies = 0;
    int opponents = 0;
    for (const int slot : slots) {
        const bool isAlly = difficulty == Difficulty::BySide &&
                            GameRoomSettings::GetTeamID(slot) == GameRoomSettings::clientTeamID();
        // Each side counts from 0: an ally, an opponent and another ally get 0, 0 and 1. Under
        // Alike every bot counts as an opponent, whatever its team.
        const int index = isAlly ? allies++ : opponents++;
        const std::string key = pool.Draw();
        const std::string name = takenNames.emplace_back(names.GetRandomName(takenNames));
        const Ref<AISettings> settings = BotSource::link->settingsFor(gamesPlayed, index, isAlly);
        // Bots without a handler are left out, so the result can be shorter than slots.
        if (const Ref<PlayerHandler> bot = AddBot(*this, slot, key, name, settings)) {
            bots.push_back(bot);
        }
    }
    return bots;
}

void RoomFiller::AimCameraAt(Ref<PlayerHandler> character) {
    // The camera follows the object that holds the MainCameraController, so the character needs
    // one among its children.
    CameraChaser::SetTarget(
        character->GetEntity()->GetInChildren<MainCameraController>()->GetEntity());
    CameraChaser::EaseIntro();
}

std::vector<int> RoomFiller::OtherSlots(int localSlot) {
    std::vector<int> slots(GameRoomSettings::GetMaxNumbersOfCharacters());
    std::iota(slots.begin(), slots.end(), 0);
    // In a room of 4 with local slot 2, this leaves 0, 1 and 3, which the shuffle then puts in
    // random order.
    std::erase(slots, localSlot);
    ArrayExtensions::Shuffle(slots);
    return slots;
}

CharacterList::Character ClientPlayableCharacterFinder::Get(
    const std::vector<CharacterList::Character>& characters) {
    const std::string& selected = BackendSystem::UserCharacters().selected;
    // The key of the chosen skin is tried first, then the character's own, so a skin without an
    // entry falls back to the plain character with a warning. If neither matches, the caller gets
    // an entry with default values.
    for (const std::string& key : {BackendSystem::UserSkins().GetSkin(selected), selected}) {
        for (const CharacterList::Character& entry : characters) {
            if (StringExtensions::IsSameKeyWhiteSpace(entry.characterName, key)) {
                return entry;
            }
        }
        Log::Warning("There is no playable character for " + key);
    }
    return {};
}
