#include "platform/engine/ui/ModalDialogView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

#include <cstdint>
#include <utility>

namespace Engine::UI {
namespace {

char32_t UpperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - 0x20;
    }
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F)) {
        return c - 0x20; // Latin-1 (not the division sign), Greek, Cyrillic а..я
    }
    if (c == 0xFF) {
        return 0x178;
    }
    if (c == 0x3C2) {
        return 0x3A3; // final sigma
    }
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    // Latin Extended-A: upper and lower alternate, lower odd, except the stretch that is shifted by one.
    if (c >= 0x100 && c <= 0x137 && (c & 1) != 0) {
        return c - 1;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) == 0 ? c - 1 : c;
    }
    if (c >= 0x14A && c <= 0x177 && (c & 1) != 0) {
        return c - 1;
    }
    return c;
}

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

} // namespace

int ModalDialogView::FontSizeForScreenWidth(int screenWidth) {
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
            ++i;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < text.size() &&
                   (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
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
    root->SetActive(false);
    auto* view = root->AddComponent<ModalDialogView>();
    view->_def = def;
    return view;
}

void ModalDialogView::Show(ModalDialogContent content, std::function<void(int)> onPressed) {
    _content = std::move(content);
    _onPressed = std::move(onPressed);
    if (!_modal.IsOpen()) {
        _modal = ModalDialogs::Open([this] {
            if (_content.BackButton >= 0) {
                Press(_content.BackButton);
            }
        });
    }
    GetGameObject()->SetActive(true);
    Rebuild();
}

void ModalDialogView::Close() {
    _modal.Close();
    GetGameObject()->SetActive(false);
}

bool ModalDialogView::IsShown() const { return GetGameObject()->IsActiveInHierarchy() && _modal.IsOpen(); }

bool ModalDialogView::Press(int index) {
    if (!IsShown() || index < 0 || static_cast<std::size_t>(index) >= _content.Buttons.size()) {
        return false;
    }
    // Taken before the close: the report may show the next dialog on this very view.
    std::function<void(int)> onPressed = std::move(_onPressed);
    _onPressed = nullptr;
    Close();
    if (onPressed) {
        onPressed(index);
    }
    return true;
}

void ModalDialogView::Update() {
    if (_builtForWidth != Screen::GetWidth()) {
        Rebuild();
    }
}

void ModalDialogView::OnDisable() {
    // Deactivated or destroyed from outside: it no longer holds the back key.
    _modal.Close();
}

void ModalDialogView::Rebuild() { _builtForWidth = Screen::GetWidth(); }

} // namespace Engine::UI
