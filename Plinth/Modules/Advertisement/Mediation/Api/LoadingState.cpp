/*
 * Names the loading states and builds the initial table of their times.
 */
#include "Plinth/Modules/Advertisement/Mediation/Api/LoadingState.h"

namespace Plinth::Modules::Advertisement::Mediation::Api {

const char* ToString(LoadingState state) {
    switch (state) {
    case LoadingState::None:
        return "None";
    case LoadingState::Requested:
        return "Requested";
    case LoadingState::Failed:
        return "Failed";
    case LoadingState::Loaded:
        return "Loaded";
    }
    return "None";
}

LoadingStateTimes MakeLoadingStateTimes() {
    // None gets no entry, so looking it up with at() would throw; a unit that has requested
    // nothing shows three "never" times.
    return {{LoadingState::Requested, Time::DateTime::MinValue()},
            {LoadingState::Failed, Time::DateTime::MinValue()},
            {LoadingState::Loaded, Time::DateTime::MinValue()}};
}

} // namespace Plinth::Modules::Advertisement::Mediation::Api
