/*
 * Turns the compiler's type names into readable ones and resolves a slot and serial pair through
 * the current engine context's object table.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Internal/EngineState.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string GetTypeName(const std::type_info& info) {
    int status = 0;
    // The demangler returns a buffer from malloc, hence std::free as the deleter. When it fails,
    // the raw name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(info.name());
}

std::string GetSimpleTypeName(const std::type_info& info) {
    std::string full = GetTypeName(info);
    // Template arguments may hold "::" too; cut only before the last name outside them.
    int depth = 0;
    // For "A::B<C::D>" the first "::" sets the cut to 3 and the one at depth 1 is skipped, which
    // leaves "B<C::D>". Without a namespace the cut stays 0 and the full name is returned.
    std::size_t cut = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char ch = full[i];
        if (ch == '<') {
            ++depth;
        } else if (ch == '>') {
            --depth;
        } else if (depth == 0 && ch == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            cut = i + 2;
        }
    }
    return full.substr(cut);
}

namespace Detail {
Object* ResolveObject(std::uint32_t slotPlusOne, std::uint64_t serial) {
    EngineState* state = CurrentState();
    return state != nullptr ? state->Objects.Resolve(slotPlusOne, serial) : nullptr;
}
} // namespace Detail

} // namespace Engine
