/*
 * Keeps the tree of entities and works out their poses when they are read. Setters store local
 * values and mark the entity and its descendants stale; the next read rebuilds the world matrix
 * and rotation, refreshing the ancestors first. Changes to the shape of the tree go through
 * `World`, except for the order of siblings, which is changed here and then reported to it. A
 * parent owns its children through plain pointers and deletes them with itself.
 */
#include "engine/scene/entity.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace {

/// Whether the entity is what the last name of `path` calls for, with ancestors below `top` that
/// bear the earlier names.
bool MatchesPath(const Entity& entity, std::string_view path, const Entity& top) {
    const std::size_t slash = path.rfind('/');
    if (entity.name != path.substr(slash + 1)) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    // Entities between two names of the path may be skipped: "a/b" also finds a "b" that is under
    // "x" under "a". `top` itself is not compared, and `entity` must be below it, as the walk ends
    // only there.
    for (const Entity* above = entity.RawParent(); above != &top; above = above->RawParent()) {
        if (MatchesPath(*above, path.substr(0, slash), top)) {
            return true;
        }
    }
    return false;
}

// Works axis by axis: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2). With a vector of bools, `glm::mix`
// picks one value or the other without blending, so the infinity or NaN of a division by zero does
// not get through.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    return glm::mix(value / divisor, Vec3(0), glm::equal(divisor, Vec3(0)));
}

void RequireInScene(const Entity& entity) {
    if (entity.GetScene() == nullptr) {
        throw std::logic_error(entity.name + " is a template: only its copies can be changed so");
    }
}

}  // namespace

// A hash table with linear probing, kept at most half full so that a probe always meets an empty
// slot. With 16 slots, the ninth entry makes it grow to 32. The type is not looked up first, so a
// caller must know that it is absent.
void ClassCasts::Insert(const std::type_info& type, std::ptrdiff_t offset) {
    if (2 * (used + 1) > mask + 1) {
        const Slot* old = slots;
        const std::size_t oldSize = slots ? mask + 1 : 0;
        const std::size_t size = std::max<std::size_t>(16, 2 * oldSize);
        slots = new Slot[size]();
        // Works as a mask because the size starts at 16 and doubles, and so stays a power of two.
        mask = size - 1;
        // The calls below count the entries again. They cannot grow the table in turn, as the old
        // entries fill at most a quarter of it.
        used = 0;
        for (std::size_t index = 0; index < oldSize; ++index) {
            if (old[index].type != nullptr) {
                Insert(*old[index].type, old[index].offset);
            }
        }
        delete[] old;
    }
    std::size_t index = Hash(type) & mask;
    while (slots[index].type != nullptr) {
        index = (index + 1) & mask;
    }
    slots[index] = {&type, offset};
    ++used;
}

Entity::Entity() = default;

// Takes the whole subtree along, but does not remove the entity from its parent's list: that has
// to happen before, unless the parent is being deleted too.
Entity::~Entity() {
    for (const Entity* child : children) {
        delete child;
    }
}

Ref<Entity> Entity::Create(std::string name, Ref<Entity> parent) {
    Entity& entity =
        World::Place(World::NewTree(std::move(name)), parent.Get(), &World::SceneForNewObjects());
    World::Refresh({&entity});
    return &entity;
}

bool Entity::HasTag(std::string_view tag) const {
    return std::ranges::find(tags, tag) != tags.end();
}

std::string Entity::Path() const {
    return parent != nullptr ? parent->Path() + "/" + name : name;
}

void Entity::SetActive(bool newActive) {
    if (std::exchange(activeSelf, newActive) != newActive) {
        World::Refresh({this});
    }
}

void Entity::KeepAcrossScenes() {
    RequireInScene(*this);
    if (scene != &World::KeptScene()) {
        // What it was built with must last as long as it does.
        std::ranges::move(scene->assets, std::back_inserter(World::KeptScene().assets));
        scene->assets.clear();
        // Moves the tree from its root, so that this entity keeps its parent and its ancestors are
        // kept with it.
        World::Place(World::Detach(*Root()), nullptr, &World::KeptScene());
    }
}

void Entity::Destroy(float delay) {
    RequireInScene(*this);
    World::DestroyLater(this, delay);
}

Ref<Entity> Entity::Root() {
    return parent != nullptr ? parent->Root() : this;
}

std::vector<Ref<Entity>> Entity::Children() const {
    return {children.begin(), children.end()};
}

Ref<Entity> Entity::Child(int index) const {
    // A negative index becomes a huge one in the cast, so `at` throws for it as for one past the
    // end.
    return children.at(static_cast<std::size_t>(index));
}

// Searches level by level, so the match nearest to this entity wins, and among equals the earlier
// sibling. The entity itself is no candidate.
Ref<Entity> Entity::Find(std::string_view path) const {
    std::vector<Entity*> queue = children;
    // Counts by index because the insertion below may move the queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Entity* candidate = queue[i];
        if (MatchesPath(*candidate, path, *this)) {
            return candidate;
        }
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

bool Entity::IsUnder(Ref<Entity> ancestor) const {
    return ancestor == this || (parent != nullptr && parent->IsUnder(ancestor));
}

void Entity::SetParent(Ref<Entity> newParent, bool keepWorldPose) {
    RequireInScene(*this);
    if (newParent.Get() == parent) {
        return;
    }
    // `IsUnder` counts an entity as under itself, so this also refuses the entity as its own
    // parent.
    if (newParent && newParent->IsUnder(this)) {
        throw std::logic_error(name + " cannot be put under itself");
    }
    // Read before the move, while the pose still follows from the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    World::Place(World::Detach(*this), newParent.Get(), scene);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. On an axis where the
        // parent's scale is 0 no local scale could restore it, and it becomes 0.
        SetLocalScale(parent != nullptr ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    World::Refresh({this});
}

int Entity::SiblingIndex() const {
    // The root of a template has neither a parent nor a scene, and so no list to be found in.
    if (parent == nullptr && scene == nullptr) {
        return 0;
    }
    const std::vector<Entity*>& siblings = parent != nullptr ? parent->children : scene->roots;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Entity::SetSiblingIndex(int index) {
    RequireInScene(*this);
    std::vector<Entity*>& siblings = parent != nullptr ? parent->children : scene->roots;
    std::erase(siblings, this);
    // The index counts among the others, since the entity has just been taken out. Moving A of A,
    // B, C to 2 gives B, C, A; a larger index does the same, and a negative one puts it first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    World::NoteTreeChange();
}

void Entity::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) {
        MarkMoved();
    }
}

void Entity::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) {
        MarkMoved();
    }
}

void Entity::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) {
        MarkMoved();
    }
}

Vec3 Entity::Position() const {
    return WorldMatrix()[3];
}

Quat Entity::Rotation() const {
    RefreshPose();
    return worldRotation;
}

// Multiplies the scales axis by axis up to the root and leaves rotations out, so under a rotated
// and unevenly scaled parent it can differ from the stretch in `WorldMatrix`.
Vec3 Entity::WorldScale() const {
    return parent != nullptr ? parent->WorldScale() * localScale : localScale;
}

void Entity::SetPosition(Vec3 position) {
    SetLocalPosition(parent != nullptr ? parent->ToLocal(position) : position);
}

void Entity::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off
    // the left.
    SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Mat4& Entity::WorldMatrix() const {
    RefreshPose();
    return worldMatrix;
}

Vec3 Entity::ToWorld(Vec3 localPoint) const {
    return WorldMatrix() * Vec4(localPoint, 1);
}

// Undoes the poses from the root down, one entity at a time: position, then rotation, then scale.
// With position 1, scale 2 and no rotation, 5 becomes (5 - 1) / 2 = 2. It needs no matrix inverse,
// which a scale of 0 would rule out.
Vec3 Entity::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent != nullptr ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Entity::Attach(std::unique_ptr<Component> component) {
    World::AddComponent(*this, std::move(component));
}

void Entity::Wake(Component& component) {
    World::Refresh(component);
}

void Entity::MarkMoved() {
    // The descendants of a stale pose are stale already.
    if (std::exchange(poseStale, true)) {
        return;
    }
    if (watchedForMoves) {
        for (const std::unique_ptr<Component>& component : components) {
            component->OnMoved();
        }
    }
    for (Entity* child : children) {
        child->MarkMoved();
    }
}

void Entity::RefreshPose() const {
    if (!poseStale) {
        return;
    }
    poseStale = false;
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns of the rotation makes the scale act first, along the entity's own axes.
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] *= localScale[axis];
    }
    local[3] = Vec4(localPosition, 1);
    // Asking for the parent's matrix refreshes the parent too, so no fresh pose is left below a
    // stale one. The early return in `MarkMoved` rests on that.
    worldMatrix = parent != nullptr ? parent->WorldMatrix() * local : local;
    // Reads the parent's field directly, which is up to date only because the line above has
    // refreshed it.
    worldRotation = parent != nullptr ? parent->worldRotation * localRotation : localRotation;
}
