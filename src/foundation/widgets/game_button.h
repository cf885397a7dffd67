#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

class SfxSO;

/// Sits next to a `Button` and routes its clicks to the action that a screen has put under its key.
class GameButton : public Component {
public:
    std::string overrideKey;
    /// Passed to the action, so that one action can serve a row of buttons.
    int index = 0;
    OptionalRef<SfxSO> sfxSO;
    FIELDS(overrideKey, key_, index, sfxSO)

    /// Refused with a warning while the key has an action whose owner is alive.
    static void AddAction(const std::string& key, Callback<int> action);
    static void RemoveAction(const std::string& key);
    static void HideAll(const std::string& key);

    /// Subclasses override this with a fixed key.
    virtual std::string key() const { return key_; }
    virtual void SetKey(std::string newKey) { key_ = std::move(newKey); }
    /// `overrideKey` when that is set.
    std::string Key() const { return overrideKey.empty() ? key() : overrideKey; }

    virtual void HandleClick();
    void Hide() { SetEntityActive(false); }
    void SetEntityActive(bool isActive) { entity->SetActive(isActive); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline std::map<std::string, Callback<int>> actionTable;
    static inline std::map<std::string, std::vector<Ref<GameButton>>> buttonTable;

    std::string key_;
};
