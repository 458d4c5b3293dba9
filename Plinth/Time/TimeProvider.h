#pragma once
// The time provider of the running app: the online clock when it has answered, else the
// device clock. Every date it hands out is UTC.
#include "Plinth/Time/ITimeProvider.h"
#include "platform/engine/Handle.h"

#include <concepts>
#include <functional>

namespace Plinth::Modules::OnlineTime {
class IOnlineTime;
}

namespace Plinth::Time {

class TimeProvider final : public ITimeProvider {
public:
    /// Over an online clock the caller keeps alive for as long as this provider.
    explicit TimeProvider(Modules::OnlineTime::IOnlineTime& onlineTime);
    /// Over an online clock component; once it is destroyed the provider uses the device
    /// clock.
    template <class T>
        requires std::derived_from<T, Modules::OnlineTime::IOnlineTime>
    explicit TimeProvider(Engine::Handle<T> onlineTime)
        : _onlineTime([onlineTime]() -> const Modules::OnlineTime::IOnlineTime* { return onlineTime.Get(); }) {}

    /// NowOnline when it has a value, else NowLocal; UTC either way.
    DateTime Now() const override;
    /// The online clock's NowUtc while it reports IsAvailable; else none.
    std::optional<DateTime> NowOnline() const override;
    /// The device clock in UTC (not local time, despite the name).
    DateTime NowLocal() const override;
    DateTime FromLong(std::int64_t time) const override;
    std::int64_t ToLong(const DateTime& time) const override;

private:
    std::function<const Modules::OnlineTime::IOnlineTime*()> _onlineTime;
};

} // namespace Plinth::Time
