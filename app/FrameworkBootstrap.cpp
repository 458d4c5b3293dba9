/*
 * Builds two scene objects, one for the declination manager and one that carries the initializer
 * beside a reporter component. The reporter fills the configuration while it is being constructed
 * and subscribes to the initializer's two events. When one of them fires, control comes back
 * through Report, which logs the matching module table.
 */
#include "app/FrameworkBootstrap.h"

#include "app/AdsTemplates.h"
#include "app/CrossPromoGames.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/ModuleStatus.h"
#include "Plinth/PlinthConfig.h"
#include "Plinth/PlinthInitializer.h"
#include "Plinth/StringFormat.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <memory>
#include <vector>

namespace App {
namespace {

// Owns the framework configuration asset for the run (the first one alive is the instance)
// and writes one status line per module when each table has finished.
class FrameworkStatusReporter final : public Engine::Component {
public:
    // The configuration is created by its member initializer, so it already exists when the body
    // fills it. Both subscriptions must be in place before the initializer's object is activated,
    // or an early event would go unreported.
    explicit FrameworkStatusReporter(Plinth::PlinthInitializer* initializer) : _initializer(initializer->GetHandle()) {
        AdsTemplates::Fill(*_config);
        CrossPromoGames::Fill(*_config);
        _onInitialized = initializer->OnInitialized.Subscribe([this] { Report("initialized", false); });
        _onAsyncInitialized = initializer->OnAsyncInitialized.Subscribe([this] { Report("async initialized", true); });
    }

private:
    void Report(const char* stage, bool asynchronous) {
        // The handle is looked up on each event instead of keeping a raw pointer; if it yields
        // null, nothing is logged.
        auto* initializer = static_cast<Plinth::PlinthInitializer*>(_initializer.Get());
        if (initializer == nullptr) {
            return;
        }
        const auto& table = asynchronous ? initializer->GetAsynchronousModules() : initializer->GetModules();
        Engine::WriteLog(Engine::LogType::Log, Plinth::Format("Framework {0}: {1} modules", stage, table.size()), "app");
        for (const auto& module : table) {
            // A module without an error gives "  Name: Status"; one with an error gets the message
            // in brackets after it.
            std::string line = Plinth::Format("  {0}: {1}", module->Name, Plinth::ToString(module->GetStatus()));
            if (const std::string error = module->GetInitializingExceptionMessage(); !error.empty()) {
                line += " (" + error + ")";
            }
            Engine::WriteLog(Engine::LogType::Log, line, "app");
        }
    }

    std::shared_ptr<Plinth::PlinthConfig> _config = std::make_shared<Plinth::PlinthConfig>();
    Engine::Handle<Engine::Component> _initializer;
    Engine::Subscription _onInitialized;
    Engine::Subscription _onAsyncInitialized;
};

} // namespace

void StartFramework() {
    // Comes first, so the manager is attached before the initializer is activated at the end.
    Engine::GameObject* declinations = Engine::GameObject::Create("AppDeclinationManager");
    Engine::DontDestroyOnLoad(declinations);
    declinations->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>();
    // Built inactive so the reporter, which owns the configuration asset, exists before the
    // initializer wakes and looks for that asset.
    Engine::GameObject* initializerObject = Engine::GameObject::Create("PlinthInitializer");
    initializerObject->SetActive(false);
    Plinth::PlinthInitializerDef def;
    def.DontDestroyOnSceneLoad = true;
    auto* initializer = initializerObject->AddComponent<Plinth::PlinthInitializer>(std::move(def));
    initializerObject->AddComponent<FrameworkStatusReporter>(initializer);
    // Must stay last: activation lets the initializer wake, and by now the filled configuration
    // and the event subscriptions are there.
    initializerObject->SetActive(true);
}

} // namespace App
