#include "Plinth/Modules/FileCache/FileCache.h"

#include "Plinth/Time/ITimeProvider.h"

namespace Plinth::Modules::FileCache {

void FileCache::Initialize(std::shared_ptr<Time::ITimeProvider> timeProvider) {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _timeProvider = std::move(timeProvider);
}

} // namespace Plinth::Modules::FileCache
