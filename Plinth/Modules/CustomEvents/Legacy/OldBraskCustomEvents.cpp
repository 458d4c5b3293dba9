/*
 * Waking destroys the whole scene object, so other components on it go too.
 */
#include "Plinth/Modules/CustomEvents/Legacy/OldBraskCustomEvents.h"

#include "platform/engine/GameObject.h"

namespace OldBraskCustomEvents {

void BraskCustomEvents::Awake() { Engine::Destroy(GetGameObject()); }

} // namespace OldBraskCustomEvents
