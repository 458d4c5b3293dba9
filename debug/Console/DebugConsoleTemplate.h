#pragma once
// The console's template: builds the whole console object in code - the canvas over every
// screen, the log window (tool bar with clear, close, level toggles and search field, and
// the list area), the floating popup, and the row template the list fills itself with.
// Loaded by name, as the console's start-up asks for it. Main thread only.
#include "platform/engine/ui/UiTemplate.h"

#include <string_view>

namespace Plinth::Modules::InGameConsole {

class DebugConsoleTemplate {
public:
    /// The name the console's template is loaded under.
    static constexpr std::string_view ResourceName = "IngameDebugConsole/IngameDebugConsole";
    /// Drawn over every screen, popups and dialogs included.
    static constexpr int SortingOrder = 1000;
    /// Rows of the log window, in canvas units (the canvas is 1080 wide).
    static constexpr float RowHeight = 150.0f;

    /// The template known under `name`; empty for any other name.
    static Engine::UI::UiTemplate Load(std::string_view name);

    /// Builds the console under `parent` (null: a root object): the root carries the
    /// canvas and the InGameDebugLogManagerCustom, and is active when this returns.
    static Engine::GameObject* Build(Engine::GameObject* parent);
    /// Builds one row under `parent`, carrying an InGameDebugLogItemCustom.
    static Engine::GameObject* BuildItem(Engine::GameObject* parent);
};

} // namespace Plinth::Modules::InGameConsole
