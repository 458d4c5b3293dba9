/*
 * Builds a modal dialog from ordinary UI objects and reports which button ended it. Create makes a
 * hidden root with its canvas and dim background once; Show stores the content and callback, opens
 * the modal entry, activates the root and builds the panel. The panel is thrown away and built
 * again for new content or a new screen width, because its sizes derive from that width. Button
 * clicks and the back key both go through Press, which closes the dialog before it calls the
 * callback. The modal entry is released on close and on disable.
 */
#include "platform/engine/ui/ModalDialogView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>

#include <cstdint>
#include <utility>

namespace Engine::UI {
namespace {

// Maps one code point to one, so a letter whose capital takes two, such as ß, stays as it is. Code
// points outside the ranges below also come back unchanged, and a two-byte letter never grows to
// three bytes in UTF-8.
char32_t UpperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - 0x20;
    }
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F)) {
        return c - 0x20; // Latin-1 (not the division sign), Greek, Cyrillic а..я
    }
    if (c == 0xFF) {
        // The capital of ÿ lies outside Latin-1, where the shift by 0x20 cannot reach it.
        return 0x178;
    }
    if (c == 0x3C2) {
        return 0x3A3; // final sigma
    }
    if (c >= 0x450 && c <= 0x45F) {
        // This Cyrillic row lies 0x50 above its capitals: ё at 0x451 becomes Ё at 0x401.
        return c - 0x50;
    }
    // Latin Extended-A: upper and lower alternate, lower odd, except the stretch that is shifted by one.
    if (c >= 0x100 && c <= 0x137 && (c & 1) != 0) {
        return c - 1;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        // In these two stretches the small letters are even: 0x13A becomes 0x139, and 0x139 stays.
        return (c & 1) == 0 ? c - 1 : c;
    }
    if (c >= 0x14A && c <= 0x177 && (c & 1) != 0) {
        return c - 1;
    }
    return c;
}

// Writes at most three bytes, so `c` must be below 0x10000; ToUpper passes nothing above 0x7FF.
// For example 0xE9 becomes the bytes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr Color PanelColor{0.98f, 0.98f, 0.97f, 1.0f};
constexpr Color TextColor{0.13f, 0.13f, 0.14f, 1.0f};
constexpr Color ButtonColor{0.90f, 0.94f, 0.95f, 1.0f};
constexpr Color ButtonTextColor{0.0f, 0.45f, 0.53f, 1.0f};

// Hangs a child from the middle of its parent's top edge: `y` is the distance down and `x` the
// offset from the centre. Mind that `y` comes before `x` in the parameters.
RectTransform* TopElement(GameObject* parent, const std::string& name, float y, float x, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    RectTransform* rect = GetRectTransform(object);
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({x, -y});
    rect->SetSizeDelta(size);
    return rect;
}

Text* AddLabel(GameObject* object, const std::string& text, float fontSize, FontStyle style, Color color) {
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetRichText(false); // native dialogs show their texts as written
    label->SetFontSize(fontSize);
    label->SetFontStyle(style);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    // A press on a caption passes through the label to the button image beneath it.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace

int ModalDialogView::FontSizeForScreenWidth(int screenWidth) {
    // Rounded down: 1080 pixels give 32, and a very narrow screen gives 0, which Rebuild raises to
    // 1 before using it.
    return static_cast<int>(static_cast<float>(screenWidth) * 0.03f);
}

std::string ModalDialogView::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only one- and two-byte sequences hold letters that change; the rest is copied as it is.
        if (lead < 0x80) {
            AppendUtf8(out, UpperCodePoint(lead));
            // Without a valid second byte the lead is copied alone and reading resumes at the next
            // byte, so broken text neither overruns the end nor loses bytes.
            ++i;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < text.size() &&
                   (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            // Five bits come from the lead and six from the next byte: 0xC3 0xA9 gives 0xE9, which
            // is written back as 0xC9.
            const char32_t c = (static_cast<char32_t>(lead & 0x1F) << 6) |
                               (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            AppendUtf8(out, UpperCodePoint(c));
            i += 2;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

std::vector<int> ModalDialogView::DrawingOrder(std::size_t buttonCount) {
    std::vector<int> order;
    order.reserve(buttonCount);
    // Three buttons give 2, 1, 0, so the last button takes the leftmost or topmost slot. Testing
    // `i > 0` and pushing `i - 1` keeps the unsigned counter from wrapping when there are none.
    for (std::size_t i = buttonCount; i > 0; --i) {
        order.push_back(static_cast<int>(i - 1));
    }
    return order;
}

ModalDialogView* ModalDialogView::Create(const ModalDialogDef& def) {
    GameObject* root = GameObject::Create(def.Name);
    if (root == nullptr) {
        return nullptr;
    }
    if (def.KeepAcrossLoads) {
        DontDestroyOnLoad(root);
    }
    // Switched off before the canvas is added, so the dialog stays hidden until Show.
    root->SetActive(false);
    auto* view = root->AddComponent<ModalDialogView>();
    // Must come before BuildBase, which reads the sorting order and background name from it.
    view->_def = def;
    view->BuildBase();
    return view;
}

void ModalDialogView::Show(ModalDialogContent content, std::function<void(int)> onPressed) {
    _content = std::move(content);
    _onPressed = std::move(onPressed);
    // A dialog that is already open keeps its modal entry and takes the new content; the earlier
    // callback is replaced without being called.
    if (!_modal.IsOpen()) {
        _modal = ModalDialogs::Open([this] {
            // Read when the back key arrives, so it follows the content shown last. A negative
            // index leaves the key without effect.
            if (_content.BackButton >= 0) {
                Press(_content.BackButton);
            }
        });
    }
    GetGameObject()->SetActive(true);
    Rebuild();
}

// Closes without reporting. The callback stays stored, but Press refuses to run it while the
// dialog is not shown.
void ModalDialogView::Close() {
    _modal.Close();
    GetGameObject()->SetActive(false);
}

bool ModalDialogView::IsShown() const { return GetGameObject()->IsActiveInHierarchy() && _modal.IsOpen(); }

bool ModalDialogView::Press(int index) {
    // This also turns away a second press on the same dialog, since the first one has already
    // closed it.
    if (!IsShown() || index < 0 || static_cast<std::size_t>(index) >= _content.Buttons.size()) {
        return false;
    }
    // Taken before the close: the report may show the next dialog on this very view.
    std::function<void(int)> onPressed = std::move(_onPressed);
    // A moved-from std::function has no guaranteed state, so it is emptied by hand. Doing so after
    // the report would wipe a callback that the report had just set through Show.
    _onPressed = nullptr;
    Close();
    if (onPressed) {
        onPressed(index);
    }
    return true;
}

void ModalDialogView::Update() {
    // Only the width counts here; a change of height alone does not rebuild the panel.
    if (_builtForWidth != Screen::GetWidth()) {
        Rebuild();
    }
}

void ModalDialogView::OnDisable() {
    // Deactivated or destroyed from outside: it no longer holds the back key.
    _modal.Close();
}

GameObject* ModalDialogView::GetBackground() const { return _background.Get(); }

GameObject* ModalDialogView::GetPanel() const { return _panel.Get(); }

GameObject* ModalDialogView::GetButton(int index) const {
    // The index is the button's place in the content, not its slot on screen.
    return index >= 0 && static_cast<std::size_t>(index) < _buttons.size() ? _buttons[static_cast<std::size_t>(index)].Get()
                                                                           : nullptr;
}

void ModalDialogView::BuildBase() {
    GameObject* root = GetGameObject();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(_def.SortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080.0f, 1920.0f});

    // The dim background over the whole screen: a raycast target, so a press anywhere that
    // misses the panel's buttons stops here and never reaches what lies below.
    GameObject* background = GameObject::Create(_def.BackgroundName, root);
    GetRectTransform(background)->Stretch();
    auto* dim = background->AddComponent<Image>();
    dim->SetColor({0.0f, 0.0f, 0.0f, 0.25f});
    // The background is created before any panel, so the panel is drawn over it and is asked first
    // about a press.
    _background = background->GetHandle();
}

void ModalDialogView::Rebuild() {
    const int screenWidth = Screen::GetWidth();
    // Recorded ahead of the early return below, so a missing canvas does not make Update try again
    // each frame.
    _builtForWidth = screenWidth;
    // The old subscriptions go before the buttons they belong to are destroyed.
    _clicks.clear();
    _buttons.clear();
    if (GameObject* old = _panel.Get()) {
        old->SetActive(false); // hidden now; freed at the end of the frame
        Destroy(old);
    }
    auto* canvas = GetGameObject()->GetComponent<Canvas>();
    if (canvas == nullptr) {
        return;
    }
    if (auto* scaler = GetGameObject()->GetComponent<CanvasScaler>()) {
        // Applied before the scale factor is read, so the sizes below use the scaler's current
        // result.
        scaler->Apply();
    }
    // The rules are in screen pixels; the elements are placed in canvas units.
    const float scale = canvas->GetScaleFactor();
    _fontSizeInPixels = FontSizeForScreenWidth(screenWidth);
    // Dividing by the scale turns pixels into canvas units: 32 pixels at a scale of 2 are 16
    // units. The floor of 1 keeps the layout from collapsing to nothing.
    const float font = static_cast<float>(std::max(_fontSizeInPixels, 1)) / scale;
    // At 1080 pixels, a scale of 1 and a factor of 0.8 the width is 864, unless MaxWidth is lower.
    const float width = std::min(static_cast<float>(screenWidth) / scale * _content.WidthFactor, _content.MaxWidth);
    const float padding = font;
    const float gap = font * 0.6f;
    const float inner = width - 2.0f * padding;
    const float buttonHeight = font * 2.4f;

    GameObject* panel = GameObject::Create("Panel", GetGameObject());
    _panel = panel->GetHandle();
    auto* panelImage = panel->AddComponent<Image>();
    panelImage->SetColor(PanelColor);

    float y = padding;
    const auto addText = [&](const char* name, const std::string& text, FontStyle style) {
        RectTransform* rect = TopElement(panel, name, y, 0.0f, {inner, font});
        Text* label = AddLabel(rect->GetGameObject(), text, font, style, TextColor);
        // The element starts at a provisional height because the text can be measured only once
        // its width is set. The result is at least 1.2 times the font size, and `y` then moves
        // below it for the next item.
        const float height = std::max(label->GetPreferredHeight(), font * 1.2f);
        rect->SetSizeDelta({inner, height});
        y += height + gap;
    };
    if (!_content.Title.empty()) {
        addText("Title", _content.Title, FontStyle::Bold);
    }
    if (!_content.Message.empty()) {
        addText("Message", _content.Message, FontStyle::Normal);
    }

    const std::size_t count = _content.Buttons.size();
    _buttons.resize(count);
    if (count > 0) {
        // Added to the gap that a text leaves behind it, so the buttons stand two gaps below the
        // last text.
        y += gap;
        const bool stacked = IsStacked(count);
        // Three buttons in a row with an inner width of 300 and a gap of 15 get 90 each; their
        // centres lie at -105, 0 and 105.
        const float buttonWidth =
            stacked ? inner : (inner - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
        int slot = 0;
        // `slot` counts places on screen while `index` stays the button's number in the content,
        // which names it, is reported on a click and selects its handle.
        for (const int index : DrawingOrder(count)) {
            const float x = stacked ? 0.0f
                                    : -inner / 2.0f + buttonWidth / 2.0f +
                                          static_cast<float>(slot) * (buttonWidth + gap);
            const float top = stacked ? y + static_cast<float>(slot) * (buttonHeight + gap) : y;
            RectTransform* rect =
                TopElement(panel, "Button " + std::to_string(index), top, x, {buttonWidth, buttonHeight});
            GameObject* object = rect->GetGameObject();
            auto* fill = object->AddComponent<Image>();
            fill->SetColor(ButtonColor);
            auto* button = object->AddComponent<Button>();
            _clicks.push_back(button->OnClick.Subscribe([this, index] { Press(index); }));
            GameObject* labelObject = GameObject::Create("Text", object);
            GetRectTransform(labelObject)->Stretch();
            AddLabel(labelObject, ToUpper(_content.Buttons[static_cast<std::size_t>(index)]), font, FontStyle::Bold,
                     ButtonTextColor);
            _buttons[static_cast<std::size_t>(index)] = object->GetHandle();
            ++slot;
        }
        // Three stacked buttons of 40 with gaps of 10 add 140; a row adds one button height.
        y += stacked ? static_cast<float>(count) * buttonHeight + static_cast<float>(count - 1) * gap : buttonHeight;
    }
    y += padding;

    // Sized last, since the height is the sum gathered in `y`. The children hang from the panel's
    // top edge, so they keep their distances when it gets its final size.
    RectTransform* panelRect = GetRectTransform(panel);
    panelRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panelRect->SetPivot({0.5f, 0.5f});
    panelRect->SetAnchoredPosition({0.0f, 0.0f});
    panelRect->SetSizeDelta({width, y});
}

} // namespace Engine::UI
