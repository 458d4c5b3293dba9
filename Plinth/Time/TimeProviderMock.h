#pragma once
// A time provider with a settable clock, for tests; the app never builds one. Now and
// NowOnline both give NowLocal, which starts at the device's local time.
#include "Plinth/Time/ITimeProvider.h"

namespace Plinth::Time {

class TimeProviderMock final : public ITimeProvider {
public:
    TimeProviderMock() : _nowLocal(DateTime::Now()) {}

    void SetNowLocal(const DateTime& now) { _nowLocal = now; }

    DateTime Now() const override { return _nowLocal; }
    std::optional<DateTime> NowOnline() const override { return _nowLocal; }
    DateTime NowLocal() const override { return _nowLocal; }
    DateTime FromLong(std::int64_t time) const override { return DateTime::FromBinary(time); }
    std::int64_t ToLong(const DateTime& time) const override { return time.ToBinary(); }

private:
    DateTime _nowLocal;
};

} // namespace Plinth::Time
