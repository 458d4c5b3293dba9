/*
 * Loads the version text on first use and keeps it. A missing resource leaves the cache unset, so
 * each Get tries again and logs again.
 */
#include "Plinth/AppDeclinations/Version.h"

#include "Plinth/Debug.h"
#include "platform/engine/Resources.h"

namespace Plinth::AppDeclinations {

bool Version::IsValid() {
    return cacheVersionFile.has_value();
}

void Version::LoadFile() {
    if (!IsValid()) {
        cacheVersionFile = Engine::Resources::LoadText(ResourcesPathVersion);
    }
}

std::string Version::Get() {
    LoadFile();
    if (!cacheVersionFile) {
        Debug::Log("Can't Read Plinth Version File");
        return {};
    }
    return *cacheVersionFile;
}

} // namespace Plinth::AppDeclinations
