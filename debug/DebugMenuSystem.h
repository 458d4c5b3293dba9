#pragma once
// The debug menu: a full-screen overlay with a strip of tabs and one page per tab, kept
// across scene loads. It exists only when Create() ran, which the app's load step
// (DebugMenuSystemInitializer::Init) does on a debug device alone; without it the settings
// screen's taps reach no menu and open nothing. The object below is the run's one entry to
// the menu and outlives it; the menu's scene objects belong to the scene, and every handle
// here reads as absent once they are gone (the menu is then "not created" again).
//
// On a device that is not a debug device an open menu shows only the tabs of pages available
// in production (the Info page). Main thread only.
#include "Plinth/Singleton.h"
#include "Plinth/TypeName.h"
#include "debug/DebugMenuTemplates.h"
#include "platform/engine/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Plinth::Debugging {

class DebugMenuPage;
class DebugMenuTab;
class ExternalPage;

/// What the menu's skeleton is made of; Create() builds the default one on the canvas.
struct DebugMenuSystemDef {
    DebugMenuTemplates Templates = DebugMenuTemplates::Default();
    /// Discover the registered page types on the first frame (tests may leave it off).
    bool DiscoverPages = true;
};

class DebugMenuSystem : public Singleton<DebugMenuSystem> {
public:
    /// Taps of the version text that only count on a device that is not a debug device.
    static constexpr int ProductionBuildAttemptsCount = 10;
    /// The tap of the version text that opens the menu there: the one after the counted ones.
    static constexpr int ProductionSecurityTapCount = ProductionBuildAttemptsCount + 1;

    // ---- the menu's parts (valid while the menu exists) ----
    Engine::Handle<Engine::GameObject> Root;
    Engine::Handle<Engine::GameObject> Content; ///< the menu is open exactly when it is active
    Engine::Handle<Engine::UI::Text> Title;
    Engine::Handle<Engine::UI::RectTransform> MrecPlaceholder;
    Engine::Handle<Engine::UI::Button> TabsButton;
    Engine::Handle<Engine::UI::Button> CloseButton;
    Engine::Handle<Engine::GameObject> TabsContent;
    Engine::Handle<Engine::GameObject> TabsRoot;
    Engine::Handle<Engine::GameObject> PagesRoot;

    /// Builds the menu (closed) with its Main and Info pages as tabs 0 and 1; the other
    /// registered pages follow on the next frame. A menu that exists already is kept.
    void Create(DebugMenuSystemDef def = {});
    /// Whether the menu exists in this run.
    bool IsCreated() const;

    void OpenMenu();
    void CloseMenu();
    bool IsOpened() const;
    /// The debug-device decision, asked afresh.
    bool DebugMenuEnabled() const;

    /// One tap of the settings screen's hidden way in: refreshes the debug-device record; on
    /// a debug device it opens the menu; otherwise the first ProductionBuildAttemptsCount
    /// taps only count and each later one clears "DEBUG_DISABLED" (flushed at once) and opens
    /// the menu. Does nothing without a menu.
    void OpenMenuWithProductionSecurity();

    /// The page of `pageTypeName` (a registered type): made with its tab, the existing one
    /// of that type, or null (unknown type, or the page said it should not be made).
    /// `onCreated` receives a new page before it is set up.
    DebugMenuPage* CreatePage(const std::string& pageTypeName,
                              const std::function<void(DebugMenuPage&)>& onCreated = {});
    template <class T>
    T* CreatePage() {
        return dynamic_cast<T*>(CreatePage(SimpleTypeName<T>()));
    }
    /// A new page and tab titled `pageTitle`, filled by the caller; every call makes one.
    ExternalPage* CreateExternalPage(const std::string& pageTitle);

    void OnTabSelected(int tabIndex);
    /// Selects the current tab when it is available, else the first available; -1: none.
    int SelectFirstAvailableTab();
    /// Shows every tab, or with `onlyForProduction` only the production ones.
    void SetAvailableTabs(bool onlyForProduction);
    void SwitchTabs();
    void CloseTabs();
    /// The keyboard toggle, once a frame: D opens or closes the menu unless a text field has
    /// the focus.
    void TriggerOpenMenu();

    // ---- reading the menu ----
    const std::vector<Engine::Handle<DebugMenuPage>>& GetPages() const { return pages; }
    const std::vector<Engine::Handle<DebugMenuTab>>& GetTabs() const { return tabs; }
    DebugMenuPage* GetPage(int index) const;
    DebugMenuPage* GetSelectedPage() const { return GetPage(currentSelectedPageIndex); }
    int GetSelectedPageIndex() const { return currentSelectedPageIndex; }
    int GetOpenAttemptsCount() const { return openAttemptsCounter; }
    const DebugMenuTemplates& GetTemplates() const { return _templates; }
    /// Times the menu opened (tests and the settings screen's checks).
    int GetOpenRequestCount() const { return _openRequests; }

    /// Destroys the menu's objects and forgets its pages and counts (tests; the menu is
    /// otherwise kept for the whole run).
    void ResetForTesting();

    /// The first-frame step: page discovery, then the first available tab. Run by the menu's
    /// own component.
    void DiscoverPages();

private:
    friend class Singleton<DebugMenuSystem>;
    DebugMenuSystem() = default;

    void Forget();

    DebugMenuTemplates _templates;
    std::vector<Engine::Handle<DebugMenuPage>> pages;
    std::vector<Engine::Handle<DebugMenuTab>> tabs;
    int currentSelectedPageIndex = 0;
    bool selectingTab = false;
    int openAttemptsCounter = 0;
    int _openRequests = 0;
};

/// The load step: creates the menu on a debug device, nothing otherwise.
class DebugMenuSystemInitializer {
public:
    static void Init();
};

} // namespace Plinth::Debugging
