#pragma once
// "Localization": the controller's language (polled, formatted again only when it changed),
// the device's language, a list to choose the language, and the current dictionary's
// strings, refreshed on every language change while the page exists.
#include "Plinth/Modules/Localization/DeviceLanguage.h"
#include "debug/DebugMenuPage.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Plinth::Debugging::Pages {

class LocalizationControllerDebugMenu : public DebugMenuPage {
public:
    using DeviceLanguage = RevizIvuvo::Localization::Core::DeviceLanguage;

    std::string GetPageTitle() const override { return "Localization"; }

    /// "Controller language: {0}", from the cache while the language is the same.
    std::string GetStatusString();
    /// One "key : value" line per string of the current dictionary, in grey.
    static std::string GetStringsText();
    /// The shown part of a key: between its first "*" and the next one (or the end).
    static std::string ShownKey(const std::string& key);
    /// Index to language, as the list shows them: English first, then the other dictionaries.
    const std::map<int, DeviceLanguage>& GetIndexedLanguages() const { return _indexedLanguages; }
    /// Changes to the language of `index`, English when the index has none.
    void OnLanguageSelected(int index);

protected:
    void BuildPage() override;

private:
    void RefreshStrings();

    Engine::Handle<Control> _strings;
    std::string _cachedStatusString;
    std::string _builder;
    std::optional<DeviceLanguage> _cachedCurrentLanguage;
    std::map<int, DeviceLanguage> _indexedLanguages;
    Engine::Subscription _localizationUpdated;
};

} // namespace Plinth::Debugging::Pages
