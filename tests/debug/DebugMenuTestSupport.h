#pragma once
// The debug menu in a test: an engine context on the null device (a debug device unless
// the test says otherwise), the menu made with bare widgets instead of its canvas look,
// a page type of the test's own whose building the test fills in, and a real page read
// and driven the way a tester does: shown on its tab, its controls found by label,
// buttons pressed as a click raises them, text rows read.
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuPageRegistry.h"
#include "debug/DebugMenuSystem.h"
#include "debug/DebugMenuTab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace DebugMenuTest {

using namespace Plinth::Debugging;

/// A page whose BuildPage runs what the test put in Build; counts its showings.
class ProbePage : public DebugMenuPage {
public:
    static inline std::function<void(ProbePage&)> Build;
    static inline std::string Title = "Probe";
    int Shown = 0;

    std::string GetPageTitle() const override { return Title; }

protected:
    void BuildPage() override {
        if (Build) {
            Build(*this);
        }
    }
    void OnPageShown() override { ++Shown; }
};

/// Registers ProbePage under `typeName` (names order the tabs).
inline void RegisterProbe(const std::string& typeName) {
    DebugMenuPageRegistry::Register(typeName, [](Engine::GameObject* object) -> DebugMenuPage* {
        return object->AddComponent<ProbePage>();
    });
}

inline Engine::UI::Text* BareText(Engine::GameObject* parent, const std::string& name) {
    return Engine::GameObject::Create(name, parent)->AddComponent<Engine::UI::Text>();
}

/// Each part as plain objects carrying the part's component and its widgets, no styling.
inline DebugMenuTemplates BareTemplates() {
    using Engine::GameObject;
    DebugMenuTemplates t;
    t.PageTemplate = [](GameObject* parent) {
        GameObject* page = GameObject::Create("Page", parent);
        GameObject* content = GameObject::Create("Content", page);
        page->AddComponent<DebugMenuPageContent>()->PageContent =
            Engine::Handle<Engine::UI::RectTransform>(Engine::UI::GetRectTransform(content));
        return page;
    };
    t.TabTemplate = [](GameObject* parent) {
        GameObject* object = GameObject::Create("Tab", parent);
        auto* tab = object->AddComponent<DebugMenuTab>();
        tab->Toggle = Engine::Handle<Engine::UI::Toggle>(object->AddComponent<Engine::UI::Toggle>());
        tab->Text = Engine::Handle<Engine::UI::Text>(BareText(object, "Label"));
        return object;
    };
    auto text = [](const char* name) {
        return [name](GameObject* parent) {
            GameObject* row = GameObject::Create(name, parent);
            auto* control = row->AddComponent<TextControl>();
            control->LabelText = Engine::Handle<Engine::UI::Text>(BareText(row, "Label"));
            control->ValueText = Engine::Handle<Engine::UI::Text>(BareText(row, "Value"));
            return row;
        };
    };
    t.TextItemTemplate = text("TextItem");
    t.LongTextTemplate = text("LongText");
    auto button = [](const char* name, auto kind) {
        return [name](GameObject* parent) {
            GameObject* row = GameObject::Create(name, parent);
            auto* control = row->AddComponent<typename decltype(kind)::type>();
            control->Button = Engine::Handle<Engine::UI::Button>(row->AddComponent<Engine::UI::Button>());
            control->LabelText = Engine::Handle<Engine::UI::Text>(BareText(row, "Label"));
            return row;
        };
    };
    t.ButtonItemTemplate = button("ButtonItem", std::type_identity<ButtonControl>());
    t.RepeatButtonItemTemplate = button("RepeatButtonItem", std::type_identity<RepeatButtonControl>());
    t.ToggleItemTemplate = [](GameObject* parent) {
        GameObject* row = GameObject::Create("ToggleItem", parent);
        auto* control = row->AddComponent<ToggleControl>();
        control->Toggle = Engine::Handle<Engine::UI::Toggle>(row->AddComponent<Engine::UI::Toggle>());
        control->LabelText = Engine::Handle<Engine::UI::Text>(BareText(row, "Label"));
        return row;
    };
    t.StateTemplate = [](GameObject* parent) {
        GameObject* row = GameObject::Create("StateItem", parent);
        auto* control = row->AddComponent<StateControl>();
        control->labelText = Engine::Handle<Engine::UI::Text>(BareText(row, "Label"));
        control->state = Engine::Handle<Engine::UI::Image>(
            GameObject::Create("Lamp", row)->AddComponent<Engine::UI::Image>());
        return row;
    };
    t.DualButtonContainerTemplate = [](GameObject* parent) { return GameObject::Create("DualButtonContainer", parent); };
    t.DropdownTemplate = [](GameObject* parent) {
        GameObject* row = GameObject::Create("DropdownItem", parent);
        row->AddComponent<Engine::UI::Dropdown>();
        row->AddComponent<DropdownControl>();
        return row;
    };
    return t;
}

/// The text a widget shows; empty when the control has no such widget.
inline std::string TextOf(const Engine::Handle<Engine::UI::Text>& widget) {
    const Engine::UI::Text* text = widget.Get();
    return text != nullptr ? text->GetText() : std::string();
}

/// The plain text of a control's label; empty for a control without one.
inline std::string LabelOf(Control* control) {
    if (auto* text = dynamic_cast<TextControl*>(control)) {
        return TextOf(text->LabelText);
    }
    if (auto* button = dynamic_cast<ButtonControl*>(control)) {
        return TextOf(button->LabelText);
    }
    if (auto* toggle = dynamic_cast<ToggleControl*>(control)) {
        return TextOf(toggle->LabelText);
    }
    if (auto* state = dynamic_cast<StateControl*>(control)) {
        return TextOf(state->labelText);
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

/// The page's first control of type C labelled `label`; null when there is none.
template <class C = Control>
C* Find(const DebugMenuPage& page, const std::string& label) {
    for (Control* control : page.GetControls()) {
        if (auto* typed = dynamic_cast<C*>(control); typed != nullptr && LabelOf(control) == label) {
            return typed;
        }
    }
    return nullptr;
}

/// What a text row shows now; empty for any other control (or none).
inline std::string ValueOf(Control* control) {
    auto* text = dynamic_cast<TextControl*>(control);
    return text != nullptr ? TextOf(text->ValueText) : std::string();
}

/// What the text labelled `label` shows now; fails the test when the page has no such text.
inline std::string ValueOf(const DebugMenuPage& page, const std::string& label) {
    TextControl* text = Find<TextControl>(page, label);
    if (text == nullptr) {
        ADD_FAILURE() << "no text \"" << label << "\" on the page";
        return "<missing>";
    }
    return TextOf(text->ValueText);
}

/// Presses the button labelled `label` as a click does; fails the test (and answers false)
/// when the page has no such button.
inline bool Press(const DebugMenuPage& page, const std::string& label) {
    ButtonControl* button = Find<ButtonControl>(page, label);
    if (button == nullptr) {
        ADD_FAILURE() << "no button \"" << label << "\" on the page";
        return false;
    }
    button->Button.Get()->OnClick.Raise();
    return true;
}

inline bool IsShown(Control* control) { return control->GetGameObject()->IsActiveInHierarchy(); }

/// The menu's tab titled `title`; null when there is none.
inline DebugMenuTab* FindTab(const std::string& title) {
    for (const auto& held : DebugMenuSystem::Instance().GetTabs()) {
        if (DebugMenuTab* tab = held.Get(); tab != nullptr && TextOf(tab->Text) == title) {
            return tab;
        }
    }
    return nullptr;
}

/// Opens the menu and selects the tab of `page`, as a tester picks it; the frame that shows
/// the page is the caller's to run. False when the menu holds no such page (it opens anyway).
inline bool OpenOnTab(DebugMenuPage* page) {
    DebugMenuSystem& menu = DebugMenuSystem::Instance();
    menu.OpenMenu();
    for (int i = 0; i < static_cast<int>(menu.GetPages().size()); ++i) {
        if (page != nullptr && menu.GetPage(i) == page) {
            menu.OnTabSelected(i);
            return true;
        }
    }
    return false;
}

/// Opens the menu on `page` (as OpenOnTab) and runs `step`, the frames that show it; a null
/// page (one the menu would not make) leaves the menu as it was.
template <class P, class Step>
P* ShowOnTab(P* page, Step&& step) {
    if (page != nullptr) {
        OpenOnTab(page);
        step();
    }
    return page;
}

/// The menu singleton, its page registry and the debug-device record outlive engine
/// contexts: cleared on the way in, the menu and the registry again on the way out. Declare
/// it after the engine context, so the menu goes before the context does.
class ScopedMenuReset {
public:
    ScopedMenuReset() {
        DebugMenuPageRegistry::ResetForTesting();
        Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().ResetForTesting();
        DebugMenuSystem::Instance().ResetForTesting();
    }
    ~ScopedMenuReset() {
        DebugMenuSystem::Instance().ResetForTesting();
        DebugMenuPageRegistry::ResetForTesting();
    }
    ScopedMenuReset(const ScopedMenuReset&) = delete;
    ScopedMenuReset& operator=(const ScopedMenuReset&) = delete;
};

/// One engine context with the menu made in it; `configure` may change the context's
/// definition after the debug-device choice.
class MenuFixture {
public:
    explicit MenuFixture(bool debugDevice = true, bool discoverPages = false,
                         const std::function<void(Engine::EngineContextDef&)>& configure = {})
        : _engine([&](Engine::EngineContextDef& def) {
              def.Application.IsDebugBuild = debugDevice;
              if (configure) {
                  configure(def);
              }
          }),
          _discover(discoverPages) {
        ProbePage::Build = nullptr;
        ProbePage::Title = "Probe";
    }
    ~MenuFixture() { ProbePage::Build = nullptr; }

    /// Makes the menu, unless there is one already (the first menu of the run wins).
    void CreateMenu() { CreateMenu(_discover); }
    void CreateMenu(bool discoverPages) {
        DebugMenuSystemDef def;
        def.Templates = BareTemplates();
        def.DiscoverPages = discoverPages;
        Menu().Create(std::move(def));
    }

    static DebugMenuSystem& Menu() { return DebugMenuSystem::Instance(); }
    BpTest::EngineTestContext& Engine() { return _engine; }
    void Step(int frames = 1) { _engine.Step(frames); }

    /// The page of type T made by the menu, opened on its tab and shown for `frames` frames;
    /// null (and the menu left closed) when the menu would not make it.
    template <class T>
    T* Show(int frames = 1) {
        CreateMenu();
        return ShowOnTab(Menu().CreatePage<T>(), [&] { Step(frames); });
    }
    /// The same for the page type registered as `typeName`.
    DebugMenuPage* Show(const std::string& typeName, int frames = 1) {
        CreateMenu();
        return ShowOnTab(Menu().CreatePage(typeName), [&] { Step(frames); });
    }

    /// Makes a ProbePage (registered as `typeName`), opens the menu on it and runs its first frame.
    ProbePage* ShowProbe(const std::string& typeName = "ProbePage") {
        RegisterProbe(typeName);
        return dynamic_cast<ProbePage*>(Show(typeName));
    }

    /// Closes the menu and opens it again on the same page.
    void Reopen() {
        Menu().CloseMenu();
        Step();
        Menu().OpenMenu();
        Step();
    }

private:
    BpTest::EngineTestContext _engine;
    ScopedMenuReset _reset;
    bool _discover = false;
};

} // namespace DebugMenuTest
