#pragma once
// Where every paid ad event is summed until the sums are reported.
#include <cstdint>
#include <string>

namespace Plinth::Modules::Advertisement::Common {

class IPaidEventsAggregator {
public:
    virtual ~IPaidEventsAggregator() = default;
    /// Adds one paid impression of `valueMicros` in `currency` (a currency code) to the sums
    /// of that currency; `mediationAdapterClassName` may be empty.
    virtual void AggregateEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                                const std::string& mediationAdapterClassName) = 0;
};

} // namespace Plinth::Modules::Advertisement::Common
