#pragma once
// Reading and driving a real page in a test, with the menu made with bare widgets over
// whatever engine context the test built (so fixtures that need their own context, with
// the Firebase stand-in or a clipboard device, can still open a page the way a tester does).
// The controls are found, pressed and read with the menu's test helpers.
#include "../DebugMenuTestSupport.h"

#include <string>

namespace DebugPagesTest {

using namespace Plinth::Debugging;
using namespace DebugMenuTest;

/// Resets the menu and its registry, builds it with bare widgets and the registered pages,
/// and runs the discovery frame. `step` steps the test's engine by one frame.
template <class Step>
void CreateMenu(Step&& step) {
    DebugMenuPageRegistry::ResetForTesting();
    DebugMenuSystem::Instance().ResetForTesting();
    DebugMenuSystemDef def;
    def.Templates = BareTemplates();
    DebugMenuSystem::Instance().Create(std::move(def));
    step();
}

/// Opens the menu on the tab of `T` (found among the discovered pages) and runs its first
/// frame; null when the menu has no such page.
template <class T, class Step>
T* OpenPage(Step&& step) {
    T* found = nullptr;
    for (const auto& held : DebugMenuSystem::Instance().GetPages()) {
        if (found == nullptr) {
            found = dynamic_cast<T*>(held.Get());
        }
    }
    if (!OpenOnTab(found)) {
        return nullptr;
    }
    step();
    return found;
}

} // namespace DebugPagesTest
