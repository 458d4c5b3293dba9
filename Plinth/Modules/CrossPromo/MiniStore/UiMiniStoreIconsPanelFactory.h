#pragma once
// Makes the mini store's icon buttons from the button template: under `content` for fewer
// than ten or with the expand method, else under the scrolling row in landscape or under
// `contentPortrait`. A component of the mini store's object; main thread only.
#include "Plinth/Modules/CrossPromo/MiniStore/IMiniStoreLayoutParts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/UiTemplate.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Plinth::Modules::CrossPromo::MiniStore {

class UiMiniStoreAppIconButton;

class UiMiniStoreIconsPanelFactory : public Engine::Component, public IMiniStoreLayoutButtonSource {
public:
    /// The error logged when the template is missing.
    static constexpr const char* InvalidTemplateError =
        "Plinth.Modules.CrossPromotion.Ui.MoreGamesMiniStore.UiMiniStoreIconsPanelFactory: Invalid Template Object";

    /// Builds one button (an object carrying a UiMiniStoreAppIconButton) under its parent.
    Engine::UI::UiTemplate templateIconButton;
    // The buttons' parents (scene): the grid, the scrolling row, the portrait area.
    Engine::Handle<Engine::GameObject> content;
    Engine::Handle<Engine::GameObject> contentLandscape;
    Engine::Handle<Engine::GameObject> contentPortrait;
    bool useExpandMethod = false;

    /// Destroys the buttons made before and makes `amountOfButtons` new ones; without a
    /// template logs InvalidTemplateError and makes none.
    void Initialize(int amountOfButtons);

    /// The buttons that still exist, in order; the pointers are for this frame.
    std::vector<UiMiniStoreAppIconButton*> Buttons() const;
    std::vector<IMiniStoreLayoutButton*> GetLayoutButtons() override;

private:
    void Clear();
    Engine::GameObject* ParentFor(int amountOfButtons) const;

    std::vector<Engine::Handle<UiMiniStoreAppIconButton>> _buttons;
};

} // namespace Plinth::Modules::CrossPromo::MiniStore
