#pragma once
// "Now" and the 64-bit date form for the modules that store times (file cache, inventory),
// so a trusted online clock is preferred when there is one and tests can set the clock.
#include "Plinth/Time/DateTime.h"

#include <cstdint>
#include <optional>

namespace Plinth::Time {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    /// The best current time.
    virtual DateTime Now() const = 0;
    /// The online clock's UTC time, when it is available.
    virtual std::optional<DateTime> NowOnline() const = 0;
    /// The device clock's current time.
    virtual DateTime NowLocal() const = 0;
    /// Reads the 64-bit date form (DateTime::FromBinary). Throws DateTimeRangeException.
    virtual DateTime FromLong(std::int64_t time) const = 0;
    /// Writes the 64-bit date form (DateTime::ToBinary).
    virtual std::int64_t ToLong(const DateTime& time) const = 0;
};

} // namespace Plinth::Time
