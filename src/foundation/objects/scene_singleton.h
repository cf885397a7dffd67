#pragma once

#include "engine/scene/scenes.h"
#include "foundation/objects/singleton_host.h"

/// Base of a manager or HUD that exists once in a scene. T is the subclass itself.
///
/// A subclass claims `instance` when it is created: with `BecomeInstanceOrDestroy` if the first one
/// should win, or by assigning it if the latest should. One that does neither is found on first
/// use.
template <class T>
class SceneSingleton : public Component {
public:
    /// Missing while no T has claimed it. Test this where a scene may well have none.
    static inline Ref<T> instance;

    /// The claimed T, else the first active one, else a new one on an object of its own.
    static Ref<T> Instance() {
        if (!instance) {
            instance = FindFirst<T>();
        }
        if (!instance) {
            instance = Entity::Create(SingletonHost::FullName(typeid(T)))->Add<T>();
        }
        return instance;
    }

    /// Claims `instance`, unless another T holds it: then the candidate component is destroyed.
    static bool BecomeInstanceOrDestroy(Ref<T> candidate) {
        if (instance && instance != candidate) {
            candidate->DestroyComponent();
            return false;
        }
        instance = candidate;
        return true;
    }

protected:
    /// A duplicate clears the claim as well; `Instance` then finds the survivor again.
    /// An override calls this last.
    void OnDestroy() override { instance = nullptr; }
};
