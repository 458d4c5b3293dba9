/*
 * Labels a tab and ties its toggle to a callback that is given the index from Setup.
 */
#include "debug/DebugMenuTab.h"

#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace Plinth::Debugging {

void DebugMenuTab::Setup(const std::string& name, int index, bool isAvailableInProduction,
                         ValueChangedCallback callback) {
    if (Engine::UI::Text* label = Text.Get()) {
        label->SetText(name);
    }
    tabIndex = index;
    IsAvailableInProduction = isAvailableInProduction;
    // Dropped first so that a repeated Setup replaces the old callback. Without a toggle, or with
    // an empty callback, the tab reports nothing.
    _changed.Reset();
    if (Engine::UI::Toggle* toggle = Toggle.Get(); toggle != nullptr && callback) {
        _changed = toggle->OnValueChanged.Subscribe([index, callback = std::move(callback)](bool) { callback(index); });
    }
}

} // namespace Plinth::Debugging
