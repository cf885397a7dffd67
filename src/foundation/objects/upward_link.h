#pragma once

#include <stdexcept>

/// What a folder asks of one that stands above it, which the higher folder's own file connects
/// as the program starts. `Answers` is a struct of plain function pointers; a link is declared
/// `constinit`, so that it is empty before any file's start-up code runs.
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

private:
    Answers answers{};
    bool isConnected = false;
    const char* missing;
};
