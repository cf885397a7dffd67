/*
 * Small parts for lobbies, test scenes and network input, mostly independent of one another. The
 * popup stores a callback and lets its buttons run it, and the movement component gathers velocity
 * in physics steps and spends it in frames. The rest pack input into a byte, derive a resource
 * path, or set labels, colours and active children.
 */
#include "realtime/match/network_components.h"

#include <algorithm>
#include <cctype>

#include "characters/input/joystick.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(DirtyPopup)
REGISTER(PersistentObject)
REGISTER(RuntimeEnabler)
REGISTER(NetworkMovement)
REGISTER(CharacterNetworkHandler)
REGISTER(PlayerHolder)
REGISTER(LobbyPlayerInfo)
REGISTER(ObjectiveScreen)

void DirtyPopup::OnStart() {
    Log::Info("Drity Popup Start");
    OKBtn->OnClick.Add(this, [this] {
        // The callback may be empty, in which case the button only closes the box.
        if (OKAction) {
            OKAction();
        }
        Hide();
    });
    YESBtn->OnClick.Add(this, [this] {
        if (YESNOAction) {
            YESNOAction(true);
        }
        Hide();
    });
    NOBtn->OnClick.Add(this, [this] {
        if (YESNOAction) {
            YESNOAction(false);
        }
        Hide();
    });
    Hide();
}

void DirtyPopup::Hide() {
    entity->SetActive(false);
}

void DirtyPopup::Fill(const std::string& title, const std::string& content, bool isQuestion) {
    Title->SetText(title);
    Content->SetText(content);
    // OK and the YES/NO pair exclude each other, so each call sets all three buttons and nothing
    // remains from the previous use of the box.
    OKBtn->GetEntity()->SetActive(!isQuestion);
    YESBtn->GetEntity()->SetActive(isQuestion);
    NOBtn->GetEntity()->SetActive(isQuestion);
    entity->SetActive(true);
}

void DirtyPopup::ShowOKPopup(const std::string& title, const std::string& content,
                             Callback<> callback) {
    OKAction = std::move(callback);
    Fill(title, content, false);
}

void DirtyPopup::ShowYESNOPopup(const std::string& title, const std::string& content,
                                Callback<bool> callback) {
    YESNOAction = std::move(callback);
    Fill(title, content, true);
}

void RuntimeEnabler::OnStart() {
    for (const Ref<Entity>& child : entity->Children()) {
        child->SetActive(true);
    }
}

void NetworkMovement::OnCreate() {
    characterController = Get<CharacterController>();
}

void NetworkMovement::Steer(Vec2 direction, float seconds) {
    // A centred stick adds no velocity, and returning here also keeps a zero vector away from
    // Normalized, which has no direction to give for it.
    if (direction == Vec2(0)) {
        return;
    }
    currVelocity += Normalized(Vec3(direction.x, 0, direction.y)) * acceleration * seconds;
    // Caps the length and keeps the direction. With moveSpeed 1, a velocity of (3, 0, 4) has
    // length 5 and becomes (0.6, 0, 0.8).
    if (Length(currVelocity) > moveSpeed) {
        currVelocity = Normalized(currVelocity) * moveSpeed;
    }
}

void NetworkMovement::OnPhysicsStep() {
    if (joystick) {
        Steer(joystick->Direction(), Time::kPhysicsStep);
    }
}

void NetworkMovement::OnFrame() {
    if (characterController) {
        characterController->Move(currVelocity * moveSpeed * Time::Delta());
    }
    const Vec3 facing{currVelocity.x, 0, currVelocity.z};
    // Below this length there is no usable direction to look in, so the model keeps its last
    // rotation. Height was dropped above, so the model turns without tilting.
    if (model && Length(facing) > 1e-5F) {
        model->SetRotation(RotateTowards(model->Rotation(), LookRotation(Normalized(facing)),
                                         rotateSpeed * Time::Delta()));
    }
}

void NetworkMovement::OnCollisionEnter(Ref<Collider> other) {
    OnObjectCollide.Raise(other->GetEntity());
}

std::uint8_t NetPacketHelper::PackInput(int playerInput, int pushAction) {
    // The push takes the high four bits and the direction the low four: input 5 with push 2 gives
    // 2 * 16 + 5 = 37. Both have to lie in 0 to 15, since higher bits are lost; an input of 17
    // would arrive as 1.
    return static_cast<std::uint8_t>((pushAction << 4) | (playerInput & 0xF));
}

NetPacketHelper::Input NetPacketHelper::UnpackInput(std::uint8_t data) {
    // Reverses PackInput: 37 gives back input 5 and push 2.
    return {.playerInput = data & 0xF, .pushAction = (data >> 4) & 0xF};
}

NetworkTemplate::NetworkTemplate(Ref<Entity> original, std::string_view resourcePath)
    : templateEntity(original) {
    std::string lower(resourcePath);
    // The search runs on a lower-case copy and the cut is made in the original, so the folder
    // matches in any case while the path keeps its own. The unsigned char parameter matters
    // because std::tolower is undefined for negative values.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t found = lower.find("resources");
    if (found == std::string::npos) {
        return;
    }
    // What follows the folder's name and its separator, up to the extension.
    std::string_view rest = resourcePath.substr(std::min(found + 10, resourcePath.size()));
    // "Assets/Resources/Net/Hero.prefab" has the folder at 7, so the rest starts at 17 as
    // "Net/Hero.prefab" and becomes "Net/Hero". The std::min above covers a path that ends with
    // the folder's name, where substr would otherwise throw.
    if (const std::size_t dot = rest.rfind('.'); dot != std::string_view::npos) {
        rest = rest.substr(0, dot);
    }
    path = rest;
}

void PlayerHolder::Reset() {
    playerID.clear();
    isTaken = false;
    background->color = kWhite;
    name->SetText("Empty");
}

void PlayerHolder::SetPlayer(const std::string& id, const std::string& playerName) {
    name->SetText(playerName);
    playerID = id;
    isTaken = true;
}

void PlayerHolder::ToogleReady(bool ready) {
    isReady = ready;
    background->color = ready ? Color{0, 1, 0, 1} : kWhite;
}

void LobbyPlayerInfo::UpdatePlayerInfo(const std::string& name, const std::string& index) {
    // Without a LobbyPlayerInfo in place the call does nothing, so callers need not check for one.
    if (instance) {
        instance->playerName->SetText(name);
        instance->playerIndex->SetText(index);
    }
}

void ObjectiveScreen::OnStart() {
    // front() on an empty list is undefined, hence the test.
    if (const auto children = entity->Children(); !children.empty()) {
        children.front()->SetActive(true);
    }
}
