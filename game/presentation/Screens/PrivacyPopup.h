#pragma once
// The older privacy popup: the terms and privacy pages of the publisher, and for a European
// player a text and a button to withdraw the consent to personalised ads (asked first).
// Closing (its button or the back key) raises OnCloseAction and destroys it. No flow of the
// game opens it. Scene singleton; main thread only.
#include "Plinth/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <functional>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace BlockPuzzle {

class GameController;

class PrivacyPopup : public Plinth::SingletonComponent<PrivacyPopup> {
public:
    static constexpr const char* USER_AGGREEMENT_URL = "https://zelk.example/terms/";
    static constexpr const char* PRIVACY_POLICY_URL = "https://zelk.example/privacy/";

    /// Builds the popup under `parent` with its parts bound.
    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    void Bind(Engine::UI::Button* closeButton, Engine::UI::Button* userAgreementButton,
              Engine::UI::Button* privacyPolicyButton, Engine::UI::Text* content, Engine::UI::Button* withdrawButton);
    /// Shows the text and the withdraw button only to a European player.
    void Initialize();

    std::function<void()> OnGDPRWithdrawn;
    std::function<void()> OnCloseAction;

protected:
    void Start() override;
    void OnDestruction() override;

private:
    void OnClose();
    void OnUserAgreementPressed();
    void OnPrivacyPressed();
    void OnWithdrawButtonPressed();

    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Button> userAgreementButton;
    Engine::Handle<Engine::UI::Button> privacyPolicyButton;
    Engine::Handle<Engine::UI::Text> content;
    Engine::Handle<Engine::UI::Button> withdrawButton;
    Engine::Subscription _clicks[4];
    bool _backHandlerPushed = false;
};

} // namespace BlockPuzzle
