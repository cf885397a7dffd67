#pragma once

namespace TFYServer {

/// `Type` of the envelopes that the client sends.
struct RequestType {
    static constexpr int PING_REQUEST = 0;
    static constexpr int MASTER_DATA_REQUEST = 1;
    static constexpr int GUEST_REGISTER_REQUEST = 2;
    static constexpr int ONLINE_CHECK_REQUEST = 3;
    static constexpr int UPDATE_GAMERID_REQUEST = 4;

    static constexpr int MATCH_REQUEST = 1000;
    static constexpr int CREATE_BOT_REQUEST = 1001;
    static constexpr int CREATEMATCH_REQUEST = 1002;
    static constexpr int LEAVE_REQUEST = 1003;
    static constexpr int PLAYER_READY_STATUS_REQUEST = 1004;
    static constexpr int STARTMATCH_REQUEST = 1005;
    static constexpr int SCENE_LOADED_REQUEST = 1006;
    static constexpr int CREATE_PARTY_REQUEST = 1007;
    static constexpr int JOIN_PARTY_REQUEST = 1008;
    static constexpr int LEAVE_PARTY_REQUEST = 1009;
    static constexpr int PARTY_MATCH_REQUEST = 1010;
    static constexpr int CANCEL_MATCHMAKING_REQUEST = 1011;

    static constexpr int MOVE_REQUEST = 1100;
    static constexpr int DASH_REQUEST = 1101;
    static constexpr int ACTION_REQUEST = 1102;
    static constexpr int EMOTE_REQUEST = 1103;
};

/// `Type` of the envelopes that the server sends. The numbers are unrelated to the requests'.
struct ResponseType {
    static constexpr int PING_RESPONSE = 0;
    static constexpr int MASTER_DATA_RESPONSE = 1;
    static constexpr int GUEST_REGISTER_RESPONSE = 2;
    static constexpr int ONLINE_CHECK_RESPONSE = 3;

    static constexpr int MATCH_RESPONSE = 1000;
    static constexpr int MATCHUPDATE_RESPONSE = 1001;
    static constexpr int CANCELMATCH_RESPONSE = 1002;
    static constexpr int ENDMATCH_RESPONSE = 1003;
    static constexpr int PLAYER_READY_STATUS_RESPONSE = 1004;
    static constexpr int START_LOADING_RESPONSE = 1005;
    static constexpr int START_GAME_RESPONSE = 1006;
    static constexpr int PARTY_MATCH_RESPONSE = 1007;

    static constexpr int RESPAWN_RESPONSE = 1100;
    static constexpr int REALTIME_PLAYER_SYNC = 1101;
    static constexpr int DESTROY_OBJECT = 1102;
    static constexpr int ORB_SPAWN = 1103;
    static constexpr int ORB_PICKUP = 1104;
    static constexpr int ACTION_RESPONSE = 1105;
    static constexpr int PROJECTILE_SPAWN = 1106;
    static constexpr int RESPAWNING_RESPONSE = 1107;
    static constexpr int HIT_RESPONSE = 1108;
    static constexpr int KNOCKBACK_RESPONSE = 1109;
    static constexpr int POWERPACK_SPAWN = 1110;
    static constexpr int POWERPACK_PICKUP_RESPONSE = 1111;
    static constexpr int ENCLOSING_WALL_RESPONSE = 1112;
    static constexpr int REALTIME_GAME_VALUE_SYNC = 1113;
    static constexpr int HEAL_RESPONSE = 1114;
    static constexpr int REALTIME_PAYLOAD_SYNC = 1115;
    static constexpr int REALTIME_RPS_VALUE_SYNC = 1116;
    static constexpr int RPS_CHANGE_TEAM_RESPONSE = 1117;
    static constexpr int EMOTE_RESPONSE = 1118;
};

/// The game modes by their numbers on the wire.
struct WireMode {
    static constexpr int ORB_RUSH = 0;
    static constexpr int BATTLE_ROYALE = 1;
    static constexpr int PAYLOAD = 2;
    static constexpr int RPS = 3;
};

/// What a projectile announced by the server is.
struct ProjectileType {
    static constexpr int ENTI_BOMB = 1;
    static constexpr int ENTI_BULLET = 2;
    static constexpr int BELOBOB_TESLA_TOWER = 3;
    static constexpr int KAMO_POISON = 4;
    static constexpr int KAMO_SPRAY = 5;
};

/// What happened to a player since the server's previous state.
struct PlayerOneTimeEventType {
    static constexpr int START_DASH = 1;
    static constexpr int END_DASH = 2;
    static constexpr int START_KNOCKBACK = 3;
    static constexpr int END_KNOCKBACK = 4;
    static constexpr int START_STUN = 5;
    static constexpr int END_STUN = 6;
    static constexpr int START_ACTION = 7;
    static constexpr int END_ACTION = 8;
    static constexpr int INITIATE_BLINK = 9;
    static constexpr int START_BLINK = 10;
    static constexpr int END_BLINK = 11;
    static constexpr int START_EPIC_DASH = 12;
    static constexpr int END_EPIC_DASH = 13;
    static constexpr int START_LEAP = 14;
    static constexpr int END_LEAP = 15;
    static constexpr int START_BULLET_DASH = 16;
    static constexpr int END_BULLET_DASH = 17;
    static constexpr int DROP_FROM_PLATFORM = 18;
    static constexpr int START_BULLET_STORM = 19;
    static constexpr int SPAWN_BULLET_STORM = 20;
    static constexpr int END_BULLET_STORM = 21;
    static constexpr int START_HEALING_DASH = 22;
    static constexpr int END_HEALING_DASH = 23;
    static constexpr int START_SUPER_HEAL = 24;
    static constexpr int END_SUPER_HEAL = 25;
    static constexpr int INITIATE_PULL_SMACK = 26;
    static constexpr int START_PULL_SMACK = 27;
    static constexpr int PULL_SMACK_HIT = 28;
    static constexpr int END_PULL_SMACK = 29;
    static constexpr int START_TESLA_COIL = 30;
    static constexpr int END_TESLA_COIL = 31;
    static constexpr int START_LIGHTNING_DASH = 32;
    static constexpr int END_LIGHTNING_DASH = 33;
    static constexpr int START_RESPAWNING = 34;
    static constexpr int END_RESPAWNING = 35;
    static constexpr int START_BOO_NORMAL = 36;
    static constexpr int END_BOO_NORMAL = 37;
    static constexpr int START_BOO_SPECIAL = 38;
    static constexpr int END_BOO_SPECIAL = 39;
    static constexpr int FEAR_START = 40;
    static constexpr int FEAR_END = 41;
    static constexpr int INITIATE_RIFT_WALK = 42;
    static constexpr int START_RIFT_WALK = 43;
    static constexpr int END_RIFT_WALK = 44;
    static constexpr int START_ROCK_BASH = 45;
    static constexpr int END_ROCK_BASH = 46;
    static constexpr int START_SHIELD_UP = 47;
    static constexpr int END_SHIELD_UP = 48;
    static constexpr int START_SPRAY_DASH = 49;
    static constexpr int END_SPRAY_DASH = 50;
    static constexpr int START_POISON_DASH = 51;
    static constexpr int END_POISON_DASH = 52;
    static constexpr int START_LAUNCH_PAD = 53;
};

}  // namespace TFYServer
