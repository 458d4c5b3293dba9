#pragma once
// The debug menu in a test: an engine context on the null device (a debug device unless
// the test says otherwise), the menu made with bare widgets instead of its canvas look,
// and a page type of the test's own whose building the test fills in.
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

#include <functional>
#include <string>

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
    t.ButtonItemTemplate = [](GameObject* parent) {
        GameObject* row = GameObject::Create("ButtonItem", parent);
        auto* control = row->AddComponent<ButtonControl>();
        control->Button = Engine::Handle<Engine::UI::Button>(row->AddComponent<Engine::UI::Button>());
        control->LabelText = Engine::Handle<Engine::UI::Text>(BareText(row, "Label"));
        return row;
    };
    t.RepeatButtonItemTemplate = [](GameObject* parent) {
        GameObject* row = GameObject::Create("RepeatButtonItem", parent);
        auto* control = row->AddComponent<RepeatButtonControl>();
        control->Button = Engine::Handle<Engine::UI::Button>(row->AddComponent<Engine::UI::Button>());
        control->LabelText = Engine::Handle<Engine::UI::Text>(BareText(row, "Label"));
        return row;
    };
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

/// One engine context with the menu made in it. The menu singleton and the debug-device
/// record outlive contexts, so both are reset on the way in and out.
class MenuFixture {
public:
    explicit MenuFixture(bool debugDevice = true, bool discoverPages = false)
        : _engine([debugDevice](Engine::EngineContextDef& def) { def.Application.IsDebugBuild = debugDevice; }) {
        DebugMenuPageRegistry::ResetForTesting();
        Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().ResetForTesting();
        Menu().ResetForTesting();
        ProbePage::Build = nullptr;
        ProbePage::Title = "Probe";
        _discover = discoverPages;
    }
    ~MenuFixture() {
        Menu().ResetForTesting();
        DebugMenuPageRegistry::ResetForTesting();
        ProbePage::Build = nullptr;
    }

    void CreateMenu() {
        DebugMenuSystemDef def;
        def.Templates = BareTemplates();
        def.DiscoverPages = _discover;
        Menu().Create(std::move(def));
    }

    static DebugMenuSystem& Menu() { return DebugMenuSystem::Instance(); }
    BpTest::EngineTestContext& Engine() { return _engine; }
    void Step(int frames = 1) { _engine.Step(frames); }

    /// Makes a ProbePage (registered as `typeName`), opens the menu on it and runs its first frame.
    ProbePage* ShowProbe(const std::string& typeName = "ProbePage") {
        RegisterProbe(typeName);
        if (!Menu().IsCreated()) {
            CreateMenu();
        }
        auto* page = dynamic_cast<ProbePage*>(Menu().CreatePage(typeName));
        if (page == nullptr) {
            return nullptr;
        }
        Menu().OpenMenu();
        for (int i = 0; i < static_cast<int>(Menu().GetPages().size()); ++i) {
            if (Menu().GetPage(i) == page) {
                Menu().OnTabSelected(i);
            }
        }
        Step();
        return page;
    }

private:
    BpTest::EngineTestContext _engine;
    bool _discover = false;
};

} // namespace DebugMenuTest
