#pragma once

#include "engine/scene/component.h"

class Label;

namespace NickNameUI {

/// The local player's team, its opponents, and the third team of a three-way match.
enum class Category { BLUE, RED, YELLOW };

class NicknameHUD : public Component {
public:
    Ref<Label> text;
    FIELDS(text)

    void SetText(const std::string& display);
};

/// A character's name, and the label that shows it in the colour of its side.
class NicknameTarget : public Component {
public:
    struct Templates {
        Ref<NicknameHUD> red;
        Ref<NicknameHUD> blue;
        Ref<NicknameHUD> yellow;
        /// The player's own, whatever its side.
        Ref<NicknameHUD> own;
        FIELDS(red, blue, yellow, own)

        Ref<NicknameHUD> Of(Category side) const;
    };

    Templates templates;
    /// The label is created under this.
    Ref<Entity> target;
    FIELDS(templates, target)

    /// For the kill feed's portrait.
    std::string characterKey;
    int teamID = 0;

    Category GetCategory() const { return category; }
    /// Replaces the label.
    void SetCategory(Category newCategory);
    const std::string& GetNickname() const { return nickname; }
    void SetNickname(const std::string& newNickname);
    /// From now on the label is the player's own, so that they find themselves at once.
    void ShowAsOwn();
    /// The label shown now; the one it replaced may linger under `target` until the frame ends.
    const Ref<NicknameHUD>& Hud() const { return hud; }

private:
    Ref<NicknameHUD> hud;
    std::string nickname;
    Category category = Category::BLUE;
    bool isOwn = false;
};

}  // namespace NickNameUI
