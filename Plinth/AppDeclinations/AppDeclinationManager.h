#pragma once
// The scene object that carries the two app configurations. When it wakes it fills them
// from the configuration assets "AppDeclination/Android" and "AppDeclination/IOS" (JSON of
// the record's fields; a missing or broken asset is logged and leaves the defaults), then
// from the settings that hold keys and tokens, which never live in the assets:
//   BP_APPSFLYER_DEV_KEY      -> AppsFlyerTracker     (both platforms)
//   BP_FACEBOOK_CLIENT_TOKEN  -> FacebookClientToken  (both platforms)
//   BP_AMAZON_APP_KEY         -> AmazonId             (both platforms)
// (environment variables; unset leaves the field empty). Every reader of the configuration
// goes through Instance() and GetDeclinationForCurrentPlatform(). Main thread only.
#include "Plinth/AppDeclinations/AppDeclinationAndroid.h"
#include "Plinth/AppDeclinations/AppDeclinationIOS.h"
#include "Plinth/Serialization/JsonUtility.h"
#include "Plinth/SingletonComponent.h"

#include <exception>
#include <string>
#include <string_view>

namespace Plinth::AppDeclinations {

class AppDeclinationManager final : public SingletonComponent<AppDeclinationManager> {
public:
    static constexpr const char* AndroidResource = "AppDeclination/Android";
    static constexpr const char* IosResource = "AppDeclination/IOS";

    std::string CompanyName = "Default"; ///< not read
    AppDeclinationIOS IOS;
    AppDeclinationAndroid Android;

    /// `loadAssets` false keeps the defaults (tests that fill the fields themselves).
    explicit AppDeclinationManager(bool loadAssets = true) : _loadAssets(loadAssets) {}

    /// The configuration of the platform the app runs as: IOS on iOS, Android otherwise
    /// (the desktop build runs the Android paths).
    const AppDeclination& GetDeclinationForCurrentPlatform() const;

    /// Fills `target` from the configuration asset `resource`; false (logged) when it is
    /// missing or unreadable, with `target` unchanged.
    template <class T>
    static bool LoadFromResource(std::string_view resource, T& target);

    /// Copies the key and token settings listed above into `target`.
    static void ApplySecretSettings(AppDeclination& target);

protected:
    void OnAwake() override;

private:
    static bool ReadResource(std::string_view resource, std::string& text);
    static void LogUnreadable(std::string_view resource, const std::exception& error);

    bool _loadAssets = true;
};

template <class T>
bool AppDeclinationManager::LoadFromResource(std::string_view resource, T& target) {
    std::string text;
    if (!ReadResource(resource, text)) {
        return false;
    }
    try {
        T loaded = target;
        Serialization::JsonUtility::FromJsonOverwrite(text, loaded);
        target = std::move(loaded);
        return true;
    } catch (const Serialization::DataFormatException& error) {
        LogUnreadable(resource, error);
        return false;
    }
}

} // namespace Plinth::AppDeclinations
