// The featured icon: the next promoted game on every showing, one impression each, and
// nothing while the module has nothing to show.
#include "CrossPromoTestSupport.h"

#include "Plinth/Modules/CrossPromo/AFeaturedIconHandler.h"
#include "Plinth/Modules/CrossPromo/AsIsSortingProvider.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/IResourceProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/CrossPromoFakes.h"

namespace CrossPromoTest {
namespace {

// Puts one icon handler on a screen that can be shown and hidden. The module is not created here,
// so a test can also look at the time before it exists.
class FeaturedIconTest : public CrossPromoFixture {
protected:
    void SetUp() override {
        CrossPromoFixture::SetUp();
        _screen = Engine::GameObject::Create("Screen");
        // The image starts without a sprite, so a null sprite later on means that nothing was ever
        // shown.
        _image = Engine::UI::UiFactory::CreateImage(_screen, "Icon", nullptr);
        _icon = _image->GetGameObject()->AddComponent<SettingsFeaturedIconHandler>();
        _icon->Image = Engine::Handle<Engine::UI::Image>(_image);
    }

    // Takes an existing module over instead of making another, so a test may build several times
    // and change the list under the same icon.
    void BuildWith(std::vector<GameEntry> games) {
        if (CrossPromo::Instance() == nullptr) {
            CrossPromo::CreateInstance();
        }
        CrossPromo::Builder()
            .SetResourceProvider(std::make_shared<BpTest::ListedGames>(std::move(games)))
            .SetSortingProvider(std::make_shared<AsIsSortingProvider>())
            .Initialize();
    }

    /// One showing of the screen: enabled (the screen refreshes), then a frame (the icon
    /// starts, or stays), then hidden again.
    void ShowOnce() {
        _screen->SetActive(true);
        // The refresh and the frame that follows can each lead to a new game. They must count as
        // one showing, or the rotation would skip games and log extra impressions.
        _icon->RefreshIcon();
        _engine.Step();
        _screen->SetActive(false);
    }

    Engine::GameObject* _screen = nullptr;
    Engine::UI::Image* _image = nullptr;
    SettingsFeaturedIconHandler* _icon = nullptr;
};

TEST_F(FeaturedIconTest, EachShowingShowsTheNextGameWithOneImpression) {
    const Engine::Sprite a = BpTest::OnePixelSprite();
    const Engine::Sprite b = BpTest::OnePixelSprite();
    GameEntry first = Game("com.sister.one");
    // The first entry brings its own sprite. The second has only an icon name, so its sprite must
    // come from the resource registered below under "CrossPromo/Icons/two".
    first.Icon = a;
    GameEntry second = Game("com.sister.two");
    second.IconName = "two";
    Engine::Resources::RegisterSprite("CrossPromo/Icons/two", b);
    BuildWith({first, second});
    // Hidden first, so that the first ShowOnce really enables the screen, as the later ones do.
    _screen->SetActive(false);

    ShowOnce(); // the first showing: the screen's refresh and the icon's start are one
    EXPECT_EQ(_image->GetSprite(), a);
    EXPECT_EQ(_icon->GetCurrentEntry().Id, "com.sister.one");
    ShowOnce();
    EXPECT_EQ(_image->GetSprite(), b) << "an entry without its own sprite uses the icons' folder";
    // The third showing wraps to the first game, so the impressions read one, two, one.
    ShowOnce();
    EXPECT_EQ(_outside->Calls, (std::vector<std::string>{
                                   "impression com.sister.one com.zelk.blockpuzzle-settings-button-icon",
                                   "impression com.sister.two com.zelk.blockpuzzle-settings-button-icon",
                                   "impression com.sister.one com.zelk.blockpuzzle-settings-button-icon"}));
    EXPECT_EQ(CrossPromo::Instance()->GetCounter(), 3) << "one step of the rotation per showing";
}

TEST_F(FeaturedIconTest, NothingChangesBeforeTheBuildOrWithoutGames) {
    ShowOnce();
    EXPECT_TRUE(_outside->Calls.empty()) << "no module yet";
    BuildWith({});
    ShowOnce();
    EXPECT_TRUE(_outside->Calls.empty()) << "no games";
    EXPECT_EQ(_image->GetSprite(), nullptr);

    BuildWith({Game("com.sister.one")});
    // Set after a build that has a game, so the status is the only thing that can hold the icon
    // back.
    CrossPromo::Instance()->SetStatusFromOutside(Plinth::ModuleStatus::Initializing);
    ShowOnce();
    EXPECT_TRUE(_outside->Calls.empty()) << "not ready";

    CrossPromo::Instance()->SetStatusFromOutside(Plinth::ModuleStatus::Ready);
    // The status is Ready again and a game is there, so now only the missing image stops the
    // showing.
    _icon->Image = {};
    ShowOnce();
    EXPECT_TRUE(_outside->Calls.empty()) << "no image";
    // Still 0 after four blocked showings: a showing that cannot happen must not use up a game's
    // turn.
    EXPECT_EQ(CrossPromo::Instance()->GetCounter(), 0);
}

TEST_F(FeaturedIconTest, AnIconNameThatLeavesTheFolderIsNotLookedUp) {
    // Separators of both kinds, an empty name and two dots in a row are each turned down; "a..b"
    // fails although it holds no separator. Single dots, dashes and underscores pass, as the last
    // check shows.
    for (const char* name : {"../secret", "a/b", "..", "", "C:\\x", "a..b"}) {
        GameEntry entry = Game("com.sister.one");
        entry.IconName = name;
        EXPECT_FALSE(AFeaturedIconHandler::IconSpritePath(entry).has_value()) << name;
    }
    GameEntry entry = Game("com.sister.one");
    entry.IconName = "sister_one-icon.v2";
    EXPECT_EQ(AFeaturedIconHandler::IconSpritePath(entry), "CrossPromo/Icons/sister_one-icon.v2");
}

} // namespace
} // namespace CrossPromoTest
