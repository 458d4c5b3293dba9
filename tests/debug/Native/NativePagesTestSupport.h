#pragma once
// The native services' pages in a test: the real menu (bare widgets) with its page
// registry, a page opened the way a tester opens it (its tab selected in the open menu), and
// its controls found by label.
#include "../DebugMenuTestSupport.h"

#include "debug/DebugMenuControls.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NativePagesTest {

using namespace DebugMenuTest;

class PageFixture {
public:
    explicit PageFixture(bool debugDevice = true) : _menu(debugDevice) {}

    MenuFixture& Menu() { return _menu; }
    void Step(int frames = 1) { _menu.Step(frames); }

    /// The page of type T, shown and built; null when the menu would not make it.
    template <class T>
    T* Show() {
        if (!MenuFixture::Menu().IsCreated()) {
            _menu.CreateMenu();
        }
        T* page = MenuFixture::Menu().CreatePage<T>();
        if (page == nullptr) {
            return nullptr;
        }
        MenuFixture::Menu().OpenMenu();
        const auto& pages = MenuFixture::Menu().GetPages();
        for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
            if (MenuFixture::Menu().GetPage(i) == page) {
                MenuFixture::Menu().OnTabSelected(i);
            }
        }
        Step();
        return page;
    }

    /// Closes the menu and opens it again on the same page.
    void Reopen() {
        MenuFixture::Menu().CloseMenu();
        Step();
        MenuFixture::Menu().OpenMenu();
        Step();
    }

private:
    MenuFixture _menu;
};

inline TextControl* FindText(const DebugMenuPage& page, const std::string& label) {
    for (Control* control : page.GetControls()) {
        if (auto* text = dynamic_cast<TextControl*>(control); text != nullptr && text->LabelText.Get()->GetText() == label) {
            return text;
        }
    }
    return nullptr;
}

inline ButtonControl* FindButton(const DebugMenuPage& page, const std::string& label) {
    for (Control* control : page.GetControls()) {
        if (auto* button = dynamic_cast<ButtonControl*>(control);
            button != nullptr && button->LabelText.Get()->GetText() == label) {
            return button;
        }
    }
    return nullptr;
}

/// The value a text shows now ("<missing>" when the page has no such text).
inline std::string ValueOf(const DebugMenuPage& page, const std::string& label) {
    TextControl* text = FindText(page, label);
    return text != nullptr ? text->ValueText.Get()->GetText() : "<missing>";
}

/// Presses the button labelled `label`; fails the test when there is none.
inline void Press(const DebugMenuPage& page, const std::string& label) {
    ButtonControl* button = FindButton(page, label);
    ASSERT_NE(button, nullptr) << "no button " << label;
    button->Button.Get()->OnClick.Raise();
}

/// The labels of the page's controls in order.
inline std::vector<std::string> Labels(const DebugMenuPage& page) {
    std::vector<std::string> labels;
    for (Control* control : page.GetControls()) {
        if (auto* text = dynamic_cast<TextControl*>(control)) {
            labels.push_back(text->LabelText.Get()->GetText());
        } else if (auto* button = dynamic_cast<ButtonControl*>(control)) {
            labels.push_back(button->LabelText.Get()->GetText());
        }
    }
    return labels;
}

} // namespace NativePagesTest
