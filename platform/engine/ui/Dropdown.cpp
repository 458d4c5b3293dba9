#include "platform/engine/ui/Dropdown.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>

namespace Engine::UI {

namespace {
constexpr float LabelInset = 10.0f; ///< canvas units between an item's edge and its label

/// A rectangle along the top of its parent, `height` tall, `fromTop` below the top edge.
void PlaceRow(RectTransform& rect, float fromTop, float height) {
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -fromTop});
}
} // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        _options.push_back({text, nullptr});
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    const int last = std::max(static_cast<int>(_options.size()) - 1, 0);
    value = std::clamp(value, 0, last);
    const bool changed = value != _value;
    _value = value;
    RefreshShownValue();
    if (changed && notify) {
        OnValueChanged.Raise(_value);
    }
}

void Dropdown::RefreshShownValue() {
    const bool has = _value >= 0 && _value < static_cast<int>(_options.size());
    if (Text* caption = _captionText.Get()) {
        caption->SetText(has ? _options[static_cast<std::size_t>(_value)].Text : std::string());
    }
    if (Image* image = _captionImage.Get()) {
        const Sprite sprite = has ? _options[static_cast<std::size_t>(_value)].Image : nullptr;
        image->SetSprite(sprite);
        image->SetEnabled(sprite != nullptr);
    }
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = Handle<Text>(text);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    _captionImage = Handle<Image>(image);
    RefreshShownValue();
}

void Dropdown::OnPointerClick(const PointerEventData& /*data*/) { Show(); }

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || _options.empty() || !IsActiveAndEnabled()) {
        return;
    }
    RectTransform* own = GetRectTransform(GetGameObject());
    Canvas* canvas = own->GetCanvas();
    if (canvas == nullptr) {
        WriteLog(LogType::Warning, "Dropdown \"" + GetName() + "\" has no canvas above it; its list cannot open", "ui");
        return;
    }
    Canvas* root = canvas->GetRootCanvas();
    const float itemHeight = _style.ItemHeight > 0.0f ? _style.ItemHeight : std::max(own->GetRect().height, 1.0f);
    float fontSize = _style.FontSize;
    if (fontSize <= 0.0f) {
        const Text* caption = _captionText.Get();
        fontSize = caption != nullptr ? caption->GetFontSize() : 14.0f;
    }

    // The blocker first, under the root canvas, so the list (made next) is in front of it.
    GameObject* blocker = GameObject::Create("Blocker", root->GetGameObject());
    if (blocker == nullptr) {
        return;
    }
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(ListSortingOrder - 1);
    GetRectTransform(blocker)->Stretch();
    blocker->AddComponent<Image>()->SetColor(Color::Clear()); // unseen, but takes presses
    blocker->AddComponent<DropdownBlocker>()->Setup(this);
    _blocker = blocker->GetHandle();

    GameObject* list = BuildList(*own, *root->GetGameObject(), itemHeight, fontSize);
    _list = list != nullptr ? list->GetHandle() : Handle<GameObject>();
    if (list == nullptr) {
        Hide();
    }
}

GameObject* Dropdown::BuildList(RectTransform& own, GameObject& root, float itemHeight, float fontSize) {
    // Under the root canvas, not the dropdown: masks and group fades of a scroll view or
    // panel around the dropdown must not cut or fade the open list.
    GameObject* list = GameObject::Create("Dropdown List", &root);
    if (list == nullptr) {
        return nullptr;
    }
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(ListSortingOrder);

    const int count = static_cast<int>(_options.size());
    const float contentHeight = itemHeight * static_cast<float>(count);
    const float viewHeight = std::min(contentHeight, std::max(_style.MaxListHeight, itemHeight));
    const float scale = own.GetScaleFactor();
    const Rect ownScreen = own.GetWorldRect();
    RectTransform* listRect = GetRectTransform(list);
    // The dropdown's width, hanging from its bottom edge; standing on its top edge when
    // the screen ends first.
    listRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    listRect->SetSizeDelta({ownScreen.width / scale, viewHeight});
    const float centreX = ownScreen.x + ownScreen.width * 0.5f;
    if (ownScreen.y - viewHeight * scale >= 0.0f) {
        listRect->SetPivot({0.5f, 1.0f});
        listRect->SetPosition({centreX, ownScreen.y});
    } else {
        listRect->SetPivot({0.5f, 0.0f});
        listRect->SetPosition({centreX, ownScreen.y + ownScreen.height});
    }

    auto* background = list->AddComponent<Image>();
    background->SetSprite(_style.Background);
    background->SetType(_style.Background != nullptr ? ImageType::Sliced : ImageType::Simple);
    background->SetColor(_style.BackgroundColor);
    list->AddComponent<RectMask>();
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);

    GameObject* content = GameObject::Create("Content", list);
    RectTransform* contentRect = GetRectTransform(content);
    PlaceRow(*contentRect, 0.0f, contentHeight);
    scroll->SetContent(contentRect);
    // The chosen option at the top of the view when the list scrolls.
    const float scrolled = std::clamp(itemHeight * static_cast<float>(_value), 0.0f, contentHeight - viewHeight);
    contentRect->SetAnchoredPosition({0.0f, scrolled});

    for (int i = 0; i < count; ++i) {
        const OptionData& option = _options[static_cast<std::size_t>(i)];
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + option.Text, content);
        PlaceRow(*GetRectTransform(item), itemHeight * static_cast<float>(i), itemHeight);
        auto* itemImage = item->AddComponent<Image>();
        itemImage->SetColor(i == _value ? _style.SelectedColor : _style.BackgroundColor);
        item->AddComponent<DropdownItem>()->Setup(this, i);

        float labelLeft = LabelInset;
        if (option.Image != nullptr) {
            GameObject* picture = GameObject::Create("Item Image", item);
            RectTransform* pictureRect = GetRectTransform(picture);
            const float side = itemHeight * 0.8f;
            pictureRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
            pictureRect->SetPivot({0.0f, 0.5f});
            pictureRect->SetSizeDelta({side, side});
            pictureRect->SetAnchoredPosition({LabelInset, 0.0f});
            auto* image = picture->AddComponent<Image>();
            image->SetSprite(option.Image);
            image->SetPreserveAspect(true);
            image->SetRaycastTarget(false);
            labelLeft += side + LabelInset;
        }
        GameObject* label = GameObject::Create("Item Label", item);
        RectTransform* labelRect = GetRectTransform(label);
        labelRect->Stretch();
        labelRect->SetOffsetMin({labelLeft, 0.0f});
        labelRect->SetOffsetMax({-LabelInset, 0.0f});
        auto* text = label->AddComponent<Text>();
        text->SetText(option.Text);
        text->SetFontSize(fontSize);
        text->SetColor(_style.TextColor);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetRichText(false);
        text->SetRaycastTarget(false);
    }
    return list;
}

void Dropdown::Hide() {
    if (GameObject* list = _list.Get()) {
        Destroy(list);
    }
    if (GameObject* blocker = _blocker.Get()) {
        Destroy(blocker);
    }
    _list.Reset();
    _blocker.Reset();
}

void Dropdown::OnItemChosen(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Update() {
    Selectable::Update();
    if (IsExpanded() && !IsInteractable()) {
        Hide();
    }
}

void Dropdown::OnDestroy() { Hide(); }

void DropdownItem::Setup(Dropdown* owner, int index) {
    _owner = Handle<Dropdown>(owner);
    _index = index;
}

void DropdownItem::OnPointerClick(const PointerEventData& /*data*/) {
    if (Dropdown* owner = _owner.Get()) {
        owner->OnItemChosen(_index);
    }
}

void DropdownBlocker::OnPointerClick(const PointerEventData& /*data*/) {
    if (Dropdown* owner = _owner.Get()) {
        owner->Hide();
    }
}

} // namespace Engine::UI
