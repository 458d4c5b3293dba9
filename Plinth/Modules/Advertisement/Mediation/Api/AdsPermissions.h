#pragma once
// Which ad formats may load and show. A format that is not allowed gets a unit that never
// loads and never shows. Computed from the resolved configuration (FromConfig).
#include <string>

namespace Plinth::Modules::Advertisement {
class AdsConfig;
}

namespace Plinth::Modules::Advertisement::Mediation::Api {

struct AdsPermissions {
    bool IsFooterAllowed = false;
    bool IsMrecAllowed = false;
    bool IsInterstitialAllowed = false;
    bool IsRewardedAllowed = false;

    AdsPermissions() = default;
    /// Note the order: the medium rectangle's flag comes first.
    AdsPermissions(bool isMrecAllowed, bool isFooterAllowed, bool isInterstitialAllowed, bool isRewardedAllowed)
        : IsFooterAllowed(isFooterAllowed), IsMrecAllowed(isMrecAllowed), IsInterstitialAllowed(isInterstitialAllowed),
          IsRewardedAllowed(isRewardedAllowed) {}

    /// Footer and medium rectangle by the remote switches, interstitials always, rewarded
    /// videos by the app configuration.
    static AdsPermissions FromConfig(const AdsConfig& config);

    /// Four lines with the flags in coloured rich text, for the debug page.
    std::string ToString() const;

    bool operator==(const AdsPermissions&) const = default;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Api
