#pragma once
// Where an ad unit is in loading its ad, and when it last entered each state.
#include "Plinth/Time/DateTime.h"

#include <cstdint>
#include <map>

namespace Plinth::Modules::Advertisement::Mediation::Api {

enum class LoadingState : std::uint8_t { None = 0, Requested = 1, Failed = 2, Loaded = 3 };

const char* ToString(LoadingState state);

/// The local time a unit last entered Requested, Failed and Loaded; exactly those three
/// keys, each at DateTime::MinValue() ("never") until the state is first entered.
using LoadingStateTimes = std::map<LoadingState, Time::DateTime>;

/// The three keys at "never".
LoadingStateTimes MakeLoadingStateTimes();

class ILoadingStateContainer {
public:
    virtual ~ILoadingStateContainer() = default;
    virtual LoadingState GetLoadingState() const = 0;
    virtual const LoadingStateTimes& GetLastTimesMap() const = 0;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Api
