#pragma once
// The web resources module: downloads kept in the file cache. For now it only keeps the
// cache it is given; downloads come with the rest of the module. Its status is set from
// outside (by the start-up). Main thread.
#include "Plinth/Module.h"
#include "platform/engine/Handle.h"

namespace Plinth::Modules::FileCache {
class FileCache;
}

namespace Plinth::Modules::WebResources {

class WebResources : public Module<WebResources> {
public:
    /// Uses `cache` (may be null) as its file cache.
    void Initialize(FileCache::FileCache* cache);

    /// The cache given to Initialize; null before, or once it was destroyed.
    FileCache::FileCache* GetCache() const;

private:
    Engine::Handle<FileCache::FileCache> _cache;
};

} // namespace Plinth::Modules::WebResources
