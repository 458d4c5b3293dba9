#pragma once
// The native facade: device facts (platform, country, model, phone or tablet, screen in
// density-independent pixels, network) and native actions (open a link, write a mail,
// write to support). Each member asks the platform the app runs on now: the Android side
// (NativeAndroid), the iOS side (NativeIos), or the engine's own facilities anywhere else.
// Stateless. Main thread only.
#include <string>
#include <string_view>

namespace Plinth::Modules::Native {

class Native {
public:
    /// Build-time platform flags: this build is the Android build.
    static constexpr bool IsAndroid() { return true; }
    static constexpr bool IsIos() { return false; }
    /// The platform the app runs on now (the engine's running platform, read on every call).
    static bool IsRunOnAndroid();
    static bool IsRunOnIos();

    /// "Android", "iOS", else the engine's platform name ("LinuxPlayer").
    static std::string PlatformName();
    /// Upper-case two-letter country on Android and iOS; elsewhere the system language's
    /// code upper-cased ("EN"), empty for a language without a code.
    static std::string CountryCode();
    static std::string DeviceModel();
    /// True unless the engine reports the internet as not reachable.
    static bool IsNetworkAvailable();
    /// Both false off Android and iOS.
    static bool IsTablet();
    static bool IsPhone();
    /// The screen in dp; the pixel size off Android and iOS.
    static float ScreenWidthInDP();
    static float ScreenHeightInDP();
    /// Both use the horizontal ratio of pixels to dp, for vertical values too.
    static float ConvertDPToPixels(float valueInDp);
    static float ConvertPixelsToDP(float valueInPixels);

    /// Opens `url`; `title` may be empty (no title). Off Android and iOS the engine's opener.
    static void OpenUrl(const std::string& url, const std::string& title = {});
    /// On iOS the native composer's answer (false: the device cannot write mail); elsewhere
    /// a mailto link is opened and the answer is true, since nobody can tell whether a mail
    /// program came up.
    static bool OpenNativeEmailComposer(const std::string& recipient, const std::string& subject,
                                        const std::string& body);
    /// To the Android configuration's contact address; true whatever the composer answered.
    /// Throws when the app configuration is not loaded.
    static bool OpenNativeEmailComposer(const std::string& subject, const std::string& body);
    /// The support mail (GetEmailSubject, GetEmailBody). False, logged, when it failed.
    static bool OpenContactUs();
    /// Throws when the app configuration is not loaded (it names the company).
    static std::string GetEmailSubject();
    static std::string GetEmailBody();

private:
    /// The engine's URL escaping with "+" (an escaped space) turned into "%20".
    static std::string EscapeURL(std::string_view url);
};

} // namespace Plinth::Modules::Native
