/*
 * Maps paths to builders. Loading returns a copy, so a builder already loaded stays callable after
 * its path is replaced or removed.
 */
#include "platform/engine/ObjectTemplates.h"

#include "platform/engine/Log.h"

#include <map>

namespace Engine {

namespace {

// Built on first use, so registering from another file's static initializer works. std::less<>
// lets find take a string_view without making a string.
std::map<std::string, ObjectTemplates::Builder, std::less<>>& Builders() {
    static std::map<std::string, ObjectTemplates::Builder, std::less<>> builders;
    return builders;
}

} // namespace

void ObjectTemplates::Register(const std::string& path, Builder builder) {
    // Empty builders are never stored, so Has means there is something to call.
    if (!builder) {
        Builders().erase(path);
        return;
    }
    Builders().insert_or_assign(path, std::move(builder));
}

ObjectTemplates::Builder ObjectTemplates::Load(std::string_view path) {
    const auto found = Builders().find(path);
    if (found == Builders().end()) {
        WriteLog(LogType::Warning, "Template object \"" + std::string(path) + "\" is not registered");
        return {};
    }
    return found->second;
}

bool ObjectTemplates::Has(std::string_view path) { return Builders().find(path) != Builders().end(); }

} // namespace Engine
