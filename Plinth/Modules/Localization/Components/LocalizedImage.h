#pragma once
// A localized picture on a UI image: the sprite of the entry for the current language,
// else of the first English entry, else the fall-back sprite, else the first entry's.
// The image is the one given, else the image on the same object, found on first use.
#include "Plinth/Modules/Localization/Components/ALocalizedComponent.h"
#include "Plinth/Modules/Localization/DeviceLanguage.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"

#include <vector>

namespace Engine::UI {
class Image;
}

namespace RevizIvuvo::Localization::Components {

class LocalizedImage : public ALocalizedComponent {
public:
    struct LocalizedSprite {
        Core::DeviceLanguage language = Core::DeviceLanguage::English;
        Engine::Sprite sprite;
    };

    void SetSprites(std::vector<LocalizedSprite> sprites) { _sprites = std::move(sprites); }
    const std::vector<LocalizedSprite>& GetSprites() const { return _sprites; }
    void SetFallbackSprite(Engine::Sprite sprite) { _fallbackSprite = std::move(sprite); }
    void SetImageElement(Engine::UI::Image* image);

    void OnLocalizationUpdate() override;
    /// Null when there are no entries and no fall-back.
    Engine::Sprite GetSpriteForCurrentLanguage() const;

private:
    Engine::Sprite _fallbackSprite;
    std::vector<LocalizedSprite> _sprites;
    Engine::Handle<Engine::UI::Image> _image;
};

} // namespace RevizIvuvo::Localization::Components
