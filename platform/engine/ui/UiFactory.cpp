/*
 * Builds elements in layers: CreateRect makes the object and its size, CreateImage puts a picture
 * on it, and buttons, toggles and blockers start from that image. A failed creation comes back as
 * null, and each layer checks for it before adding components.
 */
#include "platform/engine/ui/UiFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

#include <utility>

namespace Engine::UI {

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution, float match) {
    GameObject* object = GameObject::Create(name);
    if (object == nullptr) {
        return nullptr;
    }
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(referenceResolution);
    scaler->SetMatchWidthOrHeight(match);
    return canvas;
}

RectTransform* UiFactory::CreateRect(GameObject* parent, const std::string& name, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    if (object == nullptr) {
        return nullptr;
    }
    RectTransform* rect = GetRectTransform(object);
    rect->SetSizeDelta(size);
    return rect;
}

Image* UiFactory::CreateImage(GameObject* parent, const std::string& name, Sprite sprite, Color color) {
    RectTransform* rect = CreateRect(parent, name);
    if (rect == nullptr) {
        return nullptr;
    }
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    // Without a sprite the element keeps CreateRect's default 100 x 100; with one, the sprite must
    // be set first, since the native size is taken from it.
    if (sprite) {
        image->SetSprite(std::move(sprite));
        image->SetNativeSize();
    }
    return image;
}

Image* UiFactory::CreateImage(GameObject* parent, const std::string& name, Color color) {
    return CreateImage(parent, name, Sprite{}, color);
}

Button* UiFactory::CreateButton(GameObject* parent, const std::string& name, Sprite sprite, Color color) {
    Image* image = CreateImage(parent, name, std::move(sprite), color);
    if (image == nullptr) {
        return nullptr;
    }
    auto* button = image->GetGameObject()->AddComponent<Button>();
    button->SetTargetGraphic(image);
    return button;
}

Toggle* UiFactory::CreateToggle(GameObject* parent, const std::string& name, Sprite background, Sprite checkmark,
                                bool isOn) {
    Image* image = CreateImage(parent, name, std::move(background));
    if (image == nullptr) {
        return nullptr;
    }
    Image* mark = CreateImage(image->GetGameObject(), "Checkmark", std::move(checkmark));
    mark->SetRaycastTarget(false); // presses on the mark are the toggle's
    auto* toggle = image->GetGameObject()->AddComponent<Toggle>();
    toggle->SetTargetGraphic(image);
    // The new toggle is still off, so SetGraphic disables the mark. With isOn true the next line
    // enables it again, and no OnValueChanged is raised for the starting state.
    toggle->SetGraphic(mark);
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

Image* UiFactory::CreateBlocker(GameObject* parent, const std::string& name) {
    // Zero alpha draws no quad, yet the image still takes presses, because hit testing goes by
    // raycast target and not by colour.
    Image* image = CreateImage(parent, name, Color::Clear());
    if (image == nullptr) {
        return nullptr;
    }
    image->GetRectTransform()->Stretch();
    // Later siblings are hit first, so a child added to the parent after this call lies in front
    // of the blocker and still gets presses.
    image->GetGameObject()->SetAsLastSibling();
    return image;
}

} // namespace Engine::UI
