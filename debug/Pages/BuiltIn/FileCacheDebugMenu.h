#pragma once
// "File Cache": clears the cache or its expired files, and lists what it holds.
#include "debug/DebugMenuPage.h"

namespace Plinth::Modules::FileCache {
class FileCache;
}

namespace Plinth::Debugging::Pages {

class FileCacheDebugMenu : public DebugMenuPage {
public:
    std::string GetPageTitle() const override { return "File Cache"; }

    /// "FileCache is NULL" or "FileCache is NOT Ready" in yellow, else the items with the
    /// time each has left; grey.
    static std::string GetCacheReport(const Modules::FileCache::FileCache* cache);

protected:
    void BuildPage() override;
};

} // namespace Plinth::Debugging::Pages
