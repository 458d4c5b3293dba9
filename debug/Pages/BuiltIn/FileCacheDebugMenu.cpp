/*
 * Offers two cache actions and a report of the cached items with the time each has left. The
 * actions go through WithCache and the report takes the module as an argument, so both look it up
 * anew at each use and cope with there being none.
 */
#include "debug/Pages/BuiltIn/FileCacheDebugMenu.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/FileCache/FileCache.h"
#include "Plinth/StringFormat.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"

#include <cmath>

namespace Plinth::Debugging::Pages {

using Modules::FileCache::FileCache;

namespace {

// The actions reach the module of this run only; a missing one is reported, never made.
void WithCache(const char* action, void (FileCache::*call)()) {
    // The method to run comes as a member pointer, so the null check is written once for both
    // buttons; action only completes the warning's sentence.
    if (FileCache* cache = FileCache::Instance()) {
        (cache->*call)();
    } else {
        Debug::LogWarning(std::string("File Cache: no file cache module to ") + action);
    }
}

} // namespace

void FileCacheDebugMenu::BuildPage() {
    AddButton("Clear", DebugAction("Clear", [] { WithCache("clear", &FileCache::Clear); }));
    AddButton("Delete Expired Items", DebugAction("DeleteExpiredItems", [] {
                  WithCache("delete expired items from", &FileCache::DeleteExpiredItems);
              }));
    AddLongText("", [] { return GetCacheReport(FileCache::Instance()); });
}

std::string FileCacheDebugMenu::GetCacheReport(const FileCache* cache) {
    if (cache == nullptr) {
        return DebugColorHelper::Yellow("FileCache is NULL");
    }
    // Items are read only from a ready cache; until then the state itself is the report.
    if (!cache->IsReady()) {
        return DebugColorHelper::Yellow("FileCache is NOT Ready");
    }
    // The shared builder may still hold another page's text, so it is emptied first.
    StringBuilder.clear();
    const auto& items = cache->GetItems();
    UiUtility::AppendValue(StringBuilder, "Items ", static_cast<int>(items.size()));
    StringBuilder += "\n";
    for (const auto& item : items) {
        UiUtility::AppendValue(StringBuilder, "File", item.File);
        UiUtility::AppendDate(StringBuilder, "Last Modified Date", item.LastModifiedDate);
        const double secondsLeft = std::chrono::duration<double>(cache->GetExpiresIn(item)).count();
        // Rounded up, so an item with 0.2 seconds left shows 1 and not 0; zero or a negative time
        // counts as expired.
        const std::string left =
            secondsLeft > 0.0
                ? UiUtility::Bold(DebugColorHelper::White(ToText(static_cast<long long>(std::ceil(secondsLeft)))))
                : UiUtility::Bold(DebugColorHelper::Red("EXPIRED"));
        StringBuilder += Format("Expires in {0} seconds", left);
        StringBuilder += "\n\n";
    }
    return DebugColorHelper::Gray(StringBuilder);
}

} // namespace Plinth::Debugging::Pages
