/*
 * Two paths, the panel's answer and the check for terms accepted earlier, meet in OnAcceptClicked,
 * which raises the shared event for the first to arrive.
 */
#include "game/presentation/Screens/UserAgreementScreenView.h"

#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ConsentPanelView.h"

#include <utility>

namespace BlockPuzzle {

using Plinth::Modules::Consent::ConsentManager;
using Plinth::Modules::Consent::ConsentPanelView;

UserAgreementScreenView::UserAgreementScreenView(Engine::Handle<ConsentPanelView> consentPanel)
    : m_ConsentPanel(std::move(consentPanel)) {}

Engine::Event<>& UserAgreementScreenView::ClickAcceptEvent() {
    static Engine::Event<> event;
    return event;
}

void UserAgreementScreenView::Start() {
    if (ConsentPanelView* panel = m_ConsentPanel.Get()) {
        _panelAnswered = panel->OnContinueLoading.Subscribe([this] { OnAcceptClicked(); });
    }
    if (ConsentManager::AreTermsAccepted()) {
        OnAcceptClicked();
    }
}

void UserAgreementScreenView::OnAcceptClicked() {
    // Dropped before the flag is checked, so the panel cannot call in again whichever path came
    // first.
    _panelAnswered.Reset();
    if (_accepted) {
        return;
    }
    // Set before raising, so a listener that leads back here finds it set.
    _accepted = true;
    ClickAcceptEvent().Raise();
}

} // namespace BlockPuzzle
