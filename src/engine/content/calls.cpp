/*
 * Reads lists of calls from content, finds the target and action of each while loading, and runs
 * them later. `LoadValue` replaces the list with what `LoadCall` resolves and `Calls::Invoke` runs
 * it, while `SendAction` looks an action up by name at the moment of sending.
 */
#include "engine/content/calls.h"

#include "engine/content/library.h"
#include "engine/content/object_names.h"
#include "engine/content/register.h"
#include "engine/core/format.h"

namespace {

/// The object that `on` names, then its components; or the asset that it names.
std::vector<Object*> CandidatesFor(const Node& on, const LoadScope& scope) {
    Object* found = scope.entity;
    if (on && scope.names != nullptr) {
        found = scope.names->Find(on, FieldLoading::Want<Entity>(), *scope.entity);
    }
    if (found == nullptr) {
        return {&FieldLoading::Resolve(on, FieldLoading::Want<Asset>(), scope)};
    }
    // The entity comes first, so an action of its own wins over a component's of the same name.
    std::vector<Object*> candidates{found};
    for (const auto& component : static_cast<Entity*>(found)->Components()) {
        candidates.push_back(component.get());
    }
    return candidates;
}

Calls::Call LoadCall(const Node& written, const LoadScope& scope) {
    const Node node = written.IsText() ? written.WithMembers({{"call", written}}) : written;
    node.AllowOnly({"on", "call", "with"});
    const std::string& name = node.Require("call").Text();
    for (Object* target : CandidatesFor(scope.entity ? node["on"] : node.Require("on"), scope)) {
        if (const Action* action = Registry::FindAction(name, *target)) {
            // A trial run without a target, so that a `with` the action rejects fails while
            // loading. An action must therefore accept a null target.
            action->run(nullptr, node["with"]);
            return {target, action, node["with"]};
        }
    }
    node.Fail(Format("nothing there offers the action '{0}'", name));
}

const bool entityActions = [] {
    std::string_view names = "SetActive";
    Registry::AddAction(names, Registry::ActionOf(&Entity::SetActive));
    return true;
}();

}  // namespace

void LoadValue(const Node& node, Calls& value, const LoadScope& scope) {
    value.list.clear();
    for (const Node& call : node.IsList() || node.IsNull() ? node.List() : Node::Items{node}) {
        value.list.push_back(LoadCall(call, scope));
    }
}

void Calls::Invoke() const {
    // Goes over a copy, since an action may change this list while it runs. The target is tested
    // just before its call, so one destroyed by an earlier call is skipped.
    for (const Call& call : std::vector(list)) {
        if (call.target) {
            Guard([&] { call.action->run(call.target.Get(), call.argument); });
        }
    }
}

bool SendAction(Entity& entity, std::string_view name, const Node& argument) {
    bool offered = false;
    for (const Ref<Component>& component : entity.GetAll<Component>()) {
        if (const Action* action = Registry::FindAction(name, *component)) {
            // Set before the run: the result tells that the action was offered, not that it
            // succeeded.
            offered = true;
            Guard([&] { action->run(component.Get(), argument); });
        }
    }
    return offered;
}
