#pragma once
// Base of every debug menu page. A page is a component on a page object that the menu
// makes from its page template; it adds its controls in BuildPage, which runs on the first
// frame the page is visible (its tab selected while the menu is open), and may rebuild in
// OnPageShown, which runs each time it becomes visible. Texts and lamps given a function
// are polled every frame while the page shows and cost nothing while it is hidden.
//
// Every operation that adds a control returns it, already placed at the end of the page.
// Grouped buttons pair up two by two in one row; any other control but a dropdown ends
// the wait for a partner. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

#include <concepts>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Plinth::Debugging {

class ButtonControl;
class Control;
class DebugMenuSystem;
class DropdownControl;
class RepeatButtonControl;
class StateControl;
class TextControl;
class ToggleControl;

/// A button's action and the name of the method it stands for, which the crash-report line
/// of the click names ("caller `PrintId()`"). A bare function has an empty name.
struct DebugAction {
    DebugAction() = default;
    template <class F>
        requires std::invocable<F&> && (!std::same_as<std::decay_t<F>, DebugAction>)
    DebugAction(F function) : Invoke(std::move(function)) {}
    DebugAction(std::string methodName, std::function<void()> function)
        : MethodName(std::move(methodName)), Invoke(std::move(function)) {}

    std::string MethodName;
    std::function<void()> Invoke; ///< may be empty: the click only writes its line
};

/// Holds the content container of a page object (made by the page template).
class DebugMenuPageContent : public Engine::Component {
public:
    Engine::Handle<Engine::UI::RectTransform> PageContent;
};

class DebugMenuPage : public Engine::Component {
public:
    /// Scratch text shared by all pages to compose multi-line texts: clear it before use and
    /// turn it into a string before another function uses it.
    static inline std::string StringBuilder;

    /// The tab label and the menu title.
    virtual std::string GetPageTitle() const = 0;
    /// Whether the tab shows when the menu opens on a device that is not a debug device.
    virtual bool IsAvailableInProduction() const { return false; }
    /// Whether the menu keeps the page at all.
    virtual bool ShouldCreatePage() const { return true; }

    // ---- building (each returns the control made, or null when its template failed) ----
    TextControl* AddText(const std::string& name, const std::string& value);
    /// The value is `getValue()` on every frame the page shows, from the next frame on.
    TextControl* AddText(const std::string& name, std::function<std::string()> getValue);
    TextControl* AddLongText(const std::string& name, const std::string& value);
    TextControl* AddLongText(const std::string& name, std::function<std::string()> getValue);
    /// A click writes the crash-report line, then runs `onClick`.
    ButtonControl* AddButton(const std::string& name, DebugAction onClick = {}, bool shouldBeGrouped = false);
    /// `pressed` runs once per frame while the button is held (no crash-report line).
    RepeatButtonControl* AddRepeatButton(const std::string& name, std::function<void()> pressed);
    /// Switched to `value` before the callback is attached; each change calls `onValueChanged`.
    ToggleControl* AddToggle(const std::string& name, bool value, std::function<void(bool)> onValueChanged);
    StateControl* AddState(const std::string& name, Engine::Color colour);
    /// The lamp takes `getValue()` at once and on every frame the page shows.
    StateControl* AddState(const std::string& name, std::function<Engine::Color()> getValue);
    /// One option per text in order; choosing one calls `callback(index)`.
    DropdownControl* AddDropdown(const std::vector<std::string>& options, std::function<void(int)> callback);

    /// Destroys the control's row when this page holds it; otherwise nothing.
    void RemoveItem(Control* control);
    /// Destroys every control and two-button row. A grouped button still waiting keeps
    /// waiting, and pairs with nothing: the next grouped button starts a new wait.
    void ClearPage();

    /// Writes "<PageType>->[<buttonText>] caller `<Method>()`" to the crash-report log, then
    /// runs the action when it has one.
    void LogAndInvokeAction(const std::string& buttonText, const DebugAction& action);

    /// Called by the menu for each page it makes, before the title is read.
    void InjectDependencies(DebugMenuSystem* menuSystem, Engine::UI::RectTransform* pageContent,
                            std::string pageTypeName);

    DebugMenuSystem* GetMenuSystem() const { return _menuSystem; }
    /// Whether this device is a debug device now. Identifiers (device id, tokens) are shown,
    /// logged or mailed from a page only when it is: a page available in production leaves
    /// them out otherwise.
    bool MayShowIdentifiers() const;
    /// The type name the page was registered under ("MainPage").
    const std::string& GetPageTypeName() const { return _pageTypeName; }
    /// The live controls, in the order added.
    std::vector<Control*> GetControls() const;
    /// The live two-button rows.
    std::vector<Engine::GameObject*> GetDualButtonContainers() const;
    bool IsBuilt() const { return _built; }

protected:
    /// Runs once, on the first frame the page is visible: add the controls here.
    virtual void BuildPage() {}
    /// Runs on each frame the page becomes visible, after BuildPage the first time. A page
    /// that rebuilds calls ClearPage() and adds its controls again here.
    virtual void OnPageShown() {}

    void OnEnable() override;
    void Update() override;

private:
    template <class T>
    T* AddControl(const std::function<Engine::GameObject*(Engine::GameObject*)>& uiTemplate,
                  Engine::GameObject* parent);
    Engine::GameObject* ContentObject() const;
    TextControl* AddTextFrom(bool longText, const std::string& name, const std::string* value,
                             std::function<std::string()> getValue);

    std::vector<Engine::Handle<Control>> controls;
    std::vector<Engine::Handle<Engine::GameObject>> dualButtonContainers;
    DebugMenuSystem* _menuSystem = nullptr; // the run's menu; lives longer than any page
    Engine::Handle<Engine::UI::RectTransform> pageContent;
    std::string _pageTypeName;
    bool _groupWithPrevious = false;
    bool _built = false;
    bool _shownPending = false;
};

/// A page whose title and existence its creator sets (the menu's CreateExternalPage); its
/// creator fills it. Met during page discovery it is disabled and yields no tab.
class ExternalPage : public DebugMenuPage {
public:
    std::string PageTitle;
    bool PageEnabled = false;

    std::string GetPageTitle() const override { return PageTitle; }
    bool ShouldCreatePage() const override { return PageEnabled; }
};

} // namespace Plinth::Debugging
