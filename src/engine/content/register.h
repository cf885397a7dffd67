#pragma once

#include <memory>
#include <string>

#include "engine/content/field_types.h"
#include "engine/scene/component.h"

/// Makes a component or asset class known to content, from its source file, where every class that
/// its `Ref` fields name must be complete. Further arguments are public methods, with no or one
/// parameter, that authored `Calls` and animation events may call:
///
///     REGISTER(CameraShake, &CameraShake::PlayFX)
///
/// Content names a class in full (`Tutorial::InGameTutorial`), or by its last part if that is
/// unique.
#define REGISTER(Type, ...)                                      \
    [[maybe_unused]] static const bool REGISTER_NAME(__LINE__) = \
        Registry::Add<Type>(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);
#define REGISTER_NAME(line) REGISTER_JOIN(registeredAtLine, line)
#define REGISTER_JOIN(a, b) a##b

struct ClassInfo {
    const std::type_info& type;
    std::unique_ptr<Object> (*create)();
    FieldList (*listFields)(Object& object);
    /// Set for a class that reads its own body.
    void (*read)(Object& object, const Node& node);
};

struct Action {
    bool (*offeredBy)(Object& object);
    /// With a null target, only checks the argument.
    std::function<void(Object* target, const Node& argument)> run;
};

namespace Registry {
void AddClass(ClassInfo info);
/// Takes the action's name off the front of `names`.
void AddAction(std::string_view& names, Action action);
/// Fails at `where` for an unknown or ambiguous name.
const ClassInfo& ClassNamed(std::string_view name, const Node& where);
/// Throws for a class that is not registered.
const ClassInfo& ClassOf(const std::type_info& type);
const Action* FindAction(std::string_view name, Object& target);

template <class Class, class Result, class... Params>
Action ActionOf(Result (Class::*method)(Params...)) {
    static_assert(sizeof...(Params) <= 1, "an action takes at most one parameter");
    return {[](Object& object) { return dynamic_cast<Class*>(&object) != nullptr; },
            [method](Object* target, [[maybe_unused]] const Node& argument) {
                const auto call = [&](auto... values) {
                    if (target != nullptr) {
                        (dynamic_cast<Class&>(*target).*method)(values...);
                    }
                };
                call(ValueOf<std::remove_cvref_t<Params>>(argument)...);
            }};
}

template <class T, class... Methods>
bool Add([[maybe_unused]] std::string_view actionNames, Methods... methods) {
    if constexpr (!std::is_abstract_v<T>) {
        ClassInfo info{
            typeid(T), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); },
            [](Object& object) { return FieldLoading::Collect(static_cast<T&>(object)); }, nullptr};
        if constexpr (std::is_base_of_v<Asset, T> && FieldLoading::ReadsItself<T>) {
            info.read = [](Object& object, const Node& node) {
                static_cast<T&>(object).Read(node);
            };
        }
        AddClass(info);
    }
    (AddAction(actionNames, ActionOf(methods)), ...);
    return true;
}
}  // namespace Registry
