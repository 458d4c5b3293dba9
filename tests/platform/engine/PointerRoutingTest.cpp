// Pointer presses, drags and releases reach the object under the pointer.
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PointerHandlers.h"
#include "support/EngineTestContext.h"
#include "DrawingTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Writes each call as "name.what" into a log shared by the recorders of a test, which shows the
// order across objects. Last keeps the data of the newest call for checking positions.
class PointerRecorder : public Component, public IPointerDownHandler, public IPointerDragHandler,
                        public IPointerUpHandler {
public:
    explicit PointerRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(const PointerEventData& d) override { Record("down", d); }
    void OnPointerDrag(const PointerEventData& d) override { Record("drag", d); }
    void OnPointerUp(const PointerEventData& d) override { Record("up", d); }
    PointerEventData Last;

private:
    void Record(const char* what, const PointerEventData& d) {
        _log.push_back(GetName() + "." + what);
        Last = d;
    }
    std::vector<std::string>& _log;
};

// Fails on every press, to show that one handler's exception doesn't keep the others from being
// called or escape from the engine step.
class DownOnly : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("handler failure"); }
};

// Screen 720 × 1280, camera size 5: 128 pixels per unit, world (0, 0) at (360, 640).
Vector2 ScreenOf(float worldX, float worldY) { return {360.0f + worldX * 128.0f, 640.0f + worldY * 128.0f}; }

class PointerRoutingTest : public ::testing::Test {
protected:
    // _engine is a member and so already built when this body adds the camera that turns screen
    // points into world points.
    PointerRoutingTest() { BpTest::AddCamera(); }

    // The collider makes the object findable under the pointer, and the recorder on the same
    // object receives the calls.
    PointerRecorder* AddTarget(const std::string& name, Vector3 position) {
        GameObject* o = GameObject::Create(name);
        o->GetTransform()->SetPosition(position);
        o->AddComponent<BoxCollider>();
        return o->AddComponent<PointerRecorder>(_log);
    }

    BpTest::EngineTestContext _engine;
    std::vector<std::string> _log;
};

TEST_F(PointerRoutingTest, PressDragAndReleaseReachTheObjectUnderThePointer) {
    PointerRecorder* block = AddTarget("block", {0, 0, 0});
    AddTarget("other", {3, 0, 0});

    // Queued events are delivered by the next Step. World (0.2, 0.1) is screen (385.6, 652.8), and
    // the handler must get the world point back.
    _engine.Device().QueuePointer(PointerPhase::Down, ScreenOf(0.2f, 0.1f));
    _engine.Step();
    EXPECT_THAT(_log, ElementsAre("block.down"));
    EXPECT_NEAR(block->Last.WorldPosition.x, 0.2f, 1e-4f);
    EXPECT_NEAR(block->Last.WorldPosition.y, 0.1f, 1e-4f);
    EXPECT_EQ(PointerRouting::GetTarget(0), block->GetGameObject());

    _engine.Step(); // held, not moved: a drag every frame all the same
    // World x 3 is the centre of "other", which must get neither this drag nor the release.
    _engine.Device().QueuePointer(PointerPhase::Move, ScreenOf(3.0f, 0.0f));
    _engine.Step();
    EXPECT_NEAR(block->Last.WorldPosition.x, 3.0f, 1e-4f) << "drags follow the pointer off the object";
    _engine.Device().QueuePointer(PointerPhase::Up, ScreenOf(3.0f, 0.0f));
    _engine.Step();
    // One more frame after the release: a pointer still counted as held would add a third drag
    // here.
    _engine.Step();
    EXPECT_THAT(_log, ElementsAre("block.down", "block.drag", "block.drag", "block.up"))
        << "the release goes to the pressed object, even over another";
    EXPECT_EQ(PointerRouting::GetTarget(0), nullptr);
}

TEST_F(PointerRoutingTest, TheFrontObjectWinsAndPressesBubbleToAHandlingParent) {
    AddTarget("board", {0, 0, 0});
    // At z -50 it lies in front of the board at z 0, and the smaller z wins.
    PointerRecorder* held = AddTarget("held", {0, 0, -50});
    GameObject* square = GameObject::Create("square");
    // With false the local transform is kept, so the square ends up at world (2, 0, -50). It has a
    // collider but no recorder.
    square->SetParent(held->GetGameObject(), false);
    square->GetTransform()->SetLocalPosition({2, 0, 0});
    square->AddComponent<BoxCollider>();

    // All four events are handled in one Step, in the order queued. The first pair lands on "held"
    // itself, the second on its child square.
    _engine.Device().QueuePointer(PointerPhase::Down, ScreenOf(0, 0));
    _engine.Device().QueuePointer(PointerPhase::Up, ScreenOf(0, 0));
    _engine.Device().QueuePointer(PointerPhase::Down, ScreenOf(2, 0));
    _engine.Device().QueuePointer(PointerPhase::Up, ScreenOf(2, 0));
    _engine.Step();
    EXPECT_THAT(_log, ElementsAre("held.down", "held.up", "held.down", "held.up"))
        << "a click within one frame gives both calls; the square has no handler, its parent does";
}

TEST_F(PointerRoutingTest, NothingHandlesAMissOrAPressTheUiTakes) {
    AddTarget("block", {0, 0, 0});
    // The target is chosen at the press alone. This one hits nothing, so moving onto the block
    // later doesn't give the pointer a target.
    _engine.Device().QueuePointer(PointerPhase::Down, ScreenOf(2, 2));
    _engine.Device().QueuePointer(PointerPhase::Move, ScreenOf(0, 0));
    _engine.Step();
    _engine.Device().QueuePointer(PointerPhase::Up, ScreenOf(0, 0));
    _engine.Step();
    EXPECT_TRUE(_log.empty()) << "pressed on nothing, dragged onto the block, released there";

    // The test function gets screen points. World y 0.1 is screen 652.8 and belongs to the UI;
    // world y -0.4 is 588.8, below the limit of 600, and reaches the block.
    PointerRouting::SetUiHitTest([](Vector2 p) { return p.y > 600.0f; });
    _engine.Device().QueuePointer(PointerPhase::Down, ScreenOf(0, 0.1f));
    _engine.Step();
    _engine.Device().QueuePointer(PointerPhase::Up, ScreenOf(0, 0.1f));
    _engine.Step();
    EXPECT_TRUE(_log.empty());
    _engine.Device().QueuePointer(PointerPhase::Down, ScreenOf(0, -0.4f));
    _engine.Step();
    EXPECT_THAT(_log, ElementsAre("block.down"));
}

TEST_F(PointerRoutingTest, DisabledHandlersAndAThrowingOneDoNotStopTheRest) {
    PointerRecorder* block = AddTarget("block", {0, 0, 0});
    block->GetGameObject()->AddComponent<DownOnly>();
    // Both recorders would write the same "block.down", so a single entry proves that the disabled
    // one was skipped.
    PointerRecorder* second = block->GetGameObject()->AddComponent<PointerRecorder>(_log);
    second->SetEnabled(false);
    _engine.Device().QueuePointer(PointerPhase::Down, ScreenOf(0, 0));
    {
        ScopedLogMute mute;
        _engine.Step();
    }
    EXPECT_THAT(_log, ElementsAre("block.down"));

    // Destroyed while the pointer is still held: neither a drag in the next frame nor the later
    // release may reach it.
    Destroy(block->GetGameObject());
    _engine.Step();
    _engine.Device().QueuePointer(PointerPhase::Up, ScreenOf(0, 0));
    _engine.Step();
    EXPECT_THAT(_log, ElementsAre("block.down")) << "a destroyed target hears nothing more";
}

TEST_F(PointerRoutingTest, ACancelledPointerLosesItsTargetWithoutAReleaseAndTheNextPressIsNew) {
    AddTarget("block", {0, 0, 0});
    AddTarget("other", {3, 0, 0});
    _engine.Device().QueuePointer(PointerPhase::Down, ScreenOf(0, 0));
    _engine.Step();
    _engine.Device().QueuePointer(PointerPhase::Cancel, ScreenOf(1, 0));
    _engine.Step();
    EXPECT_EQ(PointerRouting::GetTarget(0), nullptr);
    // A held pointer gets a drag each frame even without moving, so an extra frame shows that the
    // cancel really ended the press.
    _engine.Step();
    EXPECT_THAT(_log, ElementsAre("block.down")) << "no release and no more drags";

    // The cancelled press must leave nothing behind; the new target is found from the new
    // position.
    _engine.Device().QueuePointer(PointerPhase::Down, ScreenOf(3, 0));
    _engine.Step();
    _engine.Device().QueuePointer(PointerPhase::Up, ScreenOf(3, 0));
    _engine.Step();
    EXPECT_THAT(_log, ElementsAre("block.down", "other.down", "other.up"));
    _engine.Device().QueuePointer(PointerPhase::Cancel, ScreenOf(3, 0));
    _engine.Step();
    EXPECT_THAT(_log, ElementsAre("block.down", "other.down", "other.up")) << "a cancel of nothing held";
}

} // namespace
