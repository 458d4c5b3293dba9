#pragma once
// The "Remote Config" page: the fetch state, the fetch cache switch and every remote value,
// each collapsed under a button with its key. The value list waits until remote
// configuration is ready, then follows every later fetch: the page subscribes its rebuild
// to OnConfigReady once, however often it is shown. Debug devices only. Main thread.
#include "debug/DebugMenuPage.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class RemoteConfigSystem;
}

namespace Plinth::Debugging::Pages {

class RemoteConfigSystemDebugMenu : public DebugMenuPage {
public:
    static constexpr const char* CachingEnabledKey = "CachingEnabled";

    std::string GetPageTitle() const override { return "Remote Config"; }

    /// The value as the list shows it: JSON printed again (objects and arrays indented), a
    /// plain JSON value as its text, anything else as it is; none or empty: a red "empty string".
    static std::string ShownValue(const std::optional<std::string>& value);
    /// The polled status text: "Idle", a yellow "Fetching", or a yellow "NULL" before the
    /// module exists.
    static std::string StatusText();

    /// Rebuilds the value list now (also what every OnConfigReady does once subscribed).
    void RebuildConfigs();
    /// Whether the rebuild is subscribed to the module's OnConfigReady.
    bool IsSubscribedToConfigReady() const;

protected:
    void BuildPage() override;
    void OnPageShown() override;
    void Update() override;

private:
    void OnCachingChanged(bool enabled);
    void AskToFetch();

    std::vector<TextControl*> _textConfigs;
    std::vector<ButtonControl*> _buttonConfigs;
    bool _waitingForReady = false;
    /// The module instance the rebuild is subscribed to; a new instance is subscribed anew.
    Engine::Handle<Modules::RemoteConfig::RemoteConfigSystem> _subscribed;
    Engine::Subscription _configReady;
};

} // namespace Plinth::Debugging::Pages
