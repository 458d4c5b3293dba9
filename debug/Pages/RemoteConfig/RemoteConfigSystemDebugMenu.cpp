#include "debug/Pages/RemoteConfig/RemoteConfigSystemDebugMenu.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/NativePopups/INativePopups.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "Plinth/ServiceLocator.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuControls.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonDepth.h"

#include <nlohmann/json.hpp>

namespace Plinth::Debugging::Pages {

using Modules::RemoteConfig::RemoteConfigSystem;

namespace {
// The fetch's yellow, as the module's own status lines draw it.
constexpr Engine::Color FetchingColour{1.0f, 0.9215686f, 0.0156863f, 1.0f};
constexpr float CopyButtonScale = 0.8f;
} // namespace

std::string RemoteConfigSystemDebugMenu::StatusText() {
    const RemoteConfigSystem* remoteConfig = RemoteConfigSystem::Instance();
    if (remoteConfig == nullptr) {
        return DebugColorHelper::Yellow("NULL");
    }
    return remoteConfig->IsFetching() ? UiUtility::ColoredText("Fetching", FetchingColour) : std::string("Idle");
}

std::string RemoteConfigSystemDebugMenu::ShownValue(const std::optional<std::string>& value) {
    if (!value || value->empty()) {
        return DebugColorHelper::Red("empty string");
    }
    // Printing recurses once per level: a value nested past the limit is shown as it came.
    if (Engine::ScanJsonDepth(*value).TooDeep) {
        return *value;
    }
    const nlohmann::json parsed = nlohmann::json::parse(*value, nullptr, false);
    if (parsed.is_discarded()) {
        return *value;
    }
    if (parsed.is_object() || parsed.is_array()) {
        return parsed.dump(2);
    }
    return parsed.is_string() ? parsed.get<std::string>() : parsed.dump();
}

bool RemoteConfigSystemDebugMenu::IsSubscribedToConfigReady() const { return _subscribed.Get() != nullptr; }

void RemoteConfigSystemDebugMenu::BuildPage() {
    AddText("Status: ", [] { return StatusText(); });
    AddToggle("Caching", DataCache::HasData(CachingEnabledKey), [this](bool enabled) { OnCachingChanged(enabled); });
}

void RemoteConfigSystemDebugMenu::OnPageShown() { _waitingForReady = true; }

void RemoteConfigSystemDebugMenu::Update() {
    DebugMenuPage::Update();
    // Waits, frame by frame while the page shows, until the module exists and is ready.
    if (!_waitingForReady) {
        return;
    }
    RemoteConfigSystem* remoteConfig = RemoteConfigSystem::Instance();
    if (remoteConfig == nullptr || !remoteConfig->IsReady()) {
        return;
    }
    _waitingForReady = false;
    if (_subscribed.Get() != remoteConfig) {
        _configReady = remoteConfig->OnConfigReady().Subscribe([this] { RebuildConfigs(); });
        _subscribed = Engine::Handle<RemoteConfigSystem>(remoteConfig);
    }
    RebuildConfigs();
}

void RemoteConfigSystemDebugMenu::RebuildConfigs() {
    for (TextControl* text : _textConfigs) {
        RemoveItem(text);
    }
    for (ButtonControl* button : _buttonConfigs) {
        RemoveItem(button);
    }
    _textConfigs.clear();
    _buttonConfigs.clear();

    const RemoteConfigSystem* remoteConfig = RemoteConfigSystem::Instance();
    if (remoteConfig == nullptr) {
        return;
    }
    for (const std::string& key : remoteConfig->GetKeys()) {
        const std::string shown = ShownValue(remoteConfig->GetValueString(key));
        ButtonControl* keyButton = AddButton("", {});
        ButtonControl* copyButton = AddButton("Copy", DebugAction("CopyToClipboard", [shown] {
                                                  Engine::Clipboard::SetText(shown);
                                              }));
        if (copyButton != nullptr) {
            copyButton->GetGameObject()->GetTransform()->SetLocalScale({CopyButtonScale, CopyButtonScale, 1.0f});
        }
        TextControl* valueText = AddLongText("", shown);
        if (keyButton == nullptr || copyButton == nullptr || valueText == nullptr) {
            // A template failed: drop the rows made so far, the next key gets its own try.
            RemoveItem(keyButton);
            RemoveItem(copyButton);
            RemoveItem(valueText);
            continue;
        }
        const Engine::Handle<ButtonControl> copyHandle(copyButton);
        const Engine::Handle<TextControl> valueHandle(valueText);
        // The key's button was made by AddButton: each press writes the page's line (with the
        // button's empty text) before it flips the value and its copy button.
        auto flip = [this, copyHandle, valueHandle] {
            LogAndInvokeAction("", DebugAction("SwitchVisibility", [copyHandle, valueHandle] {
                                   for (Engine::GameObject* row :
                                        {copyHandle.Get() ? copyHandle.Get()->GetGameObject() : nullptr,
                                         valueHandle.Get() ? valueHandle.Get()->GetGameObject() : nullptr}) {
                                       if (row != nullptr) {
                                           row->SetActive(!row->IsActiveSelf());
                                       }
                                   }
                               }));
        };
        keyButton->Setup(key, flip);
        _buttonConfigs.push_back(keyButton);
        _buttonConfigs.push_back(copyButton);
        _textConfigs.push_back(valueText);
        flip(); // every value starts collapsed
    }
}

void RemoteConfigSystemDebugMenu::OnCachingChanged(bool enabled) {
    if (enabled) {
        DataCache::SaveString(CachingEnabledKey, CachingEnabledKey);
        return;
    }
    DataCache::RemoveData(CachingEnabledKey);
    AskToFetch();
}

void RemoteConfigSystemDebugMenu::AskToFetch() {
    auto* popups = ServiceLocator<Modules::NativePopups::INativePopups>::Instance();
    if (popups == nullptr) {
        Debug::LogWarning("Remote config: no native popups to ask whether to fetch now");
        return;
    }
    popups->Question("Remote config", "Caching was disabled. Do you want to fetch the remote config now?", "Fetch",
                     [] {
                         RemoteConfigSystem* remoteConfig = RemoteConfigSystem::Instance();
                         if (remoteConfig == nullptr) {
                             Debug::LogWarning("Remote config: no module to fetch with");
                             return;
                         }
                         remoteConfig->SetInitialFetchDone(false);
                         remoteConfig->FetchRemoteConfig();
                     },
                     "Cancel", nullptr);
}

} // namespace Plinth::Debugging::Pages
