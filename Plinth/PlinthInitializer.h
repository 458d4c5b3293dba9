#pragma once
// The component that brings the framework up. When it wakes it sets the frame rate to 60,
// takes the PlinthConfig asset, registers every module in one fixed order (the start list,
// in PlinthInitializer.cpp) into two insertion-ordered tables, creates the module
// instances and runs one routine that initializes the modules one at a time: the
// synchronous table, then Initialized and OnInitialized, then the asynchronous table, then
// AsyncInitialized and OnAsyncInitialized. After the Firebase module's step it waits, once
// per frame and without a limit, until Firebase has finished initializing; after the
// remote configuration's step until its first fetch is done. A module that fails is marked
// Error, logged and reported, and start-up goes on.
//
// Modules flagged asynchronous go to the asynchronous table only when the platform's app
// configuration enables asynchronous initialization. Main thread only.
#include "Plinth/ModuleStatus.h"
#include "Plinth/SingletonComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth {

class PlinthConfig;
class PlinthInitializer;

/// How an initializer starts; read by the constructor and not kept.
struct PlinthInitializerDef {
    /// Collect and initialize when the component wakes.
    bool InitializeOnAwake = true;
    /// Keep the initializer's object across scene loads.
    bool DontDestroyOnSceneLoad = true;
    /// Registers the modules with AddModule... when the tables are collected; empty: the
    /// framework's own start list (AddFrameworkModules). Tests give their own rows here.
    std::function<void(PlinthInitializer&)> RegisterModules;
};

class PlinthInitializer final : public SingletonComponent<PlinthInitializer> {
public:
    /// One registered module.
    class ModuleInfo {
    public:
        std::string Name; ///< the registration name (the table key)
        /// The module object, set by the creation step; null for entries without one, and
        /// once the object is destroyed.
        Engine::Handle<Engine::Component> Instance;
        std::function<Engine::Component*()> CreateInstance; ///< empty: no creation step
        std::function<void()> Initialize;                   ///< the initialization step
        /// Where the module's live status is read; empty (or returning null): the record.
        std::function<IModuleStatus*()> StatusProvider;
        /// An extra note for the debug menu beside the status; may be empty.
        std::function<std::string()> ModuleMessageProvider;
        /// The failure recorded for this module; null when none.
        std::exception_ptr InitializingException;

        /// The provider's status when there is a provider that returns an object.
        std::optional<ModuleStatus> GetStatusFromProvider() const;
        /// The provider's status when there is one, else the initializer's record.
        ModuleStatus GetStatus() const;
        /// The initializer's own record.
        ModuleStatus GetInitializingStatus() const { return _status; }
        /// Stores `status` in the record, and passes it on to the provider's object when
        /// that object takes its status from outside.
        void SetInitializingStatus(ModuleStatus status);
        /// The recorded failure's message; empty when none.
        std::string GetInitializingExceptionMessage() const;

    private:
        ModuleStatus _status = ModuleStatus::WaitingInitialization;
    };

    /// Name to entry, in insertion order. Entries are shared: a copy of a table (AllModules)
    /// names the same entries.
    class ModuleTable {
    public:
        /// Stores `info` under its name, replacing an entry of that name in place.
        void Set(std::shared_ptr<ModuleInfo> info);
        /// Puts `info` first, before the earlier entries.
        void InsertFirst(std::shared_ptr<ModuleInfo> info);
        /// The entry of `name`, or null.
        std::shared_ptr<ModuleInfo> Find(const std::string& name) const;
        bool Contains(const std::string& name) const { return Find(name) != nullptr; }
        std::vector<std::string> GetNames() const;
        std::size_t size() const { return _entries.size(); }
        bool empty() const { return _entries.empty(); }
        auto begin() const { return _entries.begin(); }
        auto end() const { return _entries.end(); }

    private:
        std::vector<std::shared_ptr<ModuleInfo>> _entries;
    };

    explicit PlinthInitializer(PlinthInitializerDef def = {});

    bool GetInitializeOnAwake() const { return _initializeOnAwake; }
    void SetInitializeOnAwake(bool initializeOnAwake) { _initializeOnAwake = initializeOnAwake; }

    /// Raised once the synchronous table is done (Initialized is already true).
    Engine::Event<> OnInitialized;
    /// Raised once the asynchronous table is done (AsyncInitialized is already true).
    Engine::Event<> OnAsyncInitialized;

    bool IsModulesCollected() const { return _modulesCollected; }
    bool IsInitialized() const { return _initialized; }
    bool IsAsyncInitialized() const { return _asyncInitialized; }
    /// The start-up routine is running now (the debug menu refuses to start a second one).
    bool IsInitializing() const { return _routine.IsRunning(); }
    /// The failure that stopped module collection; null when none.
    std::exception_ptr GetException() const { return _exception; }

    const ModuleTable& GetModules() const { return _modules; }
    const ModuleTable& GetAsynchronousModules() const { return _asynchronousModules; }
    /// A new table: the synchronous entries, then the asynchronous ones.
    ModuleTable GetAllModules() const;

    /// The framework configuration taken at wake-up; may be null.
    const PlinthConfig* GetPlinthConfig() const { return _plinthConfig; }

    /// Registers a module without a creation step. Goes to the asynchronous table when
    /// `asynchronous` and the platform's app configuration enables asynchronous
    /// initialization, else to the synchronous one; replaces an entry of the same name in
    /// place.
    void AddModule(const std::string& moduleName, std::function<void()> init,
                   std::function<IModuleStatus*()> statusProvider = {},
                   std::function<std::string()> moduleMessageProvider = {}, bool asynchronous = false);

    /// Registers a module created by `createInstance` (a component; its status is read from
    /// it once it is initialized). Same table choice and replacement as above.
    template <class T>
    void AddModule(const std::string& moduleName, std::function<T*()> createInstance, std::function<void()> init,
                   std::function<std::string()> moduleMessageProvider = {}, bool asynchronous = false) {
        auto info = CreateModule<T>(moduleName, std::move(createInstance), std::move(init));
        info->ModuleMessageProvider = std::move(moduleMessageProvider);
        ChooseTable(asynchronous).Set(std::move(info));
    }

    /// Puts a module first in the table chosen by `asynchronous` alone (the platform flag
    /// is not consulted); nothing when any table already has `moduleName`.
    template <class T>
    void AddModuleAtTheBeginning(const std::string& moduleName, std::function<T*()> createInstance,
                                 std::function<void()> init, bool asynchronous) {
        if (GetAllModules().Contains(moduleName)) {
            return;
        }
        (asynchronous ? _asynchronousModules : _modules)
            .InsertFirst(CreateModule<T>(moduleName, std::move(createInstance), std::move(init)));
    }

    /// Registers the framework's own start list, in its fixed order. CollectModules calls
    /// it unless the definition gave RegisterModules (which may call it and then replace
    /// rows). Throws when the scene has no AppDeclinationManager.
    void AddFrameworkModules();

    /// Builds both tables, once. A failure is stored (GetException), logged and rethrown.
    void CollectModules();
    /// Collects the modules when not done yet, creates the module instances and starts the
    /// initialization routine on this component (not while it is still running). The
    /// routine ends at once once Initialized is set.
    void Initialize();

protected:
    void OnAwake() override;

private:
    static std::shared_ptr<ModuleInfo> CreateModule(const std::string& moduleName, std::function<void()> init,
                                                    std::function<IModuleStatus*()> statusProvider,
                                                    std::function<std::string()> moduleMessageProvider);
    template <class T>
    static std::shared_ptr<ModuleInfo> CreateModule(const std::string& moduleName, std::function<T*()> createInstance,
                                                    std::function<void()> init) {
        auto info = std::make_shared<ModuleInfo>();
        info->Name = moduleName;
        if (createInstance) {
            info->CreateInstance = [create = std::move(createInstance)]() -> Engine::Component* { return create(); };
        }
        info->Initialize = std::move(init);
        return info;
    }

    ModuleTable& ChooseTable(bool asynchronous);
    void BuildCrossPromo();
    void CreateInstances();
    Engine::Routine InitializeModules();
    Engine::Routine InitializeModule(std::shared_ptr<ModuleInfo> info);
    static void SetModuleException(ModuleInfo& info, std::exception_ptr exception);

    bool _initializeOnAwake = true;
    std::function<void(PlinthInitializer&)> _registerModules;
    bool _modulesCollected = false;
    bool _initialized = false;
    bool _asyncInitialized = false;
    Engine::RoutineHandle _routine;
    std::exception_ptr _exception;
    ModuleTable _modules;
    ModuleTable _asynchronousModules;
    const PlinthConfig* _plinthConfig = nullptr; ///< the app keeps it alive; may be null
    Engine::Subscription _crossPromoConfigReady;  ///< the deferred cross-promotion build
};

} // namespace Plinth
