#include "Plinth/Modules/WebResources/WebResources.h"

#include "Plinth/Modules/FileCache/FileCache.h"

namespace Plinth::Modules::WebResources {

void WebResources::Initialize(FileCache::FileCache* cache) { _cache = Engine::Handle<FileCache::FileCache>(cache); }

FileCache::FileCache* WebResources::GetCache() const { return _cache.Get(); }

} // namespace Plinth::Modules::WebResources
