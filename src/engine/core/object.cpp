#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

/// Hands out the places in the table that handles look into. Main thread only.
class ObjectTable {
public:
    /// Place 0 is where unset handles point; no handle ever carries the id found there.
    static constexpr Handle::Slot kVacant{nullptr, std::numeric_limits<ObjectId>::max()};
    static inline Handle::Slot beforeFirstObject = kVacant;

    static ObjectTable& Get() {
        // Never freed, since static objects leave it in no particular order.
        static auto* instance = new ObjectTable;
        return *instance;
    }

    Handle Enter(Object& object) {
        if (vacant.empty()) {
            vacant.push_back(static_cast<std::uint32_t>(slots.size()));
            slots.push_back(kVacant);
            Handle::table = slots.data();
        }
        Handle handle;
        handle.slot = vacant.back();
        handle.id = ++lastId;
        vacant.pop_back();
        slots[handle.slot] = {&object, handle.id};
        return handle;
    }

    void Leave(const Handle& handle) {
        slots[handle.slot] = kVacant;
        vacant.push_back(handle.slot);
    }

private:
    std::vector<Handle::Slot> slots{kVacant};
    std::vector<std::uint32_t> vacant;
    ObjectId lastId = 0;
};

Handle::Slot* Handle::table = &ObjectTable::beforeFirstObject;

namespace {
const Object app;
}  // namespace

Object::Object() : handle(ObjectTable::Get().Enter(*this)) {}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (handle.IsAlive()) {
        ObjectTable::Get().Leave(handle);
    }
}

void AnyRef::Redirect(Object& copy) {
    // Within one class, a base or an interface always lies at the same offset.
    const std::ptrdiff_t offset =
        static_cast<char*>(pointer) - reinterpret_cast<char*>(handle.Target());
    pointer = reinterpret_cast<char*>(&copy) + offset;
    handle = copy.GetHandle();
}

void AnyRef::ThrowMissing(const std::type_info& refType) const {
    throw std::logic_error("followed a " + NameOf(refType) +
                           (IsSet() ? " whose object is destroyed" : " that is not set"));
}

Owner Owner::App() {
    return &app;
}

std::string NameOf(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}
