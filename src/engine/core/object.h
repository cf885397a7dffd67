#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

class Object;

/// Unique for the life of the process; 0 stands for no object.
using ObjectId = std::uint32_t;

/// The untyped part of a weak reference: a place in the table of living objects, and the id that
/// must still be found there.
class Handle {
public:
    bool IsAlive() const { return table[slot].id == id; }
    /// True once it was given an object, even if that has been destroyed since.
    bool IsSet() const { return id != 0; }
    ObjectId Id() const { return id; }
    Object* Target() const { return IsAlive() ? table[slot].object : nullptr; }

private:
    friend class Object;
    friend class ObjectTable;
    struct Slot {
        Object* object;
        ObjectId id;
    };
    static Slot* table;

    std::uint32_t slot = 0;
    ObjectId id = 0;
};

/// Anything that a `Ref` can point to or that can own a callback: entities, components, assets,
/// and any plain class that derives from it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return handle.Id(); }
    const Handle& GetHandle() const { return handle; }

protected:
    /// Makes every reference test false, ahead of the memory being freed.
    void Retire();

private:
    Handle handle;
};

/// What all `Ref<T>` have in common, so that loading and copying need not know T.
class AnyRef {
public:
    explicit operator bool() const { return handle.IsAlive(); }
    /// Tells "never set" (false) from "destroyed" (true).
    bool IsSet() const { return handle.IsSet(); }
    ObjectId Id() const { return handle.Id(); }
    const Handle& GetHandle() const { return handle; }

    bool operator==(const AnyRef& other) const { return Id() == other.Id(); }
    bool operator==(std::nullptr_t) const { return !handle.IsAlive(); }
    bool operator==(const Object* object) const { return handle.Target() == object; }

    /// Points at `copy`, which must be of the same class as the present target.
    void Redirect(Object& copy);

protected:
    [[noreturn]] void ThrowMissing(const std::type_info& refType) const;

    Handle handle;
    void* pointer = nullptr;
};

/// A weak reference: it tests false once its object is destroyed, and throws when followed while
/// missing. T may be incomplete where the reference is only stored, and may be an interface.
/// As an authored field it must be set; see `OptionalRef`.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object == nullptr) {
            return;
        }
        pointer = object;
        if constexpr (std::is_base_of_v<Object, T>) {
            handle = object->GetHandle();
        } else {
            handle = dynamic_cast<Object&>(*object).GetHandle();
        }
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Ref(const Ref<Derived>& other) {
        handle = other.GetHandle();
        pointer = static_cast<T*>(other.Get());
    }

    /// The object or null, for use within one call.
    T* Get() const { return handle.IsAlive() ? static_cast<T*>(pointer) : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle.IsAlive()) {
            ThrowMissing(typeid(Ref));
        }
        return static_cast<T*>(pointer);
    }

    /// The same object as another class or interface; missing if it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(handle.Target());
    }
};

/// An authored reference that content may leave unset.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

/// Whose callback something is. Once the owner is destroyed the callback is dropped.
class Owner {
public:
    Owner(const Object* object) : handle(object ? object->GetHandle() : Handle()) {}
    Owner(const AnyRef& object) : handle(object.GetHandle()) {}
    /// For what must happen whichever screen is open. Such a callback must not capture `this`.
    static Owner App();

    bool IsAlive() const { return handle.IsAlive(); }
    bool operator==(const Owner& other) const { return handle.Id() == other.handle.Id(); }

private:
    Handle handle;
};

/// A class's name as written in code, with its namespaces.
std::string NameOf(const std::type_info& type);
