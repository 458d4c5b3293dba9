/*
 * Fills the rows of a debug page and keeps them current. Setup writes the label and stores or
 * subscribes the caller's function; after that, Update polls value functions and repeats held
 * buttons, while clicks, switches and selections arrive through the widgets' events. Widgets are
 * reached through handles that are tested before use, so a row with an unbound widget skips that
 * part. Exceptions from polled functions are caught here and shown in the row.
 */
#include "debug/DebugMenuControls.h"

#include "Plinth/Debug.h"
#include "debug/DebugColorHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <algorithm>
#include <exception>

namespace Plinth::Debugging {

namespace {

void SetLabel(const Engine::Handle<Engine::UI::Text>& text, const std::string& value) {
    if (Engine::UI::Text* label = text.Get()) {
        label->SetText(value);
    }
}

// `failure` must hold an exception, because rethrowing a null exception_ptr is undefined; the
// callers pass std::current_exception() from inside a catch block. Something not derived from
// std::exception, such as a thrown int, has no message and gets the fixed text.
std::string FailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

// A polled function that fails logs once per run of failures, naming the control.
void ReportFailure(bool& logged, const Engine::GameObject* object, const std::string& what) {
    // The caller clears the flag after each successful poll, so with fail, fail, succeed, fail the
    // first and fourth polls log and the second is silent.
    if (logged) {
        return;
    }
    logged = true;
    Debug::LogError("Debug menu: the value of \"" + (object != nullptr ? object->GetName() : std::string()) +
                        "\" could not be read: " + what,
                    object);
}

} // namespace

// ---- TextControl ----------------------------------------------------------------------

void TextControl::Setup(const std::string& name, const std::string& value) {
    // Otherwise a control that was polled before would overwrite the fixed value on its next
    // Update.
    _getValueFunc = nullptr;
    SetLabel(LabelText, name);
    SetLabel(ValueText, value);
}

void TextControl::Setup(const std::string& name, std::function<std::string()> getValue) {
    SetLabel(LabelText, name);
    _getValueFunc = std::move(getValue);
    _setupFrame = Engine::Time::GetFrameCount();
}

void TextControl::Update() {
    // Runs before the poll, and for fixed values too, so it measures the text that the previous
    // Update left.
    FitRowToText();
    // The first value comes on the frame after the control was made, not while the page builds.
    if (!_getValueFunc || Engine::Time::GetFrameCount() == _setupFrame) {
        return;
    }
    std::string value;
    try {
        value = _getValueFunc();
        _failureLogged = false;
    } catch (...) {
        const std::string what = FailureText(std::current_exception());
        ReportFailure(_failureLogged, GetGameObject(), what);
        value = DebugColorHelper::Red("Error: " + what);
    }
    // The layout pass that follows this frame's updates sizes the row to the new text.
    SetLabel(ValueText, value);
}

// Each shown frame, once the layout has given the row its width (the texts' height depends
// on where they wrap); the layout pass that follows applies the new height.
void TextControl::FitRowToText() {
    auto* element = GrowsWithText ? GetGameObject()->GetComponent<Engine::UI::LayoutElement>() : nullptr;
    if (element == nullptr) {
        return;
    }
    // Taken before the first SetMinHeight, so later fits compare with the row's own height and not
    // with a grown one; a negative value means not yet taken.
    if (_rowHeight < 0.0f) {
        _rowHeight = element->GetMinHeight();
    }
    float textHeight = 0.0f;
    for (Engine::UI::Text* text : {LabelText.Get(), ValueText.Get()}) {
        // If either text is missing or has no width yet, the minimum height stays as it was and
        // the next Update tries again.
        if (text == nullptr || text->GetRectTransform()->GetRect().width <= 0.0f) {
            return;
        }
        textHeight = std::max(textHeight, text->GetPreferredHeight());
    }
    // For a row of 40 and a text of 60 this gives max(40, 60 + 16) = 76; when the text falls back
    // to 20, max(40, 36) returns the row to 40.
    element->SetMinHeight(std::max(_rowHeight, textHeight + 2.0f * TextInset));
}

// ---- ButtonControl --------------------------------------------------------------------

void ButtonControl::Setup(const std::string& name, std::function<void()> onClick) {
    SetLabel(LabelText, name);
    _click.Reset();
    if (Engine::UI::Button* button = Button.Get()) {
        _click = button->OnClick.Subscribe([onClick = std::move(onClick)] {
            // Calling an empty std::function throws std::bad_function_call, so a click without an
            // action has to stop here.
            if (onClick) {
                onClick();
            }
        });
    }
}

// ---- RepeatButtonControl --------------------------------------------------------------

void RepeatButtonControl::Setup(const std::string& name, std::function<void()> onClick) {
    SetLabel(LabelText, name);
    _pressedAction = std::move(onClick);
}

// The pointer events only set the flag; the action runs from Update, so a hold that spans 30
// updates calls it 30 times.
void RepeatButtonControl::OnPointerDown(const Engine::PointerEventData&) { _pressed = true; }
void RepeatButtonControl::OnPointerUp(const Engine::PointerEventData&) { _pressed = false; }

void RepeatButtonControl::Update() {
    if (_pressed && _pressedAction) {
        _pressedAction();
    }
}

// ---- ToggleControl --------------------------------------------------------------------

void ToggleControl::Setup(const std::string& name, bool value, std::function<void(bool)> onValueChanged) {
    // The old callback goes first and stays gone even when the new `onValueChanged` is empty.
    _changed.Reset();
    Engine::UI::Toggle* toggle = Toggle.Get();
    if (toggle != nullptr) {
        toggle->SetIsOnWithoutNotify(value);
    }
    SetLabel(LabelText, name);
    if (toggle != nullptr && onValueChanged) {
        _changed = toggle->OnValueChanged.Subscribe(std::move(onValueChanged));
    }
}

// ---- StateControl ---------------------------------------------------------------------

void StateControl::Setup(const std::string& name, Engine::Color colour) {
    _getValueFunc = nullptr;
    SetLabel(labelText, name);
    if (Engine::UI::Image* lamp = state.Get()) {
        lamp->SetColor(colour);
    }
}

void StateControl::Setup(const std::string& name, std::function<Engine::Color()> getValue) {
    _getValueFunc = std::move(getValue);
    SetLabel(labelText, name);
    // Poll catches what `getValue` throws, so a failing function does not break off the building
    // of the page.
    Poll();
}

void StateControl::Update() { Poll(); }

void StateControl::Poll() {
    if (!_getValueFunc) {
        return;
    }
    // Remains the lamp's colour unless the function returns, since a throw skips the assignment
    // below.
    Engine::Color colour = ErrorColour();
    try {
        colour = _getValueFunc();
        _failureLogged = false;
    } catch (...) {
        ReportFailure(_failureLogged, GetGameObject(), FailureText(std::current_exception()));
    }
    if (Engine::UI::Image* lamp = state.Get()) {
        lamp->SetColor(colour);
    }
}

// ---- DropdownControl ------------------------------------------------------------------

void DropdownControl::Awake() {
    // Setup goes through this handle, so it does nothing before Awake has run or on an object
    // without a dropdown.
    _dropdown = Engine::Handle<Engine::UI::Dropdown>(GetGameObject()->GetComponent<Engine::UI::Dropdown>());
}

void DropdownControl::Setup(const std::vector<std::string>& options) {
    Engine::UI::Dropdown* dropdown = _dropdown.Get();
    if (dropdown == nullptr) {
        return;
    }
    dropdown->AddOptions(options);
    dropdown->RefreshShownValue();
    // Passes the widget's event on, so that callers can listen to OnValueSelected without touching
    // the widget.
    _changed = dropdown->OnValueChanged.Subscribe([this](int index) { OnValueSelected.Raise(index); });
}

Engine::UI::Dropdown* DropdownControl::GetDropdown() const { return _dropdown.Get(); }

void DropdownControl::SelectOptionWithoutNotifying(int index) {
    if (Engine::UI::Dropdown* dropdown = _dropdown.Get()) {
        dropdown->SetValueWithoutNotify(index);
    }
}

} // namespace Plinth::Debugging
