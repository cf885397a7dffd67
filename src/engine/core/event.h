#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/object.h"

/// A function with an owner: `{this, [this] { ... }}` or `{this, &Page::Refresh}`. Calling it does
/// nothing when it is empty or its owner is gone. It converts to a `std::function`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner(owner), function(std::move(function)) {}
    template <class T, class Class, class... Params>
    Callback(T* object, void (Class::*method)(Params...))
        : Callback(object, [object, method](Args... args) { (object->*method)(args...); }) {}

    explicit operator bool() const { return function && owner.IsAlive(); }
    const Owner& GetOwner() const { return owner; }

    void operator()(Args... args) const {
        if (*this) {
            // A copy runs, because a callback may well overwrite the field that holds it.
            const auto running = function;
            running(args...);
        }
    }

private:
    Owner owner = nullptr;
    std::function<void(Args...)> function;
};

/// A list of handlers, raised in the order they were added and on a snapshot of the list.
/// A handler that throws is a fault and does not stop the others.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> callback) { Append({std::move(callback), {}}); }
    void Add(Owner owner, std::function<void(Args...)> function) {
        Append({{owner, std::move(function)}, {}});
    }
    template <class T, class Class, class... Params>
    void Add(T* object, void (Class::*method)(Params...)) {
        Append({{object, method}, IdentityOf(method)});
    }

    /// Removes the handler that was last added with this object and method.
    template <class T, class Class, class... Params>
    void Remove(T* object, void (Class::*method)(Params...)) {
        for (auto handler = handlers.end(); handler != handlers.begin();) {
            --handler;
            if (handler->callback.GetOwner() == object && handler->identity == IdentityOf(method)) {
                handlers.erase(handler);
                return;
            }
        }
    }
    /// Removes every handler of this owner.
    void Remove(Owner owner) {
        std::erase_if(handlers, [&](const Handler& it) { return it.callback.GetOwner() == owner; });
    }
    void Clear() { handlers.clear(); }

    void Raise(Args... args) const {
        const std::vector<Handler> snapshot = handlers;
        for (const Handler& handler : snapshot) {
            Guard([&] { handler.callback(args...); });
        }
    }

private:
    using Identity = std::array<char, 2 * sizeof(void*)>;
    struct Handler {
        Callback<Args...> callback;
        Identity identity;
    };

    template <class Method>
    static Identity IdentityOf(Method method) {
        Identity identity{};
        static_assert(sizeof method <= sizeof identity);
        std::memcpy(identity.data(), &method, sizeof method);
        return identity;
    }

    void Append(Handler handler) {
        std::erase_if(handlers, [](const Handler& it) { return !it.callback; });
        handlers.push_back(std::move(handler));
    }

    std::vector<Handler> handlers;
};
