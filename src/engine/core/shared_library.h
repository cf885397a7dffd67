#pragma once

#include <mutex>
#include <string>

/// A system library opened on its first use instead of at start-up. Each library linked to the
/// programs costs every start the mapping of it and of all it depends on, and the resolving of
/// their symbols; the window, the sound device, the keyring and the network bring in about a
/// hundred such libraries, which a headless match or a quick command never calls.
///
/// The engine and the services define the functions that they call of such a library under the
/// library's own names with `FORWARD_TO_LIBRARY`, so the code that calls them is unchanged.
class SharedLibrary {
public:
    /// `soname` is the name the packaged library is installed under, such as "libcurl.so.4".
    explicit SharedLibrary(const char* soname) : soname(soname) {}

    /// The function or variable of that name; throws if the library or the name is missing.
    void* Symbol(const char* name);

private:
    const char* soname;
    std::once_flag opening;
    void* handle = nullptr;
    std::string error;
};

/// Defines `accessor`, a function that returns the library of file `soname`, opened on its first
/// call and kept for the rest of the process.
#define SHARED_LIBRARY(accessor, soname)      \
    static SharedLibrary& accessor() {        \
        static SharedLibrary library(soname); \
        return library;                       \
    }

/// Defines `name`, declared by the library's header, as a call into `library` (a function that
/// returns the `SharedLibrary`). The compiler checks the parameters against the header.
// The name, the parameters and the arguments are spliced in as they are written, unbracketed.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FORWARD_TO_LIBRARY(library, result, name, parameters, arguments)                          \
    extern "C" result name parameters {                                                           \
        static const auto forwarded = reinterpret_cast<decltype(&name)>(library().Symbol(#name)); \
        return forwarded arguments;                                                               \
    }
// NOLINTEND(bugprone-macro-parentheses)
