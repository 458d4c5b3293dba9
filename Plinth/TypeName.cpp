/*
 * Produces dotted type names and shortens them to their last part. Full names are built once per
 * type and kept in a map under a mutex; SimpleNameOf works on the text alone and keeps no state.
 */
#include "Plinth/TypeName.h"

#include "platform/engine/Object.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Plinth::Detail {

namespace {

// The engine demangles; the framework writes namespaces with dots.
std::string Dotted(const std::type_info& type) {
    const std::string name = Engine::GetTypeName(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only a double colon becomes a dot; the extra increment skips its second half.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

} // namespace

const std::string& DottedTypeName(const std::type_info& type) {
    // Nodes of an unordered_map never move, so the returned reference stays valid.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    std::lock_guard lock(mutex);
    // A new entry starts empty and is filled while the lock is still held, so other threads wait
    // for the finished name.
    auto [it, inserted] = names.try_emplace(std::type_index(type));
    if (inserted) {
        it->second = Dotted(type);
    }
    return it->second;
}

std::string SimpleNameOf(std::string_view fullName) {
    // Dots inside angle brackets or parentheses do not count: "Plinth.Module<Plinth.FileCache>"
    // gives "Module<Plinth.FileCache>". A name without an outer dot comes back whole.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (c == '.' && depth == 0) {
            start = i + 1;
        }
    }
    return std::string(fullName.substr(start));
}

} // namespace Plinth::Detail
