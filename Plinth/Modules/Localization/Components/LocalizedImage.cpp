/*
 * Chooses the sprite for the current language and puts it on the image at each localization
 * update, looking the image up on the same object when the handle is empty.
 */
#include "Plinth/Modules/Localization/Components/LocalizedImage.h"

#include "Plinth/Modules/Localization/LocalizationController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace RevizIvuvo::Localization::Components {

void LocalizedImage::SetImageElement(Engine::UI::Image* image) { _image = Engine::Handle<Engine::UI::Image>(image); }

Engine::Sprite LocalizedImage::GetSpriteForCurrentLanguage() const {
    const Core::DeviceLanguage current = Core::LocalizationController::GetCurrentLanguage();
    for (const LocalizedSprite& entry : _sprites) {
        if (entry.language == current) {
            return entry.sprite;
        }
    }
    // A separate pass, so an English entry early in the list cannot win over a later one for the
    // current language.
    for (const LocalizedSprite& entry : _sprites) {
        if (entry.language == Core::DeviceLanguage::English) {
            return entry.sprite;
        }
    }
    if (_fallbackSprite) {
        return _fallbackSprite;
    }
    // The empty check must come first, as front() on an empty vector is undefined.
    return _sprites.empty() ? nullptr : _sprites.front().sprite;
}

void LocalizedImage::OnLocalizationUpdate() {
    Engine::UI::Image* image = _image.Get();
    if (image == nullptr) {
        image = GetGameObject()->GetComponent<Engine::UI::Image>();
        // Kept for later updates; if none was found, the next update searches again.
        _image = Engine::Handle<Engine::UI::Image>(image);
    }
    if (image != nullptr) {
        image->SetSprite(GetSpriteForCurrentLanguage());
    }
}

} // namespace RevizIvuvo::Localization::Components
