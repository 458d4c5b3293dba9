/*
 * Shows the controller's language, lets the user pick another, and lists the current dictionary's
 * strings. BuildPage fills the dropdown and _indexedLanguages side by side, so that the index the
 * dropdown reports can be turned back into a language by OnLanguageSelected. The strings row is
 * filled once at build time and again by RefreshStrings on each localization update, while the
 * status text is polled and cached.
 */
#include "debug/Pages/BuiltIn/LocalizationControllerDebugMenu.h"

#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationDictionary.h"
#include "Plinth/Modules/Localization/LocalizationSettings.h"
#include "Plinth/StringFormat.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuControls.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Plinth::Debugging::Pages {

namespace {
namespace Core = RevizIvuvo::Localization::Core;
using Core::LocalizationController;
} // namespace

void LocalizationControllerDebugMenu::BuildPage() {
    AddLongText("", [this] { return GetStatusString(); });

    const DeviceLanguage system = Core::FromSystemLanguage(Engine::Application::GetSystemLanguage());
    AddLongText("", Format("Detected app language: {0} ({1})", std::string(Core::GetLanguageName(system)),
                           LocalizationController::GetISOCountryCodeFromLanguage(system).value_or("")));

    // Emptied because the page may be built again, and an entry of a longer earlier list would
    // otherwise remain.
    _indexedLanguages.clear();
    std::vector<std::string> options;
    const auto settings = LocalizationController::GetSettings();
    DeviceLanguage english = DeviceLanguage::English;
    if (settings != nullptr && settings->EnglishLanguageDictionary != nullptr) {
        english = settings->EnglishLanguageDictionary->GetLanguage();
    }
    _indexedLanguages[0] = DeviceLanguage::English;
    options.emplace_back(Core::GetLanguageName(english));
    if (settings != nullptr) {
        for (const auto& dictionary : settings->AdditionalLanguageDictionary) {
            if (dictionary == nullptr) {
                // A null dictionary is skipped without leaving a gap: with A, null, B the list
                // holds English at 0, A at 1 and B at 2.
                continue;
            }
            // The size is read before the label is added, so it equals the position the label is
            // about to take; swapping these two lines would shift each language by one.
            _indexedLanguages[static_cast<int>(options.size())] = dictionary->GetLanguage();
            options.emplace_back(Core::GetLanguageName(dictionary->GetLanguage()));
        }
    }
    DropdownControl* dropdown = AddDropdown(options, [this](int index) { OnLanguageSelected(index); });
    if (dropdown != nullptr) {
        // Falls back to the first entry when the current language is not in the list.
        int shown = 0;
        const DeviceLanguage current = LocalizationController::GetCurrentLanguage();
        for (const auto& [index, language] : _indexedLanguages) {
            if (language == current) {
                shown = index;
                break;
            }
        }
        // Selected without notifying, so that building the page doesn't count as a choice and
        // change the language.
        dropdown->SelectOptionWithoutNotifying(shown);
    }

    // The handle must be set before RefreshStrings, which does nothing without the row.
    _strings = Engine::Handle<Control>(AddLongText("Strings", ""));
    RefreshStrings();
    _localizationUpdated = LocalizationController::OnLocalizationUpdateEvent.Subscribe([this] { RefreshStrings(); });
}

std::string LocalizationControllerDebugMenu::GetStatusString() {
    const DeviceLanguage current = LocalizationController::GetCurrentLanguage();
    // The cache starts empty, so the first call always formats; after that only a different
    // language does.
    if (!_cachedCurrentLanguage || *_cachedCurrentLanguage != current) {
        _cachedCurrentLanguage = current;
        _builder.clear();
        _builder += Format("Controller language: {0}", std::string(Core::GetLanguageName(current)));
        _cachedStatusString = _builder;
    }
    return _cachedStatusString;
}

// "a*menu*b" gives "menu", and so does "a*menu"; a key without a star is shown whole, and "**"
// gives an empty text.
std::string LocalizationControllerDebugMenu::ShownKey(const std::string& key) {
    const auto first = key.find('*');
    if (first == std::string::npos) {
        return key;
    }
    const auto next = key.find('*', first + 1);
    return key.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
}

std::string LocalizationControllerDebugMenu::GetStringsText() {
    StringBuilder.clear();
    // Without a current dictionary the list is simply empty.
    if (const auto dictionary = LocalizationController::GetCurrentLanguageDictionary()) {
        for (const auto& [key, value] : dictionary->GetData()) {
            StringBuilder += ShownKey(key) + " : " + DebugColorHelper::White(value) + "\n";
        }
    }
    return DebugColorHelper::Gray(StringBuilder);
}

void LocalizationControllerDebugMenu::OnLanguageSelected(int index) {
    const auto found = _indexedLanguages.find(index);
    // Index 0, and an index that is not in the map, both lead to English.
    LocalizationController::ChangeLanguage(found != _indexedLanguages.end() ? found->second : DeviceLanguage::English);
}

void LocalizationControllerDebugMenu::RefreshStrings() {
    // The handle holds a plain Control, so the cast back to the text row is checked; a row that is
    // gone or of another kind ends the refresh.
    auto* strings = dynamic_cast<TextControl*>(_strings.Get());
    if (strings == nullptr) {
        return;
    }
    if (Engine::UI::Text* value = strings->ValueText.Get()) {
        value->SetText(GetStringsText());
    }
    // Hidden and shown again, so the row's layout grows to the new text.
    if (Engine::GameObject* parent = strings->GetGameObject()->GetParent()) {
        parent->SetActive(false);
        parent->SetActive(true);
    }
}

} // namespace Plinth::Debugging::Pages
