/*
 * Makes two independent adjustments once, in Start: a missing background or scaler skips only its
 * own step, and the chosen match value is stored even when no scaler is there to take it.
 */
#include "game/presentation/Screens/ConsentScreenArranger.h"

#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/ui/Canvas.h"

namespace BlockPuzzle {

void ConsentScreenArranger::Start() {
    if (Engine::GameObject* background = optOutBackground.Get()) {
        background->SetActive(!Plinth::Modules::Consent::ConsentUtilities::IsOptInUser());
    }
    _match = Plinth::Modules::Native::Native::IsPhone() ? 0.0f : 1.0f;
    if (Engine::UI::CanvasScaler* scaler = consentViewScaler.Get()) {
        scaler->SetMatchWidthOrHeight(_match);
    }
}

} // namespace BlockPuzzle
