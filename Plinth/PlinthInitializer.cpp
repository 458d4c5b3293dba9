/*
 * Brings the framework's modules up one after another from a routine. CollectModules fills two
 * ordered tables, CreateInstances makes the components of both, and InitializeModules walks the
 * main table, raises OnInitialized, walks the asynchronous table and raises OnAsyncInitialized.
 * InitializeModule runs an entry's step and turns the outcome into a status; a step that throws is
 * logged and reported, and the walk goes on. Tables share their entries by pointer, so a copied
 * table still shows current statuses. Within a table, modules start in the order they were first
 * added.
 */
#include "Plinth/PlinthInitializer.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/AppDeclinations/Version.h"
#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Exceptions.h"
#include "Plinth/Modules/ANRWatchCat/AnrWatchCatController.h"
#include "Plinth/Modules/Advertisement/Ads.h"
#include "Plinth/Modules/AiLogger/AiLogger.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/AppRating/AppRatingModule.h"
#include "Plinth/Modules/AppsFlyer/AppsFlyerManager.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/LocalAssetResourceProvider.h"
#include "Plinth/Modules/CrossPromo/RemoteConfigSortingProvider.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/CustomEvents/CustomEventsDataProvider.h"
#include "Plinth/Modules/CustomEvents/DefaultFrameworks.h"
#include "Plinth/Modules/DataCloud/DataCloud.h"
#include "Plinth/Modules/Facebook/FacebookManager.h"
#include "Plinth/Modules/FileCache/FileCache.h"
#include "Plinth/Modules/Firebase/FirebaseAPI.h"
#include "Plinth/Modules/Firebase/FirebaseModule.h"
#include "Plinth/Modules/InstallationInfo/InstallationInfo.h"
#include "Plinth/Modules/Inventory/Inventory.h"
#include "Plinth/Modules/LocalNotifications/LocalNotifications.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/Modules/NativeLogger/NativeLoggerFactory.h"
#include "Plinth/Modules/NativePopups/NativePopupsFactory.h"
#include "Plinth/Modules/NativeSharing/NativeSharingFactory.h"
#include "Plinth/Modules/OnlineTime/OnlineTime.h"
#include "Plinth/Modules/RemoteConfig/RemoteConfigSystem.h"
#include "Plinth/Modules/Sharing/ShareManager.h"
#include "Plinth/Modules/WebResources/WebResources.h"
#include "Plinth/PlinthConfig.h"
#include "Plinth/ServiceLocator.h"
#include "Plinth/ThreadManager.h"
#include "Plinth/Time/TimeProvider.h"
#include "Plinth/TypeName.h"
#include "platform/engine/Application.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Plinth {

namespace {

using Modules::RemoteConfig::IRemoteConfigSystem;
using Modules::RemoteConfig::RemoteConfigSystem;

// The start-up's Firebase wait lines are pure cyan, not the palette's softer one.
constexpr Engine::Color FirebaseWaitColour{0.0f, 1.0f, 1.0f, 1.0f};

/// The module's instance, or a failure that the module step turns into the Error status.
template <class T>
T& Need(T* instance) {
    // Thrown inside a module's step, this is caught by InitializeModule, so a missing instance
    // fails that one module and not the whole start-up. The type name in the message tells which
    // instance was missing, which need not be the module being started.
    if (instance == nullptr) {
        throw std::runtime_error(FullTypeName<T>() + ": no instance to initialize");
    }
    return *instance;
}

std::shared_ptr<Time::TimeProvider> NewTimeProviderOverOnlineTime() {
    using Modules::OnlineTime::OnlineTime;
    // The provider gets a handle and not a pointer, because the modules that keep the provider may
    // outlive the OnlineTime component.
    return std::make_shared<Time::TimeProvider>(Engine::Handle<OnlineTime>(OnlineTime::Instance()));
}

bool IsAsynchronousInitializationEnabled() {
    const auto* manager = AppDeclinations::AppDeclinationManager::Instance();
    // Without a manager the answer is false, and then modules that ask for the asynchronous table
    // go into the main one.
    return manager != nullptr && manager->GetDeclinationForCurrentPlatform().EnableAsynchronousInitialization;
}

} // namespace

// ModuleInfo ------------------------------------------------------------------------------

std::optional<ModuleStatus> PlinthInitializer::ModuleInfo::GetStatusFromProvider() const {
    if (!StatusProvider) {
        return std::nullopt;
    }
    // The provider is asked on every call, since the module may be created late or destroyed;
    // while it gives null, GetStatus falls back to the entry's own _status.
    const IModuleStatus* module = StatusProvider();
    if (module == nullptr) {
        return std::nullopt;
    }
    return module->GetStatus();
}

// The module's own word wins over what the start-up recorded. The Facebook step, for example, can
// have returned and left Ready in _status while this still gives the manager's current status.
ModuleStatus PlinthInitializer::ModuleInfo::GetStatus() const { return GetStatusFromProvider().value_or(_status); }

void PlinthInitializer::ModuleInfo::SetInitializingStatus(ModuleStatus status) {
    _status = status;
    if (!StatusProvider) {
        return;
    }
    auto* setter = dynamic_cast<IModuleStatusSetter*>(StatusProvider());
    // The status is passed on only to modules that let it be set from outside. One that uses its
    // internal status keeps it, and the value written above then serves only as the fallback.
    if (setter != nullptr && !setter->UseInternalStatus()) {
        setter->SetStatusFromOutside(status);
    }
}

std::string PlinthInitializer::ModuleInfo::GetInitializingExceptionMessage() const {
    if (!InitializingException) {
        return {};
    }
    try {
        // Rethrowing is the only way to look inside an exception_ptr; the handlers right below
        // catch it again, so nothing leaves this method.
        std::rethrow_exception(InitializingException);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

// ModuleTable -----------------------------------------------------------------------------

void PlinthInitializer::ModuleTable::Set(std::shared_ptr<ModuleInfo> info) {
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&](const auto& entry) { return entry->Name == info->Name; });
    // A name added again replaces the entry where it stands. With A, B, C in the table, setting a
    // new B keeps the order A, B, C, so a replaced module still starts at its old place.
    if (found != _entries.end()) {
        *found = std::move(info);
    } else {
        _entries.push_back(std::move(info));
    }
}

void PlinthInitializer::ModuleTable::InsertFirst(std::shared_ptr<ModuleInfo> info) {
    // Names are not compared here, unlike in Set. The caller has to bring a new name, or the table
    // holds two entries of which Find returns the first.
    _entries.insert(_entries.begin(), std::move(info));
}

std::shared_ptr<PlinthInitializer::ModuleInfo> PlinthInitializer::ModuleTable::Find(const std::string& name) const {
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const auto& entry) { return entry->Name == name; });
    return found != _entries.end() ? *found : nullptr;
}

std::vector<std::string> PlinthInitializer::ModuleTable::GetNames() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries) {
        names.push_back(entry->Name);
    }
    return names;
}

// PlinthInitializer -----------------------------------------------------------------------

PlinthInitializer::PlinthInitializer(PlinthInitializerDef def)
    : SingletonComponent(def.DontDestroyOnSceneLoad),
      _initializeOnAwake(def.InitializeOnAwake),
      _registerModules(std::move(def.RegisterModules)) {}

PlinthInitializer::ModuleTable PlinthInitializer::GetAllModules() const {
    // Copies the list but not the entries. An asynchronous entry whose name is also in the main
    // table takes that entry's place in the result.
    ModuleTable all = _modules;
    for (const auto& entry : _asynchronousModules) {
        all.Set(entry);
    }
    return all;
}

void PlinthInitializer::OnAwake() {
    Engine::Application::SetTargetFrameRate(60);
    _plinthConfig = PlinthConfig::Instance();
    // A missing configuration does not stop the start-up: _plinthConfig stays null and is handed
    // on as null to the cross-promotion provider and the ads step.
    if (_plinthConfig == nullptr) {
        Debug::LogErrorFormat("No config file for Plinth was found in Resources");
    }
    // With InitializeOnAwake off nothing is collected or started here, and the owner has to call
    // Initialize itself.
    if (_initializeOnAwake) {
        CollectModules();
        Initialize();
    }
}

PlinthInitializer::ModuleTable& PlinthInitializer::ChooseTable(bool asynchronous) {
    // The module has to ask for the asynchronous table and the configuration has to allow it. With
    // the option off, "Sharing" sits in the main table at its registered place and is finished
    // before OnInitialized.
    return asynchronous && IsAsynchronousInitializationEnabled() ? _asynchronousModules : _modules;
}

std::shared_ptr<PlinthInitializer::ModuleInfo>
PlinthInitializer::CreateModule(const std::string& moduleName, std::function<void()> init,
                                std::function<IModuleStatus*()> statusProvider,
                                std::function<std::string()> moduleMessageProvider) {
    auto info = std::make_shared<ModuleInfo>();
    info->Name = moduleName;
    info->Initialize = std::move(init);
    info->StatusProvider = std::move(statusProvider);
    info->ModuleMessageProvider = std::move(moduleMessageProvider);
    return info;
}

void PlinthInitializer::AddModule(const std::string& moduleName, std::function<void()> init,
                                  std::function<IModuleStatus*()> statusProvider,
                                  std::function<std::string()> moduleMessageProvider, bool asynchronous) {
    // The step is only stored here. It runs later from InitializeModule, so whatever the function
    // captures must still be valid then.
    ChooseTable(asynchronous)
        .Set(CreateModule(moduleName, std::move(init), std::move(statusProvider), std::move(moduleMessageProvider)));
}

void PlinthInitializer::CollectModules() {
    // Set only after a full pass, so Initialize and the routine can both call this again at no
    // cost. After an exception it is still false, and the next call starts over.
    if (_modulesCollected) {
        return;
    }
    try {
        // Emptied first so that a pass that threw halfway leaves no entries behind for the next
        // one.
        _modules = ModuleTable();
        _asynchronousModules = ModuleTable();
        // A registration function given by the owner replaces the framework's list entirely; the
        // two are not merged.
        if (_registerModules) {
            _registerModules(*this);
        } else {
            AddFrameworkModules();
        }
        _modulesCollected = true;
    } catch (const std::exception& error) {
        _exception = std::current_exception();
        Debug::LogException(error);
        // Logged and kept in _exception, then passed on: without a complete list the caller must
        // not go on to create instances.
        throw;
    }
}

void PlinthInitializer::Initialize() {
    CollectModules();
    // Components of both tables exist before the first step runs, so a step can be handed a module
    // whose own step comes later, such as a RemoteConfigSystem from the asynchronous table.
    CreateInstances();
    // The modules' SDK callbacks come back through the main-thread queue, and the start-up
    // waits for the first of them (Firebase) before the "ThreadManager" step is reached, so
    // the queue must already be drained by then.
    ThreadManager::Create();
    if (_routine.IsRunning()) {
        return; // a second routine would step the modules of the running one again
    }
    _routine = StartRoutine(InitializeModules());
}

void PlinthInitializer::CreateInstances() {
    for (const auto& info : GetAllModules()) {
        // Entries without a factory make their object inside their own step or need none. An
        // instance that is still alive is kept, so calling Initialize again does not create a
        // second one.
        if (!info->CreateInstance || info->Instance.Get() != nullptr) {
            continue;
        }
        try {
            info->Instance = Engine::Handle<Engine::Component>(info->CreateInstance());
        } catch (...) {
            // A factory that throws marks its own entry and the loop goes on. The Error status
            // does not skip the entry later: InitializeModule still tries its step.
            SetModuleException(*info, std::current_exception());
        }
    }
}

Engine::Routine PlinthInitializer::InitializeModules() {
    // Becomes true after the main table, so a later Initialize call starts a routine that ends
    // here without running a step again.
    if (_initialized) {
        co_return;
    }
    Firebase::Crashlytics::Log("Zelk " + AppDeclinations::Version::Get());
    Firebase::Crashlytics::Log(Modules::InstallationInfo::InstallationInfo::GetInfoString());
    CollectModules();

    // Walk copies: a step may register modules, which must not disturb the walk.
    const ModuleTable modules = _modules;
    for (const auto& info : modules) {
        // One module at a time: the next starts only when this one is ready, disabled or failed,
        // including the waits for Firebase and the first remote configuration fetch.
        co_await InitializeModule(info);
    }
    // Set before the event, so a handler already sees the start-up as done. The event is also
    // raised when modules have failed; their entries carry the Error status.
    _initialized = true;
    OnInitialized.Raise();

    // Copied only now, so entries that the main steps or the OnInitialized handlers added to the
    // asynchronous table are still part of this walk.
    const ModuleTable asynchronousModules = _asynchronousModules;
    for (const auto& info : asynchronousModules) {
        co_await InitializeModule(info);
    }
    _asyncInitialized = true;
    OnAsyncInitialized.Raise();
}

Engine::Routine PlinthInitializer::InitializeModule(std::shared_ptr<ModuleInfo> info) {
    const ModuleStatus current = info->GetStatus();
    // The status may come from the module itself, so one that is already up or switched off is not
    // initialized again. Error does not count as done.
    if (current == ModuleStatus::Ready || current == ModuleStatus::Disabled) {
        co_return;
    }
    info->SetInitializingStatus(ModuleStatus::Initializing);
    Debug::Log("InitializeModule " + info->Name);

    if (!info->StatusProvider && dynamic_cast<IModuleStatus*>(info->Instance.Get()) != nullptr) {
        // Gives an entry without a provider the status of its own component. The handle is
        // captured, not the pointer: once the component is destroyed the cast yields null and
        // GetStatus uses _status.
        info->StatusProvider = [instance = info->Instance]() -> IModuleStatus* {
            return dynamic_cast<IModuleStatus*>(instance.Get());
        };
    }

    bool disabled = false;
    std::exception_ptr failure;
    try {
        if (info->Initialize) {
            info->Initialize();
        }
    } catch (const DisableModuleException&) {
        disabled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (disabled) {
        info->SetInitializingStatus(ModuleStatus::Disabled);
        co_return;
    }
    if (failure) {
        SetModuleException(*info, failure);
        co_return;
    }

    const Engine::Handle<Engine::Component> instance = info->Instance;
    // Recognised by type, not by entry name. An entry without an instance gives null in both casts
    // and goes straight to Ready. The wait comes after the step has returned, as Firebase finishes
    // later.
    if (dynamic_cast<Modules::Firebase::FirebaseModule*>(instance.Get()) != nullptr) {
        Debug::Log("Waiting Firebase module being initialized...", FirebaseWaitColour, "");
        // A module destroyed meanwhile will never finish: stop waiting for it.
        auto finished = [instance] {
            auto* firebase = dynamic_cast<Modules::Firebase::FirebaseModule*>(instance.Get());
            return firebase == nullptr || firebase->IsInitializationFinished();
        };
        // Tested first so that no wait is started when the module finished during its own step.
        if (!finished()) {
            co_await Engine::WaitUntil(finished);
        }
        Debug::Log("Firebase module initialization finished", FirebaseWaitColour, "");
    }
    // Holds back the modules after it in the same table until the first fetch is done, so their
    // steps can already read the fetched configuration. As above, a destroyed instance ends the
    // wait.
    if (dynamic_cast<IRemoteConfigSystem*>(instance.Get()) != nullptr) {
        Debug::Log("Waiting Remote config being initializing...");
        auto fetched = [instance] {
            auto* remoteConfig = dynamic_cast<IRemoteConfigSystem*>(instance.Get());
            return remoteConfig == nullptr || remoteConfig->IsInitialFetchDone();
        };
        if (!fetched()) {
            co_await Engine::WaitUntil(fetched);
        }
        Debug::Log("Remote Config initialization finished");
    }
    // For a module with a status of its own this is only the fallback value, so "Ready" here means
    // that the step and its waits are over.
    info->SetInitializingStatus(ModuleStatus::Ready);
}

// Must be given a real exception, since rethrowing a null pointer is undefined. Both callers pass
// one caught from a throw. The status and the exception are stored before logging, so the entry is
// already complete when log listeners run.
void PlinthInitializer::SetModuleException(ModuleInfo& info, std::exception_ptr exception) {
    info.SetInitializingStatus(ModuleStatus::Error);
    info.InitializingException = exception;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        // C++ exceptions carry no stack trace; the exception's type stands in for it.
        Debug::LogErrorFormat("{0} initialization error: {1} \n StackTrace {2}", info.Name, error.what(),
                              FullTypeNameOf(error));
        Debug::LogException(error);
    } catch (...) {
        Debug::LogErrorFormat("{0} initialization error: {1} \n StackTrace {2}", info.Name, "unknown exception",
                              "unknown");
    }
    // The crash report names only the module, for example "FileCache initialization"; the cause
    // itself is in the log lines above.
    Firebase::Crashlytics::LogException(InitializeModuleException(info.Name + " initialization"));
}

// The start list ---------------------------------------------------------------------------

void PlinthInitializer::BuildCrossPromo() {
    // Shared by both paths below. The remote configuration is looked up when the build runs, not
    // when the function is made, so a delayed build uses the instance of that moment.
    auto build = [this] {
        Modules::CrossPromo::CrossPromo::Builder()
            .SetResourceProvider(std::make_shared<Modules::CrossPromo::LocalAssetResourceProvider>(_plinthConfig))
            .SetSortingProvider(
                std::make_shared<Modules::CrossPromo::RemoteConfigSortingProvider>(RemoteConfigSystem::Instance()))
            .Initialize();
    };
    RemoteConfigSystem* remoteConfig = RemoteConfigSystem::Instance();
    // With no remote configuration there is no event to wait for, so the build goes ahead with a
    // null one.
    if (remoteConfig == nullptr || remoteConfig->IsInitialFetchDone()) {
        build();
        return;
    }
    // The step returns without waiting and the build follows from the event. Keeping the
    // subscription in a member ties the pending build to this initializer, whose pointer the
    // callback uses.
    _crossPromoConfigReady = remoteConfig->OnConfigReady().Subscribe([this, build] {
        _crossPromoConfigReady.Reset(); // once
        build();
    });
}

// The order below is part of the behaviour: a step may rely on the entries above it in its own
// table. Entries whose last argument is true move behind the whole main table when asynchronous
// initialization is enabled, so main steps then run before them.
void PlinthInitializer::AddFrameworkModules() {
    using namespace Modules;
    using AppDeclinations::AppDeclinationManager;

    const AppDeclinationManager* manager = AppDeclinationManager::Instance();
    if (manager == nullptr) {
        // No entry exists yet that could carry an Error status, so this ends the collection;
        // CollectModules logs it and throws it on.
        throw std::runtime_error(
            "PlinthInitializer: no AppDeclinationManager in the scene; create it before the initializer wakes");
    }
    // Copied now: the steps run on later frames.
    const AppDeclinations::AppDeclination& configuration = manager->GetDeclinationForCurrentPlatform();
    const bool ratingHandledManually = configuration.IsGameHandlingAppRatingManually;
    const std::string appsFlyerTracker = configuration.AppsFlyerTracker;
    // Filled only on iOS; on other platforms AppsFlyer receives nullopt.
    const std::optional<std::string> appleId =
        Engine::Application::GetPlatform() == Engine::RuntimePlatform::IPhonePlayer
            ? std::optional<std::string>(manager->IOS.AppleId)
            : std::nullopt;
    const bool notificationsHandledManually = configuration.IsGameHandlingNotificationsManually;
    const std::string notificationTitle = configuration.NotificationTitle;
    const auto notificationDefinitions = configuration.NotificationDefinitions;
    const bool sharingEnabled = configuration.SharingEnabled;

    // First in the list, so the modules after it start only once Firebase's initialization has
    // finished, failed or lost its instance.
    AddModule<Firebase::FirebaseModule>("Firebase", &Firebase::FirebaseModule::CreateInstance, [] {
        Need(Firebase::FirebaseModule::Instance()).Initialize(std::make_shared<Firebase::FirebaseAPI>());
    });
    AddModule("ThreadManager", [] { ThreadManager::Create(); });
    // With asynchronous initialization off this is third, and the later steps run after its first
    // fetch. With it on, main steps such as ANRWatchCat receive the instance before this step has
    // run.
    AddModule<RemoteConfigSystem>("RemoteConfigSystem", &RemoteConfigSystem::CreateInstance,
                                  [] { Need(RemoteConfigSystem::Instance()).Initialize(); }, {}, true);
    AddModule("ANRWatchCat", [] {
        ANRWatchCat::AnrWatchCatController::Instance().Initialize(RemoteConfigSystem::Instance());
    });
    AddModule("OnlineTime", [] { OnlineTime::OnlineTime::Create(); });
    AddModule("NativePopups", [] {
        ServiceLocator<NativePopups::INativePopups>::SetInstance(NativePopups::NativePopupsFactory::CreateImplementation());
    });
    AddModule("NativeSharing", [] {
        ServiceLocator<NativeSharing::INativeSharing>::SetInstance(
            NativeSharing::NativeSharingFactory::CreateImplementation());
    });
    AddModule("Native logger", [] {
        ServiceLocator<NativeLogger::INativeLogger>::SetInstance(NativeLogger::NativeLoggerFactory::CreateImplementation());
    });
    // Has to stand before WebResources, whose Initialize throws when the file cache has not
    // started. A failure here therefore shows up as an Error on both entries.
    AddModule<FileCache::FileCache>("FileCache", &FileCache::FileCache::CreateInstance, [] {
        Need(FileCache::FileCache::Instance()).Initialize(NewTimeProviderOverOnlineTime());
    });
    AddModule<WebResources::WebResources>("WebResources", &WebResources::WebResources::CreateInstance, [] {
        Need(WebResources::WebResources::Instance()).Initialize(FileCache::FileCache::Instance());
    });
    AddModule<AppRating::AppRatingModule>(
        "AppRating",
        [] {
            // This factory runs in CreateInstances, so the locator holds the rating module, or
            // null, before the first step starts.
            AppRating::AppRatingModule* module = AppRating::AppRatingModule::CreateInstance();
            // The locator shares the component, which the engine owns: no deleter.
            ServiceLocator<AppRating::IAppRating>::SetInstance(
                module != nullptr ? std::shared_ptr<AppRating::IAppRating>(module, [](AppRating::IAppRating*) {})
                                  : nullptr);
            return module;
        },
        [ratingHandledManually] {
            Need(AppRating::AppRatingModule::Instance()).Initialize(ratingHandledManually, EventManager::Instance());
        });
    AddModule<AppsFlyer::AppsFlyerManager>(
        "AppsFlyer", &AppsFlyer::AppsFlyerManager::CreateInstance,
        [appsFlyerTracker, appleId] { Need(AppsFlyer::AppsFlyerManager::Instance()).Initialize(appsFlyerTracker, appleId); },
        {}, true);
    // The client answers its initialization later: the entry shows the manager's own status.
    AddModule(
        "FacebookManager", [] { Need(Facebook::FacebookManager::CreateInstance()).Initialize(); },
        []() -> IModuleStatus* { return Facebook::FacebookManager::Instance(); });
    AddModule(
        "DefaultFrameworks",
        [] {
            // Placed after the Facebook step, which creates the manager passed here.
            Need(CustomEvents::DefaultFrameworks::CreateInstance()).Initialize(Facebook::FacebookManager::Instance());
        },
        []() -> IModuleStatus* { return CustomEvents::DefaultFrameworks::Instance(); });
    AddModule(
        "Analytics",
        [] {
            AnalyticsSystem::Analytics::Initialize(RemoteConfigSystem::Instance(), Facebook::FacebookManager::Instance(),
                                                   nullptr);
        },
        []() -> IModuleStatus* { return AnalyticsSystem::Analytics::ModuleSatatusProvider(); });
    AddModule("LocalNotifications", [notificationsHandledManually, notificationTitle, notificationDefinitions] {
        Need(LocalNotifications::LocalNotifications::Instance())
            .Initialize(notificationsHandledManually,
                        RevizIvuvo::Localization::Core::LocalizationController::Get(notificationTitle),
                        notificationDefinitions);
    });
    AddModule<DataCloud::DataCloud>(
        "DataCloud", &DataCloud::DataCloud::CreateInstance, [] { Need(DataCloud::DataCloud::Instance()).Initialize(); },
        []() -> std::string { return DataCloud::DataCloud::NativeCloudEnabled() ? "" : "NativeCloud Disabled"; });
    AddModule<Inventory::Inventory>("Inventory", &Inventory::Inventory::CreateInstance, [] {
        // Without the store the inventory cannot keep anything: its step fails and says so.
        Need(Inventory::Inventory::Instance())
            .Initialize(&Need(DataCloud::DataCloud::Instance()), NewTimeProviderOverOnlineTime(),
                        RemoteConfigSystem::Instance());
    });
    AddModule(
        "Sharing",
        [sharingEnabled] {
            // With sharing switched off the step does nothing and still ends as Ready, because the
            // entry has neither an instance nor a status provider.
            if (sharingEnabled) {
                Sharing::ShareManager::Instance().Initialize(RemoteConfigSystem::Instance());
            }
        },
        {}, {}, true);
    AddModule<CrossPromo::CrossPromo>("CrossPromo", &CrossPromo::CrossPromo::CreateInstance,
                                      [this] { BuildCrossPromo(); }, {}, true);
    // Comes before CustomEventLib and Ads; Ads is handed this manager, so its step should find it
    // already initialized.
    AddModule<Att::AttManager>("ATT", &Att::AttManager::CreateInstance, [] {
        Need(Att::AttManager::Instance()).Initialize(RemoteConfigSystem::Instance(), EventManager::Instance());
    });
    AddModule<CustomEvents::CustomEventLib>("CustomEventLib", &CustomEvents::CustomEventLib::CreateInstance, [] {
        Need(CustomEvents::CustomEventLib::Instance())
            .Initialize(RemoteConfigSystem::Instance(), std::make_shared<CustomEvents::CustomEventsDataProvider>(),
                        CustomEvents::DefaultFrameworks::Instance(), EventManager::Instance());
    });
    // Last of the modules that depend on others: it takes the configuration manager, remote
    // configuration, custom events and ATT, which are all registered above it.
    AddModule(
        "Ads",
        [this] {
            Need(Advertisement::Ads::Instance())
                .Initialize(AppDeclinationManager::Instance(), RemoteConfigSystem::Instance(),
                            CustomEvents::CustomEventLib::Instance(), Att::AttManager::Instance(), _plinthConfig);
        },
        // Its own status: Ready only once advertising is set up.
        []() -> IModuleStatus* { return Advertisement::Ads::UnsafeInstance(); }, {}, true);
    AddModule<LogAI::AiLogger>("AiLogger", &LogAI::AiLogger::CreateInstance,
                               [] { Need(LogAI::AiLogger::Instance()).Initialize(); });
}

} // namespace Plinth
