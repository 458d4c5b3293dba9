#include "game/presentation/Screens/ConsentScreenArranger.h"

#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Native/Native.h"

namespace BlockPuzzle {

void ConsentScreenArranger::Start() {
    if (Engine::GameObject* background = optOutBackground.Get()) {
        background->SetActive(!Plinth::Modules::Consent::ConsentUtilities::IsOptInUser());
    }
    _match = Plinth::Modules::Native::Native::IsPhone() ? 0.0f : 1.0f;
}

} // namespace BlockPuzzle
