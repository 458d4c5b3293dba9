/*
 * Answers device questions and starts native actions by calling the iOS app's native functions,
 * with no state but one lookup table. The device model takes a longer path: the engine supplies
 * the hardware identifier, LookUpDeviceModel searches the table for it, and an identifier without
 * an entry comes back as it went in. A new device therefore needs only a new table row.
 */
#include "Plinth/Modules/Native/NativeIos.h"

#include "platform/engine/Application.h"
#include "platform/sdk/ios/NativeFunctions.h"

namespace Plinth::Modules::Native {

// The function-local static is filled once, on the first call, and is const afterwards, so callers
// share one table by reference. Keys have to be unique, since a map keeps one entry per key and
// drops a second without an error. Names may repeat: "iPhone9,1" and "iPhone9,3" both give "iPhone
// 7", so a name cannot be turned back into an identifier.
const std::map<std::string, std::string>& NativeIos::DeviceModelsConvertor() {
    // A plain map: some identifiers share a name, and unknown ones are simply absent.
    static const std::map<std::string, std::string> table{
        {"iPhone1,1", "iPhone 1G"},
        {"iPhone1,2", "iPhone 3G"},
        {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},
        {"iPhone3,3", "Verizon iPhone 4"},
        {"iPhone4,1", "iPhone 4S"},
        {"iPhone5,1", "iPhone 5 (GSM)"},
        {"iPhone5,2", "iPhone 5 (GSM+CDMA)"},
        {"iPhone5,3", "iPhone 5c (GSM)"},
        {"iPhone5,4", "iPhone 5c (GSM+CDMA)"},
        {"iPhone6,1", "iPhone 5s (GSM)"},
        {"iPhone6,2", "iPhone 5s (GSM+CDMA)"},
        {"iPhone7,2", "iPhone 6"},
        {"iPhone7,1", "iPhone 6 Plus"},
        {"iPhone8,1", "iPhone 6s"},
        {"iPhone8,2", "iPhone 6s Plus"},
        {"iPhone8,4", "iPhone SE"},
        {"iPhone9,1", "iPhone 7"},
        {"iPhone9,3", "iPhone 7"},
        {"iPhone9,2", "iPhone 7 Plus"},
        {"iPhone9,4", "iPhone 7 Plus"},
        {"iPod1,1", "iPod Touch 1G"},
        {"iPod2,1", "iPod Touch 2G"},
        {"iPod3,1", "iPod Touch 3G"},
        {"iPod4,1", "iPod Touch 4G"},
        {"iPod5,1", "iPod Touch 5G"},
        {"iPad1,1", "iPad"},
        {"iPad2,1", "iPad 2 (WiFi)"},
        {"iPad2,2", "iPad 2 (GSM)"},
        {"iPad2,3", "iPad 2 (CDMA)"},
        {"iPad2,4", "iPad 2 (WiFi)"},
        {"iPad2,5", "iPad Mini (WiFi)"},
        {"iPad2,6", "iPad Mini (GSM)"},
        {"iPad2,7", "iPad Mini (GSM+CDMA)"},
        {"iPad3,1", "iPad 3 (WiFi)"},
        {"iPad3,2", "iPad 3 (GSM+CDMA)"},
        {"iPad3,3", "iPad 3 (GSM)"},
        {"iPad3,4", "iPad 4 (WiFi)"},
        {"iPad3,5", "iPad 4 (GSM)"},
        {"iPad3,6", "iPad 4 (GSM+CDMA)"},
        {"iPad4,1", "iPad Air (WiFi)"},
        {"iPad4,2", "iPad Air (Cellular)"},
        {"iPad4,3", "iPad Air"},
        {"iPad4,4", "iPad Mini 2G (WiFi)"},
        {"iPad4,5", "iPad Mini 2G (Cellular)"},
        {"iPad4,6", "iPad Mini 2G"},
        {"iPad4,7", "iPad Mini 3 (WiFi)"},
        {"iPad4,8", "iPad Mini 3 (Cellular)"},
        {"iPad4,9", "iPad Mini 3 (China)"},
        {"iPad5,3", "iPad Air 2 (WiFi)"},
        {"iPad5,4", "iPad Air 2 (Cellular)"},
        {"AppleTV2,1", "Apple TV 2G"},
        {"AppleTV3,1", "Apple TV 3"},
        {"AppleTV3,2", "Apple TV 3 (2013)"},
        {"i386", "Simulator"},
        {"x86_64", "Simulator"},
    };
    return table;
}

// The match is exact, including case and the comma. "iPad5,3" gives "iPad Air 2 (WiFi)";
// "iPhone10,1" has no row and is returned as it is, and so is an empty text.
std::string NativeIos::LookUpDeviceModel(const std::string& identifier) {
    const auto& table = DeviceModelsConvertor();
    const auto found = table.find(identifier);
    // Both branches are copied into the result, so the caller's string depends neither on the
    // table nor on the argument.
    return found != table.end() ? found->second : identifier;
}

std::string NativeIos::DeviceModel() { return LookUpDeviceModel(Engine::Application::GetDeviceModel()); }

std::string NativeIos::GetCountryIso2Code() { return ::Ios::natGetCountryISO2Code(); }

bool NativeIos::OpenEmailComposer(const std::string& recipient, const std::string& subject, const std::string& body) {
    return ::Ios::natOpenEmailComposer(recipient, subject, body);
}

void NativeIos::OpenUrl(const std::string& url, const std::string& title) { ::Ios::natOpenUrl(url, title); }

// The phone and tablet answers are two separate native questions; neither is derived from the
// other, unlike NativeAndroid, where IsPhone is the negation of IsTablet.
bool NativeIos::IsIPhone() { return ::Ios::natIsiPhone(); }

bool NativeIos::IsIPad() { return ::Ios::natIsiPad(); }

bool NativeIos::IsIPhone4() { return ::Ios::natIsiPhone4(); }

// A whole number, as is the height, while the same question to NativeAndroid gives a float.
int NativeIos::GetScreenWidthInDP() { return ::Ios::natGetScreenWidth(); }

int NativeIos::GetScreenHeightInDP() { return ::Ios::natGetScreenHeight(); }

} // namespace Plinth::Modules::Native
