/*
 * Fills both configurations on waking, whatever the platform, and picks one of them per query.
 * Each asset is parsed into a copy, so a failure in one leaves that record as it was and does not
 * stop the other from loading.
 */
#include "Plinth/AppDeclinations/AppDeclinationManager.h"

#include "Plinth/Debug.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

#include <cstdlib>

namespace Plinth::AppDeclinations {

namespace {

// An unset variable leaves the field alone; one set to an empty text overwrites it with that.
void CopySetting(const char* name, std::string& field) {
    if (const char* value = std::getenv(name); value != nullptr) {
        field = value;
    }
}

} // namespace

// The reference points into this object and must not outlive it.
const AppDeclination& AppDeclinationManager::GetDeclinationForCurrentPlatform() const {
    if (Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer) {
        return IOS;
    }
    return Android;
}

void AppDeclinationManager::ApplySecretSettings(AppDeclination& target) {
    CopySetting("BP_APPSFLYER_DEV_KEY", target.AppsFlyerTracker);
    CopySetting("BP_FACEBOOK_CLIENT_TOKEN", target.FacebookClientToken);
    CopySetting("BP_AMAZON_APP_KEY", target.AmazonId);
}

void AppDeclinationManager::OnAwake() {
    if (!_loadAssets) {
        return;
    }
    LoadFromResource(AndroidResource, Android);
    LoadFromResource(IosResource, IOS);
    // Settings go in after the assets, so a variable that is set wins over a value the asset gives
    // for the same field.
    ApplySecretSettings(Android);
    ApplySecretSettings(IOS);
}

bool AppDeclinationManager::ReadResource(std::string_view resource, std::string& text) {
    auto loaded = Engine::Resources::LoadText(resource);
    if (!loaded) {
        Debug::LogWarningFormat("App configuration \"{0}\" not found; using the defaults", resource);
        return false;
    }
    text = std::move(*loaded);
    return true;
}

void AppDeclinationManager::LogUnreadable(std::string_view resource, const std::exception& error) {
    Debug::LogErrorFormat("App configuration \"{0}\" is unreadable, using the defaults: {1}", resource,
                          error.what());
}

} // namespace Plinth::AppDeclinations
