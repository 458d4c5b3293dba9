/*
 * Assembles a working strip of icons in code and hands tests its parts. A test derives from
 * StripFixture, whose SetUp installs the apps fake and starts the recorded analytics; it then
 * calls MakeStrip, which initializes the module from a list of games before it builds the scroll
 * view and wires the animations, factory, initializer and panel. The factory makes its icons
 * through MakeIcon, and Button(i) reaches them. The part pointers are null until MakeStrip has
 * run, and installed games must be put into Apps before that call, as their state is read while
 * the strip is filled.
 */
#pragma once
// Shared by the more-games strip's tests: a strip made in code the way a screen makes it
// (on a canvas 1386 units high, a container, a 900 by 200 scroll view with its row, an icon template), with the
// cross-promotion module built from games made from ids, analytics started with a
// recording provider and the device's apps faked. The clock is stepped in whole frames.
#include "../../AnalyticsSystem/AnalyticsTestSupport.h"

#include "Plinth/Modules/CrossPromo/AsIsSortingProvider.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelAnimations.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelFactory.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelInitializer.h"
#include "Plinth/Modules/CrossPromo/UiMoreGamesIconsPanel.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/FakeDeviceApps.h"

#include <memory>
#include <string>
#include <vector>

namespace MoreGamesTest {

namespace CP = Plinth::Modules::CrossPromo;
namespace MG = Plinth::Modules::CrossPromo::MoreGames;

// Returns a copy of whatever Games holds at the time of the call, so the list has to be filled
// before the module is initialized with it.
class ListedGames final : public CP::IResourceProvider {
public:
    std::vector<CP::GameEntry> GetEntries() const override { return Games; }
    std::vector<CP::GameEntry> Games;
};

// Entries differ in Id and AppName only; the TrackId is the same for all, so no test can tell
// games apart by it.
inline CP::GameEntry Game(const std::string& id) {
    CP::GameEntry entry;
    entry.Id = id;
    entry.TrackId = "1650000100";
    entry.AppName = "Game " + id;
    return entry;
}

/// `count` games "com.sister.g0", "com.sister.g1"...
inline std::vector<CP::GameEntry> Games(int count) {
    std::vector<CP::GameEntry> games;
    // Numbered from 0, so with the list kept in order Button(i) shows "com.sister.g" followed by
    // i.
    for (int i = 0; i < count; ++i) {
        games.push_back(Game("com.sister.g" + std::to_string(i)));
    }
    return games;
}

// Serves as the factory's template, which is a function and not an object to copy. It has to
// return an object that carries the icon component with its button, picture, holder and name
// already set.
inline Engine::GameObject* MakeIcon(Engine::GameObject* parent) {
    Engine::UI::Button* control = Engine::UI::UiFactory::CreateButton(parent, "Icon", nullptr);
    Engine::GameObject* object = control->GetGameObject();
    // The row leaves widths alone, so an icon stays 100 units wide; spacing aside, the 900-unit
    // view holds nine before there is anything to scroll.
    Engine::UI::GetRectTransform(object)->SetSizeDelta({100.0f, 200.0f});
    auto* button = object->AddComponent<MG::UiMoreGamesAppIconButton>();
    button->button = Engine::MakeHandle(control);
    button->icon = Engine::MakeHandle(Engine::UI::UiFactory::CreateImage(object, "Picture", nullptr));
    Engine::UI::RectTransform* holder = Engine::UI::GetRectTransform(button->icon.Get()->GetGameObject());
    // Anchored from corner to corner, the picture's rectangle follows the size of the icon. The
    // same rectangle doubles as GameIconParent.
    holder->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    button->GameIconParent = Engine::MakeHandle(holder);
    Engine::GameObject* nameObject = Engine::GameObject::Create("Name", object);
    button->appName = Engine::MakeHandle(nameObject->AddComponent<Engine::UI::Text>());
    button->MinMaxFontSize = {20.0f, 40.0f};
    return object;
}

class StripFixture : public AnalyticsTest::Fixture {
protected:
    // The base comes first, as StartAnalytics() relies on what it sets up. No strip exists yet;
    // each test makes its own with the games and default operation it needs.
    void SetUp() override {
        AnalyticsTest::Fixture::SetUp();
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(Apps);
        Events = StartAnalytics();
    }
    // Takes the fake out of the static hook before the base is torn down, so that no later test
    // meets it.
    void TearDown() override {
        Plinth::Modules::DeviceApps::DeviceApps::SetImplForTesting(nullptr);
        AnalyticsTest::Fixture::TearDown();
    }

    /// The module over `games` (as listed, none removed or moved) and a strip over it,
    /// initialized (the strip's start and the frame its wait ends in).
    void MakeStrip(std::vector<CP::GameEntry> games, MG::ClickOperationType defaultOperation = MG::ClickOperationType::ExternalStore) {
        // Kept under its concrete type so that Games can be filled before it is passed on as a
        // plain IResourceProvider.
        auto listed = std::make_shared<ListedGames>();
        listed->Games = std::move(games);
        CP::CrossPromo::CreateInstance();
        CP::CrossPromo::Builder().SetResourceProvider(listed).SetSortingProvider(std::make_shared<CP::AsIsSortingProvider>()).Initialize();

        // A canvas 1386 units high: the name sizes come out as given.
        Engine::UI::Canvas* canvas = Engine::UI::UiFactory::CreateCanvas("Canvas", 0, {780.0f, 1386.0f}, 1.0f);
        Strip = Engine::UI::UiFactory::CreateRect(canvas->GetGameObject(), "Strip")->GetGameObject();
        Engine::UI::GetRectTransform(Strip)->SetSizeDelta({900.0f, 200.0f});
        Container = Engine::GameObject::Create("Container", Strip);
        Engine::UI::RectTransform* view = Engine::UI::UiFactory::CreateRect(Container, "ScrollView", {900.0f, 200.0f});
        // Alpha 0 keeps it invisible. It is also the image handed to the animations in
        // toggleInteractionImages, so tests can watch it through Viewport.
        Viewport = Engine::UI::UiFactory::CreateImage(view->GetGameObject(), "Catcher", Engine::Color{1, 1, 1, 0});
        Scroll = view->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
        Scroll->SetVertical(false);
        Engine::UI::RectTransform* row = Engine::UI::UiFactory::CreateRect(view->GetGameObject(), "Row", {0.0f, 200.0f});
        // Tied to the left edge over the full height, with the pivot on the left too, so the row
        // grows to the right as icons are added.
        row->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        row->SetPivot({0.0f, 0.5f});
        // With anchors stretched from bottom to top, the height given here is added to the
        // parent's: 0 keeps the row at the view's 200 units, while the 200 it was created with
        // would make 400. The width is set by the fitter below.
        row->SetSizeDelta({0.0f, 0.0f});
        auto* group = row->GetGameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        // Both are off so that icons keep their own width; the fitter then makes the row as wide
        // as its icons need, which is what the scroll view measures as content.
        group->SetChildControlWidth(false);
        group->SetChildForceExpandWidth(false);
        row->GetGameObject()->AddComponent<Engine::UI::ContentSizeFitter>()->SetHorizontalFit(
            Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
        Scroll->SetContent(row);

        // Each component gets its fields right after it is added and before the first frame is
        // stepped, so the strip starts with its references in place.
        Animations = Strip->AddComponent<MG::UiMoreGamesIconsPanelAnimations>();
        Animations->content = Engine::MakeHandle(Container);
        Animations->hScroll = Engine::MakeHandle(Scroll);
        Animations->toggleInteractionImages = {Engine::MakeHandle(Viewport)};
        Factory = Strip->AddComponent<MG::UiMoreGamesIconsPanelFactory>();
        Factory->templateIconButton = MakeIcon;
        Factory->scrollView = Engine::MakeHandle(Scroll);
        Initializer = Strip->AddComponent<MG::UiMoreGamesIconsPanelInitializer>();
        // Decides only for games that aren't installed; an installed one is run whatever the
        // default is.
        Initializer->defaultOperationType = defaultOperation;
        Panel = Strip->AddComponent<CP::UiMoreGamesIconsPanel>();
        Frames(2);
    }

    void Frames(int count) { Engine().StepSeconds(FrameTime, count); }
    /// Whole frames until `seconds` passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FrameTime + 0.5f)); }

    // at() checks the index, so asking for an icon that was never made fails the test at once.
    MG::UiMoreGamesAppIconButton& Button(std::size_t i) { return *Factory->Buttons().at(i).Get(); }
    float Scale(const Engine::GameObject* object) const { return object->GetTransform()->GetLocalScale().x; }
    std::vector<std::string> EventNames() const { return Events->Names(); }
    // Compares whole names and ignores parameters, so "brask_cp_click" doesn't count an event
    // whose name merely contains it.
    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& sent : Events->Names()) {
            n += sent == name ? 1 : 0;
        }
        return n;
    }

    // Seconds() rounds to the nearest whole frame: 0.5 s gives 30.5, cut to 30 frames.
    static constexpr float FrameTime = 1.0f / 60.0f;
    std::shared_ptr<BpTest::FakeDeviceApps> Apps = std::make_shared<BpTest::FakeDeviceApps>();
    // Records from SetUp on, so it also holds what was sent while the strip was made; tests count
    // a name or compare from a remembered length.
    std::shared_ptr<AnalyticsTest::RecordingProvider> Events;
    Engine::GameObject* Strip = nullptr;
    Engine::GameObject* Container = nullptr;
    Engine::UI::Image* Viewport = nullptr;
    Engine::UI::ScrollRect* Scroll = nullptr;
    MG::UiMoreGamesIconsPanelAnimations* Animations = nullptr;
    MG::UiMoreGamesIconsPanelFactory* Factory = nullptr;
    MG::UiMoreGamesIconsPanelInitializer* Initializer = nullptr;
    CP::UiMoreGamesIconsPanel* Panel = nullptr;
};

} // namespace MoreGamesTest
