#include "support/engine_test.h"

namespace {

// Interfaces that sit at different places inside the components that take them, so that a lookup
// which returned the component's own address for every class would hand out the wrong object.
struct Scored {
    virtual ~Scored() = default;
    int score = 0;
};
struct Labelled {
    virtual ~Labelled() = default;
    std::string label;
};

struct Plain : Component {};
struct ScoredFirst : Scored, Component {};
struct NamedThenScored : Component, Labelled, Scored {};
struct Deeper : NamedThenScored {};

using ComponentQuery = EngineTest;

TEST_F(ComponentQuery, FindsEachClassAndInterfaceAtItsOwnAddressTimeAfterTime) {
    const Ref<Entity> entity = Entity::Create("Holder");
    const Ref<Plain> plain = entity->Add<Plain>();
    const Ref<ScoredFirst> scoredFirst = entity->Add<ScoredFirst>();
    const Ref<NamedThenScored> both = entity->Add<NamedThenScored>();
    const Ref<Deeper> deeper = entity->Add<Deeper>();
    scoredFirst->score = 1;
    both->score = 2;
    both->label = "both";
    deeper->score = 3;
    deeper->label = "deeper";

    // Twice: the second round is answered from what the first one learnt.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(entity->Get<Plain>().Get(), plain.Get());
        EXPECT_EQ(entity->Get<Component>().Get(), plain.Get());
        EXPECT_EQ(entity->Get<Scored>()->score, 1);
        EXPECT_EQ(entity->Get<Labelled>()->label, "both");
        EXPECT_EQ(entity->Get<Deeper>()->label, "deeper");

        std::vector<int> scores;
        for (const Ref<Scored>& scored : entity->GetAll<Scored>()) {
            scores.push_back(scored->score);
        }
        EXPECT_EQ(scores, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(entity->GetAll<NamedThenScored>().size(), 2U);
        EXPECT_EQ(entity->GetAll<Component>().size(), 4U);
    }
}

TEST_F(ComponentQuery, FindsNothingOfAClassThatNoComponentIs) {
    const Ref<Entity> entity = Entity::Create("Holder");
    entity->Add<Plain>();
    entity->Add<ScoredFirst>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(entity->Get<Labelled>());
        EXPECT_FALSE(entity->Get<Deeper>());
        EXPECT_TRUE(entity->GetAll<NamedThenScored>().empty());
    }
}

}  // namespace
