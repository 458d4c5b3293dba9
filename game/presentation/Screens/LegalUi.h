#pragma once
// The legal screen opened from the settings: whether targeted ads are consented to (a
// toggle the player cannot flip; it follows the consent), the terms and privacy pages of
// the app configuration, and a hidden button that asks to change the targeted-ads
// consent. Its back button hands over to OnBack (the settings screen opens again) and
// destroys the screen. Made per opening from its template; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <functional>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Toggle;
} // namespace Engine::UI

namespace BlockPuzzle {

class LegalUi : public Engine::Component {
public:
    /// Builds the screen under `parent` (stretched over it), with its parts bound.
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    /// Binds the parts (any may be null) and shows the consent; called once by the builder.
    void Bind(Engine::UI::Toggle* toggle, Engine::UI::Button* hiddenButton, Engine::UI::Button* privacy,
              Engine::UI::Button* terms, Engine::UI::Button* backButton);

    /// Runs when the back button is pressed, before the screen goes.
    std::function<void()> OnBack;

    Engine::UI::Toggle* GetToggle() const;
    Engine::UI::Button* GetHiddenButton() const;
    Engine::UI::Button* GetPrivacyButton() const;
    Engine::UI::Button* GetTermsButton() const;
    Engine::UI::Button* GetBackButton() const;

protected:
    void OnDestroy() override;

private:
    void OnBackButtonClicked();
    void ShowPopupForTerms();
    void ShowPopupForPrivacy();
    void OnHiddenButtonClicked();
    void ShowConsent(bool given);

    Engine::Handle<Engine::UI::Toggle> m_Toggle;
    Engine::Handle<Engine::UI::Button> m_HiddenButton;
    Engine::Handle<Engine::UI::Button> m_Privacy;
    Engine::Handle<Engine::UI::Button> m_Terms;
    Engine::Handle<Engine::UI::Button> m_BackButton;
    Engine::Subscription _onWithdrawn;
    Engine::Subscription _onGiven;
    Engine::Subscription _clicks[5];
};

} // namespace BlockPuzzle
