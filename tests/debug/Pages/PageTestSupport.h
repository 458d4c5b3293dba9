#pragma once
// Reading and driving a real page in a test: its controls found by label, buttons pressed
// as a click raises them, toggles switched, and the menu made with bare widgets over
// whatever engine context the test built (so fixtures that need their own context, with
// the Firebase stand-in or a clipboard device, can still open a page the way a tester does).
#include "../DebugMenuTestSupport.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace DebugPagesTest {

using namespace Plinth::Debugging;

/// Resets the menu and its registry, builds it with bare widgets and the registered pages,
/// and runs the discovery frame. `step` steps the test's engine by one frame.
template <class Step>
void CreateMenu(Step&& step) {
    DebugMenuPageRegistry::ResetForTesting();
    DebugMenuSystem::Instance().ResetForTesting();
    DebugMenuSystemDef def;
    def.Templates = DebugMenuTest::BareTemplates();
    DebugMenuSystem::Instance().Create(std::move(def));
    step();
}

/// Opens the menu on the tab of `T` (found among the discovered pages) and runs its first
/// frame; null when the menu has no such page.
template <class T, class Step>
T* OpenPage(Step&& step) {
    DebugMenuSystem& menu = DebugMenuSystem::Instance();
    menu.OpenMenu();
    for (int i = 0; i < static_cast<int>(menu.GetPages().size()); ++i) {
        if (auto* page = dynamic_cast<T*>(menu.GetPage(i))) {
            menu.OnTabSelected(i);
            step();
            return page;
        }
    }
    return nullptr;
}

inline std::string LabelOf(Control* control) {
    if (auto* text = dynamic_cast<TextControl*>(control)) {
        return text->LabelText.Get()->GetText();
    }
    if (auto* button = dynamic_cast<ButtonControl*>(control)) {
        return button->LabelText.Get()->GetText();
    }
    if (auto* toggle = dynamic_cast<ToggleControl*>(control)) {
        return toggle->LabelText.Get()->GetText();
    }
    return {};
}

/// Every control's label, in page order.
inline std::vector<std::string> Labels(const DebugMenuPage& page) {
    std::vector<std::string> labels;
    for (Control* control : page.GetControls()) {
        labels.push_back(LabelOf(control));
    }
    return labels;
}

/// The first control of type T labelled `label`; null when there is none.
template <class T>
T* Find(const DebugMenuPage& page, const std::string& label) {
    for (Control* control : page.GetControls()) {
        if (auto* typed = dynamic_cast<T*>(control); typed != nullptr && LabelOf(control) == label) {
            return typed;
        }
    }
    return nullptr;
}

inline std::string ValueOf(const DebugMenuPage& page, const std::string& label) {
    auto* text = Find<TextControl>(page, label);
    if (text == nullptr) {
        throw std::logic_error("no text \"" + label + "\" on the page");
    }
    return text->ValueText.Get()->GetText();
}

/// Presses the button as a click does.
inline void Press(const DebugMenuPage& page, const std::string& label) {
    auto* button = Find<ButtonControl>(page, label);
    if (button == nullptr) {
        throw std::logic_error("no button \"" + label + "\" on the page");
    }
    button->Button.Get()->OnClick.Raise();
}

inline bool IsShown(Control* control) { return control->GetGameObject()->IsActiveInHierarchy(); }

} // namespace DebugPagesTest
