/*
 * Runs a share as a walk down _appPriorityList: Search tries the first installed app at or after
 * _currentSharingAppIndex, and a failed answer comes back through OnShareCallbackHandler, which
 * steps the index and searches again until the chooser is left. UpdateRemoteOnConfig supplies the
 * texts and that list from the remote value. An answer counts only while its share number and
 * position are still the current ones, so both must be set before the platform is called.
 */
#include "Plinth/Modules/Sharing/ShareManager.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "Plinth/Modules/Sharing/SharePlatformFactory.h"
#include "platform/engine/Application.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <random>
#include <utility>

namespace Plinth::Modules::Sharing {
namespace {

using RevizIvuvo::Localization::Core::LocalizationController;

ShareManager::RandomRange MakeDefaultRandomRange() {
    // Held by shared_ptr so that copies of the returned function advance one engine rather than
    // repeat the same sequence.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](int min, int max) {
        // The distribution includes both ends, hence max - 1: (0, 3) gives 0, 1 or 2. An empty
        // range such as (0, 0) returns min, because the distribution requires its lower bound not
        // to exceed the upper.
        return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(*engine);
    };
}

bool IsInstalled(SharingApp app) {
    switch (app) {
    case SharingApp::facebook: return DeviceApps::DeviceApps::IsFacebookMessengerInstalled();
    case SharingApp::whatsapp: return DeviceApps::DeviceApps::IsWhatsappInstalled();
    }
    return false; // a number that names no messenger
}

// The lambda takes unsigned char because std::toupper is undefined for negative char values.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

std::optional<SharingApp> ParseSharingApp(std::string_view text) {
    if (text == "facebook") {
        return SharingApp::facebook;
    }
    if (text == "whatsapp") {
        return SharingApp::whatsapp;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "1" gives whatsapp, while "1x", "Facebook" and a number too
    // large for int give nullopt. "7" passes here and is turned down later by IsInstalled.
    if (text.empty() || error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return static_cast<SharingApp>(value);
}

ShareManager::ShareManager() : _randomRange(MakeDefaultRandomRange()) {}

void ShareManager::Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem) {
    Initialize(remoteConfigSystem, SharePlatformFactory::Create());
}

void ShareManager::Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                              std::unique_ptr<ISharePlatform> platform) {
    _sharePlatform = std::move(platform);
    _remoteConfigSystem = remoteConfigSystem;
    // Ends the subscription to an earlier system before a new one is made, so a second Initialize
    // does not leave two.
    _configReady.Reset();
    if (_remoteConfigSystem != nullptr) {
        _configReady = _remoteConfigSystem->OnConfigReady().Subscribe([this] { UpdateRemoteOnConfig(); });
    }
    // Picks up a value that was there before the subscription; without it a system that is already
    // ready would go unread.
    UpdateRemoteOnConfig();
}

void ShareManager::Reset() {
    _configReady.Reset();
    _remoteConfigSystem = nullptr;
    _config.reset();
    _appPriorityList.clear();
    _sharePlatform.reset();
    _currentSharingAppIndex = 0;
    _currentSharedImage.reset();
    // Counted up, not zeroed: an answer still on its way carries an old number and must not match
    // a share started after the reset.
    ++_shareId;
    _randomRange = MakeDefaultRandomRange();
}

void ShareManager::SetRandomRange(RandomRange randomRange) {
    _randomRange = randomRange ? std::move(randomRange) : MakeDefaultRandomRange();
}

void ShareManager::UpdateRemoteOnConfig() {
    if (_remoteConfigSystem == nullptr) {
        return;
    }
    const std::optional<std::string> text = _remoteConfigSystem->GetValueString(RemoteConfigKey);
    // An absent or empty value keeps the configuration applied earlier.
    if (!text || text->empty()) {
        return;
    }
    std::optional<SharingConfig> config;
    try {
        config = DataCache::Deserialize<std::optional<SharingConfig>>(*text);
    } catch (const std::exception& e) {
        // A broken remote value must not take sharing away: the last good one stays.
        Debug::LogWarning(std::string("Sharing: the remote value \"") + RemoteConfigKey +
                          "\" cannot be read, the previous configuration is kept: " + e.what());
        return;
    }
    // Reached only after a successful read. A nullopt result clears the configuration, and Share
    // then just runs onShare; the old priority list stays but is not used.
    _config = std::move(config);
    if (_config) {
        // Read now, not at share time. Compared in upper case: the country text is the platform's.
        _appPriorityList =
            UpperCase(Native::Native::CountryCode()) == "US" ? _config->SharingAppPriorityUS : _config->SharingAppPriority;
    }
}

void ShareManager::Share(const ShareImage& image, const std::function<void()>& onShare,
                         const std::string& customSharingMessage, const std::string& customSharingPopupTitle,
                         const std::string& customSharingSubject) {
    if (!_config || _sharePlatform == nullptr) {
        if (onShare) {
            onShare();
        }
        return;
    }
    // The new number makes answers to the previous share stale before Search can reach the
    // platform.
    ++_shareId;
    _currentSharedImage = image;
    _currentSharingAppIndex = 0;
    Search(onShare, customSharingMessage, customSharingPopupTitle, customSharingSubject);
}

void ShareManager::Search(const std::function<void()>& onShare, const std::string& customMessage,
                          const std::string& customTitle, const std::string& customSubject) {
    // With {"whatsapp", "facebook"} and only Messenger installed, position 0 is skipped and 1 is
    // tried. If that fails, the handler sets the index to 2, the loop has nothing left and the
    // chooser opens.
    for (std::size_t i = _currentSharingAppIndex; i < _appPriorityList.size(); ++i) {
        const std::optional<SharingApp> app = ParseSharingApp(_appPriorityList[i]);
        if (!app || !IsInstalled(*app)) {
            continue;
        }
        // Stored before the platform call, since the platform may answer inside it and the handler
        // compares this index with the tried one.
        _currentSharingAppIndex = i;
        if (onShare) {
            onShare();
        }
        const std::string message = CreateSharingMessage(customMessage);
        _sharePlatform->Share(*app, message, _currentSharedImage,
                              [this, shareId = _shareId, i](bool success) { OnShareCallbackHandler(shareId, i, success); });
        return;
    }
    if (onShare) {
        onShare();
    }
    // The chooser gets the list of the country entry, not _appPriorityList, which serves direct
    // shares only.
    _sharePlatform->ShowChooser(GetPopupTitle(customTitle), CreateSharingMessage(customMessage),
                                GetSubject(customSubject), _currentSharedImage, GetPriorityList());
}

void ShareManager::OnShareCallbackHandler(std::uint64_t shareId, std::size_t triedIndex, bool success) {
    // A repeated failure of position 0 arrives when the index is already 1 and is dropped here, so
    // it cannot skip an app.
    if (shareId != _shareId || triedIndex != _currentSharingAppIndex) {
        Debug::Log("Sharing: an answer of an earlier share came after a newer share started; ignored");
        return;
    }
    if (success || _sharePlatform == nullptr) {
        return;
    }
    ++_currentSharingAppIndex;
    // onShare is passed empty because it already ran when the first app was tried.
    Search({}, {}, {}, {});
}

std::string ShareManager::CreateSharingMessage(const std::string& custom) {
    std::string text = !custom.empty() ? custom : LocalizationController::Get(DefaultMessageKey, DefaultMessage);
    if (!_config) {
        return text;
    }
    const auto& messages = _config->SharingMessages;
    if (custom.empty() && !messages.empty()) {
        const int count = static_cast<int>(messages.size());
        // The clamp guards the index against a replaced random source: with three messages, a
        // returned 3 becomes 2.
        const int picked = std::clamp(_randomRange(0, count), 0, count - 1);
        const std::string& entry = messages[static_cast<std::size_t>(picked)];
        // An empty entry leaves the default text in place.
        if (!entry.empty()) {
            text = LocalizationController::Get(entry, entry);
        }
    }
    if (!_config->AppLink.empty()) {
        // Custom texts get the link too: "Hi" becomes "Hi", a blank line, then the link.
        text += "\n\n" + _config->AppLink;
    }
    return text;
}

std::string ShareManager::GetPopupTitle(const std::string& custom) const {
    // A custom title is used as it stands; only the configured or default one goes through
    // localization.
    if (!custom.empty()) {
        return custom;
    }
    const std::string title =
        _config && !_config->SharingPopupTitle.empty() ? _config->SharingPopupTitle : SharePopupDefaultTitle;
    return LocalizationController::Get(title, title);
}

std::string ShareManager::GetSubject(const std::string& custom) const {
    if (!custom.empty()) {
        return custom;
    }
    if (!_config || _config->SharingSubject.empty()) {
        return LocalizationController::GetProductName();
    }
    return LocalizationController::Get(_config->SharingSubject, _config->SharingSubject);
}

std::optional<SharingCountryConfig> ShareManager::GetCountryConfig() const {
    if (!_config || _config->CountryConfigs.empty()) {
        return std::nullopt;
    }
    const std::string_view language = RevizIvuvo::Localization::Core::GetLanguageName(
        static_cast<RevizIvuvo::Localization::Core::DeviceLanguage>(Engine::Application::GetSystemLanguage()));
    const auto& entries = _config->CountryConfigs;
    for (const auto& entry : entries) {
        // The first match in list order wins, so narrower patterns belong before broader ones. An
        // entry without a pattern must be skipped before it is dereferenced.
        if (entry.SystemLangPattern && language.find(*entry.SystemLangPattern) != std::string_view::npos) {
            return entry;
        }
    }
    // A second pass, so a default entry listed first does not hide a language match further down.
    for (const auto& entry : entries) {
        if (!entry.SystemLangPattern || entry.SystemLangPattern->empty() ||
            *entry.SystemLangPattern == DefaultCountryConfigLangPattern) {
            return entry;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ShareManager::GetPriorityList() const {
    const auto entry = GetCountryConfig();
    return entry ? entry->SharingAppPriority : std::vector<std::string>{};
}

} // namespace Plinth::Modules::Sharing
