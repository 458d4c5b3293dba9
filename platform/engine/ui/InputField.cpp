/*
 * Holds a line of text, filters what goes into it and runs an edit from selection to end. Typing
 * and the text setters both pass through Filter and then Apply, which stores the text, updates the
 * visible components and raises the change event. Update compares the shared UiSelection with
 * _focused and starts or ends the edit when they disagree, so other code can move the selection
 * freely. The caret is a separate graphic under the text component that asks its field whether to
 * show.
 */
#include "platform/engine/ui/InputField.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::UI {

namespace {

/// The length of the UTF-8 sequence starting at `i`, with its code point; 0 for a byte
/// that starts no valid sequence (a stray continuation, an overlong or cut-off one).
std::size_t DecodeAt(std::string_view text, std::size_t i, char32_t& codePoint) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end of the text
    // is not read past it.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 =
        // 0xE9.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by sequence length. C1 81 decodes to 0x41, below the 0x80 a two-byte sequence must
    // reach, so this overlong form is refused.
    static constexpr char32_t Smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

int CountCodePoints(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // Continuation bytes are skipped, so a two-byte letter counts once; a combining mark
        // counts as a character of its own.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

/// Whether `c` may follow `before` in a field of `type`.
bool Allows(InputField::ContentType type, char32_t c, std::string_view before) {
    using Type = InputField::ContentType;
    switch (type) {
    case Type::Standard:
        return c >= 0x20 && c != 0x7F; // no control characters in a one-line field
    case Type::IntegerNumber:
        return IsDigit(c) || (c == '-' && before.empty());
    case Type::DecimalNumber:
        // Only the order of characters is checked, not that a number results: "-", "." and "-."
        // all pass, and a reader of the text must expect them.
        return IsDigit(c) || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string_view::npos);
    case Type::Alphanumeric:
        return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return false;
}

void RemoveLastCodePoint(std::string& text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) {
            return; // the lead byte (or a plain character) went last
        }
    }
}

} // namespace

std::string InputField::Filter(std::string_view text, ContentType type, int limit, std::string_view existing) {
    std::string taken;
    // Holds the existing text plus what was taken so far, so the rules for minus and point see the
    // full context. As a decimal, "1.2.3" yields "1.23" on its own, but "123" after an existing
    // "4.5".
    std::string whole(existing);
    int count = CountCodePoints(existing);
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeAt(text, i, c);
        if (length == 0) {
            ++i; // a broken byte is dropped, not shown
            continue;
        }
        if (limit > 0 && count >= limit) {
            break;
        }
        if (Allows(type, c, whole)) {
            taken.append(text.substr(i, length));
            whole.append(text.substr(i, length));
            ++count;
        }
        i += length;
    }
    return taken;
}

void InputField::SetText(std::string_view text) { Apply(Filter(text, _contentType, _characterLimit), true); }

void InputField::SetTextWithoutNotify(std::string_view text) {
    Apply(Filter(text, _contentType, _characterLimit), false);
}

void InputField::Apply(std::string text, bool notify) {
    // An unchanged text raises no event but still refreshes, which brings a newly set text
    // component or placeholder into line.
    if (text == _text) {
        Refresh();
        return;
    }
    _text = std::move(text);
    // The text is stored and shown before the event, so a listener that reads the field sees the
    // new value.
    Refresh();
    if (notify) {
        OnValueChanged.Raise(_text);
    }
}

void InputField::SetTextComponent(Text* text) {
    if (GameObject* caret = _caret.Get()) {
        Destroy(caret);
    }
    // Cleared at once because EnsureCaret makes a new caret only while this handle is not valid;
    // that happens when an edit next starts.
    _caret.Reset();
    _textComponent = Handle<Text>(text);
    if (text != nullptr) {
        text->SetRichText(false); // typed tags are shown as typed
    }
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = Handle<Graphic>(placeholder);
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(limit, 0);
    // Filter builds a new string before Apply replaces _text, so passing the field's own text
    // works. A cut raises OnValueChanged.
    SetText(_text);
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    SetText(_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !IsActiveAndEnabled()) {
        return;
    }
    // The selection comes before _focused, since Update ends any edit whose field is not selected.
    UiSelection::SetSelected(GetGameObject());
    if (!_focused) {
        _focused = true;
        Input::SetTextInputActive(true);
        _blinkStart = Time::GetUnscaledTime();
        EnsureCaret();
        Refresh();
    }
}

void InputField::DeactivateInputField() {
    // Cleared before EndEdit, which looks at the selection to decide whether another field still
    // needs the keyboard.
    if (UiSelection::GetSelected() == GetGameObject()) {
        UiSelection::SetSelected(nullptr);
    }
    if (_focused) {
        EndEdit();
    }
}

void InputField::EndEdit() {
    _focused = false;
    // Another field taking the selection keeps the keyboard; nothing else needs it.
    GameObject* selected = UiSelection::GetSelected();
    InputField* next = selected != nullptr ? selected->GetComponent<InputField>() : nullptr;
    if (next == nullptr || next == this) {
        Input::SetTextInputActive(false);
    }
    Refresh();
    // Raised last, so a listener that activates the field again is not undone by the steps above.
    OnEndEdit.Raise(_text);
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) { ActivateInputField(); }

void InputField::OnDisable() {
    if (_focused) {
        DeactivateInputField();
    }
    Selectable::OnDisable();
}

void InputField::OnDestroy() {
    // The caret sits under the text component's object, which need not be destroyed along with
    // this field.
    if (GameObject* caret = _caret.Get()) {
        Destroy(caret);
    }
}

void InputField::Update() {
    Selectable::Update();
    if (_focused && !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const bool selected = UiSelection::GetSelected() == GetGameObject();
    if (!selected) {
        if (_focused) {
            EndEdit(); // a press elsewhere took the selection
        }
        return;
    }
    if (!_focused) {
        ActivateInputField(); // selected by code, or a click before this field was interactable
        // Activation can refuse, for instance when the field is not interactable. When it
        // succeeds, typing from this same frame is still taken below.
        if (!_focused) {
            return;
        }
    }
    // Edits are gathered in a copy, so typing and Backspace in one frame raise at most one
    // OnValueChanged, and none if they cancel out.
    std::string text = _text;
    bool typed = false;
    if (const std::string& input = Input::GetInputString(); !input.empty()) {
        // The current text goes in as context and only the accepted new characters come back to be
        // appended.
        text += Filter(input, _contentType, _characterLimit, text);
        typed = true;
    }
    if (Input::GetKeyDown(Key::Backspace) && !text.empty()) {
        RemoveLastCodePoint(text);
        typed = true;
    }
    if (typed) {
        _blinkStart = Time::GetUnscaledTime(); // the caret stays shown while typing
        Apply(std::move(text), true);
    }
    // Handled after Apply, so OnEndEdit carries the characters typed in this frame too.
    if (Input::GetKeyDown(Key::Return)) {
        DeactivateInputField();
    }
}

void InputField::Refresh() {
    if (Text* text = _textComponent.Get(); text != nullptr && text->GetText() != _text) {
        text->SetText(_text);
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        placeholder->SetEnabled(_text.empty());
    }
}

void InputField::EnsureCaret() {
    Text* text = _textComponent.Get();
    if (text == nullptr || _caret.IsValid()) {
        return;
    }
    GameObject* object = GameObject::Create(GetGameObject()->GetName() + " Caret", text->GetGameObject());
    if (object == nullptr) {
        return;
    }
    // Stretched over the text component because the caret's Draw uses its own rectangle as the
    // text area.
    GetRectTransform(object)->Stretch();
    auto* caret = object->AddComponent<InputFieldCaret>();
    caret->SetField(this);
    caret->SetRaycastTarget(false);
    _caret = object->GetHandle();
}

bool InputField::IsCaretVisible() const {
    if (!_focused) {
        return false;
    }
    if (_caretBlinkRate <= 0.0f) {
        return true;
    }
    // At a rate of 0.85 the period is about 1.18 seconds, and the caret shows for the first 0.59
    // of it.
    const float period = 1.0f / _caretBlinkRate;
    const float phase = std::fmod(Time::GetUnscaledTime() - _blinkStart, period);
    return phase < period * 0.5f;
}

void InputFieldCaret::Draw(UiDrawContext& context, Color tint) {
    InputField* field = _field.Get();
    Text* text = field != nullptr ? field->GetTextComponent() : nullptr;
    if (text == nullptr || !field->IsCaretVisible()) {
        return;
    }
    const RectTransform& element = *GetRectTransform();
    const Rect area = element.GetRect();
    // After the last character of the one line, where the alignment puts it.
    const float lineWidth = std::min(text->GetPreferredWidth(), area.width);
    const float lineHeight = std::min(text->GetResolvedFontSize() * 1.2f, area.height);
    // The alignment is read as row * 3 + column: value 5 is row 1, column 2, so middle height at
    // the right edge.
    const int column = static_cast<int>(text->GetAlignment()) % 3;
    const int row = static_cast<int>(text->GetAlignment()) / 3;
    float x = area.x + lineWidth;
    if (column == 1) {
        // A centred line of 80 in an area of 200 runs from 60 to 140, and (200 + 80) / 2 puts the
        // caret at 140.
        x = area.x + (area.width + lineWidth) * 0.5f;
    } else if (column == 2) {
        x = area.x + area.width;
    }
    // Local y points up, so the top row starts one line height below the upper edge.
    float y = area.y + area.height - lineHeight;
    if (row == 1) {
        y = area.y + (area.height - lineHeight) * 0.5f;
    } else if (row == 2) {
        y = area.y;
    }
    Color color = field->GetCaretColor();
    // Only the tint's alpha is used: the caret fades with its graphic but keeps its own colour.
    color.a *= tint.a;
    context.AddSolid(element, Rect{x, y, field->GetCaretWidth(), lineHeight}, color);
}

} // namespace Engine::UI
