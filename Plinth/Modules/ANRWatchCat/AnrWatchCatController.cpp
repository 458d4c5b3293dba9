#include "Plinth/Modules/ANRWatchCat/AnrWatchCatController.h"

namespace Plinth::Modules::ANRWatchCat {

void AnrWatchCatController::Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfig) { _remoteConfig = remoteConfig; }

} // namespace Plinth::Modules::ANRWatchCat
