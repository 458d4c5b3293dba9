/*
 * Rebuilds the row of icons from the cross-promotion entries, then sizes them in a second pass,
 * because the width depends on how many were made. The buttons stand in the order of the entries,
 * which lets a caller pair the two lists by index. The old icons are destroyed first, so an early
 * return leaves the list empty.
 */
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelFactory.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesAppIconButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>

namespace Plinth::Modules::CrossPromo::MoreGames {

// With 5 or more icons, a row 900 wide gives each 200. Below that, two icons in a row 900 by 200
// get min(220, 450) = 220, and four in a row 900 by 300 get min(330, 225) = 225, so a few icons
// are not stretched to fill a wide row.
float UiMoreGamesIconsPanelFactory::ButtonWidth(std::size_t count, float width, float height) {
    if (count >= 5) {
        return width / 4.5f; // four and a half icons show; the half says there is more
    }
    if (count == 0) {
        return 0.0f;
    }
    return std::min(height * 1.1f, width / static_cast<float>(count));
}

// Walks from this object up to the root and keeps the last canvas met, so nested canvases are
// passed over. The walk is repeated only while the handle is empty.
Engine::UI::RectTransform* UiMoreGamesIconsPanelFactory::ParentCanvasRect() {
    if (_parentCanvasRectTransform.Get() == nullptr) {
        Engine::UI::Canvas* outermost = nullptr;
        for (Engine::GameObject* object = GetGameObject(); object != nullptr; object = object->GetParent()) {
            if (auto* canvas = object->GetComponent<Engine::UI::Canvas>()) {
                outermost = canvas;
            }
        }
        if (outermost != nullptr) {
            _parentCanvasRectTransform = Engine::MakeHandle(outermost->GetRectTransform());
        }
    }
    return _parentCanvasRectTransform.Get();
}

void UiMoreGamesIconsPanelFactory::Initialize() {
    for (const auto& handle : buttons) {
        if (UiMoreGamesAppIconButton* made = handle.Get()) {
            Engine::Destroy(made->GetGameObject());
        }
    }
    buttons.clear();

    Engine::UI::ScrollRect* scroll = scrollView.Get();
    Engine::UI::RectTransform* row = scroll != nullptr ? scroll->GetContent() : nullptr;
    const CrossPromo* module = CrossPromo::Instance();
    // A missing module alone returns without a warning; only missing parts of the strip itself are
    // logged.
    if (module == nullptr || row == nullptr || !templateIconButton) {
        if (row == nullptr || !templateIconButton) {
            Debug::LogWarning("[CrossPromo] the more-games strip has no scroll view content or no icon template; it shows no games");
        }
        return;
    }
    for (std::size_t i = 0; i < module->GetEntries().size(); ++i) {
        Engine::GameObject* made = Engine::UI::Instantiate(templateIconButton, row->GetGameObject());
        UiMoreGamesAppIconButton* iconButton = made != nullptr ? made->GetComponent<UiMoreGamesAppIconButton>() : nullptr;
        if (iconButton == nullptr) {
            if (made != nullptr) {
                Engine::Destroy(made);
            }
            Debug::LogWarning("[CrossPromo] the more-games icon template made no icon button");
            // A further try would use the same template, so the loop ends; icons already made stay
            // and are sized below.
            break;
        }
        iconButton->SetFontColor(fontColor);
        buttons.push_back(Engine::MakeHandle(iconButton));
    }

    GetGameObject()->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    const Engine::Rect view = Engine::UI::GetRectTransform(scroll->GetGameObject())->GetRect();
    const float width = ButtonWidth(buttons.size(), view.width, view.height);
    float heightFactor = 1.0f;
    if (const Engine::UI::RectTransform* canvasRect = ParentCanvasRect()) {
        // A canvas 2772 units high gives a factor of about 2; without a canvas it stays 1.
        heightFactor = canvasRect->GetRect().height * ReferenceResolutionHeightRatio;
    }
    for (const auto& handle : buttons) {
        UiMoreGamesAppIconButton* iconButton = handle.Get();
        iconButton->SetSizeScale(heightFactor);
        Engine::UI::RectTransform* rect = Engine::UI::GetRectTransform(iconButton->GetGameObject());
        rect->SetSizeDelta({width, rect->GetSizeDelta().y});
    }
}

} // namespace Plinth::Modules::CrossPromo::MoreGames
