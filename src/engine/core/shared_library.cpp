#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

void* SharedLibrary::Symbol(const char* name) {
    std::call_once(opening, [this] {
        // Local, so that its symbols do not stand in for another library's of the same name.
        handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* reason = dlerror();
            error = reason ? reason : soname;
        }
    });
    if (handle == nullptr) {
        throw std::runtime_error("Cannot load " + std::string(soname) + ": " + error);
    }
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        throw std::runtime_error("No " + std::string(name) + " in " + soname);
    }
    return symbol;
}
