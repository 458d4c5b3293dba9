// The mini store's layout on a real scene: each opening of the panel sizes the rectangles
// and sets the grid or the scrolling row, whose layout groups then place the icons; the
// expand and shrink arrows grow and shrink the grid on real time.
#include "Plinth/Modules/CrossPromo/MiniStore/IMiniStoreLayoutParts.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelLayout.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/HorizontalLayoutGroup.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using namespace Engine::UI;
using Plinth::Modules::CrossPromo::UiMiniStoreIconsPanel;
using namespace Plinth::Modules::CrossPromo::MiniStore;

// Stands in for a store icon: it offers its rectangle to the layout and remembers the last text
// height it was given. The starting -1 is no real height, so an icon the layout forgot would fail
// the text checks.
class FakeIconButton final : public Component, public IMiniStoreLayoutButton {
public:
    RectTransform* GetLayoutRect() override { return GetRectTransform(GetGameObject()); }
    void ChangeTextSize(float height) override { TextSize = height; }
    float TextSize = -1.0f;
};

// Hands out the icons in the order Build added them, so Buttons[i] in the checks is the i-th icon
// the layout sees.
class FakeFactory final : public Component, public IMiniStoreLayoutButtonSource {
public:
    std::vector<IMiniStoreLayoutButton*> GetLayoutButtons() override {
        std::vector<IMiniStoreLayoutButton*> out;
        for (const auto& button : Buttons) {
            out.push_back(button.Get());
        }
        return out;
    }
    std::vector<Handle<FakeIconButton>> Buttons;
};

// Records which animation was asked for and from which icon on, without moving anything.
class FakeAnimations final : public Component, public IMiniStoreLayoutAnimations {
public:
    void OpenButtonsFromXandAbove(int x) override { Calls.push_back("open " + std::to_string(x)); }
    void CloseButtonsFromXandAbove(int x) override { Calls.push_back("close " + std::to_string(x)); }
    std::vector<std::string> Calls;
};

// The expected sizes are rounded decimals and the real ones come out of float arithmetic, so they
// are compared with a small tolerance on each axis.
bool Near(Vector2 a, Vector2 b, float tolerance = 1e-2f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// Builds the scene by hand with real layout groups, so the tests check where icons end up and not
// just the numbers the layout computed.
class UiMiniStoreIconsPanelLayoutTest : public ::testing::Test {
protected:
    /// The mini store's scene for `apps` icons on a `w` by `h` phone; with 10 or more in
    /// landscape without the expand method the icons go to the scrolling row.
    void Build(int w, int h, int apps, bool useExpandMethod = false) {
        // The screen is set first because the expected sizes are shares of it. A failed ASSERT
        // leaves only Build, not the test that called it, and the pointers below would then still
        // be null.
        ASSERT_TRUE(Screen::Configure(Screen::DefaultsFor(DeviceClass::Phone, w, h)));
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* store = UiFactory::CreateRect(canvas, "MiniStore", {static_cast<float>(w), static_cast<float>(h)})
                                ->GetGameObject();
        _panel = store->AddComponent<UiMiniStoreIconsPanel>();
        _layout = store->AddComponent<UiMiniStoreIconsPanelLayout>();
        _factory = store->AddComponent<FakeFactory>();
        _animations = store->AddComponent<FakeAnimations>();

        // The 100 by 100 of these rectangles matches none of the sizes expected after an opening,
        // so it shows whether the layout has touched them.
        RectTransform* container = UiFactory::CreateRect(store, "Container", {100.0f, 100.0f});
        _content = UiFactory::CreateRect(container->GetGameObject(), "Content", {100.0f, 100.0f});
        auto* grid = _content->GetGameObject()->AddComponent<GridLayoutGroup>();
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        // Three columns in portrait, so six games make two rows. In landscape the expandable grid
        // has nine, so twelve games make rows of nine and three; otherwise all games share one
        // row.
        grid->SetConstraintCount(h > w ? 3 : (useExpandMethod ? 9 : apps));

        RectTransform* landscape = UiFactory::CreateRect(store, "ContentLandscape", {100.0f, 100.0f});
        landscape->GetGameObject()->AddComponent<RectMask>();
        _scroll = landscape->GetGameObject()->AddComponent<ScrollRect>();
        _scroll->SetVertical(false);
        _row = UiFactory::CreateRect(landscape->GetGameObject(), "Row", {100.0f, 100.0f});
        // Tied to the left edge and stretched over the full height, with the pivot on the left:
        // when the row gets wider it grows to the right and its first icon stays at the start.
        _row->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        _row->SetPivot({0.0f, 0.5f});
        _row->SetSizeDelta({100.0f, 0.0f});
        auto* row = _row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        // With control and expansion off, the group only places the icons and leaves them the size
        // the layout gave them.
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        // Makes the row as wide as its icons need. Without it the row would stay 100 wide and
        // there would be nothing to scroll.
        _row->GetGameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        _scroll->SetContent(_row);
        RectTransform* portrait = UiFactory::CreateRect(store, "ContentPortrait");

        // Icons have to sit under the group that will be shown. Twelve games at 1920 by 1080 go to
        // the scrolling row; the same twelve with the expand method stay in the grid.
        const bool scrolls = apps >= 10 && w > h && !useExpandMethod;
        GameObject* parent = scrolls ? _row->GetGameObject() : _content->GetGameObject();
        for (int i = 0; i < apps; ++i) {
            // Icons wider than the laid-out ones, so a row scrolled to its end stays long
            // enough to keep its scroll while the panel is resized.
            RectTransform* rect = UiFactory::CreateRect(parent, "Icon" + std::to_string(i), {200.0f, 10.0f});
            _factory->Buttons.emplace_back(rect->GetGameObject()->AddComponent<FakeIconButton>());
        }

        _layout->gridLayoutGroup = Handle<GridLayoutGroup>(grid);
        _layout->horizontalLayoutGroup = Handle<HorizontalLayoutGroup>(row);
        _layout->expandArrow = Handle<Button>(UiFactory::CreateButton(store, "Expand", Sprite{}));
        _layout->shrinkArrow = Handle<Button>(UiFactory::CreateButton(store, "Shrink", Sprite{}));
        _layout->container = Handle<RectTransform>(container);
        _layout->content = Handle<RectTransform>(_content);
        _layout->contentLandscape = Handle<RectTransform>(landscape);
        _layout->contentPortrait = Handle<RectTransform>(portrait);
        _layout->tapToClose = Handle<RectTransform>(UiFactory::CreateRect(store, "TapToClose"));
        _layout->tapToCloseLandscape = Handle<RectTransform>(UiFactory::CreateRect(store, "TapToCloseLandscape"));
        _layout->useExpandMethod = useExpandMethod;
        _layout->Panel = Handle<UiMiniStoreIconsPanel>(_panel);
        _layout->PanelFactory = _factory->GetHandle();
        _layout->Animations = _animations->GetHandle();
        // Comes last, when the icons exist and every field above is set.
        _layout->Initialize(apps);
    }

    // Reads the resulting rectangle and not the size delta, which depends on the anchors.
    static Vector2 SizeOf(const Handle<RectTransform>& rect) {
        const Rect r = rect->GetRect();
        return {r.width, r.height};
    }
    /// A child's top-left corner from its parent's top-left corner, y down.
    static Vector2 PlacedAt(RectTransform* parent, const Handle<FakeIconButton>& button) {
        const Rect outer = parent->GetWorldRect();
        const Rect inner = GetRectTransform(button->GetGameObject())->GetWorldRect();
        // World y grows upwards, so the distance from the top is the parent's top edge minus the
        // child's. With a parent from 0 to 600 and a child's top edge at 576, the result is 24.
        return {inner.x - outer.x, (outer.y + outer.height) - (inner.y + inner.height)};
    }
    // Reads the object's own flag, so a part counts as shown even if something above it is hidden.
    static bool IsShown(const Handle<RectTransform>& rect) { return rect->GetGameObject()->IsActiveSelf(); }
    static bool IsShown(const Handle<Button>& button) { return button->GetGameObject()->IsActiveSelf(); }

    // Declared before the scene pointers, which own nothing; they are valid only as long as the
    // objects in the scene are.
    BpTest::EngineTestContext _engine;
    UiMiniStoreIconsPanel* _panel = nullptr;
    UiMiniStoreIconsPanelLayout* _layout = nullptr;
    FakeFactory* _factory = nullptr;
    FakeAnimations* _animations = nullptr;
    RectTransform* _content = nullptr;
    RectTransform* _row = nullptr;
    ScrollRect* _scroll = nullptr;
};

TEST_F(UiMiniStoreIconsPanelLayoutTest, PortraitOpeningSizesTheGridThatPlacesTwoRowsOfThree) {
    Build(1080, 1920, 6);
    _engine.Step();
    EXPECT_FALSE(_layout->IsLandscape());
    EXPECT_TRUE(Near(SizeOf(_layout->content), {100.0f, 100.0f})) << "nothing changes before the opening";

    _panel->Open(nullptr, true);
    _engine.Step();

    // 1080 less a tenth on each side is 864, and 0.3125 of 1920 is 600.
    EXPECT_TRUE(Near(SizeOf(_layout->content), {864.0f, 600.0f}));
    EXPECT_TRUE(Near(SizeOf(_layout->tapToClose), {864.0f, 180.0f}));
    EXPECT_TRUE(IsShown(_layout->container));
    EXPECT_FALSE(IsShown(_layout->contentLandscape));
    EXPECT_FALSE(IsShown(_layout->contentPortrait));
    EXPECT_FALSE(IsShown(_layout->expandArrow));
    EXPECT_FALSE(IsShown(_layout->shrinkArrow));
    EXPECT_FLOAT_EQ(_layout->BGSizeBasedOnScreenHeightPercentage, 0.3125f);
    // The grid places the icons with the sizes it was given: 24 from the top, 25 from the
    // left, cells of 220.1 by 255, 76.8 between columns and 30 between rows.
    EXPECT_TRUE(Near(PlacedAt(_content, _factory->Buttons[0]), {25.0f, 24.0f}));
    // The second column starts at 25 + 220.1 + 76.8, about 321.9. The fourth icon is the first of
    // the second row, back at 25 from the left and 24 + 255 + 30 = 309 from the top.
    EXPECT_TRUE(Near(PlacedAt(_content, _factory->Buttons[1]), {25.0f + 220.10526f + 76.84211f, 24.0f}));
    EXPECT_TRUE(Near(PlacedAt(_content, _factory->Buttons[3]), {25.0f, 24.0f + 255.0f + 30.0f}));
    EXPECT_NEAR(GetRectTransform(_factory->Buttons[5]->GetGameObject())->GetRect().width, 220.10526f, 1e-2f);
    for (const auto& button : _factory->Buttons) {
        // The text height follows the height of the cell, for every icon and not just the first
        // row.
        EXPECT_FLOAT_EQ(button->TextSize, 255.0f);
    }
}

TEST_F(UiMiniStoreIconsPanelLayoutTest, TwelveGamesInLandscapeScrollFromTheStartOfTheRow) {
    Build(1920, 1080, 12);
    // Frames for the row to take its width from the icons; until it is wider than its window it
    // has no scroll position to set.
    _engine.Step(2);
    // A scroll left at the end of the row by an earlier visit.
    _scroll->SetNormalizedPosition({1.0f, 0.0f});
    _engine.Step();
    // Makes sure the row really stands at its end. Without this the final check for 0 could pass
    // on a row that never moved.
    ASSERT_GT(_scroll->GetNormalizedPosition().x, 0.99f);

    _panel->Open(nullptr, true);
    _engine.Step(2);

    EXPECT_FALSE(IsShown(_layout->container));
    EXPECT_TRUE(IsShown(_layout->contentLandscape));
    EXPECT_TRUE(Near(SizeOf(_layout->contentLandscape), {1728.0f, 270.0f}));
    // The grid's content is not resized in this form and still measures 100 by 100, so the tap
    // area gets that width and half that height.
    EXPECT_TRUE(Near(SizeOf(_layout->tapToCloseLandscape), {100.0f, 50.0f})) << "from the grid area as it is";
    // Icons of 162 keep their own size, 57.5 apart, 30 below the row's top.
    const Vector2 first = PlacedAt(_row, _factory->Buttons[0]);
    const Vector2 second = PlacedAt(_row, _factory->Buttons[1]);
    // Measured from left edge to left edge, so it is one icon plus one gap: 219.5.
    EXPECT_NEAR(second.x - first.x, 162.0f + 57.5f, 1e-2f);
    EXPECT_NEAR(first.y, 30.0f, 1e-2f);
    EXPECT_NEAR(GetRectTransform(_factory->Buttons[11]->GetGameObject())->GetRect().height, 162.0f, 1e-2f);
    EXPECT_FLOAT_EQ(_factory->Buttons[11]->TextSize, 162.0f);
    EXPECT_NEAR(_scroll->GetNormalizedPosition().x, 0.0f, 1e-4f) << "scrolled back to the first icon";
}

TEST_F(UiMiniStoreIconsPanelLayoutTest, ExpandArrowGrowsTheGridOnRealTimeAndShrinkTakesItBack) {
    Build(1920, 1080, 12, true);
    _panel->Open(nullptr, true);
    _engine.Step();
    EXPECT_TRUE(IsShown(_layout->container));
    EXPECT_TRUE(IsShown(_layout->expandArrow));
    EXPECT_FALSE(IsShown(_layout->shrinkArrow));
    // Fixes the collapsed height first, so that the 540 below is known to come from the expansion.
    ASSERT_TRUE(Near(SizeOf(_layout->content), {1728.0f, 270.0f}));
    // The tenth icon starts the second row, below the collapsed grid.
    EXPECT_GT(PlacedAt(_content, _factory->Buttons[9]).y, 270.0f - 30.0f);

    // A paused game still expands: the tween runs on real time.
    Time::SetTimeScale(0.0f);
    _layout->ExpandLandscape();
    // Six steps of 0.05 seconds give the tween 0.3 seconds; a longer tween would still be on its
    // way when the size is checked.
    _engine.StepSeconds(0.05f, 6);
    // Two rows of 270, one for each row of icons.
    EXPECT_TRUE(Near(SizeOf(_layout->content), {1728.0f, 540.0f}));
    EXPECT_FALSE(IsShown(_layout->expandArrow));
    EXPECT_TRUE(IsShown(_layout->shrinkArrow));

    _layout->ShrinkLandscape();
    _engine.StepSeconds(0.05f, 6);
    EXPECT_TRUE(Near(SizeOf(_layout->content), {1728.0f, 270.0f}));
    EXPECT_TRUE(IsShown(_layout->expandArrow));
    // Nine icons fill the first row, so the animations start from the tenth. One entry per arrow
    // also shows that neither ran twice.
    EXPECT_EQ(_animations->Calls, (std::vector<std::string>{"open 10", "close 10"}));
}

TEST_F(UiMiniStoreIconsPanelLayoutTest, ADestroyedLayoutNoLongerHearsTheOpenings) {
    Build(1080, 1920, 6);
    Engine::Destroy(_layout);
    // A frame for the destruction to take effect before the panel opens. From here on _layout must
    // not be used.
    _engine.Step();
    _panel->Open(nullptr, true);
    _engine.Step();
    // Reads the size through the test's own pointer, since the layout that held the handle is
    // gone. The untouched 100 by 100 shows that the opening reached no layout.
    EXPECT_TRUE(Near(SizeOf(Handle<RectTransform>(_content)), {100.0f, 100.0f}));
}

} // namespace
