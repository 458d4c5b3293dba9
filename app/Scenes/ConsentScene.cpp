#include "app/Scenes/ConsentScene.h"

#include "Plinth/Modules/Consent/ConsentPanelView.h"
#include "Plinth/Modules/Consent/OptInCountryView.h"
#include "Plinth/Modules/Consent/OptOutCountryView.h"
#include "game/presentation/Screens/ConsentScreenArranger.h"
#include "game/presentation/Screens/UserAgreementScreenView.h"
#include "platform/engine/GameObject.h"

namespace App {

using namespace Plinth::Modules::Consent;

void BuildConsentScene() {
    Engine::GameObject* screen = Engine::GameObject::Create("ConsentScreen");
    Engine::GameObject* optOutBackground = Engine::GameObject::Create("OptOutBackground", screen);

    Engine::GameObject* panelObject = Engine::GameObject::Create("ConsentPanel", screen);
    auto* optIn = Engine::GameObject::Create("OptInCountryView", panelObject)->AddComponent<OptInCountryView>();
    auto* optOut = Engine::GameObject::Create("OptOutCountryView", panelObject)->AddComponent<OptOutCountryView>();
    ConsentPanelViewDef panelDef;
    panelDef.OptInCountryConsentView = Engine::Handle<AConsentViewComponent>(optIn);
    panelDef.OptOutCountryConsentView = Engine::Handle<AConsentViewComponent>(optOut);
    auto* panel = panelObject->AddComponent<ConsentPanelView>(panelDef);

    auto* arranger = screen->AddComponent<BlockPuzzle::ConsentScreenArranger>();
    arranger->optOutBackground = optOutBackground->GetHandle();
    screen->AddComponent<BlockPuzzle::UserAgreementScreenView>(Engine::Handle<ConsentPanelView>(panel));
}

} // namespace App
