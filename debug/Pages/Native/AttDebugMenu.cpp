/*
 * Builds the tracking-permission page, whose content depends on the platform the program runs as.
 * On iOS it has a polled report, put together from the manager's state and the cached record, and
 * a button that removes that record from the data cache. On Android it has a single fixed row.
 */
#include "debug/Pages/Native/AttDebugMenu.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/TypeName.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"

namespace Plinth::Debugging::NativePages {

using Modules::Att::AttManager;
using Modules::Att::AttManagerDependencyHandler;
using Modules::Att::AttStatus;

namespace {

// The switch has no default, so a compiler can warn when a new status lacks a case; a value
// outside the enum falls through to "Unknown".
const char* StatusName(AttStatus status) {
    switch (status) {
    case AttStatus::Disabled: return "Disabled";
    case AttStatus::Accepted: return "Accepted";
    case AttStatus::Declined: return "Declined";
    }
    return "Unknown";
}

} // namespace

void AttDebugMenu::BuildPage() {
    // The desktop binary is the Android and the iOS build at once (--platform): the platform
    // it runs as tells which build this is.
    if (!Modules::Native::Native::IsRunOnIos()) {
        AddText("ATT not supported on Android", "");
        return;
    }
    AddLongText("", [] { return AttReport(); });
    AddButton("Delete Cached Data", {"DeleteCachedData", [] {
                                         DataCache::RemoveData(AttManagerDependencyHandler::CachedValueKey);
                                     }});
}

std::string AttDebugMenu::AttReport() {
    const AttManager* manager = AttManager::Instance();
    if (manager == nullptr) {
        return DebugColorHelper::Yellow("AttManager is NULL");
    }
    // The provider's class is fixed for the run once the manager has one.
    static std::string providerClass;
    // While the manager has no provider the name stays empty, so each poll tries again. The first
    // provider found sets it, and later polls skip the lookup.
    if (providerClass.empty() && manager->GetProvider() != nullptr) {
        providerClass = SimpleTypeNameOf(*manager->GetProvider());
    }
    // Read once per report, so the cached-data row and the need check below describe the same
    // record.
    const std::optional<AttManagerDependencyHandler::Data> cached = AttManagerDependencyHandler::CachedData();
    std::string& report = StringBuilder;
    report.clear();
    // A missing version leaves empty brackets; with no provider name either, the line reads " ()".
    report += providerClass + " (" + manager->ProviderVersion().value_or("") + ")\n";
    UiUtility::AppendValue(report, "Status: ", std::string(StatusName(manager->CurrentAttStatus())));
    UiUtility::AppendValue(report, "Cached Data:", cached ? cached->ToString() : std::string("Empty"));
    // With nothing cached, the need is evaluated on a default-constructed record, so this row has
    // an answer even when the row above says "Empty".
    UiUtility::AppendValue(report, "Does Need To Show Att: ",
                           manager->EvaluateAttNeed(cached.value_or(AttManagerDependencyHandler::Data{})));
    UiUtility::AppendValue(report, "Is New User: ", manager->IsNewUser());
    return DebugColorHelper::Gray(report);
}

} // namespace Plinth::Debugging::NativePages
