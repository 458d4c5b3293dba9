/*
 * Looks up pictures by name and builds labels and captioned buttons for screens laid out in code.
 * CreateTextButton puts a CreateLabel text inside the button it makes, and Localize ties a text
 * that already exists to a dictionary key. When the object or button itself cannot be created, the
 * builders return null.
 */
#include "game/presentation/Screens/ScreenParts.h"

#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Art/SpritePaths.h"
#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiFactory.h"

namespace BlockPuzzle::ScreenParts {

Engine::Sprite SkinSprite(std::string_view name) {
    // The Wood prefix is joined in front of the name and then takes the same CommonPath route as
    // CommonSprite, so only the prefix sets the two lookups apart.
    return Art::SpriteLibrary::Find(Art::SpritePaths::CommonPath(std::string(Art::SpritePaths::WoodSkin) +
                                                                 std::string(name)));
}

Engine::Sprite CommonSprite(std::string_view name) { return Art::SpriteLibrary::Find(Art::SpritePaths::CommonPath(name)); }

Engine::UI::Text* CreateLabel(Engine::GameObject* parent, const std::string& name, const std::string& text,
                              float fontSize, Engine::Vector2 box, Engine::Vector2 position, Engine::Color color,
                              Engine::UI::TextAnchor alignment) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    if (object == nullptr) {
        return nullptr;
    }
    auto* label = object->AddComponent<Engine::UI::Text>();
    Engine::UI::RectTransform* rect = label->GetRectTransform();
    rect->SetSizeDelta(box);
    rect->SetAnchoredPosition(position);
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels never take presses: the button or screen under them does.
    label->SetRaycastTarget(false);
    return label;
}

Engine::UI::Button* CreateTextButton(Engine::GameObject* parent, const std::string& name, const Engine::Sprite& sprite,
                                     const std::string& caption, float fontSize, Engine::Vector2 size,
                                     Engine::Vector2 position) {
    Engine::UI::Button* button = Engine::UI::UiFactory::CreateButton(parent, name, sprite);
    if (button == nullptr) {
        return nullptr;
    }
    Engine::UI::RectTransform* rect = button->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    // A picture without borders, or no picture at all, keeps the image type the factory gave it.
    if (auto* image = button->GetGameObject()->GetComponent<Engine::UI::Image>();
        image != nullptr && sprite != nullptr && !(sprite->Border == Engine::SpriteBorder{})) {
        image->SetType(Engine::UI::ImageType::Sliced);
    }
    // `size` is only the caption's starting box: Stretch then ties it to the button's own
    // rectangle. If the caption cannot be made, the button is still returned without one.
    Engine::UI::Text* label =
        CreateLabel(button->GetGameObject(), "Label", caption, fontSize, size, {}, Engine::Color::White());
    if (label != nullptr) {
        label->GetRectTransform()->Stretch();
        label->SetFontStyle(Engine::FontStyle::Bold);
    }
    return button;
}

// Call it once per text, because each call adds another LocalizedText. An empty fallback counts as
// none given.
void Localize(Engine::UI::Text* text, const std::string& key, const std::string& fallback) {
    using RevizIvuvo::Localization::Core::LocalizationController;
    if (text == nullptr) {
        return;
    }
    const std::string shown = fallback.empty() ? LocalizationController::Get(key) : LocalizationController::Get(key, fallback);
    text->SetText(shown);
    auto* localized = text->GetGameObject()->AddComponent<RevizIvuvo::Localization::Components::LocalizedText>();
    localized->SetTextElement(text);
    // The component gets the text just shown rather than `fallback`, so it has one to hold even
    // when the caller gave none.
    localized->SetLocalizationKey(key, shown);
}

} // namespace BlockPuzzle::ScreenParts
