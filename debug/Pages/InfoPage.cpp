#include "debug/Pages/InfoPage.h"

#include "debug/Console/TestersAddress.h"

#include "Plinth/AppDeclinations/BuildNumber.h"
#include "Plinth/AppDeclinations/BuildOptions.h"
#include "Plinth/AppDeclinations/Version.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Firebase/FirebaseModule.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/Native/NativeAndroid.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "Plinth/PlinthInitializer.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuSystem.h"
#include "debug/Pages/BuiltIn/StartupReport.h"
#include "platform/engine/Application.h"
#include "platform/engine/BuildInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UiTemplate.h"

#include <string_view>

namespace Plinth::Debugging {

namespace {

using Localization = RevizIvuvo::Localization::Core::LocalizationController;

std::string BuildOptionsText() {
    std::string joined;
    for (const AppDeclinations::BuildOption option : AppDeclinations::BuildOptions::GetBuildOptions()) {
        std::string_view name;
        for (const auto& [value, text] : PlinthJsonEnumNames(static_cast<const AppDeclinations::BuildOption*>(nullptr))) {
            if (value == option) {
                name = text;
            }
        }
        if (!joined.empty()) {
            joined += ",";
        }
        joined += name.empty() ? std::to_string(static_cast<int>(option)) : std::string(name);
    }
    return joined;
}

} // namespace

void InfoPage::BuildPage() {
    AddToggle("Profiler", false, [this](bool on) { SetProfiler(on); });
    AddLongText("Zelk Version:", AppDeclinations::Version::Get());
    AddState("Modules State:", [] { return Pages::StartupStateColour(PlinthInitializer::Instance()); });
    AddLongText("", GetDeviceReport());
    _tokenText = Engine::Handle<TextControl>(AddLongText("", [] { return GetTokenLine(); }));
    _emailButton = Engine::Handle<ButtonControl>(AddButton("Email Token", DebugAction("EmailToken", [this] { EmailToken(); })));
    _logButton = Engine::Handle<ButtonControl>(AddButton("Log Token", DebugAction("LogToken", [this] { LogToken(); })));
}

void InfoPage::OnPageShown() {
    // Asked once per showing: the answer may change while the run goes on.
    const bool allowed = IdentifiersAllowed();
    for (Control* control : std::initializer_list<Control*>{_tokenText.Get(), _emailButton.Get(), _logButton.Get()}) {
        if (control != nullptr) {
            control->GetGameObject()->SetActive(allowed);
        }
    }
}

bool InfoPage::IdentifiersAllowed() const {
    return GetMenuSystem() != nullptr && GetMenuSystem()->DebugMenuEnabled();
}

std::string InfoPage::GetTokenLine() {
    StringBuilder.clear();
    auto* firebase = Modules::Firebase::FirebaseModule::Instance();
    if (firebase == nullptr) {
        UiUtility::AppendValue(StringBuilder, "Firebase Token ID", "None");
    } else {
        UiUtility::AppendValue(StringBuilder, "Firebase Token ID", firebase->GetFirebaseTokenID());
    }
    return DebugColorHelper::Gray(StringBuilder);
}

std::string InfoPage::GetDeviceReport() {
    using Engine::Application;
    std::string report;
    UiUtility::AppendValue(report, "Company Name ", Application::GetCompanyName());
    UiUtility::AppendValue(report, "Product Name ", Application::GetProductName());
    UiUtility::AppendValue(report, "Product Name Localized ", Localization::GetProductName());
    UiUtility::AppendValue(report, "Identifier ", Application::GetIdentifier());
    UiUtility::AppendValue(report, "Version ", Application::GetVersion());
    UiUtility::AppendValue(report, "Build Number", AppDeclinations::BuildNumber::GetBuildNumber());
    UiUtility::AppendValue(report, "BuildGUID", Engine::BuildInfo::GetBuildGUID());
    UiUtility::AppendValue(report, "Build Options", BuildOptionsText());
    UiUtility::AppendValue(report, "System Language",
                           std::string(RevizIvuvo::Localization::Core::GetLanguageName(
                               RevizIvuvo::Localization::Core::FromSystemLanguage(Application::GetSystemLanguage()))));
    UiUtility::AppendValue(report, "Device Name", Application::GetDeviceName());
    UiUtility::AppendValue(report, "Device Model", Application::GetDeviceModel());
    UiUtility::AppendValue(report, "Native.DeviceModel ", Modules::Native::Native::DeviceModel());
    UiUtility::AppendValue(report, "Operating System", Application::GetOperatingSystem());
    UiUtility::AppendValue(report, "Engine Version", Engine::BuildInfo::GetEngineVersion());
    if (Modules::Native::Native::IsRunOnAndroid()) {
        UiUtility::AppendValue(report, "Os version ", Modules::Native::NativeAndroid::GetDeviceOsVersion());
    }
    return DebugColorHelper::Gray(report);
}

void InfoPage::SetProfiler(bool on) {
    if (!on) {
        if (Engine::GameObject* monitor = _monitorObject.Get()) {
            Engine::Destroy(monitor);
        }
        _monitorObject.Reset();
        return;
    }
    if (_monitorObject.Get() != nullptr) {
        return;
    }
    if (!_monitorTemplate) {
        _monitorTemplate = Engine::ObjectTemplates::Load(MonitorTemplatePath);
        if (!_monitorTemplate) {
            Debug::LogWarning("InfoPage: there is no frame-rate monitor to show");
            return;
        }
    }
    _monitorObject = Engine::Handle<Engine::GameObject>(Engine::UI::Instantiate(_monitorTemplate, nullptr));
}

void InfoPage::EmailToken() {
    if (!IdentifiersAllowed()) {
        Debug::LogWarning("InfoPage: the token is mailed from debug devices only");
        return;
    }
    const auto* firebase = Modules::Firebase::FirebaseModule::Instance();
    const std::string token = firebase != nullptr ? firebase->GetFirebaseTokenID().value_or("") : "None";
    if (!Modules::Native::Native::OpenNativeEmailComposer(Modules::InGameConsole::TestersEmail, "Token", token)) {
        Modules::NativePopups::NativePopups::Notify("Error", "No email composer", "Close",
                                                    Modules::NativePopups::NativePopups::emptyCall);
    }
}

void InfoPage::LogToken() {
    if (!IdentifiersAllowed()) {
        Debug::LogWarning("InfoPage: the token is logged on debug devices only");
        return;
    }
    const auto* firebase = Modules::Firebase::FirebaseModule::Instance();
    const std::string token = firebase != nullptr ? firebase->GetFirebaseTokenID().value_or("") : "None";
    Debug::Log("Firebase Token Id: " + token);
}

} // namespace Plinth::Debugging
