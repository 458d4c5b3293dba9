/*
 * Builds a page's rows and tracks them. Once InjectDependencies has supplied the menu, the Add
 * functions instantiate its templates under the content container, record the control in
 * `controls` and pass the caller's value or function to its Setup. Becoming visible only sets a
 * flag; the next Update builds the page if needed and then calls OnPageShown. `_groupWithPrevious`
 * carries the pairing of grouped buttons from one Add call to the next. Rows are held by handles,
 * so those already destroyed are skipped.
 */
#include "debug/DebugMenuPage.h"

#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <algorithm>

namespace Plinth::Debugging {

// Until this has run with a menu, the Add functions return null without making a row.
void DebugMenuPage::InjectDependencies(DebugMenuSystem* menuSystem, Engine::UI::RectTransform* content,
                                       std::string pageTypeName) {
    _menuSystem = menuSystem;
    pageContent = Engine::Handle<Engine::UI::RectTransform>(content);
    _pageTypeName = std::move(pageTypeName);
}

// Falls back to the page's own object when the container is unset or destroyed, so that rows still
// have a parent.
Engine::GameObject* DebugMenuPage::ContentObject() const {
    Engine::UI::RectTransform* content = pageContent.Get();
    return content != nullptr ? content->GetGameObject() : GetGameObject();
}

// Returns null, with `controls` unchanged, when the template makes no row or the row lacks a T, so
// callers must test the result before Setup.
template <class T>
T* DebugMenuPage::AddControl(const Engine::UI::UiTemplate& uiTemplate, Engine::GameObject* parent) {
    Engine::GameObject* row = Engine::UI::Instantiate(uiTemplate, parent);
    if (row == nullptr) {
        return nullptr;
    }
    row->SetActive(true);
    T* control = row->GetComponent<T>();
    if (control == nullptr) {
        // A template without its control is a fault of the template: drop the row.
        Engine::Destroy(row);
        return nullptr;
    }
    controls.emplace_back(control);
    return control;
}

// A null `value` selects the polled form; the pointer is read during the call and not kept. The
// wait for a grouped partner ends even if no control gets made.
TextControl* DebugMenuPage::AddTextFrom(bool longText, const std::string& name, const std::string* value,
                                        std::function<std::string()> getValue) {
    _groupWithPrevious = false;
    if (_menuSystem == nullptr) {
        return nullptr;
    }
    const DebugMenuTemplates& templates = _menuSystem->GetTemplates();
    auto* control = AddControl<TextControl>(longText ? templates.LongTextTemplate : templates.TextItemTemplate,
                                            ContentObject());
    if (control == nullptr) {
        return nullptr;
    }
    if (value != nullptr) {
        control->Setup(name, *value);
    } else {
        control->Setup(name, std::move(getValue));
    }
    return control;
}

TextControl* DebugMenuPage::AddText(const std::string& name, const std::string& value) {
    return AddTextFrom(false, name, &value, {});
}
TextControl* DebugMenuPage::AddText(const std::string& name, std::function<std::string()> getValue) {
    return AddTextFrom(false, name, nullptr, std::move(getValue));
}
TextControl* DebugMenuPage::AddLongText(const std::string& name, const std::string& value) {
    return AddTextFrom(true, name, &value, {});
}
TextControl* DebugMenuPage::AddLongText(const std::string& name, std::function<std::string()> getValue) {
    return AddTextFrom(true, name, nullptr, std::move(getValue));
}

// Pairing takes two calls. Grouped button A is placed straight on the page and sets the flag;
// grouped button B, added next, finds A as the last control, makes a shared row, moves A into it,
// joins it there and clears the flag, so a grouped C waits again. An ungrouped button clears the
// flag as well.
ButtonControl* DebugMenuPage::AddButton(const std::string& name, DebugAction onClick, bool shouldBeGrouped) {
    if (_menuSystem == nullptr) {
        _groupWithPrevious = false;
        return nullptr;
    }
    const DebugMenuTemplates& templates = _menuSystem->GetTemplates();
    Engine::GameObject* parent = ContentObject();
    Control* partner = nullptr;
    // ClearPage can leave the flag set with an empty list, on which back() would be undefined.
    if (shouldBeGrouped && _groupWithPrevious && !controls.empty()) {
        partner = controls.back().Get();
    }
    if (partner != nullptr) {
        Engine::GameObject* row = Engine::UI::Instantiate(templates.DualButtonContainerTemplate, parent);
        // If the shared row cannot be made, the new button goes directly on the page and the wait
        // ends all the same.
        if (row != nullptr) {
            row->SetActive(true);
            partner->GetGameObject()->SetParent(row, false);
            dualButtonContainers.emplace_back(row);
            parent = row;
        }
        _groupWithPrevious = false;
    } else {
        // After ClearPage a waiting button has no partner left: this one starts a new wait.
        _groupWithPrevious = shouldBeGrouped;
    }
    auto* control = AddControl<ButtonControl>(templates.ButtonItemTemplate, parent);
    if (control == nullptr) {
        return nullptr;
    }
    // `name` is copied, since the click comes after the reference has ended; `this` lets the click
    // log under the page's type name.
    control->Setup(name, [this, name, action = std::move(onClick)] { LogAndInvokeAction(name, action); });
    return control;
}

RepeatButtonControl* DebugMenuPage::AddRepeatButton(const std::string& name, std::function<void()> pressed) {
    _groupWithPrevious = false;
    if (_menuSystem == nullptr) {
        return nullptr;
    }
    auto* control = AddControl<RepeatButtonControl>(_menuSystem->GetTemplates().RepeatButtonItemTemplate, ContentObject());
    if (control != nullptr) {
        control->Setup(name, std::move(pressed));
    }
    return control;
}

ToggleControl* DebugMenuPage::AddToggle(const std::string& name, bool value, std::function<void(bool)> onValueChanged) {
    _groupWithPrevious = false;
    if (_menuSystem == nullptr) {
        return nullptr;
    }
    auto* control = AddControl<ToggleControl>(_menuSystem->GetTemplates().ToggleItemTemplate, ContentObject());
    if (control != nullptr) {
        control->Setup(name, value, std::move(onValueChanged));
    }
    return control;
}

StateControl* DebugMenuPage::AddState(const std::string& name, Engine::Color colour) {
    // Cleared before the menu is tested, so a lamp ends the wait even when it cannot be made.
    _groupWithPrevious = false;
    if (_menuSystem == nullptr) {
        return nullptr;
    }
    auto* control = AddControl<StateControl>(_menuSystem->GetTemplates().StateTemplate, ContentObject());
    if (control != nullptr) {
        control->Setup(name, colour);
    }
    return control;
}

StateControl* DebugMenuPage::AddState(const std::string& name, std::function<Engine::Color()> getValue) {
    _groupWithPrevious = false;
    if (_menuSystem == nullptr) {
        return nullptr;
    }
    auto* control = AddControl<StateControl>(_menuSystem->GetTemplates().StateTemplate, ContentObject());
    if (control != nullptr) {
        control->Setup(name, std::move(getValue));
    }
    return control;
}

DropdownControl* DebugMenuPage::AddDropdown(const std::vector<std::string>& options, std::function<void(int)> callback) {
    // A dropdown leaves a waiting grouped button waiting.
    if (_menuSystem == nullptr) {
        return nullptr;
    }
    auto* control = AddControl<DropdownControl>(_menuSystem->GetTemplates().DropdownTemplate, ContentObject());
    if (control != nullptr) {
        control->Setup(options);
        if (callback) {
            // Subscribed after Setup, so filling the list cannot reach the callback.
            control->Keep(control->OnValueSelected.Subscribe(std::move(callback)));
        }
    }
    return control;
}

void DebugMenuPage::RemoveItem(Control* control) {
    auto found = std::find_if(controls.begin(), controls.end(),
                              [control](const Engine::Handle<Control>& held) { return held.Get() == control; });
    // The handle of a destroyed control yields null, so a null argument could match one in the
    // search above; the null test turns that away.
    if (control == nullptr || found == controls.end()) {
        return;
    }
    Engine::Destroy(control->GetGameObject());
    controls.erase(found);
}

void DebugMenuPage::ClearPage() {
    // Controls go before the shared rows that may hold them. Both loops test their handles, so an
    // object already gone is passed over.
    for (const auto& control : controls) {
        if (Control* live = control.Get()) {
            Engine::Destroy(live->GetGameObject());
        }
    }
    for (const auto& row : dualButtonContainers) {
        if (Engine::GameObject* live = row.Get()) {
            Engine::Destroy(live);
        }
    }
    controls.clear();
    dualButtonContainers.clear();
}

// The line is written first, so it precedes whatever the action does, a crash included. A button
// "Print" on MainPage with the method name PrintId gives "MainPage->[Print] caller `PrintId()`"; a
// bare function ends in "caller `()`".
void DebugMenuPage::LogAndInvokeAction(const std::string& buttonText, const DebugAction& action) {
    ::Firebase::Crashlytics::Log(_pageTypeName + "->[" + buttonText + "] caller `" + action.MethodName + "()`");
    if (action.Invoke) {
        action.Invoke();
    }
}

// Handles of destroyed controls are skipped but not erased, so the result can be shorter than
// `controls`. The raw pointers are good only until their rows are destroyed.
std::vector<Control*> DebugMenuPage::GetControls() const {
    std::vector<Control*> live;
    for (const auto& control : controls) {
        if (Control* c = control.Get()) {
            live.push_back(c);
        }
    }
    return live;
}

std::vector<Engine::GameObject*> DebugMenuPage::GetDualButtonContainers() const {
    std::vector<Engine::GameObject*> live;
    for (const auto& row : dualButtonContainers) {
        if (Engine::GameObject* r = row.Get()) {
            live.push_back(r);
        }
    }
    return live;
}

// A page without a menu answers false. The menu is asked on each call, so the answer is not fixed
// for the page's life.
bool DebugMenuPage::MayShowIdentifiers() const { return _menuSystem != nullptr && _menuSystem->DebugMenuEnabled(); }

// A page that overrides OnEnable or Update has to call the base version, or BuildPage and
// OnPageShown do not run.
void DebugMenuPage::OnEnable() { _shownPending = true; }

void DebugMenuPage::Update() {
    if (!_shownPending) {
        return;
    }
    // Both flags change before the calls they guard, so a BuildPage that throws is not run again
    // on the next frame and cannot add its controls twice.
    _shownPending = false;
    if (!_built) {
        _built = true;
        BuildPage();
    }
    OnPageShown();
}

} // namespace Plinth::Debugging
