#include "app/GameApp.h"

#include "Plinth/DataCacheIntMigrator.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/InstallationInfo/InstallationInfo.h"
#include "Plinth/Modules/OnlineTime/WorldTimeApiService.h"
#include "Plinth/Modules/StatusBar/StatusBar.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "debug/Console/DebugConsoleManager.h"
#include "debug/DebugMenuSystem.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/Localization/LocalizationSettings.h"
#include "app/Scenes/AppScenes.h"
#include "game/presentation/Adapters/GameDebugPanelPage.h"
#include "game/presentation/Art/SpriteLibrary.h"
#include "game/presentation/Sounds/SoundBank.h"
#include "platform/sdk/android/ActivityWindow.h"
#include "platform/sdk/android/NotificationPermission.h"
#include "platform/sdk/firebase/RemoteConfigSource.h"
#include "platform/sdk/mediation/MediationStandIn.h"
#include "platform/sdk/notifications/MobileNotifications.h"
#include "Plinth/Debug.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemLocale.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace App {
namespace {

Engine::EngineContextDef MakeContextDef(const AppOptions& options, std::unique_ptr<Engine::IDevice> device) {
    Engine::EngineContextDef def;
    def.DataFolder = options.DataFolder;
    def.Application.TemporaryCachePath = options.CacheFolder;
    def.DeviceName = options.DeviceName;
    def.Device = std::move(device);
    def.DeviceSettings.Width = options.WindowWidth;
    def.DeviceSettings.Height = options.WindowHeight;
    def.DeviceSettings.Offscreen = !options.ScreenshotFile.empty();
    def.Platform = options.Platform == TargetPlatform::Ios ? Engine::RuntimePlatform::IPhonePlayer
                                                           : Engine::RuntimePlatform::Android;
    def.Application.IsDebugBuild = options.DebugDevice;
    def.Application.Device = options.Tablet ? Engine::DeviceClass::Tablet : Engine::DeviceClass::Phone;
    def.Application.DetectLanguage = true;
    // A run of N frames waits for the outside world's answers (the SDKs' start, the remote
    // values) frame by frame, so its picture does not depend on how busy the machine is.
    def.FramesWaitForOutsideWork = options.Frames > 0;
    return def;
}

} // namespace

void ApplyAdsMediationOptions(const AppOptions& options) {
    if (!options.AdsFillRate && !options.AdsLatencyMs) {
        return;
    }
    // Read first: the settings of the data folder start from its ads_mediation.json.
    Mediation::MediationSettings settings = Mediation::MediationStandIn::GetSettings();
    if (options.AdsFillRate) {
        settings.FillRate = *options.AdsFillRate;
    }
    if (options.AdsLatencyMs) {
        settings.LoadLatencyMs = *options.AdsLatencyMs;
    }
    Mediation::MediationStandIn::SetSettings(settings);
}

StartedGame::StartedGame(const AppOptions& options, std::unique_ptr<Engine::IDevice> device) {
    // The pictures and the clips are made on worker threads while the engine and the
    // framework come up; the game scene waits for whatever is not ready when it loads.
    BlockPuzzle::Art::SpriteLibrary::StartPainting();
    BlockPuzzle::Sounds::SoundBank::Prepare();
    _context = std::make_unique<Engine::EngineContext>(MakeContextDef(options, std::move(device)));
    // Runs once at load, before any module logs: logging stays on only on a debug device.
    Firebase::RemoteConfigSource::Set(!options.RemoteConfigSource.empty()
                                          ? options.RemoteConfigSource
                                          : Firebase::RemoteConfigSource::FromEnvironment().value_or(""));
    Engine::SystemLocale::SetRegionOverride(options.Country);
    // Before the framework starts: the ads module's first loads already see them.
    ApplyAdsMediationOptions(options);
    Plinth::Modules::OnlineTime::WorldTimeApiService::SetHost(
        Plinth::Modules::OnlineTime::WorldTimeApiService::HostFromEnvironment().value_or(""));
    // One Android version for the whole device: the permission rules and the window's flags.
    Android::NotificationPermission::SetApiLevel(options.AndroidApiLevel);
    Android::ActivityWindow::SetSdkInt(Android::NotificationPermission::GetApiLevel());
    // Due notifications reach the desktop while the game runs, as a phone's alarms do.
    Notifications::MobileNotifications::StartAlarm();
    Plinth::Debug::Initialize(
        [] { return Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().IsLocalDebugDevice(); });
    // Right after the logger's switch, so the console lists the start-up's lines too; on a
    // device that is not a debug device this only asks the decision.
    Plinth::Modules::InGameConsole::DebugConsoleManager::Initialize();
    // Converts preference values older versions kept as text, before anything reads them.
    Plinth::DataCacheIntMigrator::MigrateData();
    // Decides the launch type before the framework's start-up writes it to the crash log.
    Plinth::Modules::InstallationInfo::InstallationInfo::Initialize();
    Plinth::Modules::Consent::ConsentManager::Initialize();
    Plinth::Modules::StatusBar::StatusBar::Initialize();
    // The localization settings asset loads with the app; the language is picked before
    // the framework's modules read any text.
    RevizIvuvo::Localization::Core::LocalizationSettings::EnableFromResources();
    RevizIvuvo::Localization::Core::LocalizationController::Initialize();
    // The debug menu exists for the whole run on a debug device only; it is decided here, once.
    BlockPuzzle::RegisterGameDebugPages();
    Plinth::Debugging::DebugMenuSystemInitializer::Init();
    AddScenes();
    // The preloader brings the framework up and starts the app's flow, which loads the
    // consent screen, the splash and the game in turn.
    Engine::SceneManager::LoadScene(0);
    _context->StepFrame();
}

StartedGame::~StartedGame() {
    Notifications::MobileNotifications::StopAlarm();
    _context.reset();
    // A run shorter than the start-up's background work waits for it here, so that no
    // worker is still painting or synthesizing while the process tears its statics down.
    BlockPuzzle::Art::SpriteLibrary::GetEntries();
    BlockPuzzle::Sounds::SoundBank::GetMusic();
}

int RunGame(const AppOptions& options) {
    try {
        StartedGame game(options);
        Engine::EngineContext& context = game.GetContext();
        if (options.Frames > 0) {
            context.RunFrames(options.Frames);
            int status = 0;
            if (!options.ScreenshotFile.empty() && !context.GetDevice().SaveScreenshot(options.ScreenshotFile)) {
                std::fprintf(stderr, "blockpuzzle: could not write the screenshot %s\n", options.ScreenshotFile.c_str());
                status = 1;
            }
            Engine::Application::NotifyQuitting();
            return status;
        }
        context.RunUntilQuit();
        return 0;
    } catch (const Engine::EngineContextError& e) {
        std::fprintf(stderr, "blockpuzzle: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        Engine::WriteLog(Engine::LogType::Exception, e.what(), "app");
        std::fprintf(stderr, "blockpuzzle: stopped by an unexpected error: %s\n", e.what());
        return 1;
    }
}

} // namespace App
