#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/objects/component_singleton.h"

class Button;
class CharacterController;
class Image;
class Joystick;
class Label;

/// The envelope's `Command` values.
enum class CommandType { GENERAL = 0, GAMEPLAY = 1 };

/// A plain message box with OK, or with YES and NO, for tools and test scenes.
class DirtyPopup : public ComponentSingleton<DirtyPopup> {
public:
    Ref<Button> OKBtn;
    Ref<Button> YESBtn;
    Ref<Button> NOBtn;
    Ref<Label> Title;
    Ref<Label> Content;
    FIELDS(OKBtn, YESBtn, NOBtn, Title, Content)

    Callback<> OKAction;
    Callback<bool> YESNOAction;

    void ShowOKPopup(const std::string& title, const std::string& content, Callback<> callback);
    void ShowYESNOPopup(const std::string& title, const std::string& content,
                        Callback<bool> callback);

private:
    void OnStart() override;
    void Fill(const std::string& title, const std::string& content, bool isQuestion);
    void Hide();
};

/// Keeps its object through scene loads.
class PersistentObject : public Component {
    void OnStart() override { entity->KeepAcrossScenes(); }
};

/// Switches on every direct child of its object when it starts.
class RuntimeEnabler : public Component {
    void OnStart() override;
};

/// Walks a test character by a joystick, without the rest of a character.
class NetworkMovement : public Component {
public:
    OptionalRef<Entity> model;
    OptionalRef<Joystick> joystick;
    float acceleration = 0;
    float rotateSpeed = 350;
    float moveSpeed = 1;
    FIELDS(model, joystick, acceleration, rotateSpeed, moveSpeed)

    Vec3 currVelocity{0};
    Event<Ref<Entity>> OnObjectCollide;

    /// One physics step with the stick held at `direction`.
    void Steer(Vec2 direction, float seconds);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnCollisionEnter(Ref<Collider> other) override;

    Ref<CharacterController> characterController;
};

/// Packs a stick's direction code and a push into one byte.
struct NetPacketHelper {
    static std::uint8_t PackInput(int playerInput, int pushAction);
    struct Input {
        int playerInput = 0;
        int pushAction = 0;
    };
    static Input UnpackInput(std::uint8_t data);
};

/// A template and where it lies among the resources: the part of the path after "resources",
/// without the extension; empty for a path outside them.
struct NetworkTemplate {
    NetworkTemplate(Ref<Entity> original, std::string_view resourcePath);

    Ref<Entity> templateEntity;
    std::string path;
};

struct LocalPosInfo {
    int playerId = 0;
    int direction = 0;
    int posX = 0;
    int posY = 0;
};

/// Marks a character that the network drives; it has no behaviour of its own.
class CharacterNetworkHandler : public Component {};

/// A seat in a lobby list.
class PlayerHolder : public Component {
public:
    bool isTaken = false;
    bool isReady = false;
    std::string playerID;
    Ref<Image> background;
    Ref<Label> name;
    FIELDS(background, name)

    void Reset();
    void SetPlayer(const std::string& id, const std::string& playerName);
    void ToogleReady(bool ready);
};

/// The local player's name and index in a lobby.
class LobbyPlayerInfo : public Component {
public:
    static inline Ref<LobbyPlayerInfo> instance;

    Ref<Label> playerName;
    Ref<Label> playerIndex;
    FIELDS(playerName, playerIndex)

    static void UpdatePlayerInfo(const std::string& name, const std::string& index);

private:
    void OnCreate() override { instance = this; }
};

/// Shows the first of its objectives when it starts.
class ObjectiveScreen : public Component {
    void OnStart() override;
};
