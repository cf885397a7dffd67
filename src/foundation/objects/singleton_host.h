#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/entity.h"

/// The objects that singletons create for themselves.
namespace SingletonHost {
/// "Tutorial.InGameTutorial"
std::string FullName(const std::type_info& type);
/// "InGameTutorial"
std::string ShortName(const std::type_info& type);
/// An empty object that outlives scene loads.
Ref<Entity> CreateKept(std::string name);
void WarnAlreadyDestroyed(const std::type_info& type);
}  // namespace SingletonHost
