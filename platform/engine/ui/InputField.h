#pragma once
// A one-line text box. A click selects it (UiSelection) and starts editing while it is
// interactable: the device is
// asked for typed characters, which are added at the end as the content type allows and
// up to the character limit (in characters, not bytes); Backspace removes the last
// character; Return, or a press elsewhere that takes the selection, ends editing.
// TextComponent shows the text; Placeholder shows while it is empty; a caret blinks
// after the last character while editing, on unscaled time. OnValueChanged follows every
// change of the text, OnEndEdit the end of an edit. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvents.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::UI {

class Text;

class InputField final : public Selectable, public IUiClickHandler {
public:
    /// What may be typed: anything printable; digits with a leading minus; those with one
    /// decimal point; ASCII letters and digits.
    enum class ContentType : std::uint8_t { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    const std::string& GetText() const { return _text; }
    /// Sets the text (UTF-8) as typing would allow it (content type, limit); raises
    /// OnValueChanged when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    Text* GetTextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* GetPlaceholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    /// Characters at most; 0 for no limit. A lower limit cuts the text.
    int GetCharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    /// A stricter type drops what it does not allow from the text.
    void SetContentType(ContentType type);

    /// Blinks per second of the caret; 0 keeps it shown.
    float GetCaretBlinkRate() const { return _caretBlinkRate; }
    void SetCaretBlinkRate(float rate) { _caretBlinkRate = rate < 0.0f ? 0.0f : rate; }
    Color GetCaretColor() const { return _caretColor; }
    void SetCaretColor(Color color) { _caretColor = color; }
    /// Canvas units.
    float GetCaretWidth() const { return _caretWidth; }
    void SetCaretWidth(float width) { _caretWidth = width; }

    /// True while it is selected and being typed into.
    bool IsFocused() const { return _focused; }
    /// Selects it and starts editing, as a click does.
    void ActivateInputField();
    /// Ends editing (OnEndEdit) and clears the selection when it holds this field.
    void DeactivateInputField();
    /// True while the caret is in its shown half of the blink.
    bool IsCaretVisible() const;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    void OnPointerClick(const PointerEventData& data) override;

    /// `text` as this field would take it: characters of `type` only, `limit` at most (0:
    /// no limit). What typing and SetText apply.
    static std::string Filter(std::string_view text, ContentType type, int limit, std::string_view existing = {});

protected:
    void OnDisable() override;
    void OnDestroy() override;
    /// Takes this frame's typing; ends the edit when the field stops being interactable.
    void Update() override;

private:
    void Apply(std::string text, bool notify);
    void Refresh();
    void EndEdit();
    void EnsureCaret();

    std::string _text;
    Handle<Text> _textComponent;
    Handle<Graphic> _placeholder;
    Handle<GameObject> _caret; ///< the caret's object, made under the text component
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    float _caretBlinkRate = 0.85f;
    Color _caretColor{0.196f, 0.196f, 0.196f, 1.0f};
    float _caretWidth = 1.0f;
    bool _focused = false;
    float _blinkStart = 0.0f; ///< unscaled seconds when the caret last showed afresh
};

/// The caret of an input field: a thin bar after the last character, drawn over the text
/// component's rectangle while its field is edited and the blink shows it. Made by the
/// field; takes no presses.
class InputFieldCaret final : public Graphic {
public:
    void SetField(InputField* field) { _field = Handle<InputField>(field); }
    void Draw(UiDrawContext& context, Color tint) override;

private:
    Handle<InputField> _field;
};

} // namespace Engine::UI
