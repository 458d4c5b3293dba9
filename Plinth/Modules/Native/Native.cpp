/*
 * Answers questions about the device, opens links and composes the contact mail, choosing at run
 * time between NativeAndroid, NativeIos and the engine's own services. OpenContactUs builds the
 * subject and the body from those answers, then passes them to the mail composer with the
 * configured address. A missing app configuration raises an exception on that path, which
 * OpenContactUs turns into a logged failure.
 */
#include "Plinth/Modules/Native/Native.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Localization/DeviceLanguage.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Native/NativeAndroid.h"
#include "Plinth/Modules/Native/NativeIos.h"
#include "Plinth/StringFormat.h"
#include "Plinth/StringHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Screen.h"

#include <exception>
#include <stdexcept>

namespace Plinth::Modules::Native {
namespace {

using RevizIvuvo::Localization::Core::FromSystemLanguage;
using RevizIvuvo::Localization::Core::GetLanguageName;
using RevizIvuvo::Localization::Core::LocalizationController;

// Default wording, handed to the lookup as the fall-back for SubjectKey once its placeholders are
// filled.
constexpr std::string_view SubjectTemplate = "Feedback {appName} {companyName} {platform} v{appVersion}";
constexpr std::string_view SubjectKey = "zelk_contact_us_email_subject";
constexpr std::string_view BodyKey = "zelk_contact_us_email_body";

// The placeholder names must match those replaced in GetEmailBody, "{operationSystem}" included,
// since a name without a matching call would appear literally in the mail. The twelve line breaks
// leave a gap for the user's message above the details.
std::string BodyTemplate() {
    return "Writing a few suggestions to improve your game or just to say hi :)" + std::string(12, '\n') +
           "Contact Us Details:\n"
           "App Name: {appName}\n"
           "Device Model: {deviceModel}\n"
           "Operation System: {operationSystem}\n"
           "Language: {language}\n"
           "Device Language: {deviceLanguage}\n"
           "Country: {countryCode}\n"
           "App Version: {appVersion}\n"
           "Screen Dimension: {screenDimension}";
}

// When the helper returns no value, the text goes on unchanged, so the calls can be chained
// without a check after each.
std::string Replace(const std::string& text, std::string_view placeholder, const std::string& value) {
    return StringHelper::ReplaceIgnoreCase(text, placeholder, value).value_or(text);
}

// The Android record names the company and the contact address on every platform.
const AppDeclinations::AppDeclinationAndroid& AndroidDeclination() {
    const auto* manager = AppDeclinations::AppDeclinationManager::Instance();
    // The function returns a reference and has no way to report absence, so it throws. Callers
    // outside OpenContactUs have to expect the exception themselves.
    if (manager == nullptr) {
        throw std::runtime_error("the app configuration (AppDeclinationManager) is not loaded");
    }
    return manager->Android;
}

std::string OperatingSystem() {
    return Native::IsRunOnAndroid() ? NativeAndroid::GetOperatingSystem() : Engine::Application::GetOperatingSystem();
}

} // namespace

bool Native::IsRunOnAndroid() { return Engine::Application::GetPlatform() == Engine::RuntimePlatform::Android; }

bool Native::IsRunOnIos() { return Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer; }

std::string Native::PlatformName() {
    if (IsRunOnAndroid()) {
        return "Android";
    }
    if (IsRunOnIos()) {
        return "iOS";
    }
    return std::string(Engine::GetRuntimePlatformName(Engine::Application::GetPlatform()));
}

std::string Native::CountryCode() {
    if (IsRunOnAndroid()) {
        return NativeAndroid::GetCountryCode();
    }
    if (IsRunOnIos()) {
        return NativeIos::GetCountryIso2Code();
    }
    // The language's code stands in for a country off the devices ("EN"); a language
    // without a code (logged by the lookup) gives an empty text.
    std::string code = LocalizationController::GetISOCountryCodeFromLanguage(
                           FromSystemLanguage(Engine::Application::GetSystemLanguage()))
                           .value_or("");
    // Only a to z are changed, so the result does not depend on the locale as it could with
    // toupper: "en" becomes "EN", and digits or signs stay as they are.
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return code;
}

std::string Native::DeviceModel() {
    if (IsRunOnAndroid()) {
        return NativeAndroid::GetDeviceModel();
    }
    if (IsRunOnIos()) {
        return NativeIos::DeviceModel();
    }
    return Engine::Application::GetDeviceModel();
}

bool Native::IsNetworkAvailable() {
    return Engine::Application::GetInternetReachability() != Engine::NetworkReachability::NotReachable;
}

// Off Android and iOS both this and IsPhone return false, so "not a tablet" must not be read as "a
// phone". On Android the two are exact opposites, as both rest on the same call.
bool Native::IsTablet() {
    if (IsRunOnAndroid()) {
        return NativeAndroid::IsTablet();
    }
    return IsRunOnIos() && NativeIos::IsIPad();
}

bool Native::IsPhone() {
    if (IsRunOnAndroid()) {
        return !NativeAndroid::IsTablet();
    }
    return IsRunOnIos() && NativeIos::IsIPhone();
}

// Off the devices the width in pixels stands for the width in dp, which makes the conversions
// below work with a factor of 1.
float Native::ScreenWidthInDP() {
    if (IsRunOnAndroid()) {
        return NativeAndroid::GetScreenWidthInDP();
    }
    if (IsRunOnIos()) {
        return static_cast<float>(NativeIos::GetScreenWidthInDP());
    }
    return static_cast<float>(Engine::Screen::GetWidth());
}

float Native::ScreenHeightInDP() {
    if (IsRunOnAndroid()) {
        return NativeAndroid::GetScreenHeightInDP();
    }
    if (IsRunOnIos()) {
        return static_cast<float>(NativeIos::GetScreenHeightInDP());
    }
    return static_cast<float>(Engine::Screen::GetHeight());
}

// The scale comes from the width alone and serves for lengths in either direction. On a screen
// 1080 pixels and 360 dp wide the factor is 3, so 16 dp give 48 pixels. The width in dp must not
// be zero.
float Native::ConvertDPToPixels(float valueInDp) {
    return static_cast<float>(Engine::Screen::GetWidth()) / ScreenWidthInDP() * valueInDp;
}

// The inverse of ConvertDPToPixels: on the same screen 48 pixels give 360 / 1080 * 48 = 16 dp.
// Here the width in pixels must not be zero.
float Native::ConvertPixelsToDP(float valueInPixels) {
    return ScreenWidthInDP() / static_cast<float>(Engine::Screen::GetWidth()) * valueInPixels;
}

// The title reaches only the two device bridges; elsewhere the link is opened without it.
void Native::OpenUrl(const std::string& url, const std::string& title) {
    if (IsRunOnAndroid()) {
        NativeAndroid::OpenUrl(url, title);
    } else if (IsRunOnIos()) {
        NativeIos::OpenUrl(url, title);
    } else {
        Engine::ExternalUrl::Open(url);
    }
}

std::string Native::EscapeURL(std::string_view url) { return Engine::ExternalUrl::EscapeForMailLink(url); }

bool Native::OpenNativeEmailComposer(const std::string& recipient, const std::string& subject,
                                     const std::string& body) {
    // The iOS composer takes the three texts as they are. The mailto link needs each part escaped
    // on its own, because a raw "&" in the subject would end it and start another parameter.
    if (IsRunOnIos()) {
        return NativeIos::OpenEmailComposer(recipient, subject, body);
    }
    // No mail program tells whether it came up, so the answer is true.
    OpenUrl("mailto:" + EscapeURL(recipient) + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body));
    return true;
}

// Fills in the contact address from the app configuration and throws when that is not loaded.
bool Native::OpenNativeEmailComposer(const std::string& subject, const std::string& body) {
    OpenNativeEmailComposer(AndroidDeclination().ContactUsEmail, subject, body);
    return true;
}

// Both texts are complete before the composer is opened, so an error while building them leaves
// nothing on screen. True means that no exception came up, not that a mail was sent.
bool Native::OpenContactUs() {
    try {
        const std::string subject = GetEmailSubject();
        const std::string body = GetEmailBody();
        OpenNativeEmailComposer(subject, body);
        return true;
    } catch (const std::exception& exception) {
        Debug::LogError(std::string("Contact Company Error: ") + exception.what());
        return false;
    }
}

std::string Native::GetEmailSubject() {
    const std::string productName = LocalizationController::GetProductName();
    const std::string companyName = AndroidDeclination().CompanyName;
    const std::string platform = PlatformName();
    const std::string version = Engine::Application::GetVersion();
    std::string text(SubjectTemplate);
    text = Replace(text, "{appName}", productName);
    text = Replace(text, "{companyName}", companyName);
    text = Replace(text, "{platform}", platform);
    text = Replace(text, "{appVersion}", version);
    return LocalizationController::Get(SubjectKey, text, {productName, companyName, platform, version});
}

std::string Native::GetEmailBody() {
    const std::string productName = LocalizationController::GetProductName();
    const std::string deviceModel = DeviceModel();
    const std::string operatingSystem = OperatingSystem();
    // The language the game currently shows and the language of the system are reported
    // separately, as the two can differ.
    const std::string language(GetLanguageName(LocalizationController::GetCurrentLanguage()));
    const std::string deviceLanguage(GetLanguageName(FromSystemLanguage(Engine::Application::GetSystemLanguage())));
    const std::string version = Engine::Application::GetVersion();
    // A screen of 1080 by 1920 is written as "1080 x 1920 pixels"; these are pixels, not the dp
    // values of ScreenWidthInDP.
    const std::string screen = Format("{0} x {1} pixels", Engine::Screen::GetWidth(), Engine::Screen::GetHeight());
    std::string text = BodyTemplate();
    text = Replace(text, "{appName}", productName);
    text = Replace(text, "{deviceModel}", deviceModel);
    text = Replace(text, "{operationSystem}", operatingSystem);
    text = Replace(text, "{language}", language);
    text = Replace(text, "{deviceLanguage}", deviceLanguage);
    text = Replace(text, "{countryCode}", CountryCode());
    text = Replace(text, "{appVersion}", version);
    text = Replace(text, "{screenDimension}", screen);
    return LocalizationController::Get(
        BodyKey, text, {productName, deviceModel, operatingSystem, language, deviceLanguage, version, screen});
}

} // namespace Plinth::Modules::Native
