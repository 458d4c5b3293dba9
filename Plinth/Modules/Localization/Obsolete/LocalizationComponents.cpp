/*
 * Keeps texts and images in step with the current language. Start, OnEnable and the controller's
 * update event all lead to the virtual OnLocalizationUpdate. The text components look up their key
 * there and pass a found value through UpdateComponentText to the Text element on the same object,
 * while the image component picks from its own list of sprites.
 */
#include "Plinth/Modules/Localization/Obsolete/LocalizationComponents.h"

#include "Plinth/Modules/Localization/LocalizationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Plinth {

using RevizIvuvo::Localization::Core::LocalizationController;

std::string LocalizationString::ToString() const { return LocalizationController::Get(LocalizationId); }

void LocalizationComponent::Start() {
    _subscription = LocalizationController::OnLocalizationUpdateEvent.Subscribe([this] { OnLocalizationUpdate(); });
    OnLocalizationUpdate();
}

void LocalizationComponent::OnEnable() { OnLocalizationUpdate(); }

// The subscribed callback captures `this`, so the subscription has to be dropped before the
// component goes away.
void LocalizationComponent::OnDestroy() { _subscription.Reset(); }

std::string LocalizationTextBase::GetLocalizedValue() const {
    return LocalizationController::Get(LocalizedString.LocalizationId);
}

void LocalizationTextBase::OnLocalizationUpdate() {
    const std::string value = GetLocalizedValue();
    // The key comes back when no dictionary has it: keep the text as authored.
    if (value != LocalizedString.LocalizationId) {
        UpdateComponentText(value);
    }
}

namespace {
void SetTextOn(Engine::GameObject* object, const std::string& text) {
    if (auto* element = object->GetComponent<Engine::UI::Text>()) {
        element->SetText(text);
    }
}
} // namespace

void LocalizationText::UpdateComponentText(const std::string& localisedText) { SetTextOn(GetGameObject(), localisedText); }

void LocalizationRichText::UpdateComponentText(const std::string& localisedText) {
    SetTextOn(GetGameObject(), localisedText);
}

void LocalizationImage::OnLocalizationUpdate() {
    auto* image = GetGameObject()->GetComponent<Engine::UI::Image>();
    if (image == nullptr) {
        return;
    }
    using RevizIvuvo::Localization::Core::DeviceLanguage;
    const DeviceLanguage current = LocalizationController::GetCurrentLanguage();
    const LocalizedSprite* chosen = nullptr;
    // The first match wins, with the current language tried before English. With sprites for
    // English and French, French gets its own and German gets the English one; if neither language
    // is listed, the front entry is used, and an empty list sets a null sprite.
    for (const DeviceLanguage wanted : {current, DeviceLanguage::English}) {
        for (const LocalizedSprite& entry : Sprites) {
            if (chosen == nullptr && entry.Language == wanted) {
                chosen = &entry;
            }
        }
    }
    if (chosen == nullptr && !Sprites.empty()) {
        chosen = &Sprites.front();
    }
    image->SetSprite(chosen != nullptr ? chosen->Sprite : nullptr);
}

} // namespace Plinth

#pragma GCC diagnostic pop
