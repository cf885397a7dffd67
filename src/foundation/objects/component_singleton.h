#pragma once

#include <atomic>
#include <mutex>

#include "engine/scene/scenes.h"
#include "foundation/objects/singleton_host.h"

/// Base of a service that outlives scene loads. T is the subclass itself.
template <class T>
class ComponentSingleton : public Component {
public:
    /// Finds or creates the service. Once the app quits or any T is destroyed, this gives a missing
    /// reference for good, so that nothing brings the service back while everything shuts down.
    static Ref<T> Instance() {
        if (m_ShuttingDown) {
            SingletonHost::WarnAlreadyDestroyed(typeid(T));
            return nullptr;
        }
        const std::lock_guard lock(m_Lock);
        if (!m_Instance) {
            m_Instance = FindFirst<T>();
        }
        if (!m_Instance) {
            const std::string name = SingletonHost::FullName(typeid(T)) + " (Singleton)";
            m_Instance = SingletonHost::CreateKept(name)->Add<T>();
        }
        return m_Instance;
    }

protected:
    void OnQuit() override { m_ShuttingDown = true; }
    void OnDestroy() override { m_ShuttingDown = true; }

private:
    static inline std::atomic<bool> m_ShuttingDown = false;
    /// Recursive, because a service may ask for itself while it is being created.
    static inline std::recursive_mutex m_Lock;
    static inline Ref<T> m_Instance;
};
