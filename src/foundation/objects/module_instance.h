#pragma once

#include "engine/scene/component.h"
#include "foundation/objects/singleton_host.h"

/// Base of a feature module: made on first use and kept from then on. T is the subclass itself.
template <class T>
class ModuleInstance : public Component {
public:
    static Ref<T> Instance() {
        if (!instance) {
            instance = CreateInstance();
        }
        return instance;
    }

    static Ref<T> CreateInstance() {
        return SingletonHost::CreateKept(SingletonHost::ShortName(typeid(T)))->Add<T>();
    }

private:
    static inline Ref<T> instance;
};
