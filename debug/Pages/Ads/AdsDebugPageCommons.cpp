#include "debug/Pages/Ads/AdsDebugPageCommons.h"

#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/UiUtility.h"

namespace Plinth::Modules::Advertisement::DebugPages {

Ads* AdsDebugPageCommons::AdsInstance() { return Ads::UnsafeInstance(); }

Mediation::Api::IAdsMediation* AdsDebugPageCommons::Mediation() const {
    const Ads* ads = AdsInstance();
    return ads != nullptr ? ads->GetMediation() : nullptr;
}

std::string AdsDebugPageCommons::StripNamespace(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

void AdsDebugPageCommons::OpenAdInspector() const {
    if (Mediation::Api::IAdsMediation* mediation = Mediation()) {
        mediation->OpenAdInspector();
    }
}

const char* AdsDebugPageCommons::TypeName(BraskAdType type) {
    switch (type) {
    case BraskAdType::Interstitial:
        return "Interstitial";
    case BraskAdType::RewardedVideo:
        return "RewardedVideo";
    case BraskAdType::MediumRect:
        return "MediumRect";
    case BraskAdType::Banner:
        return "Banner";
    }
    return "Unknown";
}

std::string AdsDebugPageCommons::GetAdBans(BraskAdType type, std::string& builder) const {
    builder.clear();
    builder.append(UiUtility::Bold(std::string(TypeName(type)) + " bans:")).append("\n");
    const std::vector<AdVisibilityBanHandle> bans = AdVisibilityBanManager::GetBans(type);
    bool any = false;
    for (const AdVisibilityBanHandle& ban : bans) {
        if (ban != nullptr) {
            builder.append(ban->ToString()).append("\n");
            any = true;
        }
    }
    if (!any) {
        builder.append("No bans added\n");
    }
    return builder;
}

} // namespace Plinth::Modules::Advertisement::DebugPages
