#pragma once
// The online clock component, kept for the whole run. Until its time services are built
// it never answers: IsAvailable stays false and NowUtc is the device's UTC time, which is
// what the time providers use while no online time is available. Main thread.
#include "Plinth/Modules/OnlineTime/IOnlineTime.h"
#include "Plinth/PersistentSingletonComponent.h"

#include <memory>
#include <vector>

namespace Plinth::Modules::OnlineTime {

class OnlineTime final : public PersistentSingletonComponent<OnlineTime>, public IOnlineTime {
public:
    Time::DateTime NowUtc() const override;
    bool IsAvailable() const override { return false; }
    const std::vector<std::shared_ptr<OnlineTimeService>>& Services() const override { return _services; }
    /// Nothing to fetch from: no services yet.
    void FetchTime() override {}

private:
    std::vector<std::shared_ptr<OnlineTimeService>> _services;
};

} // namespace Plinth::Modules::OnlineTime
