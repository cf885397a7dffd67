/*
 * Keeps the program-wide tables of classes and actions that content can refer to by name.
 * Registration fills them through AddClass and AddAction; the lookups then go from a name to a
 * class, from a live object to its class, or from an action name and a target to the action.
 */
#include "engine/content/register.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/format.h"
#include "engine/core/text_map.h"

namespace {

struct Tables {
    std::unordered_map<std::type_index, ClassInfo> classes;
    // Both name tables point into `classes`, whose elements stay in place when an unordered_map
    // rehashes.
    TextMap<const ClassInfo*> byFullName;
    TextMultimap<const ClassInfo*> byShortName;
    std::multimap<std::string, Action, std::less<>> actions;
};

Tables& GetTables() {
    // Built on first use, so static registrations in other source files can run in whatever order.
    static Tables tables;
    return tables;
}

std::string_view LastPart(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

namespace Registry {

void AddClass(ClassInfo info) {
    Tables& tables = GetTables();
    const auto [entry, isNew] = tables.classes.emplace(info.type, info);
    // Adding a type again changes nothing; a second short-name entry would make that name
    // ambiguous.
    if (isNew) {
        const std::string name = NameOf(info.type);
        tables.byFullName.emplace(name, &entry->second);
        tables.byShortName.emplace(LastPart(name), &entry->second);
    }
}

void AddAction(std::string_view& names, Action action) {
    GetTables().actions.emplace(LastPart(TakeFieldName(names)), std::move(action));
}

const ClassInfo& ClassNamed(std::string_view name, const Node& where) {
    const Tables& tables = GetTables();
    // The full name goes first, so a class Foo outside namespaces is still found by Foo when
    // A::Foo exists too.
    if (const auto found = tables.byFullName.find(name); found != tables.byFullName.end()) {
        return *found->second;
    }
    const std::size_t count = tables.byShortName.count(name);
    if (count != 1) {
        where.Fail(Format(count == 0 ? "unknown class '{0}'" : "'{0}' needs its namespace", name));
    }
    return *tables.byShortName.find(name)->second;
}

const ClassInfo& ClassOf(const std::type_info& type) {
    const auto found = GetTables().classes.find(type);
    if (found == GetTables().classes.end()) {
        throw std::logic_error(NameOf(type) + " is not registered");
    }
    return found->second;
}

const Action* FindAction(std::string_view name, Object& target) {
    // Classes may share an action name; the first registered one whose class fits the target is
    // taken.
    for (auto [action, end] = GetTables().actions.equal_range(name); action != end; ++action) {
        if (action->second.offeredBy(target)) {
            return &action->second;
        }
    }
    return nullptr;
}

}  // namespace Registry

bool IsKnownAction(std::string_view name) {
    return GetTables().actions.contains(name);
}

FieldList FieldsOf(Object& object) {
    // typeid gives the object's actual class, not Object, which listFields needs for its static
    // cast.
    return Registry::ClassOf(typeid(object)).listFields(object);
}
