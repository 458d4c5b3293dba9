#pragma once
// The framework's older localized components, kept working for screens that still carry
// them; new screens use the components of RevizIvuvo::Localization::Components. They
// subscribe when started and stay subscribed until destroyed (also while disabled), look
// their key up with the English fall-back, and leave the element as authored when the
// key is missing everywhere. Main thread only.
#include "Plinth/Modules/Localization/DeviceLanguage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Sprite.h"

#include <string>
#include <vector>

// The classes below are marked obsolete; their own declarations and definitions use one
// another, so the warning is silenced here and stays on for every other user.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace Plinth {

/// A stored key whose text form is the current language's text, else English, else the key.
struct LocalizationString {
    std::string LocalizationId;

    std::string ToString() const;
    operator std::string() const { return ToString(); }
};

class [[deprecated("LocalizationComponent is obsolete: use LocalizedComponent")]] LocalizationComponent
    : public Engine::Component {
public:
    virtual void OnLocalizationUpdate() = 0;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Subscription _subscription;
};

class [[deprecated("LocalizationTextBase is obsolete: use LocalizedTextBase")]] LocalizationTextBase
    : public LocalizationComponent {
public:
    LocalizationString LocalizedString;

    void OnLocalizationUpdate() override;
    std::string GetLocalizedValue() const;

protected:
    virtual void UpdateComponentText(const std::string& localisedText) = 0;
};

class [[deprecated("LocalizationText is obsolete: use LocalizedText")]] LocalizationText : public LocalizationTextBase {
protected:
    void UpdateComponentText(const std::string& localisedText) override;
};

class [[deprecated("LocalizationRichText is obsolete: use LocalizedRichText")]] LocalizationRichText
    : public LocalizationTextBase {
protected:
    void UpdateComponentText(const std::string& localisedText) override;
};

class [[deprecated("LocalizationImage is obsolete: use LocalizedImage")]] LocalizationImage
    : public LocalizationComponent {
public:
    struct LocalizedSprite {
        RevizIvuvo::Localization::Core::DeviceLanguage Language = RevizIvuvo::Localization::Core::DeviceLanguage::English;
        Engine::Sprite Sprite;
    };
    std::vector<LocalizedSprite> Sprites;

    void OnLocalizationUpdate() override;
};

} // namespace Plinth

#pragma GCC diagnostic pop
