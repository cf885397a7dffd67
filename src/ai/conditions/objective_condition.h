#pragma once

#include <string_view>

#include "ai/perception.h"
#include "engine/content/asset.h"

class AIHandler;

/// A test that opens a group of objectives to a bot. Conditions keep no state.
class ObjectiveCondition : public Asset {
public:
    /// For the conditions that look around the bot, who finds itself too if its layer is chosen.
    float detectionRadius = 0;
    LayerMask detectionLayer;
    FIELDS(detectionRadius, detectionLayer)

    virtual bool IsConditionMet(const AIHandler&) const { return true; }
    /// A label for diagnostics.
    virtual std::string_view GetConditionType() const { return "default"; }

protected:
    template <class T>
    std::vector<Ref<T>> Nearby(const Component& bot) const {
        return Perception::Scan<T>(bot, detectionRadius, detectionLayer);
    }
};
