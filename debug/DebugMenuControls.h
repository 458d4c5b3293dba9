#pragma once
// The controls a debug menu page is made of: labelled texts (fixed or polled every frame
// while the page shows), buttons, repeat buttons, toggles, colour lamps and dropdowns. Each
// is a component on a row that the menu's templates build; the template binds the widget
// handles below. A polled function that throws shows a red error text (a magenta lamp) and
// logs once, not on every frame, until it answers again. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Dropdown;
class Image;
class RectTransform;
class Text;
class Toggle;
} // namespace Engine::UI

namespace Plinth::Debugging {

/// Base of the controls a page adds.
class Control : public Engine::Component {};

/// A label and a value; the value may be polled every frame while the page shows.
class TextControl : public Control {
public:
    Engine::Handle<Engine::UI::Text> LabelText;
    Engine::Handle<Engine::UI::Text> ValueText;

    void Setup(const std::string& name, const std::string& value);
    /// Stores `getValue`; the value text takes its answer from the next frame on.
    void Setup(const std::string& name, std::function<std::string()> getValue);

    bool IsPolled() const { return static_cast<bool>(_getValueFunc); }

    /// A one-line row grows with a value or label of several lines and shrinks back to its
    /// own height (`TextInset` above and below the text); a long-text row sizes itself.
    bool GrowsWithText = false;
    static constexpr float TextInset = 8.0f;

protected:
    void Update() override;

private:
    void FitRowToText();

    std::function<std::string()> _getValueFunc;
    int _setupFrame = -1;
    bool _failureLogged = false;
    float _rowHeight = -1.0f; ///< the row's own minimum height, taken on first fit
};

/// A labelled button.
class ButtonControl : public Control {
public:
    Engine::Handle<Engine::UI::Button> Button;
    Engine::Handle<Engine::UI::Text> LabelText;

    /// Sets the label; every click calls `onClick` (one subscription, kept by the control).
    void Setup(const std::string& name, std::function<void()> onClick);

private:
    Engine::Subscription _click;
};

/// A labelled button that acts on every frame while it is held.
class RepeatButtonControl : public Control, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    Engine::Handle<Engine::UI::Button> Button;
    Engine::Handle<Engine::UI::Text> LabelText;

    void Setup(const std::string& name, std::function<void()> onClick);
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override { _pressed = false; }

private:
    std::function<void()> _pressedAction;
    bool _pressed = false;
};

/// A labelled on/off switch.
class ToggleControl : public Control {
public:
    Engine::Handle<Engine::UI::Toggle> Toggle;
    Engine::Handle<Engine::UI::Text> LabelText;

    /// Switches to `value` first, then attaches `onValueChanged`: the initial value calls nothing.
    void Setup(const std::string& name, bool value, std::function<void(bool)> onValueChanged);

private:
    Engine::Subscription _changed;
};

/// A label and a coloured lamp, fixed or polled every frame while the page shows.
class StateControl : public Control {
public:
    Engine::Handle<Engine::UI::Text> labelText;
    Engine::Handle<Engine::UI::Image> state;

    void Setup(const std::string& name, Engine::Color colour);
    /// Stores `getValue` and lights the lamp with its answer at once.
    void Setup(const std::string& name, std::function<Engine::Color()> getValue);

    /// The colour a lamp shows while its function throws.
    static Engine::Color ErrorColour() { return {1.0f, 0.0f, 1.0f, 1.0f}; }

protected:
    void Update() override;

private:
    void Poll();

    std::function<Engine::Color()> _getValueFunc;
    bool _failureLogged = false;
};

/// A list of options; choosing one raises OnValueSelected with its index.
class DropdownControl : public Control {
public:
    /// Raised with the index of each option the user chooses.
    Engine::Event<int> OnValueSelected;

    /// Appends `options`, shows the selected one and forwards each change of the selection.
    void Setup(const std::vector<std::string>& options);
    /// Shows option `index` without raising OnValueSelected.
    void SelectOptionWithoutNotifying(int index);
    Engine::UI::Dropdown* GetDropdown() const;

    /// Kept by the control: the page's callback lives as long as the control.
    void Keep(Engine::Subscription subscription) { _kept.push_back(std::move(subscription)); }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::UI::Dropdown> _dropdown;
    Engine::Subscription _changed;
    std::vector<Engine::Subscription> _kept;
};

} // namespace Plinth::Debugging
