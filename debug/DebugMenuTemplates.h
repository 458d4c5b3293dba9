#pragma once
// The builders of the debug menu's parts: the page, the tab and one per control. Each makes
// its part under the given parent and returns its root, carrying the part's component with
// its widget handles bound (a page: DebugMenuPageContent; a tab: DebugMenuTab; a text row:
// TextControl; ...). Default() draws them on the UI canvas; tests give their own. Main thread.
#include "platform/engine/ui/UiTemplate.h"

namespace Plinth::Debugging {

struct DebugMenuTemplates {
    Engine::UI::UiTemplate PageTemplate;
    Engine::UI::UiTemplate TabTemplate;
    Engine::UI::UiTemplate ButtonItemTemplate;
    Engine::UI::UiTemplate RepeatButtonItemTemplate;
    Engine::UI::UiTemplate ToggleItemTemplate;
    Engine::UI::UiTemplate TextItemTemplate;
    Engine::UI::UiTemplate LongTextTemplate;
    Engine::UI::UiTemplate StateTemplate;
    Engine::UI::UiTemplate DualButtonContainerTemplate;
    Engine::UI::UiTemplate DropdownTemplate;

    /// The menu's own look on the canvas.
    static DebugMenuTemplates Default();
};

} // namespace Plinth::Debugging
