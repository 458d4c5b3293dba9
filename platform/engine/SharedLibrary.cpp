/*
 * Tries library names in order until one loads, then looks symbols up in that handle, keeping a
 * text for the latest failure.
 */
#include "platform/engine/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        _handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (_handle != nullptr) {
            _error.clear();
            return;
        }
        const char* why = dlerror();
        _error = why != nullptr ? why : std::string("cannot open ") + name;
    }
}

void* SharedLibrary::Find(const char* name) {
    if (_handle == nullptr) {
        return nullptr;
    }
    // Clears any older message, so the dlerror after a failed lookup describes that lookup.
    dlerror();
    void* symbol = dlsym(_handle, name);
    if (symbol == nullptr) {
        const char* why = dlerror();
        _error = why != nullptr ? why : std::string("no symbol ") + name;
    }
    return symbol;
}

} // namespace Engine
