#include "debug/Pages/CrossPromo/CrossPromoDebugMenu.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/CrossPromoAssetDatabase.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "Plinth/Modules/CrossPromo/ISortingProvider.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/PlinthConfig.h"
#include "Plinth/PlinthInitializer.h"
#include "Plinth/TypeName.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuPageRegistry.h"
#include "debug/DebugMenuSystem.h"
#include "debug/Pages/AiLogger/AiLoggerDebugPage.h"
#include "platform/engine/GameObject.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace Plinth::Debugging::Pages::CrossPromo {

using Plinth::Modules::CrossPromo::CrossPromoAssetDatabase;
using Plinth::Modules::CrossPromo::GameEntry;
using Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel;
using CrossPromoModule = Plinth::Modules::CrossPromo::CrossPromo;

namespace {

const PlinthConfig* Config() {
    // The initializer's asset when it runs; the loaded asset itself otherwise (the same one).
    if (const PlinthInitializer* initializer = PlinthInitializer::Instance()) {
        if (const PlinthConfig* config = initializer->GetPlinthConfig()) {
            return config;
        }
    }
    return PlinthConfig::Instance();
}

const CrossPromoAssetDatabase* PlatformDatabase() {
    const PlinthConfig* config = Config();
    if (config == nullptr) {
        return nullptr;
    }
    return Plinth::Modules::Native::Native::IsAndroid() ? config->CrossPromo.AndroidDatabase.get()
                                                         : config->CrossPromo.IosDatabase.get();
}

std::string Numbered(int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return digits;
}

constexpr const char* Rule = "--------------------";

} // namespace

void CrossPromoDebugMenu::BuildPage() {
    ClearPage();
    AddButton("Open Mini Store", {"OpenMiniStore", [this] { OpenMiniStore(); }});
    AddButton("Dump RCSortingProvider structure",
              {"DumpSortingProviderStructure", [this] { DumpSortingProviderStructure(); }});
    AddLongText("Data", [this] { return GetData(); });
}

UiMiniStoreIconsPanel* CrossPromoDebugMenu::FindMiniStore() {
    if (UiMiniStoreIconsPanel* kept = _miniStorePanel.Get()) {
        return kept;
    }
    UiMiniStoreIconsPanel* found = Engine::FindObjectOfType<UiMiniStoreIconsPanel>(true);
    _miniStorePanel = Engine::Handle<UiMiniStoreIconsPanel>(found);
    return found;
}

void CrossPromoDebugMenu::OpenMiniStore() {
    UiMiniStoreIconsPanel* panel = FindMiniStore();
    if (panel == nullptr) {
        Plinth::Debug::LogWarning("CrossPromoDebugMenu: no mini store in the scene to open");
        return;
    }
    // The store is drawn under the menu but takes the presses while open: left open, the
    // menu would hide it and no longer take a tap. The menu steps aside for it.
    if (DebugMenuSystem* menu = GetMenuSystem()) {
        menu->CloseMenu();
    }
    panel->Open(this, true);
}

std::string CrossPromoDebugMenu::GetSortingProviderStructure() {
    nlohmann::ordered_json structure = nlohmann::ordered_json::object();
    const CrossPromoModule* module = CrossPromoModule::Instance();
    const auto* provider = module != nullptr ? module->GetResourceProvider() : nullptr;
    if (provider != nullptr) {
        for (const GameEntry& entry : provider->GetEntries()) {
            structure[entry.Id] = true;
        }
    }
    return structure.dump();
}

void CrossPromoDebugMenu::DumpSortingProviderStructure() { Plinth::Debug::Log(GetSortingProviderStructure()); }

std::string CrossPromoDebugMenu::GetData() const {
    const CrossPromoModule* module = CrossPromoModule::Instance();
    const auto* resourceProvider = module != nullptr ? module->GetResourceProvider() : nullptr;
    const auto* sortingProvider = module != nullptr ? module->GetSortingProvider() : nullptr;

    std::string& text = StringBuilder;
    text.clear();
    text += UiUtility::Bold("Database Entries: ") + "\n";
    if (const CrossPromoAssetDatabase* database = PlatformDatabase()) {
        for (const GameEntry& entry : database->GetEntries()) {
            text += entry.ToString() + "\n";
        }
    } else {
        text += "NULL\n";
    }
    text += "\n";
    text += UiUtility::Bold("Game Entry Data") + "\n";
    text += std::string(Rule) + "\n";
    text += "Featured Icon index: " + std::to_string(module != nullptr ? module->GetCounter() : 0) + "\n";
    text += "ResourceProvider: " + (resourceProvider != nullptr ? SimpleTypeNameOf(*resourceProvider) : "NULL") + "\n";
    text += "SortingProvider: " + (sortingProvider != nullptr ? SimpleTypeNameOf(*sortingProvider) : "NULL") + "\n";
    text += std::string(Rule) + "\n";
    text += UiUtility::Bold("Original Data") + "\n";
    if (resourceProvider != nullptr) {
        int number = 0;
        for (const GameEntry& entry : resourceProvider->GetEntries()) {
            text += Numbered(++number) + ". " + entry.AppName + ", " + entry.Id + "\n";
        }
    }
    text += std::string(Rule) + "\n";
    text += UiUtility::Bold("Sorted Data");
    if (module != nullptr) {
        int number = 0;
        for (const GameEntry& entry : module->GetEntries()) {
            const bool installed = Plinth::Modules::DeviceApps::DeviceApps::IsInstalled(entry.Id);
            text += "\n" + Numbered(++number) + ". " + entry.AppName + ", " + entry.Id + ", " +
                    (installed ? DebugColorHelper::Yellow("installed") : DebugColorHelper::Green("new"));
        }
    }
    std::string result = text;
    text.clear();
    return result;
}

void RegisterCrossPromoAndAiLoggerDebugPages() {
    DebugMenuPageRegistry::Register<CrossPromoDebugMenu>();
    DebugMenuPageRegistry::Register<Plinth::Modules::LogAI::AiLoggerDebugPage>();
}

} // namespace Plinth::Debugging::Pages::CrossPromo
