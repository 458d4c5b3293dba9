/*
 * Answers time queries from the online clock when it is usable and from the device clock
 * otherwise, asking for the online clock anew at each call.
 */
#include "Plinth/Time/TimeProvider.h"

#include "Plinth/Modules/OnlineTime/IOnlineTime.h"

namespace Plinth::Time {

// The lambda refers to the clock object itself, not to the constructor's parameter, so it stays
// usable after construction.
TimeProvider::TimeProvider(Modules::OnlineTime::IOnlineTime& onlineTime)
    : _onlineTime([&onlineTime]() -> const Modules::OnlineTime::IOnlineTime* { return &onlineTime; }) {}

DateTime TimeProvider::Now() const {
    return NowOnline().value_or(NowLocal());
}

std::optional<DateTime> TimeProvider::NowOnline() const {
    const auto* online = _onlineTime ? _onlineTime() : nullptr;
    if (online == nullptr || !online->IsAvailable()) {
        return std::nullopt;
    }
    return online->NowUtc();
}

DateTime TimeProvider::NowLocal() const {
    return DateTime::UtcNow();
}

DateTime TimeProvider::FromLong(std::int64_t time) const {
    return DateTime::FromBinary(time);
}

std::int64_t TimeProvider::ToLong(const DateTime& time) const {
    return time.ToBinary();
}

} // namespace Plinth::Time
