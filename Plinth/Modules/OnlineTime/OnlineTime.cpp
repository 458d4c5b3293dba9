#include "Plinth/Modules/OnlineTime/OnlineTime.h"

namespace Plinth::Modules::OnlineTime {

Time::DateTime OnlineTime::NowUtc() const { return Time::DateTime::UtcNow(); }

} // namespace Plinth::Modules::OnlineTime
