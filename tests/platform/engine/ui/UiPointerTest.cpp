// Presses on canvases: the UI takes them before the world, topmost first, and hands downs,
// ups, clicks, drags and the selection to the handlers above the graphic hit.
#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiEvents.h"
#include "platform/engine/ui/UiFactory.h"
#include "support/EngineTestContext.h"
#include "../DrawingTestSupport.h"
#include "UiTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;
using BpTest::MakeCanvas;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using CallLog = std::vector<std::string>;

// Logs "name.call" for every pointer call it gets, world or UI.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IUiClickHandler {
public:
    // Holds a reference to the fixture's log, so several recorders write to one list and their
    // order relative to each other shows.
    explicit Recorder(CallLog& log) : _log(log) {}
    void OnPointerDown(const PointerEventData&) override { _log.push_back(GetName() + ".down"); }
    void OnPointerUp(const PointerEventData&) override { _log.push_back(GetName() + ".up"); }
    void OnPointerClick(const PointerEventData&) override { _log.push_back(GetName() + ".click"); }

private:
    CallLog& _log;
};

// Logs drags in the same list as Recorder's calls, which lets a test check that a press is let go
// before the drag begins.
class DragRecorder : public Component, public IUiDragHandler {
public:
    explicit DragRecorder(CallLog& log) : _log(log) {}
    void OnBeginDrag(const PointerEventData& d) override { Record("begin", d); }
    void OnDrag(const PointerEventData& d) override { Record("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Record("end", d); }
    Vector2 Last;

private:
    void Record(const char* what, const PointerEventData& d) {
        _log.push_back(GetName() + "." + what);
        Last = d.Position;
    }
    CallLog& _log;
};

// Screen 720 × 1280 (canvas factor 1); camera size 5: world (0, 0) is the screen's centre.
constexpr Vector2 Centre{360, 640};

// Press, Move and Release merely queue events on the device. Nothing is delivered until a frame
// runs, so several queued before one Take() land in the same frame. Take() runs that frame and
// returns the calls it caused, which makes each expectation cover the time since the last Take().
class UiPointerTest : public ::testing::Test {
protected:
    UiPointerTest() { BpTest::AddCamera(); } // 128 pixels per unit

    Image* Panel(GameObject* parent, const std::string& name, Vector2 size, Vector2 position = {}) {
        Image* image = UiFactory::CreateImage(parent, name, Color::White());
        image->GetRectTransform()->SetSizeDelta(size);
        // The position is an offset from the middle of the parent in the tests below, so the same
        // offset added to Centre hits the panel.
        image->GetRectTransform()->SetAnchoredPosition(position);
        return image;
    }
    Recorder* Record(Component* on) { return on->GetGameObject()->AddComponent<Recorder>(_log); }
    Recorder* WorldTarget() {
        GameObject* o = GameObject::Create("world");
        // 10 units at 128 pixels each are 1280 pixels, the height of the screen and more than its
        // width of 720.
        o->AddComponent<BoxCollider>()->SetSize({10, 10, 1}); // the whole screen

        return o->AddComponent<Recorder>(_log);
    }
    void Press(Vector2 at) { Queue(PointerPhase::Down, at); }
    void Move(Vector2 to) { Queue(PointerPhase::Move, to); }
    void Release(Vector2 at) { Queue(PointerPhase::Up, at); }
    void Queue(PointerPhase phase, Vector2 at, int id = 0) { _engine.Device().QueuePointer(phase, at, id); }
    CallLog Take() {
        _engine.Step();
        // Empties the log while returning it, so calls are not reported twice.
        return std::exchange(_log, {});
    }

    CallLog _log; // outlives the engine
    BpTest::EngineTestContext _engine;
};

TEST_F(UiPointerTest, TheTopmostCanvasTakesThePressAndTheWorldNeverSeesIt) {
    WorldTarget();
    Canvas* back = MakeCanvas("Back", {}, 0, 0);
    Canvas* front = MakeCanvas("Front", {}, 0, 5);
    Record(Panel(back->GetGameObject(), "backPanel", {400, 400}));
    Record(Panel(front->GetGameObject(), "frontPanel", {100, 100}));

    Press(Centre);
    EXPECT_THAT(Take(), ElementsAre("frontPanel.down"));
    EXPECT_EQ(PointerRouting::GetTarget(0), nullptr) << "no world target for a UI press";
    Move(Centre + Vector2{30, 0});
    EXPECT_THAT(Take(), IsEmpty()) << "no world drags either";
    // 30 pixels is still inside the front panel, which reaches 50 to each side, so the release
    // makes a click.
    Release(Centre + Vector2{30, 0});
    EXPECT_THAT(Take(), ElementsAre("frontPanel.up", "frontPanel.click"));

    // Outside the front panel but inside the back one, which reaches 200 to each side. Press and
    // release in one frame must still give the three calls in order.
    Press(Centre + Vector2{150, 0});
    Release(Centre + Vector2{150, 0});
    EXPECT_THAT(Take(), ElementsAre("backPanel.down", "backPanel.up", "backPanel.click"));

    // The front canvas dropping below the back one changes who is on top.
    front->SetSortingOrder(-1);
    Press(Centre);
    Release(Centre);
    EXPECT_THAT(Take(), ElementsAre("backPanel.down", "backPanel.up", "backPanel.click"));

    // Off every canvas, the world gets it; a graphic that is no raycast target lets it by.
    back->GetGameObject()->GetChild(0)->GetComponent<Image>()->SetRaycastTarget(false);
    Press(Centre + Vector2{150, 0});
    Release(Centre + Vector2{150, 0});
    // The world target gets no click although its recorder could log one: clicks are a matter for
    // the UI.
    EXPECT_THAT(Take(), ElementsAre("world.down", "world.up"));

    // A second finger is filtered out as for the world while multitouch is off.
    Press(Centre);
    // The second finger's press is dropped, and so is its release below; neither may disturb the
    // first finger, whose click still comes. Centre hits the front panel again because the back
    // one lets presses by.
    Queue(PointerPhase::Down, Centre + Vector2{150, 0}, 1);
    EXPECT_THAT(Take(), ElementsAre("frontPanel.down"));
    Queue(PointerPhase::Up, Centre + Vector2{150, 0}, 1);
    Release(Centre);
    EXPECT_THAT(Take(), ElementsAre("frontPanel.up", "frontPanel.click"));
}

TEST_F(UiPointerTest, TheReleaseMustLandOnThePressedElementForAClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    Record(Panel(canvas->GetGameObject(), "a", {100, 100}, {-100, 0}));
    Record(Panel(canvas->GetGameObject(), "b", {100, 100}, {100, 0}));
    Press(Centre + Vector2{-100, 0});
    Move(Centre + Vector2{100, 0});
    Release(Centre + Vector2{100, 0});
    // The up goes to the element that was pressed, not to the one under the pointer, and neither
    // gets a click.
    EXPECT_THAT(Take(), ElementsAre("a.down", "a.up")) << "released over another element";

    // A handler on an ancestor takes the calls of a graphic under it.
    Image* icon = Panel(canvas->GetGameObject()->GetChild(0), "icon", {20, 20});
    Press(Centre + Vector2{-100, 0});
    // The icon has no handler, so press and release are passed up to the panel "a" and make its
    // click.
    Release(Centre + Vector2{-95, 0});
    EXPECT_THAT(Take(), ElementsAre("a.down", "a.up", "a.click"));
    // The hit test still names the graphic itself and not the ancestor that handles it.
    EXPECT_EQ(UiPointer::HitTest(Centre + Vector2{-100, 0}), icon->GetGameObject());
    EXPECT_TRUE(UiPointer::IsOverUi(Centre + Vector2{100, 0}));
    EXPECT_FALSE(UiPointer::IsOverUi({5, 5}));
}

// Expected holds the calls logged from press to release. Set side by side, the cases show that the
// two switches differ: one decides whether the group is hit at all, the other whether its controls
// react.
struct GroupCase {
    const char* Name;
    bool BlocksRaycasts;
    bool Interactable;
    CallLog Expected;
};

class UiGroupTest : public UiPointerTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(UiGroupTest, AGroupCanLetPressesThroughOrStopItsButtons) {
    const GroupCase c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    Record(Panel(canvas->GetGameObject(), "behind", {600, 600}));
    Image* panel = Panel(canvas->GetGameObject(), "panel", {300, 300});
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(c.BlocksRaycasts);
    group->SetInteractable(c.Interactable);
    Button* button = UiFactory::CreateButton(panel->GetGameObject(), "button", nullptr);
    button->GetGameObject()->GetComponent<Image>()->GetRectTransform()->SetSizeDelta({100, 100});
    // The three colours are normal, pressed and disabled, each different so that the tint shows
    // the button's state.
    button->SetColors({Color::White(), Color::Red(), Color::Grey()});
    int clicks = 0;
    Subscription token = button->OnClick.Subscribe([&] {
        ++clicks;
        _log.push_back("button.OnClick");
    });
    // Runs a frame before the press so that the tint has caught up with the group's settings.
    _engine.Step();
    EXPECT_EQ(button->IsInteractable(), c.Interactable);
    EXPECT_EQ(button->GetTargetGraphic()->GetTransitionColor(), c.Interactable ? Color::White() : Color::Grey())
        << "a group that is not interactable shows the disabled tint";

    Press(Centre);
    // Steps without taking the log, so the calls of this frame stay in it and Take() below returns
    // press and release together.
    _engine.Step();
    if (c.BlocksRaycasts && c.Interactable) {
        EXPECT_EQ(button->GetTargetGraphic()->GetTransitionColor(), Color::Red()) << "pressed";
    }
    Release(Centre);
    EXPECT_THAT(Take(), ::testing::ContainerEq(c.Expected)) << c.Name;
    EXPECT_EQ(button->IsPressed(), false);
}

INSTANTIATE_TEST_SUITE_P(Groups, UiGroupTest,
                         ::testing::Values(GroupCase{"blocks", true, true, {"button.OnClick"}},
                                           GroupCase{"lets through", false, true,
                                                     {"behind.down", "behind.up", "behind.click"}},
                                           GroupCase{"not interactable", true, false, {}}),
                         [](const auto& info) { return info.param.Name[0] == 'b'   ? std::string("Blocks")
                                                       : info.param.Name[0] == 'l' ? std::string("LetsThrough")
                                                                                   : std::string("NotInteractable"); });

TEST_F(UiPointerTest, MovingPastTheThresholdTurnsAPressIntoADragAndDropsTheClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* viewport = Panel(canvas->GetGameObject(), "scroll", {400, 400});
    // The drag handler sits on the parent and the click handlers on the button, so one press has
    // two possible takers. The distance moved decides between them.
    auto* drag = viewport->GetGameObject()->AddComponent<DragRecorder>(_log);
    Button* button = UiFactory::CreateButton(viewport->GetGameObject(), "button", nullptr);
    Record(button);
    int clicks = 0;
    Subscription token = button->OnClick.Subscribe([&] { ++clicks; });

    // Under the threshold: a click.
    Press(Centre);
    Move(Centre + Vector2{DragThreshold - 1, 0});
    EXPECT_THAT(Take(), ElementsAre("button.down"));
    Release(Centre + Vector2{DragThreshold - 1, 0});
    EXPECT_THAT(Take(), ElementsAre("button.up", "button.click"));
    EXPECT_EQ(clicks, 1);

    // Past it: the scroll view takes over and the button lets go.
    Press(Centre);
    EXPECT_THAT(Take(), ElementsAre("button.down"));
    EXPECT_TRUE(button->IsPressed());
    Move(Centre + Vector2{0, DragThreshold + 2});
    // The button's up comes before the drag begins, so it is no longer pressed when the parent
    // takes over. The same move that starts the drag also delivers its first step.
    EXPECT_THAT(Take(), ElementsAre("button.up", "scroll.begin", "scroll.drag"));
    EXPECT_FALSE(button->IsPressed());
    EXPECT_THAT(Take(), IsEmpty()) << "no drag while the pointer stays still";
    Move(Centre + Vector2{0, 40});
    EXPECT_THAT(Take(), ElementsAre("scroll.drag"));
    EXPECT_EQ(drag->Last, (Centre + Vector2{0, 40}));
    // The release is back over the button, 40 pixels from the last move. The drag first gets that
    // final position and then ends, and no click follows.
    Release(Centre);
    EXPECT_THAT(Take(), ElementsAre("scroll.drag", "scroll.end"));
    EXPECT_EQ(clicks, 1) << "a drag is no click";

    // A flick within one frame is a drag too.
    Press(Centre);
    Move(Centre + Vector2{50, 0});
    Release(Centre + Vector2{50, 0});
    // The release is where the move ended, so there is one drag step and not two.
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up", "scroll.begin", "scroll.drag", "scroll.end"));

    // A cancelled pointer: no release, no click, the drag ends.
    Press(Centre);
    Move(Centre + Vector2{50, 0});
    EXPECT_THAT(Take(), ElementsAre("button.down", "button.up", "scroll.begin", "scroll.drag"));
    Queue(PointerPhase::Cancel, Centre + Vector2{50, 0});
    // The up was already sent when the drag began, so cancelling leaves just the end to report.
    EXPECT_THAT(Take(), ElementsAre("scroll.end"));
    EXPECT_EQ(clicks, 1);
}

// Follows one toggle through clicks, silent changes, being disabled and being destroyed. The list
// of values gathers over the whole test, so a notification that should not have come would show in
// the later check.
TEST_F(UiPointerTest, AClickOnAControlSelectsItAndAPressElsewhereClears) {
    WorldTarget();
    Canvas* canvas = MakeCanvas("Canvas");
    Toggle* toggle = UiFactory::CreateToggle(canvas->GetGameObject(), "toggle", nullptr, nullptr, false);
    toggle->GetGameObject()->GetComponent<Image>()->GetRectTransform()->SetSizeDelta({100, 100});
    std::vector<bool> values;
    Subscription token = toggle->OnValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    Graphic* checkmark = toggle->GetGraphic();
    ASSERT_NE(checkmark, nullptr);
    EXPECT_FALSE(checkmark->IsEnabled());

    Press(Centre);
    Release(Centre);
    Take();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkmark->IsEnabled());
    EXPECT_THAT(values, ElementsAre(true));
    EXPECT_EQ(UiSelection::GetSelected(), toggle->GetGameObject());

    // Pressing it again keeps it selected; a press on the world clears the selection.
    Press(Centre);
    // The comma runs the frame first and then reads the selection, so this checks the state after
    // the press and before the release.
    EXPECT_EQ((Take(), UiSelection::GetSelected()), toggle->GetGameObject());
    Release(Centre);
    Take();
    // The second click switches it back off and adds false to the values.
    EXPECT_FALSE(toggle->IsOn());
    // 300 pixels away is outside the toggle, which reaches 50 to each side. The selection is
    // cleared by the press itself, before the release.
    Press(Centre + Vector2{0, 300});
    EXPECT_THAT(Take(), ElementsAre("world.down"));
    EXPECT_EQ(UiSelection::GetSelected(), nullptr);
    Release(Centre + Vector2{0, 300});
    Take();

    // Without notice, and not at all while not interactable.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(checkmark->IsEnabled());
    toggle->SetInteractable(false);
    Press(Centre);
    Release(Centre);
    Take();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_THAT(values, ElementsAre(true, false));
    EXPECT_EQ(UiSelection::GetSelected(), nullptr) << "a control that is not interactable is not selected";

    // A selected object that is destroyed reads as none.
    UiSelection::SetSelected(toggle->GetGameObject());
    Destroy(toggle->GetGameObject());
    // No frame has run since Destroy, so the selection must stop reporting the object straight
    // away.
    EXPECT_EQ(UiSelection::GetSelected(), nullptr);
}

TEST_F(UiPointerTest, AFullScreenBlockerTakesEveryPressUntilDeactivated) {
    WorldTarget();
    Canvas* canvas = MakeCanvas("Canvas");
    Record(Panel(canvas->GetGameObject(), "panel", {100, 100}));
    Image* blocker = UiFactory::CreateBlocker(canvas->GetGameObject());
    Record(Panel(canvas->GetGameObject(), "later", {50, 50}, {200, 0}));
    // "later" was added after the blocker and lies in front of it. Moving the blocker to the end
    // puts it over both panels.
    blocker->GetGameObject()->SetAsLastSibling();
    // The points lie over the first panel, over the later one and over bare world. The blocker has
    // no handler, so an empty log means that it took the press and passed it on to no one.
    for (Vector2 at : {Centre, Centre + Vector2{200, 0}, Vector2{3, 3}}) {
        Press(at);
        Release(at);
        EXPECT_THAT(Take(), IsEmpty());
    }
    // An inactive object is no longer hit, so the panel under it gets its presses again.
    blocker->GetGameObject()->SetActive(false);
    Press(Centre);
    Release(Centre);
    EXPECT_THAT(Take(), ElementsAre("panel.down", "panel.up", "panel.click"));
}

} // namespace
