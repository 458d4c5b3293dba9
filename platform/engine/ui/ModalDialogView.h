#pragma once
// A modal dialog drawn on the UI canvas, for the platform's native dialogs and the
// framework's editor dialog: a root object with its own canvas (sorting order 100 unless
// told otherwise, over the game's screens) and a canvas scaler; under it a black
// background at alpha 0.25 stretched over the whole screen that takes every press meant
// for what lies below; in front a panel with the title, the message and the buttons.
// Buttons show their text in upper case, from the last entry to the first: in one row
// when there are fewer than three, stacked from three on. The font size is the screen
// width in pixels times 0.03, cut to a whole number, so the dialog reads alike on every
// screen. While shown, the dialog holds the back key (ModalDialogs): a press answers the
// content's back button, or is only taken when it has none. Main thread.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/ModalDialogs.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

struct ModalDialogDef {
    std::string Name = "ModalDialog";                     ///< the root object
    std::string BackgroundName = "ModalDialogBackground"; ///< its dim background child
    int SortingOrder = 100;
    bool KeepAcrossLoads = true;
};

struct ModalDialogContent {
    std::string Title;                ///< empty: no title
    std::string Message;              ///< empty: no message
    std::vector<std::string> Buttons; ///< in entry order; drawn last entry first
    int BackButton = -1;              ///< the entry the back key presses; -1: the press is only taken
    float WidthFactor = 0.8f;         ///< the panel's width: this part of the screen width ...
    float MaxWidth = 900.0f;          ///< ... at most this many canvas units
};

class ModalDialogView : public Component {
public:
    /// Makes the root object (inactive until Show) with its canvas, scaler and background.
    /// Null without an engine context. The caller may add its own components to the object.
    static ModalDialogView* Create(const ModalDialogDef& def = {});

    /// Shows `content` (replacing what was shown) and activates the dialog; a press on a
    /// button closes it and then calls `onPressed` with the button's entry index.
    void Show(ModalDialogContent content, std::function<void(int)> onPressed);
    /// Deactivates the dialog without a report; the object stays for the next Show.
    void Close();
    bool IsShown() const;
    const ModalDialogContent& GetContent() const { return _content; }

    /// What a click on the button of entry `index` does: closes, then reports. False when
    /// the dialog is not shown or has no such entry.
    bool Press(int index);

    /// The built elements (null before the first Show): the background, the panel, and the
    /// button of entry `index`. For tests and tools; stale after the next rebuild.
    GameObject* GetBackground() const;
    GameObject* GetPanel() const;
    GameObject* GetButton(int index) const;
    /// The font size in screen pixels the elements were laid out with.
    int GetFontSizeInPixels() const { return _fontSizeInPixels; }

    /// The layout rules, for the builder and its tests.
    static bool IsStacked(std::size_t buttonCount) { return buttonCount >= 3; }
    static int FontSizeForScreenWidth(int screenWidth);
    /// Upper case of the Latin, Greek and Cyrillic letters; the rest is kept.
    static std::string ToUpper(std::string_view text);
    /// The entry indices in drawing order (first drawn first): the last entry first.
    static std::vector<int> DrawingOrder(std::size_t buttonCount);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Rebuild();
    void BuildBase();

    ModalDialogDef _def;
    Handle<GameObject> _background;
    Handle<GameObject> _panel;
    std::vector<Handle<GameObject>> _buttons; ///< by entry index
    std::vector<Subscription> _clicks;
    int _fontSizeInPixels = 0;
    ModalDialogContent _content;
    std::function<void(int)> _onPressed;
    ModalDialogs::Registration _modal;
    int _builtForWidth = -1; ///< the screen width the elements were laid out for
};

} // namespace Engine::UI
