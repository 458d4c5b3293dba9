#pragma once
// A dropdown list: shows the chosen option in its caption (text, and picture when the
// option has one) and, when clicked, opens the list of options on a canvas of its own
// above everything (sorted ListSortingOrder, under the root canvas) with a full-screen
// blocker just under it.
// Choosing an option sets the value and closes the list; a press on the blocker only
// closes it. The list opens below the dropdown, or above it when the screen has no room
// below, and scrolls when it is taller than MaxListHeight. OnValueChanged follows every
// change of Value but SetValueWithoutNotify's. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvents.h"

#include <string>
#include <vector>

namespace Engine::UI {

class Image;
class RectTransform;
class Text;

class Dropdown final : public Selectable, public IUiClickHandler {
public:
    struct OptionData {
        std::string Text;
        Sprite Image; ///< may be null
    };

    /// How the list looks; read when it opens.
    struct ListStyle {
        float ItemHeight = 0.0f;      ///< canvas units; 0: the dropdown's own height
        float MaxListHeight = 600.0f; ///< taller lists scroll
        float FontSize = 0.0f;        ///< 0: the caption's size (or 14 without a caption)
        Color TextColor = Color::Black();
        Color BackgroundColor = Color::White();
        Color SelectedColor{0.85f, 0.85f, 0.85f, 1.0f}; ///< behind the chosen option
        Sprite Background;            ///< the list's and items' picture; null: plain colour
    };

    const std::vector<OptionData>& GetOptions() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    /// Removes every option; Value becomes 0.
    void ClearOptions();

    /// The index of the chosen option (0 with no options).
    int GetValue() const { return _value; }
    /// Clamped to the options; raises OnValueChanged when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// Shows the chosen option in the caption again (after the options were changed).
    void RefreshShownValue();

    Text* GetCaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* GetCaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image);

    const ListStyle& GetListStyle() const { return _style; }
    void SetListStyle(const ListStyle& style) { _style = style; }

    /// Opens the list (when interactable with options) / closes it; both harmless twice.
    void Show();
    void Hide();
    bool IsExpanded() const { return _list.IsValid(); }
    /// The open list's root object and blocker, for tests and tools; null when closed.
    GameObject* GetListObject() const { return _list.Get(); }
    GameObject* GetBlockerObject() const { return _blocker.Get(); }

    /// Sorting order of the open list's canvas; the blocker sits one below it.
    static constexpr int ListSortingOrder = 30000;

    Event<int> OnValueChanged;

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;
    /// Closes the list when the dropdown stops being interactable.
    void Update() override;

private:
    friend class DropdownItem;
    friend class DropdownBlocker;

    void Set(int value, bool notify);
    void OnItemChosen(int index);
    GameObject* BuildList(RectTransform& own, GameObject& root, float itemHeight, float fontSize);

    std::vector<OptionData> _options;
    int _value = 0;
    Handle<Text> _captionText;
    Handle<Image> _captionImage;
    ListStyle _style;
    Handle<GameObject> _list;
    Handle<GameObject> _blocker;
};

/// One option of an open dropdown list; a click chooses it.
class DropdownItem final : public Component, public IUiClickHandler {
public:
    void Setup(Dropdown* owner, int index);
    int GetIndex() const { return _index; }
    void OnPointerClick(const PointerEventData& data) override;

private:
    Handle<Dropdown> _owner;
    int _index = 0;
};

/// The full-screen catcher behind an open list; a click on it closes the list.
class DropdownBlocker final : public Component, public IUiClickHandler {
public:
    void Setup(Dropdown* owner) { _owner = Handle<Dropdown>(owner); }
    void OnPointerClick(const PointerEventData& data) override;

private:
    Handle<Dropdown> _owner;
};

} // namespace Engine::UI
