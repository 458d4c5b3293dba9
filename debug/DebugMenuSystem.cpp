/*
 * Builds the debug menu once, fills it with pages and keeps one page showing at a time. Create
 * makes the skeleton and the first two pages; a driver component on the root then runs discovery
 * and the key check from its per-frame update. Pages and tabs sit in two parallel lists, so one
 * index names a page, its tab and the selection. A tab's toggle calls back into OnTabSelected,
 * which does the actual switch, and opening the menu first filters the tabs and then selects one
 * of those left.
 */
#include "debug/DebugMenuSystem.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "debug/DebugMenuPage.h"
#include "debug/DebugMenuPageRegistry.h"
#include "debug/DebugMenuTab.h"
#include "debug/Internal/DebugMenuSkeleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiEvents.h"

namespace Plinth::Debugging {

using Modules::DebugMenuConfig::DebugMenuRemoteConfig;

namespace {

// This type is exempt from the one-page-per-type rule in CreatePage and is left out of discovery.
constexpr const char* ExternalPageTypeName = "ExternalPage";

// The menu's per-frame work: page discovery on the first frame, then the keyboard toggle.
class DebugMenuSystemDriver : public Engine::Component {
public:
    bool Discover = true;
    Engine::Subscription CloseClick;
    Engine::Subscription TabsClick;

protected:
    void Update() override {
        DebugMenuSystem& menu = DebugMenuSystem::Instance();
        if (Discover) {
            Discover = false;
            menu.DiscoverPages();
        }
        menu.TriggerOpenMenu();
    }
};

} // namespace

bool DebugMenuSystem::IsCreated() const { return Root.IsValid(); }

// Leaves the handles and _openRequests alone. Create needs this because the lists may still hold
// entries of a menu whose scene objects are gone, and those would shift the indices of the new
// tabs.
void DebugMenuSystem::Forget() {
    pages.clear();
    tabs.clear();
    currentSelectedPageIndex = 0;
    selectingTab = false;
    openAttemptsCounter = 0;
}

void DebugMenuSystem::Create(DebugMenuSystemDef def) {
    if (IsCreated()) {
        return; // the first menu of the run wins
    }
    Forget();
    _templates = std::move(def.Templates);
    if (!BuildDebugMenuSkeleton(*this)) {
        Debug::LogError("DebugMenuSystem: the menu could not be built");
        return;
    }
    Engine::GameObject* root = Root.Get();
    Engine::DontDestroyOnLoad(root);
    CloseMenu();
    // The driver sits on the root, not on the content that CloseMenu switches off, so the key is
    // still watched while the menu is closed.
    auto* driver = root->AddComponent<DebugMenuSystemDriver>();
    driver->Discover = def.DiscoverPages;
    if (Engine::UI::Button* close = CloseButton.Get()) {
        // The driver holds the subscription, tying it to the menu's root; the captured menu object
        // outlives both.
        driver->CloseClick = close->OnClick.Subscribe([this] { CloseMenu(); });
    }
    if (Engine::UI::Button* switchTabs = TabsButton.Get()) {
        driver->TabsClick = switchTabs->OnClick.Subscribe([this] { SwitchTabs(); });
    }
    if (Engine::UI::RectTransform* mrec = MrecPlaceholder.Get()) {
        mrec->GetGameObject()->SetActive(false);
    }
    if (Engine::GameObject* strip = TabsContent.Get()) {
        strip->SetActive(false);
    }
    // These two are made first to take the lowest indices. When discovery reaches their names
    // again, CreatePage returns the pages already made.
    CreatePage("MainPage");
    CreatePage("InfoPage");
}

void DebugMenuSystem::DiscoverPages() {
    for (const DebugMenuPageRegistry::Entry& entry : DebugMenuPageRegistry::GetPageTypes()) {
        // An external page needs a title from its caller, so it is made only through
        // CreateExternalPage.
        if (entry.TypeName != ExternalPageTypeName) {
            CreatePage(entry.TypeName);
        }
    }
    SelectFirstAvailableTab();
}

DebugMenuPage* DebugMenuSystem::CreatePage(const std::string& pageTypeName,
                                           const std::function<void(DebugMenuPage&)>& onCreated) {
    Engine::GameObject* pagesRoot = PagesRoot.Get();
    Engine::GameObject* tabsRoot = TabsRoot.Get();
    if (!IsCreated() || pagesRoot == nullptr || tabsRoot == nullptr) {
        return nullptr;
    }
    if (pageTypeName != ExternalPageTypeName) {
        for (const auto& held : pages) {
            DebugMenuPage* page = held.Get();
            if (page != nullptr && page->GetPageTypeName() == pageTypeName) {
                return page;
            }
        }
    }
    const DebugMenuPageRegistry::Entry* entry = DebugMenuPageRegistry::Find(pageTypeName);
    if (entry == nullptr) {
        Debug::LogWarning("DebugMenuSystem: no debug page type \"" + pageTypeName + "\" is registered");
        return nullptr;
    }
    Engine::GameObject* object = Engine::UI::Instantiate(_templates.PageTemplate, pagesRoot);
    if (object == nullptr) {
        return nullptr;
    }
    auto* content = object->GetComponent<DebugMenuPageContent>();
    DebugMenuPage* page = entry->Create(object);
    if (page == nullptr) {
        Engine::Destroy(object);
        return nullptr;
    }
    // Runs before the page is asked whether it should exist and what its title is, so values the
    // callback sets already count in both answers.
    if (onCreated) {
        onCreated(*page);
    }
    page->InjectDependencies(this, content != nullptr ? content->PageContent.Get() : nullptr, pageTypeName);
    // A refused page has no tab and no place in the lists yet, so its object is all there is to
    // remove.
    if (!page->ShouldCreatePage()) {
        object->SetActive(false);
        Engine::Destroy(object);
        return nullptr;
    }
    Engine::GameObject* tabObject = Engine::UI::Instantiate(_templates.TabTemplate, tabsRoot);
    auto* tab = tabObject != nullptr ? tabObject->GetComponent<DebugMenuTab>() : nullptr;
    if (tab == nullptr) {
        // Pages and tabs stay parallel: a page whose tab failed is dropped with it.
        Engine::Destroy(object);
        if (tabObject != nullptr) {
            Engine::Destroy(tabObject);
        }
        return nullptr;
    }
    tabObject->SetActive(true);
    if (Engine::UI::Toggle* toggle = tab->Toggle.Get()) {
        toggle->SetIsOnWithoutNotify(false);
    }
    // The list's size is the index this page is about to take: with two pages held, the new tab
    // gets 2. Both lists must therefore grow by exactly one entry below, and nothing may be
    // removed from the middle later.
    tab->Setup(page->GetPageTitle(), static_cast<int>(pages.size()), page->IsAvailableInProduction(),
               [this](int index) { OnTabSelected(index); });
    tabs.emplace_back(tab);
    // A new page stays hidden until OnTabSelected shows it.
    object->SetActive(false);
    pages.emplace_back(page);
    return page;
}

ExternalPage* DebugMenuSystem::CreateExternalPage(const std::string& pageTitle) {
    // The title is captured by reference, which holds because CreatePage runs the callback before
    // it returns.
    DebugMenuPage* page = CreatePage(ExternalPageTypeName, [&pageTitle](DebugMenuPage& created) {
        if (auto* external = dynamic_cast<ExternalPage*>(&created)) {
            external->PageEnabled = true;
            external->PageTitle = pageTitle;
        }
    });
    return dynamic_cast<ExternalPage*>(page);
}

// Null means either an index out of range or a page whose object is gone, so callers check the
// result even for a valid index.
DebugMenuPage* DebugMenuSystem::GetPage(int index) const {
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        return nullptr;
    }
    return pages[static_cast<std::size_t>(index)].Get();
}

void DebugMenuSystem::OnTabSelected(int tabIndex) {
    // The toggle changes below call back into here; they are ignored this way.
    if (selectingTab || tabIndex < 0 || tabIndex >= static_cast<int>(pages.size())) {
        return;
    }
    selectingTab = true;
    // The old page is hidden before the new one is shown. When the current tab is selected again
    // both are the same page, and this order leaves it visible.
    if (DebugMenuPage* previous = GetPage(currentSelectedPageIndex)) {
        previous->GetGameObject()->SetActive(false);
    }
    DebugMenuPage* selected = GetPage(tabIndex);
    if (selected != nullptr) {
        selected->GetGameObject()->SetActive(true);
    }
    auto setTab = [this](int index, bool on) {
        if (index < 0 || index >= static_cast<int>(tabs.size())) {
            return;
        }
        DebugMenuTab* tab = tabs[static_cast<std::size_t>(index)].Get();
        if (Engine::UI::Toggle* toggle = tab != nullptr ? tab->Toggle.Get() : nullptr) {
            toggle->SetIsOn(on);
        }
    };
    // Off first, then on, for the same reason: a tap on the current tab turns its toggle off, and
    // the second call turns it back on.
    setTab(currentSelectedPageIndex, false);
    setTab(tabIndex, true);
    currentSelectedPageIndex = tabIndex;
    CloseTabs();
    if (Engine::UI::Text* title = Title.Get(); title != nullptr && selected != nullptr) {
        title->SetText(selected->GetPageTitle());
    }
    selectingTab = false;
}

// The current index is tried first, so reopening the menu returns to the page shown last. If tab 0
// is current but hidden and tab 1 is shown, the loop selects 1 and returns 1. When no tab is
// shown, the selection stays as it was.
int DebugMenuSystem::SelectFirstAvailableTab() {
    auto available = [this](int index) {
        DebugMenuTab* tab = index >= 0 && index < static_cast<int>(tabs.size())
                                ? tabs[static_cast<std::size_t>(index)].Get()
                                : nullptr;
        // A tab counts as available when its own object is active, which is the flag
        // SetAvailableTabs writes.
        return tab != nullptr && tab->GetGameObject()->IsActiveSelf();
    };
    if (available(currentSelectedPageIndex)) {
        OnTabSelected(currentSelectedPageIndex);
        return currentSelectedPageIndex;
    }
    for (int index = 0; index < static_cast<int>(tabs.size()); ++index) {
        if (available(index)) {
            OnTabSelected(index);
            return index;
        }
    }
    return -1;
}

void DebugMenuSystem::SetAvailableTabs(bool onlyForProduction) {
    for (const auto& held : tabs) {
        if (DebugMenuTab* tab = held.Get()) {
            tab->GetGameObject()->SetActive(!onlyForProduction || tab->IsAvailableInProduction);
        }
    }
}

void DebugMenuSystem::SwitchTabs() {
    if (Engine::GameObject* strip = TabsContent.Get()) {
        strip->SetActive(!strip->IsActiveSelf());
    }
}

void DebugMenuSystem::CloseTabs() {
    if (Engine::GameObject* strip = TabsContent.Get()) {
        strip->SetActive(false);
    }
}

bool DebugMenuSystem::IsOpened() const {
    const Engine::GameObject* content = Content.Get();
    return content != nullptr && content->IsActiveSelf();
}

bool DebugMenuSystem::DebugMenuEnabled() const { return DebugMenuRemoteConfig::Instance().IsLocalDebugDevice(); }

void DebugMenuSystem::OpenMenu() {
    Engine::GameObject* content = Content.Get();
    if (content == nullptr) {
        return;
    }
    // The filter must come before the selection, which reads the tabs' active state; the other way
    // round a page could be selected whose tab is then hidden.
    SetAvailableTabs(!DebugMenuEnabled());
    // Without a tab to show, the content stays as it was and the request is not counted.
    if (SelectFirstAvailableTab() == -1) {
        return;
    }
    content->SetActive(true);
    ++_openRequests;
}

void DebugMenuSystem::CloseMenu() {
    if (Engine::GameObject* content = Content.Get()) {
        content->SetActive(false);
    }
}

void DebugMenuSystem::OpenMenuWithProductionSecurity() {
    if (!IsCreated()) {
        return; // no menu in this run: the taps open nothing
    }
    DebugMenuRemoteConfig& config = DebugMenuRemoteConfig::Instance();
    // Refreshed before DebugMenuEnabled is asked, so this tap is judged by the current record.
    config.UpdateConfigs();
    // On other devices taps 1 to 10 raise the counter from 0 to 10 and return; tap 11 finds 10 and
    // goes on. The counter is not cleared by opening, so further taps open the menu at once until
    // Forget runs.
    if (!DebugMenuEnabled() && openAttemptsCounter < ProductionBuildAttemptsCount) {
        ++openAttemptsCounter;
        return;
    }
    // Flushed now: a tester who let the menu back in keeps it even if the run ends abruptly.
    Engine::PlayerPrefs::SetInt(DebugMenuRemoteConfig::DebugDisabledPrefsKey, 0);
    Engine::PlayerPrefs::Save();
    OpenMenu();
}

void DebugMenuSystem::TriggerOpenMenu() {
    if (!Engine::Input::GetKeyDown(Engine::Key::D)) {
        return;
    }
    // Typing a "d" into a field does not toggle the menu.
    if (Engine::GameObject* selected = Engine::UI::UiSelection::GetSelected();
        selected != nullptr && selected->GetComponent<Engine::UI::InputField>() != nullptr) {
        return;
    }
    if (IsOpened()) {
        CloseMenu();
    } else {
        OpenMenu();
    }
}

void DebugMenuSystem::ResetForTesting() {
    if (Engine::GameObject* root = Root.Get()) {
        Engine::Destroy(root);
    }
    // Makes IsCreated false at once, so a new Create can follow whether or not the destroyed
    // object is already gone.
    Root.Reset();
    Forget();
    _openRequests = 0;
}

void DebugMenuSystemInitializer::Init() {
    if (DebugMenuRemoteConfig::Instance().IsLocalDebugDevice()) {
        DebugMenuSystem::Instance().Create();
    }
}

} // namespace Plinth::Debugging
