/*
 * Builds the icon buttons under a parent chosen by count and orientation, and hands them to the
 * code that binds, animates and sizes them. Initialize replaces the whole set. The list keeps
 * handles, so a button destroyed elsewhere drops out of Buttons() and, through it, of
 * GetLayoutButtons().
 */
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelFactory.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreAppIconButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace Plinth::Modules::CrossPromo::MiniStore {

namespace {
constexpr int FirstScrollingCount = 10;
}

void UiMiniStoreIconsPanelFactory::Initialize(int amountOfButtons) {
    // Checked before Clear, so a call without a template leaves the existing buttons in place.
    if (!templateIconButton) {
        Debug::LogError(InvalidTemplateError, GetGameObject());
        return;
    }
    Clear();
    Engine::GameObject* parent = ParentFor(amountOfButtons);
    for (int i = 0; i < amountOfButtons; ++i) {
        Engine::GameObject* made = Engine::UI::Instantiate(templateIconButton, parent);
        if (made == nullptr) {
            // A failed button is skipped, not retried: the list may end up shorter than
            // amountOfButtons, and later buttons move up a position.
            continue; // logged by Instantiate
        }
        auto* button = made->GetComponent<UiMiniStoreAppIconButton>();
        if (button == nullptr) {
            Debug::LogError("UiMiniStoreIconsPanelFactory: the button template made no UiMiniStoreAppIconButton",
                            GetGameObject());
            Engine::Destroy(made);
            continue;
        }
        _buttons.emplace_back(button);
    }
}

void UiMiniStoreIconsPanelFactory::Clear() {
    for (const auto& handle : _buttons) {
        if (UiMiniStoreAppIconButton* button = handle.Get()) {
            Engine::Destroy(button->GetGameObject());
        }
    }
    _buttons.clear();
}

// Nine buttons go under content in either orientation; ten without the expand method go under
// contentLandscape or contentPortrait. A square screen counts as portrait. The result is null when
// the chosen parent is missing.
Engine::GameObject* UiMiniStoreIconsPanelFactory::ParentFor(int amountOfButtons) const {
    if (amountOfButtons < FirstScrollingCount || useExpandMethod) {
        return content.Get();
    }
    return Engine::Screen::GetWidth() > Engine::Screen::GetHeight() ? contentLandscape.Get() : contentPortrait.Get();
}

std::vector<UiMiniStoreAppIconButton*> UiMiniStoreIconsPanelFactory::Buttons() const {
    std::vector<UiMiniStoreAppIconButton*> buttons;
    for (const auto& handle : _buttons) {
        if (UiMiniStoreAppIconButton* button = handle.Get()) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

std::vector<IMiniStoreLayoutButton*> UiMiniStoreIconsPanelFactory::GetLayoutButtons() {
    std::vector<IMiniStoreLayoutButton*> buttons;
    for (UiMiniStoreAppIconButton* button : Buttons()) {
        buttons.push_back(button);
    }
    return buttons;
}

} // namespace Plinth::Modules::CrossPromo::MiniStore
