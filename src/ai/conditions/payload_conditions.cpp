// Conditions on the cart, for bots on Payload maps.

#include "ai/ai_handler.h"
#include "ai/conditions/objective_condition.h"
#include "arena/modes/payload/escort_manager.h"
#include "arena/modes/payload/payload_manager.h"
#include "characters/orb_handler.h"
#include "engine/content/register.h"

/// Compares the number of attackers who are pushing with `isEscortCount`.
class HasEscort : public ObjectiveCondition {
public:
    enum class Comparator { MORE_THAN, LESS_THAN, EQUALS };

    // The count itself satisfies neither strict comparison: with 2, two pushers meet only
    // `EQUALS`, three meet `MORE_THAN` and one meets `LESS_THAN`.
    int isEscortCount = 0;
    // Together with the default count of 0, this holds as soon as one attacker pushes.
    Comparator comparator = Comparator::MORE_THAN;
    FIELDS_WITH_BASE(ObjectiveCondition, isEscortCount, comparator)

    bool IsConditionMet(const AIHandler&) const override {
        // The count belongs to the cart, not to the bot, so bots asking at the same moment get the
        // same answer.
        const int pushers = EscortManager::CurrPlayerCount();
        if (comparator == Comparator::EQUALS) {
            return pushers == isEscortCount;
        }
        return comparator == Comparator::MORE_THAN ? pushers > isEscortCount
                                                   : pushers < isEscortCount;
    }
    std::string_view GetConditionType() const override { return "HasEscort"; }
};
REGISTER(HasEscort)

/// The bot attacks; or with `isEscortTeam` off, defends.
class IsEscortTeam : public ObjectiveCondition {
public:
    // Off does not switch the test off: it asks for the defending team instead, which is also what
    // an untouched asset does.
    bool isEscortTeam = false;
    FIELDS_WITH_BASE(ObjectiveCondition, isEscortTeam)

    bool IsConditionMet(const AIHandler& bot) const override {
        return bot.OrbHandler()->TeamID() ==
               (isEscortTeam ? PayloadManager::AttackerTeam : PayloadManager::DefenderTeam);
    }
    std::string_view GetConditionType() const override { return "HasEscort"; }
};
REGISTER(IsEscortTeam)

/// The cart is on its last stretch.
class IsLastCheckPoint : public ObjectiveCondition {
public:
    bool IsConditionMet(const AIHandler&) const override {
        // Depends on the cart alone; the bot and the inherited detection fields play no part.
        return EscortManager::IsLastCheckPoint();
    }
    std::string_view GetConditionType() const override { return "HasEscort"; }
};
REGISTER(IsLastCheckPoint)
