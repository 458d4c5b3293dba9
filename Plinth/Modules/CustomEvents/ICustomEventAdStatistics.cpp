#include "Plinth/Modules/CustomEvents/ICustomEventAdStatistics.h"

namespace Plinth::Modules::CustomEvents {

// The ads module keeps no impression statistics yet; once it does, this returns them for
// its running instance (without creating the module).
const ICustomEventAdStatistics* FindAdStatistics() { return nullptr; }

} // namespace Plinth::Modules::CustomEvents
