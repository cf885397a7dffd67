#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/layer.h"

class Component;
class Scene;

/// Where a T lies within each class of component that a query by type has met, or that the class
/// is no T. A cast that fails walks the whole class tree and compares names, and most of a query's
/// casts fail, so each T keeps its answers per class. Scene queries run on the main thread only.
class ClassCasts {
public:
    /// Null, or the T within `object`, whose class is `type`.
    template <class T, class From>
    T* Cast(From* object, const std::type_info& type) {
        std::ptrdiff_t offset = Find(type);
        if (offset == kUnknown) {
            T* cast = dynamic_cast<T*>(object);
            offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object) : kNone;
            Insert(type, offset);
        }
        return offset == kNone ? nullptr
                               : reinterpret_cast<T*>(reinterpret_cast<char*>(object) + offset);
    }

private:
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN + 1;
    struct Slot {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };

    std::ptrdiff_t Find(const std::type_info& type) const {
        if (slots == nullptr) {
            return kUnknown;
        }
        for (std::size_t index = Hash(type) & mask;; index = (index + 1) & mask) {
            if (slots[index].type == &type) {
                return slots[index].offset;
            }
            if (slots[index].type == nullptr) {
                return kUnknown;
            }
        }
    }
    static std::size_t Hash(const std::type_info& type) {
        return reinterpret_cast<std::uintptr_t>(&type) >> 4;
    }
    void Insert(const std::type_info& type, std::ptrdiff_t offset);

    // Open addressing, at most half full; never freed, as classes live as long as the program.
    Slot* slots = nullptr;
    std::size_t mask = 0;
    std::size_t used = 0;
};

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// An object of a scene: a name, a place in a tree, a transform and a list of components.
/// A template is an entity tree outside every scene, whose hooks never run.
class Entity final : public Object {
public:
    /// An empty object under `parent`, or at the top of the active scene.
    static Ref<Entity> Create(std::string name, Ref<Entity> parent = nullptr);
    ~Entity() override;

    std::string name;
    int layer = 0;
    std::vector<std::string> tags;
    bool HasTag(std::string_view tag) const;
    /// "Canvas/Top Bar/Back", for messages.
    std::string Path() const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    /// Active, with all its ancestors, and in a scene.
    bool IsActive() const { return active; }
    /// Null for a template.
    Scene* GetScene() const { return scene; }
    /// Lets this object's whole tree outlive scene loads.
    void KeepAcrossScenes();
    /// Takes effect at the end of the frame, or after a delay in scaled seconds.
    void Destroy(float delay = 0);

    Ref<Entity> Parent() const { return parent; }
    Ref<Entity> Root();
    /// A copy, so that the loop over it may change the tree.
    std::vector<Ref<Entity>> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for an index out of range.
    Ref<Entity> Child(int index) const;
    /// The nearest descendant with this name, active or not. "A/B" finds a B below an A.
    Ref<Entity> Find(std::string_view path) const;
    /// True for `ancestor` itself, too.
    bool IsUnder(Ref<Entity> ancestor) const;
    void SetParent(Ref<Entity> newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    /// Clamped to the number of siblings.
    void SetSiblingIndex(int index);
    /// The children without a copy, for walks that leave the tree as it is.
    const std::vector<Entity*>& RawChildren() const { return children; }
    Entity* RawParent() const { return parent; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    Vec3 Position() const;
    Quat Rotation() const;
    /// The product of the scales down to this object.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The created and enabled hooks run before this returns, if the object is active.
    template <class T>
    Ref<T> Add() {
        return Add<T>([](T&) {});
    }
    /// The same, with `prepare(T&)` setting fields ahead of the hooks.
    template <class T, class Prepare>
    Ref<T> Add(Prepare prepare) {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        prepare(*added);
        Wake(*added);
        return added;
    }
    /// The first component that is a T, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const {
        for (const std::unique_ptr<Component>& component : components) {
            if (T* found = Cast<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }
    /// Searches this object, then its descendants depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if (inactive == Inactive::Include || (*child)->activeSelf) {
                found = (*child)->GetInChildren<T>(inactive);
            }
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, inactive);
        return found;
    }
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || parent == nullptr ? found : parent->GetInParent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// False once every component has shown that it takes no contact of that kind (see
    /// `Component::TakesContact`), until another component is added.
    bool MayTakeContact(int contact) const { return (untakenContacts & (1 << contact)) == 0; }
    /// Grows whenever a component is added to this object or removed from it, so that a list
    /// taken from its components can tell that it is out of date.
    std::uint32_t ComponentChanges() const { return componentChanges; }

    /// Grows whenever any object is created, destroyed, moved in its tree, switched on or off, or
    /// has a component added, removed, enabled or disabled. For caches of a tree's shape.
    static std::uint64_t TreeVersion();

private:
    friend class World;
    friend class Component;
    Entity();

    template <class T, class From>
    static T* Cast(From* component) {
        if constexpr (std::is_base_of_v<T, From>) {
            return component;
        } else {
            static constinit ClassCasts casts;
            return casts.Cast<T>(component, typeid(*component));
        }
    }
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const std::unique_ptr<Component>& component : components) {
            if (T* match = Cast<T>(component.get())) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
        Collect(found);
        for (const Entity* child : children) {
            if (inactive == Inactive::Include || child->activeSelf) {
                child->CollectBelow(found, inactive);
            }
        }
    }
    void Attach(std::unique_ptr<Component> component);
    static void Wake(Component& component);
    void MarkMoved();
    void RefreshPose() const;

    Scene* scene = nullptr;
    Entity* parent = nullptr;
    std::vector<Entity*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool dying = false;
    bool watchedForMoves = false;
    /// A bit for each kind of contact that none of the components takes.
    std::uint8_t untakenContacts = 0;
    std::uint32_t componentChanges = 0;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable bool poseStale = true;
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation{1, 0, 0, 0};
};
