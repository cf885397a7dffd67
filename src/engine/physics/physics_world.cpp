/*
 * Finds the enabled colliders near a box by walking Bullet bounding-volume trees, and delivers
 * contact hooks to an object's components. Noted changes are only queued; the next search or
 * `TakeChanged` runs `RefreshStale`, which recomputes shapes and bounds and updates the leaves, so
 * many changes between two searches cost one refresh. The collider, both queues and the leaves
 * name a body by its index in `bodies`. `Near` and `NearAmong` fill the same vector, so the later
 * call overwrites the earlier answer.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <bit>

#include <immintrin.h>

#include "engine/physics/bullet_math.h"

namespace {

/// Units that a moving body may stray before the tree is rearranged. More makes queries test more.
constexpr float kLeafSlack = 0.5F;
/// Keeps shapes that only touch among the candidates despite rounding.
constexpr float kSearchSlack = 0.001F;

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

/// The same test as the tree's own, on all three axes at once: the walk of a search is mostly this.
bool Overlaps(const btDbvtVolume& a, const btDbvtVolume& b) {
    const __m128 aMin = _mm_loadu_ps(&a.Mins()[0]);
    const __m128 aMax = _mm_loadu_ps(&a.Maxs()[0]);
    const __m128 bMin = _mm_loadu_ps(&b.Mins()[0]);
    const __m128 bMax = _mm_loadu_ps(&b.Maxs()[0]);
    const __m128 meet = _mm_and_ps(_mm_cmple_ps(aMin, bMax), _mm_cmple_ps(bMin, aMax));
    // The fourth lane is the padding of Bullet's vectors, so its result is masked away.
    return (_mm_movemask_ps(meet) & 0b111) == 0b111;
}

[[gnu::always_inline]] inline bool Meet(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    for (std::unique_ptr<btDbvt>& tree : trees) {
        tree = std::make_unique<btDbvt>();
    }
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    if (freeBodies.empty()) {
        freeBodies.push_back(static_cast<int>(bodies.size()));
        bodies.emplace_back();
    }
    collider.body = freeBodies.back();
    freeBodies.pop_back();
    // The fresh record clears both flags, so `NoteChanged` queues the body in both lists; it needs
    // `collider.body` set by then. Serials start at 1, which leaves 0 for colliders outside the
    // world.
    bodies[collider.body] = {.collider = &collider, .serial = ++lastSerial};
    NoteChanged(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    const int index = std::exchange(collider.body, Collider::kNoBody);
    if (index == Collider::kNoBody) {
        return;
    }
    if (bodies[index].leaf != nullptr) {
        trees[bodies[index].tree]->remove(bodies[index].leaf);
        --leaves;
    }
    // With the record emptied, the index has to leave both queues too, or `RefreshStale` would
    // follow a null collider. The place is then free for the next `Add`.
    bodies[index] = {};
    std::erase(stale, index);
    std::erase(changed, index);
    freeBodies.push_back(index);
}

void PhysicsWorld::NoteChanged(Collider& collider) {
    if (collider.body == Collider::kNoBody) {
        return;
    }
    PhysicsBody& body = bodies[collider.body];
    // The flags keep an index from being queued twice. They are separate because a search clears
    // `isStale` alone, while `hasChanged` has to last until `TakeChanged`.
    if (!std::exchange(body.isStale, true)) {
        stale.push_back(collider.body);
    }
    if (!std::exchange(body.hasChanged, true)) {
        changed.push_back(collider.body);
    }
}

void PhysicsWorld::RefreshStale() {
    std::array<int, kTrees> countsBefore{};
    std::uint64_t grown = 0;
    for (const int index : stale) {
        PhysicsBody& body = bodies[index];
        body.isStale = false;
        body.shape = body.collider->WorldShape();
        body.bounds = body.shape.GetBounds();
        btDbvtVolume volume = ToVolume(body.bounds);
        // Solids on layer 3 go to tree 3, triggers on it to tree 35. A changed layer or kind means
        // another tree, so the old leaf is removed and a new one inserted.
        const int tree = body.collider->Layer() + (body.collider->IsTrigger() ? kLayers : 0);
        if (body.leaf != nullptr && body.tree != tree) {
            trees[body.tree]->remove(body.leaf);
            body.leaf = nullptr;
            --leaves;
        }
        if (body.leaf != nullptr) {
            // Bullet leaves the tree alone while the leaf still contains the new volume; otherwise
            // it stores that volume widened by the slack. Leaves can thus be larger than `bounds`.
            trees[tree]->update(body.leaf, volume, kLeafSlack);
            continue;
        }
        if ((grown & (std::uint64_t{1} << tree)) == 0) {
            grown |= std::uint64_t{1} << tree;
            countsBefore[tree] = trees[tree]->m_leaves;
        }
        body.tree = tree;
        body.leaf = trees[tree]->insert(volume, nullptr);
        ++leaves;
        // An index rather than a pointer, because the bodies may move in memory when `Add` grows
        // the vector.
        body.leaf->dataAsInt = index;
    }
    stale.clear();
    filledTrees |= grown;
    for (; grown != 0; grown &= grown - 1) {
        // A tree that went from 10 leaves to 21 is rebuilt, one that reached 20 is not; one that
        // was empty always is.
        const int tree = std::countr_zero(grown);
        // A map adds its tiles row by row, which leaves the tree more like a list.
        if (trees[tree]->m_leaves > 2 * countsBefore[tree]) {
            trees[tree]->optimizeTopDown(2);
        }
    }
}

const std::vector<const PhysicsBody*>& PhysicsWorld::Near(const Bounds& bounds, LayerMask layers,
                                                          Kinds kinds) {
    if (!stale.empty()) {
        RefreshStale();
    }
    const Bounds searched{bounds.min - kSearchSlack, bounds.max + kSearchSlack};
    const btDbvtVolume volume = ToVolume(searched);
    nearby.clear();
    const std::uint64_t solids = kinds == Kinds::Triggers ? 0 : layers.value;
    const std::uint64_t triggers = kinds == Kinds::Solids ? 0 : layers.value;
    const std::uint64_t searchedTrees = (solids | triggers << kLayers) & filledTrees;
    // The stack never holds more nodes than the trees have.
    if (searchStack.size() < 2 * leaves) {
        // A binary tree of n leaves has 2n - 1 nodes. Taking twice that room spares another resize
        // until the leaves have doubled.
        searchStack.resize(4 * leaves);
    }
    // Children are tested before they are pushed, in the order that they would be popped
    // otherwise, so the bodies come in the same order as a walk that tests each node it pops.
    const btDbvtNode** stack = searchStack.data();
    std::size_t top = 0;
    for (std::uint64_t left = searchedTrees; left != 0; left &= left - 1) {
        const btDbvtNode* root = trees[std::countr_zero(left)]->m_root;
        if (root != nullptr && Overlaps(root->volume, volume)) {
            stack[top++] = root;
        }
    }
    while (top != 0) {
        const btDbvtNode* node = stack[--top];
        if (node->isinternal()) {
            for (const btDbvtNode* child : node->childs) {
                if (Overlaps(child->volume, volume)) {
                    stack[top++] = child;
                }
            }
            continue;
        }
        const PhysicsBody& body = bodies[node->dataAsInt];
        // The leaf may be wider than the body, so the exact bounds decide.
        if (layers.Contains(body.collider->Layer()) && Meet(body.bounds, searched)) {
            nearby.push_back(&body);
        }
    }
    return nearby;
}

// Tests the listed bodies directly and leaves `nearby` alone, so an earlier result of `Near` keeps
// its entries.
bool PhysicsWorld::MeetsAny(const std::vector<const Collider*>& colliders, const Bounds& bounds) {
    if (!stale.empty()) {
        RefreshStale();
    }
    const Bounds searched{bounds.min - kSearchSlack, bounds.max + kSearchSlack};
    return std::ranges::any_of(colliders, [&](const Collider* collider) {
        return collider->body != Collider::kNoBody && Meet(bodies[collider->body].bounds, searched);
    });
}

// Walks the list instead of the trees, so a collider named twice gives its body twice.
const std::vector<const PhysicsBody*>& PhysicsWorld::NearAmong(
    const std::vector<const Collider*>& colliders, const Bounds& bounds, LayerMask layers) {
    if (!stale.empty()) {
        RefreshStale();
    }
    const Bounds searched{bounds.min - kSearchSlack, bounds.max + kSearchSlack};
    nearby.clear();
    for (const Collider* collider : colliders) {
        if (collider->body == Collider::kNoBody) {
            continue;
        }
        const PhysicsBody& body = bodies[collider->body];
        if (layers.Contains(collider->Layer()) && Meet(body.bounds, searched)) {
            nearby.push_back(&body);
        }
    }
    return nearby;
}

const std::vector<const PhysicsBody*>& PhysicsWorld::TakeChanged() {
    RefreshStale();
    taken.clear();
    ++takes;
    for (const int index : changed) {
        bodies[index].hasChanged = false;
        // The stamp lets `WasTakenLast` answer by one comparison, with no flags to clear on the
        // bodies of the previous call.
        bodies[index].takenAt = takes;
        taken.push_back(&bodies[index]);
    }
    changed.clear();
    return taken;
}

void SendContact(const Collider& to, Component::Contact contact, Ref<Collider> other) {
    // `contact` is the index into this table, so its order has to match the values of
    // `Component::Contact`.
    static constexpr void (Component::*kHooks[])(Ref<Collider>) = {
        &Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit,
        &Component::OnCollisionEnter};
    const Entity& entity = *to.GetEntity();
    if (!entity.MayTakeContact(contact)) {
        return;
    }
    // By index, because a hook may add components.
    for (size_t i = 0; i < entity.Components().size() && entity.IsActive(); ++i) {
        // The size and the active state are read anew each round, so a hook that deactivates the
        // object keeps the remaining components from being called.
        Component& component = *entity.Components()[i];
        if (component.TakesContact(contact)) {
            Guard([&] { (component.*kHooks[contact])(other); });
        }
    }
}
