/*
 * Keeps one process-wide list of page types in registration order, and answers lookups and sorted
 * listings from it. Registering, finding and listing first make sure the built-in pages are in, so
 * no later caller can take a built-in name.
 */
#include "debug/DebugMenuPageRegistry.h"

#include "debug/DebugMenuPage.h"

#include <algorithm>

namespace Plinth::Debugging {

namespace {

std::vector<DebugMenuPageRegistry::Entry>& Entries() {
    static std::vector<DebugMenuPageRegistry::Entry> entries;
    return entries;
}

bool builtInsRegistered = false;

const DebugMenuPageRegistry::Entry* FindIn(const std::string& typeName) {
    for (const DebugMenuPageRegistry::Entry& entry : Entries()) {
        if (entry.TypeName == typeName) {
            return &entry;
        }
    }
    return nullptr;
}

// The framework's own pages are there before anyone asks, whoever registers first.
void EnsureBuiltIns() {
    if (!builtInsRegistered) {
        // Set before the call because RegisterBuiltInDebugPages goes through Register, which comes
        // back here; set afterwards, the two would call each other without end.
        builtInsRegistered = true;
        RegisterBuiltInDebugPages();
    }
}

} // namespace

void DebugMenuPageRegistry::Register(const std::string& typeName, Factory factory) {
    EnsureBuiltIns();
    if (typeName.empty() || !factory || FindIn(typeName) != nullptr) {
        return;
    }
    Entries().push_back(Entry{typeName, std::move(factory)});
}

// The pointer leads into the vector, so it holds only until the next registration or reset.
const DebugMenuPageRegistry::Entry* DebugMenuPageRegistry::Find(const std::string& typeName) {
    EnsureBuiltIns();
    return FindIn(typeName);
}

std::vector<DebugMenuPageRegistry::Entry> DebugMenuPageRegistry::GetPageTypes() {
    EnsureBuiltIns();
    std::vector<Entry> sorted = Entries();
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.TypeName < b.TypeName; });
    return sorted;
}

void DebugMenuPageRegistry::ResetForTesting() {
    Entries().clear();
    builtInsRegistered = false;
}

} // namespace Plinth::Debugging
