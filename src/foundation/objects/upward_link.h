#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

/// What a folder asks of one that stands above it, which the higher folder's own file connects
/// as the program starts. `Answers` is a struct of plain function pointers, or one plain function
/// pointer for a single answer, which the link is then called as; a link is declared `constinit`,
/// so that it is empty before any file's start-up code runs.
template <class Answers>
class UpwardLink {
public:
    /// `missing` says what a program without the higher folder cannot do.
    explicit constexpr UpwardLink(const char* missing) : missing(missing) {}

    /// The higher folder's file calls this once.
    void Connect(const Answers& connected) {
        answers = connected;
        isConnected = true;
    }
    bool IsConnected() const { return isConnected; }

    /// Throws in a program that never connected the link.
    const Answers& operator*() const {
        if (!isConnected) {
            throw std::logic_error(missing);
        }
        return answers;
    }
    const Answers* operator->() const { return &**this; }

    /// Calls a link of one answer.
    template <class... Args>
    requires std::is_pointer_v<Answers>
    decltype(auto) operator()(Args&&... args) const {
        return (**this)(std::forward<Args>(args)...);
    }

private:
    Answers answers{};
    bool isConnected = false;
    const char* missing;
};
