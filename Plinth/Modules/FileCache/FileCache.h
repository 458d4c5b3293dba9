#pragma once
// The file cache module. For now it only keeps the time provider it is started with; the
// index and the cached files come with the rest of the module. Its status is set from
// outside (by the start-up). Main thread.
#include "Plinth/Module.h"

#include <memory>

namespace Plinth::Time {
class ITimeProvider;
}

namespace Plinth::Modules::FileCache {

class FileCache : public Module<FileCache> {
public:
    /// Keeps `timeProvider`; only the first call acts.
    void Initialize(std::shared_ptr<Time::ITimeProvider> timeProvider);

    Time::ITimeProvider* GetTimeProvider() const { return _timeProvider.get(); }

private:
    std::shared_ptr<Time::ITimeProvider> _timeProvider;
    bool _initialized = false;
};

} // namespace Plinth::Modules::FileCache
