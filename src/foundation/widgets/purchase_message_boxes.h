#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Label;

/// Tells the player in the shop which currency is short. Its close button is bound in content.
class PurchaseInsufficientMessageBox : public Component {
public:
    Ref<Entity> body;
    Ref<Label> text;
    FIELDS(body, text)

    void InitInsufficientSpriteString(std::string_view costType);
    void Show() { body->SetActive(true); }
};
