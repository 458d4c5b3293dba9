/*
 * Passes each request straight to the Java utility class and hands back its answer. Nothing is
 * cached, so a repeated call asks the Java side again. The one rule decided here is the tablet
 * test, which IsTablet feeds with both screen sides and IsPhone negates.
 */
#include "Plinth/Modules/Native/NativeAndroid.h"

#include "platform/sdk/android/NativeUtility.h"

#include <algorithm>

namespace Plinth::Modules::Native {

using JavaNativeUtility = ::Android::NativeUtility;

std::string NativeAndroid::GetCountryCode() { return JavaNativeUtility::GetCountryCode(); }

void NativeAndroid::OpenUrl(const std::string& url, const std::string& title) { JavaNativeUtility::OpenUrl(url, title); }

void NativeAndroid::OpenStore() { JavaNativeUtility::OpenStore(); }

int NativeAndroid::GetDeviceOsVersion() { return JavaNativeUtility::GetDeviceOsVersion(); }

float NativeAndroid::GetScreenWidthInDP() { return JavaNativeUtility::GetScreenWidthInDP(); }

float NativeAndroid::GetScreenHeightInDP() { return JavaNativeUtility::GetScreenHeightInDP(); }

void NativeAndroid::RemovePreferenceData(const std::string& prefs, const std::string& key) {
    JavaNativeUtility::RemovePreferenceData(prefs, key);
}

bool NativeAndroid::HasPreferenceSavedDataForKey(const std::string& prefs, const std::string& key) {
    return JavaNativeUtility::HasPreferenceSavedDataForKey(prefs, key);
}

// A plain int has no value left over for an absent key, so ask HasPreferenceSavedDataForKey first
// where that difference matters; the same goes for the bool reader.
int NativeAndroid::GetPreferenceInt(const std::string& prefs, const std::string& key) {
    return JavaNativeUtility::GetPreferenceInt(prefs, key);
}

bool NativeAndroid::GetPreferenceBool(const std::string& prefs, const std::string& key) {
    return JavaNativeUtility::GetPreferenceBool(prefs, key);
}

std::string NativeAndroid::GetPreferenceString(const std::string& prefs, const std::string& key) {
    return JavaNativeUtility::GetPreferenceString(prefs, key);
}

int NativeAndroid::GetWindowFlags() { return JavaNativeUtility::GetWindowFlags(); }

std::string NativeAndroid::GetDeviceModel() { return JavaNativeUtility::GetDeviceModel(); }

std::string NativeAndroid::GetOperatingSystem() { return JavaNativeUtility::GetOperatingSystem(); }

// Taking the smaller side makes the order of the arguments irrelevant: 800 by 1280 and 1280 by 800
// both compare 800 with the limit and give a tablet, while 411 by 891 compares 411 and gives a
// phone.
bool NativeAndroid::IsTabletSize(float widthInDp, float heightInDp) { return std::min(widthInDp, heightInDp) > 600.0f; }

bool NativeAndroid::IsTablet() { return IsTabletSize(GetScreenWidthInDP(), GetScreenHeightInDP()); }

} // namespace Plinth::Modules::Native
