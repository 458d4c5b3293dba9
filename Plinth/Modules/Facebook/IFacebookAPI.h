#pragma once
// The calls the Facebook manager makes into the Facebook client, behind an interface so
// tests can record them. FacebookAPI is the one the game uses. Main thread.
#include "Plinth/Modules/Facebook/AppEventValue.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Plinth::Modules::Facebook {

using AppEventParameters = std::map<std::string, AppEventValue>;

class IFacebookAPI {
public:
    virtual ~IFacebookAPI() = default;

    virtual bool IsInitialized() = 0;
    /// Starts the client; `onInitComplete` runs once on the main thread when it has ended
    /// (at once when the client ends within the call).
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
    /// Throws when the client refuses the event.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::optional<AppEventParameters>& parameters) = 0;
};

/// Over the Facebook client stand-in (platform/sdk/facebook), with the manager's settings:
/// cookie, status and frictionless requests on, XFBML and logging off, locale "en_US".
class FacebookAPI final : public IFacebookAPI {
public:
    bool IsInitialized() override;
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void SetAdvertiserIDCollectionEnabled(bool enabled) override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<AppEventParameters>& parameters) override;
};

} // namespace Plinth::Modules::Facebook
