#pragma once
// The online clock: UTC time fetched from online time services, then advanced by the time
// elapsed on the device, so moving the device's clock does not move it. Read by the time
// providers (Plinth/Time), which fall back to the device clock while it is unavailable.
// Main thread.
#include "Plinth/Time/DateTime.h"

#include <memory>
#include <vector>

namespace Plinth::Modules::OnlineTime {

class OnlineTimeService;

class IOnlineTime {
public:
    virtual ~IOnlineTime() = default;

    /// The online UTC time; before the first answer it equals the device's UTC time, so
    /// check IsAvailable() first.
    virtual Time::DateTime NowUtc() const = 0;
    /// True once a service has answered; stays true for the run.
    virtual bool IsAvailable() const = 0;
    /// The services asked, in order.
    virtual const std::vector<std::shared_ptr<OnlineTimeService>>& Services() const = 0;
    /// Starts a fetch when there are services and none is running.
    virtual void FetchTime() = 0;
};

} // namespace Plinth::Modules::OnlineTime
