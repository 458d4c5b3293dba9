#pragma once
// The iOS app configuration. The ads module reads the ad unit ids by device class, the
// attribution module AppleId, native cloud saving iCloudEnabled, the debug menu the
// alternate icons; the launch images and icons are for build tools only.
#include "Plinth/AppDeclinations/AppDeclination.h"

namespace Plinth::AppDeclinations {

class AppDeclinationIOS final : public AppDeclination {
public:
    std::string IPhoneBannerAdUnit;
    std::string IPhoneMediumRectAdUnit;
    std::string IPhoneInterstitialAdUnit;
    std::string IPhoneRewardedVideoAdUnit;
    std::string IPhoneFastRewardedVideoAdUnit;
    std::string IPadBannerAdUnit;
    std::string IPadMediumRectAdUnit;
    std::string IPadInterstitialAdUnit;
    std::string IPadRewardedAdUnit;
    std::string IPadFastRewardedVideoAdUnit;
    std::string AppleId;            ///< the attribution module's app id on iOS
    std::string AmazonContentUrl;
    bool iCloudEnabled = false;
    bool UseStoryboardForLaunchScreen = false;
    GuidProperty LaunchImageContentsFile;
    GuidPropertyTexture SplashScreen_640x960;
    GuidPropertyTexture SplashScreen_640x1136;
    GuidPropertyTexture SplashScreen_1024x768;
    GuidPropertyTexture SplashScreen_2048x1536;
    GuidPropertyTexture Iphone1X;
    GuidPropertyTexture Iphone2x;
    GuidPropertyTexture Iphone3x;
    GuidPropertyTexture Ipad1x;
    GuidPropertyTexture Ipad2x;
    GuidPropertyTexture IconDefault;
    GuidPropertyTexture Icon180;
    GuidPropertyTexture Icon167;
    GuidPropertyTexture Icon152;
    GuidPropertyTexture Icon144;
    GuidPropertyTexture Icon120;
    GuidPropertyTexture Icon114;
    GuidPropertyTexture Icon76;
    GuidPropertyTexture Icon72;
    GuidPropertyTexture Icon57;
    std::vector<AlternateIosAppIcon> AlternativeAppIcons;

    /// IconDefault.
    GuidPropertyTexture GetDefaultIcon() const override;
    /// The nine sized icons, largest first: 180, 167, 152, 144, 120, 114, 76, 72, 57.
    std::vector<GuidPropertyTexture> GetIcons() const override;

    PLINTH_JSON_FIELDS_WITH_BASE(AppDeclination, IPhoneBannerAdUnit, IPhoneMediumRectAdUnit,
                                 IPhoneInterstitialAdUnit, IPhoneRewardedVideoAdUnit, IPhoneFastRewardedVideoAdUnit,
                                 IPadBannerAdUnit, IPadMediumRectAdUnit, IPadInterstitialAdUnit, IPadRewardedAdUnit,
                                 IPadFastRewardedVideoAdUnit, AppleId, AmazonContentUrl, iCloudEnabled,
                                 UseStoryboardForLaunchScreen, LaunchImageContentsFile, SplashScreen_640x960,
                                 SplashScreen_640x1136, SplashScreen_1024x768, SplashScreen_2048x1536, Iphone1X,
                                 Iphone2x, Iphone3x, Ipad1x, Ipad2x, IconDefault, Icon180, Icon167, Icon152, Icon144,
                                 Icon120, Icon114, Icon76, Icon72, Icon57, AlternativeAppIcons)
};

} // namespace Plinth::AppDeclinations
