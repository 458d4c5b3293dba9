#pragma once
// The iOS side of the native facade: each member forwards to one native function of the
// iOS app (stood in on the desktop by platform/sdk/ios) and returns its answer unchanged;
// DeviceModel turns the hardware identifier into its marketing name. Main thread.
#include <map>
#include <string>

namespace Plinth::Modules::Native {

class NativeIos {
public:
    static std::string GetCountryIso2Code();
    static bool OpenEmailComposer(const std::string& recipient, const std::string& subject, const std::string& body);
    /// `title` may be empty (no title).
    static void OpenUrl(const std::string& url, const std::string& title);
    static bool IsIPhone();
    static bool IsIPad();
    static bool IsIPhone4();
    static int GetScreenWidthInDP();
    static int GetScreenHeightInDP();

    /// The engine's device model text through DeviceModelsConvertor; the text itself when
    /// the table does not know it (a newer device).
    static std::string DeviceModel();
    /// The marketing name of an identifier ("iPhone9,3" -> "iPhone 7"), or the identifier.
    static std::string LookUpDeviceModel(const std::string& identifier);

    /// Hardware identifier to marketing name; made on first use, never released.
    static const std::map<std::string, std::string>& DeviceModelsConvertor();
};

} // namespace Plinth::Modules::Native
