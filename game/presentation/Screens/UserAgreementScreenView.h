#pragma once
// The consent scene's screen: it tells the Consent state, through ClickAcceptEvent, that
// the terms are accepted - once the consent panel reports the player's answer, or on the
// screen's first frame when the terms were already accepted. The event is raised at most
// once per screen. Scene singleton; main thread only.
#include "Plinth/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

namespace Plinth::Modules::Consent {
class ConsentPanelView;
}

namespace BlockPuzzle {

class UserAgreementScreenView final : public Plinth::SingletonComponent<UserAgreementScreenView> {
public:
    /// `consentPanel`: the panel whose answer accepts the terms; may be null (then only
    /// terms accepted earlier pass).
    explicit UserAgreementScreenView(Engine::Handle<Plinth::Modules::Consent::ConsentPanelView> consentPanel = {});

    /// The terms are accepted. Lives for the process; any code may subscribe.
    static Engine::Event<>& ClickAcceptEvent();

protected:
    void Start() override;

private:
    void OnAcceptClicked();

    Engine::Handle<Plinth::Modules::Consent::ConsentPanelView> m_ConsentPanel;
    Engine::Subscription _panelAnswered;
    bool _accepted = false;
};

} // namespace BlockPuzzle
