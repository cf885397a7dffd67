/*
 * Builds object names from type names and creates the host objects that keep singletons alive
 * across scene loads.
 */
#include "foundation/objects/singleton_host.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

std::string SingletonHost::FullName(const std::type_info& type) {
    std::string name = NameOf(type);
    // Each pass replaces the first "::" that remains, so A::B::C becomes A.B.C.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::")) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string SingletonHost::ShortName(const std::type_info& type) {
    const std::string name = NameOf(type);
    // A search for a single colon lands on the second one of the last pair, so the bare name
    // starts one character later.
    const size_t lastColon = name.rfind(':');
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

Ref<Entity> SingletonHost::CreateKept(std::string name) {
    const Ref<Entity> host = Entity::Create(std::move(name));
    host->KeepAcrossScenes();
    return host;
}

void SingletonHost::WarnAlreadyDestroyed(const std::type_info& type) {
    Log::Warning(
        Format("[Singleton] Instance '{0}' already destroyed. Returning null.", FullName(type)));
}
