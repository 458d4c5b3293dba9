/*
 * Checks how objects and components live: waking, starting, updating, enabling, destruction at the
 * end of a frame, and changes to the hierarchy. Recording components write "tag.Hook" lines to one
 * log, and a test takes the log after each action to compare the exact order of calls. Some
 * recorders also carry a callback, through which a test changes the hierarchy or destroys objects
 * in the middle of an engine walk. Destroying marks an object at once but frees it at a later
 * flush, so many checks come in two halves, before and after a step.
 */
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scheduler.h"
#include "support/EngineTestContext.h"
#include "RecordingComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using BpTest::CallLog;
using BpTest::RecordingComponent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Gives each test an engine and a log of its own; any of its components can write to that log by
// reference.
class GameObjectTest : public ::testing::Test {
protected:
    // The tag prefixes the component's log lines, which tells several recorders in one test apart.
    RecordingComponent* AddRecorder(GameObject* object, const std::string& tag) {
        return object->AddComponent<RecordingComponent>(_log, tag);
    }
    // Returns what was logged since the last call and leaves the log empty, so each check sees
    // just the calls of its own step. A bare call throws the setup's entries away.
    CallLog Take() { return std::exchange(_log, {}); }

    CallLog _log; // outlives the context, whose end still logs
    BpTest::EngineTestContext _engine;
};

TEST_F(GameObjectTest, AwakeAndEnableAtAddStartBeforeTheFirstUpdate) {
    GameObject* object = GameObject::Create("Thing");
    AddRecorder(object, "a");
    AddRecorder(object, "b");
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    _engine.Step();
    // The phases run across all components: both start before either updates, and both update
    // before either gets LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    _engine.Step();
    EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(GameObjectTest, ActivationIsParentFirstAndDeactivationChildrenFirst) {
    GameObject* parent = GameObject::Create("Parent");
    // Deactivated before anything is added, so the components below are attached without waking.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    GameObject* grandchild = GameObject::Create("Grandchild", child);
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    AddRecorder(grandchild, "g");
    EXPECT_THAT(Take(), IsEmpty()) << "nothing wakes under an inactive parent";
    EXPECT_FALSE(grandchild->IsActiveInHierarchy());
    // The object's own flag stays true; the inactive parent is what keeps it from being active in
    // the hierarchy.
    EXPECT_TRUE(grandchild->IsActiveSelf());

    parent->SetActive(true);
    // Each component wakes and is enabled before the walk goes down to the next child, so a child
    // can rely on an awake parent.
    EXPECT_THAT(Take(), ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "g.Awake", "g.OnEnable"));
    EXPECT_TRUE(grandchild->IsActiveInHierarchy());

    parent->SetActive(false);
    // The reverse order: a child is disabled while its parent is still enabled.
    EXPECT_THAT(Take(), ElementsAre("g.OnDisable", "c.OnDisable", "p.OnDisable"));

    // Awake runs once; activating again only enables.
    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p.OnEnable", "c.OnEnable", "g.OnEnable"));
}

TEST_F(GameObjectTest, DisabledComponentWakesButNeitherStartsNorUpdatesUntilEnabled) {
    GameObject* object = GameObject::Create("Thing");
    // An active object would wake and enable the component as it is added, leaving no chance to
    // disable it first.
    object->SetActive(false);
    RecordingComponent* r = AddRecorder(object, "r");
    r->SetEnabled(false);
    object->SetActive(true);
    // Waking depends on the object being active, not on the component being enabled, so OnEnable
    // is missing.
    EXPECT_THAT(Take(), ElementsAre("r.Awake"));
    _engine.Step();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(r->IsActiveAndEnabled());

    r->SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("r.OnEnable"));
    _engine.Step();
    // Start was held back, not lost: it comes in the first frame that finds the component enabled.
    EXPECT_THAT(Take(), ElementsAre("r.Start", "r.Update", "r.LateUpdate"));
    r->SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("r.OnDisable"));
}

TEST_F(GameObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* object = GameObject::Create("Spawner");
    RecordingComponent* spawner = AddRecorder(object, "s");
    _engine.Step();
    Take();
    spawner->OnUpdateDo = [&] {
        spawner->OnUpdateDo = nullptr;
        AddRecorder(GameObject::Create("New"), "n");
    };
    _engine.Step();
    // The new component wakes inside the spawner's Update, but gets no Start, Update or LateUpdate
    // in this frame.
    EXPECT_THAT(Take(), ElementsAre("s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"));
    _engine.Step();
    // Its Start comes ahead of the whole update phase, so even the older spawner updates after it.
    EXPECT_THAT(Take(), ElementsAre("n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"));
}

TEST_F(GameObjectTest, DestroyMarksAtOnceAndFlushesChildrenFirstAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    RecordingComponent* p = AddRecorder(parent, "p");
    AddRecorder(child, "c");
    _engine.Step();
    Take();
    const Handle<GameObject> parentHandle = parent->GetHandle();
    const Handle<GameObject> childHandle = child->GetHandle();
    // A handle to the component as well, since destroying an object must make its components read
    // as absent too.
    const Handle<RecordingComponent> recorder = MakeHandle(p);
    const std::size_t before = _engine.Context().GetObjectCount();

    // Runs in the parent's Update, before the child's turn in the same phase, so the destruction
    // catches the child with its update still to come.
    p->OnUpdateDo = [&] { Destroy(parent); };
    _engine.Step();
    // Marked in Update: the handles read as absent at once, but the hooks come at the end.
    EXPECT_FALSE(parentHandle.IsValid());
    EXPECT_FALSE(childHandle.IsValid());
    EXPECT_FALSE(recorder.IsValid());
    // The child, marked before its turn, gets no Update.
    EXPECT_THAT(Take(), ElementsAre("p.Update", "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"));
    // Objects and components are both counted: two objects and their two recorders make 4.
    EXPECT_EQ(_engine.Context().GetObjectCount(), before - 4);
}

TEST_F(GameObjectTest, DestroyingTwiceOrChildThenParentIsHarmless) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    RecordingComponent* c = AddRecorder(child, "c");
    AddRecorder(parent, "p");
    Take();
    // From the inside out: the component, then the object that holds it, then that object's
    // parent, so each later call covers something already marked.
    Destroy(c);
    Destroy(child);
    Destroy(child);
    Destroy(parent);
    Destroy(parent);
    // The cast gives the null a type, as a bare nullptr would not say which kind of object is
    // meant. Destroying nothing is allowed.
    Destroy(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(parent->IsDestroyed()); // still in memory until the flush
    _engine.Step();
    // Each hook appears once, however many times its object was marked.
    EXPECT_THAT(Take(), ElementsAre("c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"));
    EXPECT_EQ(_engine.Context().GetObjectCount(), 0u);
}

TEST_F(GameObjectTest, DestroyingOneComponentKeepsItsObject) {
    GameObject* object = GameObject::Create("Thing");
    RecordingComponent* a = AddRecorder(object, "a");
    AddRecorder(object, "b");
    _engine.Step();
    Take();
    Destroy(a);
    // The plain query still returns the marked component, unlike a handle, which already reads as
    // absent.
    EXPECT_EQ(object->GetComponent<RecordingComponent>(), a) << "attached until the flush";
    _engine.Step();
    // The marked component misses its update but is disabled and destroyed at the end, while its
    // neighbour runs a normal frame.
    EXPECT_THAT(Take(), ElementsAre("b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"));
    ASSERT_EQ(object->GetComponents<RecordingComponent>().size(), 1u);
    EXPECT_TRUE(object->GetHandle().IsValid());
}

TEST_F(GameObjectTest, ObjectsCreatedAndDestroyedInsideHooksAreHandled) {
    GameObject* object = GameObject::Create("Thing");
    RecordingComponent* r = AddRecorder(object, "r");
    Handle<GameObject> spawned;
    r->OnDestroyDo = [&] {
        // A new object created from OnDestroy lives on; destroying another joins this flush.
        spawned = GameObject::Create("Spawned")->GetHandle();
        // Adding a component in the middle of the flush wakes it straight away, as its object is
        // active.
        AddRecorder(spawned.Get(), "s");
    };
    Take();
    Destroy(object);
    _engine.Step();
    EXPECT_TRUE(spawned.IsValid());
    // No Start for the new component: the flush comes after this frame's start and update phases.
    EXPECT_THAT(Take(), ElementsAre("r.OnDisable", "r.OnDestroy", "s.Awake", "s.OnEnable"));
}

TEST_F(GameObjectTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    ScopedLogMute mute;
    // Empties the record first, so that an entry left by another test cannot satisfy the search
    // below.
    ClearRecentLogEntries();
    GameObject* object = GameObject::Create("Thing");
    RecordingComponent* a = AddRecorder(object, "a");
    AddRecorder(object, "b");
    a->OnUpdateDo = [] { throw std::runtime_error("boom"); };
    _engine.Step();
    // The exception ends that one call and nothing more: b still updates, and even a gets its
    // LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                    "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    bool logged = false;
    for (const LogEntry& e : GetRecentLogEntries()) {
        // The entry must name the message, the hook and the object, which is what a reader needs
        // to find the failing component.
        logged = logged || (e.Type == LogType::Exception && e.Message.find("boom") != std::string::npos &&
                            e.Message.find("Update") != std::string::npos && e.Context == "Thing");
    }
    EXPECT_TRUE(logged);
}

TEST_F(GameObjectTest, ReparentingDuringAnActivationWalkIsQueuedUntilItEnds) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    GameObject* other = GameObject::Create("Other");
    RecordingComponent* c = AddRecorder(child, "c");
    bool parentDuringWalk = false;
    c->OnEnableDo = [&] {
        // True means the request was accepted, not that it has been carried out; the next line
        // still sees the old parent.
        EXPECT_TRUE(child->SetParent(other));
        parentDuringWalk = child->GetParent() == parent;
    };
    parent->SetActive(true);
    EXPECT_TRUE(parentDuringWalk);
    // The queued move was applied before SetActive returned, so the caller sees the final
    // hierarchy.
    EXPECT_EQ(child->GetParent(), other);
    EXPECT_THAT(other->GetChildren(), ElementsAre(child));
    EXPECT_EQ(parent->GetChildCount(), 0u);
}

TEST_F(GameObjectTest, SiblingOrderMovesOneChildAndClampsTheIndex) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* a = GameObject::Create("A", parent);
    GameObject* b = GameObject::Create("B", parent);
    GameObject* c = GameObject::Create("C", parent);
    EXPECT_EQ(b->GetSiblingIndex(), 1);

    EXPECT_TRUE(a->SetAsLastSibling());
    EXPECT_THAT(parent->GetChildren(), ElementsAre(b, c, a));
    EXPECT_TRUE(a->SetAsFirstSibling());
    EXPECT_THAT(parent->GetChildren(), ElementsAre(a, b, c));
    // The index is the place after the move: C leaves the list, which is then A, B, and goes in at
    // 1 to give A, C, B.
    EXPECT_TRUE(c->SetSiblingIndex(1));
    EXPECT_THAT(parent->GetChildren(), ElementsAre(a, c, b));
    EXPECT_TRUE(a->SetSiblingIndex(99));
    EXPECT_THAT(parent->GetChildren(), ElementsAre(c, b, a)) << "past the end is the last place";
    EXPECT_TRUE(a->SetSiblingIndex(-3));
    EXPECT_THAT(parent->GetChildren(), ElementsAre(a, c, b)) << "below 0 is the first place";

    // Roots are ordered among the scene's roots.
    GameObject* root = GameObject::Create("Root");
    // The parent is the one other root, so the new root is appended at 1.
    EXPECT_EQ(root->GetSiblingIndex(), 1);
    EXPECT_TRUE(root->SetAsFirstSibling());
    EXPECT_EQ(root->GetSiblingIndex(), 0);
    EXPECT_EQ(parent->GetSiblingIndex(), 1);

    // Marked but still in memory, so the call below reaches a real object and must be refused
    // because of the mark.
    Destroy(b);
    {
        ScopedLogMute mute; // the refusal is expected
        EXPECT_FALSE(b->SetAsFirstSibling());
    }
}

TEST_F(GameObjectTest, SiblingMovesDuringAWalkAreQueuedInOrderWithReparenting) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* first = GameObject::Create("First", parent);
    GameObject* second = GameObject::Create("Second", parent);
    GameObject* other = GameObject::Create("Other");
    RecordingComponent* r = AddRecorder(first, "f");
    std::vector<GameObject*> duringWalk;
    r->OnEnableDo = [&] {
        EXPECT_TRUE(second->SetParent(other));
        // The order of the queue matters here. Carried out before the move, this would put Second
        // first under Parent, and the later move would then append it behind OtherChild.
        EXPECT_TRUE(second->SetAsFirstSibling()); // first among Other's children, once moved there
        EXPECT_TRUE(first->SetAsLastSibling());
        // A copy of the list as the walk sees it, with three requests already waiting.
        duringWalk = parent->GetChildren();
    };
    // Already there when Second arrives, so that being first among Other's children differs from
    // being last.
    GameObject* otherChild = GameObject::Create("OtherChild", other);
    parent->SetActive(true);
    EXPECT_THAT(duringWalk, ElementsAre(first, second)) << "nothing moves under the walk";
    EXPECT_THAT(parent->GetChildren(), ElementsAre(first));
    EXPECT_THAT(other->GetChildren(), ElementsAre(second, otherChild));
}

// Logs "tag:N" on every children-changed call, N being the child count it saw.
class ChildWatcher : public Component {
public:
    ChildWatcher(CallLog& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

protected:
    // Runs after the list has changed, so the count includes a child that joined and leaves out
    // one that left.
    void OnTransformChildrenChanged() override {
        _log.push_back(_tag + ":" + std::to_string(GetGameObject()->GetChildCount()));
    }

private:
    // A reference to the test's log, which has to outlive this component.
    CallLog& _log;
    std::string _tag;
};

TEST_F(GameObjectTest, AParentHearsWhenAChildJoinsOrLeaves) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->AddComponent<ChildWatcher>(_log, "a");
    b->AddComponent<ChildWatcher>(_log, "b");

    GameObject* child = GameObject::Create("Child", a);
    EXPECT_THAT(Take(), ElementsAre("a:1"));
    ASSERT_TRUE(child->SetParent(b));
    EXPECT_THAT(Take(), ElementsAre("a:0", "b:1")) << "the old parent first";
    // Setting the same parent again succeeds but moves nothing, so nobody is told.
    ASSERT_TRUE(child->SetParent(b));
    EXPECT_THAT(Take(), IsEmpty()) << "already its parent";

    // A destroyed child leaves when the end-of-frame flush frees it, not at Destroy.
    Destroy(child);
    EXPECT_THAT(Take(), IsEmpty());
    _engine.Step();
    EXPECT_THAT(Take(), ElementsAre("b:0"));

    // Reparenting asked for during an activation walk is heard when it is applied.
    a->SetActive(false);
    GameObject* mover = GameObject::Create("Mover", a);
    EXPECT_THAT(Take(), ElementsAre("a:1")) << "an awake component hears while its object is inactive";
    // The callback can be set after adding because the object is inactive and OnEnable has not yet
    // run.
    AddRecorder(mover, "m")->OnEnableDo = [&] { mover->SetParent(b); };
    a->SetActive(true);
    // The move waits until the walk is over, so both parents hear after the mover's hooks: the one
    // it left, then the one it joined.
    EXPECT_THAT(Take(), ElementsAre("m.Awake", "m.OnEnable", "a:0", "b:1"));

    // Nothing is heard by a parent destroyed with its child, nor by a component not yet awake.
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<ChildWatcher>(_log, "d");
    GameObject::Create("Inside", doomed);
    GameObject* sleeper = GameObject::Create("Sleeper");
    // Deactivated before the watcher is added, so the watcher never wakes and misses the child
    // created next.
    sleeper->SetActive(false);
    sleeper->AddComponent<ChildWatcher>(_log, "s");
    GameObject::Create("Dream", sleeper);
    EXPECT_THAT(Take(), ElementsAre("d:1"));
    Destroy(doomed);
    _engine.Step();
    // Just the mover's first frame is logged. The doomed watcher stays silent although its child
    // is freed in the same flush.
    EXPECT_THAT(Take(), ElementsAre("m.Start", "m.Update", "m.LateUpdate"));
}

TEST_F(GameObjectTest, ReparentingMovesActivationAndKeepsTheWorldPosition) {
    GameObject* inactive = GameObject::Create("Inactive");
    // With an offset of 10 and a scale of 2, local and world values differ, so keeping the wrong
    // one would show.
    inactive->GetTransform()->SetLocalPosition({10, 0});
    inactive->GetTransform()->SetLocalScale({2, 2, 1});
    inactive->SetActive(false);
    GameObject* object = GameObject::Create("Thing");
    object->GetTransform()->SetLocalPosition({14, 6, 3});
    AddRecorder(object, "r");
    Take();

    ASSERT_TRUE(object->SetParent(inactive));
    // Moving under an inactive parent disables the component just as deactivating the object
    // would.
    EXPECT_THAT(Take(), ElementsAre("r.OnDisable"));
    EXPECT_FALSE(object->IsActiveInHierarchy());
    const Vector3 world = object->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(world.x, 14);
    EXPECT_FLOAT_EQ(world.y, 6);
    EXPECT_FLOAT_EQ(world.z, 3);
    // The local position is worked out afresh to keep the world one: (14 - 10) / 2 = 2.
    EXPECT_FLOAT_EQ(object->GetTransform()->GetLocalPosition().x, 2);
    // The local scale is halved to offset the parent's 2, so the world scale stays 1.
    EXPECT_FLOAT_EQ(object->GetTransform()->GetLossyScale().x, 1);

    // Passing false keeps the local values, so the object jumps in the world from x 14 to x 2.
    ASSERT_TRUE(object->SetParent(nullptr, false));
    EXPECT_THAT(Take(), ElementsAre("r.OnEnable"));
    EXPECT_FLOAT_EQ(object->GetTransform()->GetPosition().x, 2) << "local position kept, not the world one";
}

TEST_F(GameObjectTest, MisuseIsRefusedWithAMessage) {
    ScopedLogMute mute;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    // This would make a parent the child of its own child, a loop that no walk up the chain could
    // leave. A debug build stops; a release build runs the inner check and must get false.
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(parent->SetParent(child)), "");
    // Holds in both builds: in debug the attempt was made in a child process, so this one was
    // never touched.
    EXPECT_EQ(parent->GetParent(), nullptr);

    GameObject* toggled = GameObject::Create("Toggled");
    toggled->SetActive(false);
    RecordingComponent* r = AddRecorder(toggled, "r");
    // Switches the object off from inside the walk that is switching it on, which is refused.
    r->OnEnableDo = [&] { toggled->SetActive(false); };
    EXPECT_DEBUG_DEATH(toggled->SetActive(true), "");

    Destroy(parent);
    // An object marked as destroyed accepts no new component; a release build returns null, so
    // callers there must check the result.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(parent->AddComponent<RecordingComponent>(_log, "x"), nullptr), "");
}

TEST_F(GameObjectTest, ApplicationFocusPauseAndQuitReachAwakeComponents) {
    GameObject* active = GameObject::Create("Active");
    AddRecorder(active, "a");
    GameObject* asleep = GameObject::Create("Asleep");
    // Put to sleep before its recorder is added, so that component never wakes and must hear none
    // of the notices.
    asleep->SetActive(false);
    AddRecorder(asleep, "never");
    Take();

    // The device queues these and the next frame reads them in its input phase, so they arrive in
    // order and even before Start.
    _engine.Device().QueueFocus(false);
    _engine.Device().QueuePause(true);
    _engine.Step();
    EXPECT_THAT(Take(), ElementsAre("a.Focus(false)", "a.Pause(true)", "a.Start", "a.Update", "a.LateUpdate"));

    // Called directly, the notices reach the components at once, with no frame in between.
    Application::NotifyFocus(true);
    Application::NotifyQuitting();
    EXPECT_THAT(Take(), ElementsAre("a.Focus(true)", "a.Quit"));
}

TEST_F(GameObjectTest, FindObjectOfTypeSeesLiveObjectsOnly) {
    EXPECT_EQ(FindObjectOfType<RecordingComponent>(), nullptr);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    RecordingComponent* inactive = AddRecorder(hidden, "h");
    EXPECT_EQ(FindObjectOfType<RecordingComponent>(), nullptr);
    // Passing true also searches inactive objects.
    EXPECT_EQ(FindObjectOfType<RecordingComponent>(true), inactive);

    GameObject* shown = GameObject::Create("Shown");
    RecordingComponent* active = AddRecorder(shown, "s");
    EXPECT_EQ(FindObjectOfType<RecordingComponent>(), active);
    // A search by base class matches components of derived classes.
    EXPECT_EQ(FindObjectOfType<Component>(), active);
    // The hidden one was created first and is listed first.
    EXPECT_THAT(FindObjectsOfType<RecordingComponent>(true), ElementsAre(inactive, active));

    Destroy(shown);
    EXPECT_EQ(FindObjectOfType<RecordingComponent>(), nullptr) << "destroyed reads as absent before the flush";
}

TEST_F(GameObjectTest, ComponentQueriesWalkTheHierarchy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* b1 = GameObject::Create("B1", b);
    RecordingComponent* ra = AddRecorder(a, "a");
    RecordingComponent* rb1 = AddRecorder(b1, "b1");
    // B1 is not touched itself, but an inactive parent hides its component from searches that skip
    // inactive objects.
    b->SetActive(false);
    // GetComponent looks at the object alone, while the InChildren searches go down the tree.
    EXPECT_EQ(root->GetComponent<RecordingComponent>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<RecordingComponent>(), ra);
    EXPECT_THAT(root->GetComponentsInChildren<RecordingComponent>(), ElementsAre(ra));
    EXPECT_THAT(root->GetComponentsInChildren<RecordingComponent>(true), ElementsAre(ra, rb1));
    // The upward search begins with the object itself and, unlike the downward one above, finds
    // its component although the object is inactive.
    EXPECT_EQ(b1->GetComponentInParent<RecordingComponent>(), rb1);
    EXPECT_EQ(b1->GetParent()->GetParent(), root);
    EXPECT_TRUE(b1->IsChildOf(root));
    EXPECT_EQ(ra->GetGameObject(), a);
    EXPECT_EQ(ra->GetName(), "A");
}

TEST_F(GameObjectTest, TransformComposesThroughTheParentChain) {
    GameObject* parent = GameObject::Create("Parent");
    Transform* pt = parent->GetTransform();
    pt->SetLocalPosition({1, 2, 0});
    pt->SetLocalRotation(90);
    pt->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", parent);
    Transform* ct = child->GetTransform();
    ct->SetLocalPosition({1, 0, -1});

    const Vector3 world = ct->GetPosition();
    // Scale, then rotation, then position: (1, 0) becomes (2, 0), a turn of 90 degrees makes it
    // (0, 2), and adding (1, 2) gives (1, 4).
    EXPECT_NEAR(world.x, 1, 1e-5);
    EXPECT_NEAR(world.y, 4, 1e-5);
    // Depth is simply added up: 0 + -1.
    EXPECT_NEAR(world.z, -1, 1e-5);
    EXPECT_FLOAT_EQ(ct->GetRotation(), 90);
    EXPECT_FLOAT_EQ(ct->GetLossyScale().y, 2);

    ct->SetPosition({-3, 2, 0});
    const Vector3 local = ct->GetLocalPosition();
    // The same steps backwards: (-3, 2) less (1, 2) is (-4, 0), turned back by 90 degrees (0, 4),
    // and halved (0, 2).
    EXPECT_NEAR(local.x, 0, 1e-5);
    EXPECT_NEAR(local.y, 2, 1e-5);
    // Converting a point out and back must return it, whatever the parent chain does to it.
    const Vector3 back = ct->InverseTransformPoint(ct->TransformPoint({0.5f, -0.25f, 0}));
    EXPECT_NEAR(back.x, 0.5, 1e-5);
    EXPECT_NEAR(back.y, -0.25, 1e-5);
}

TEST_F(GameObjectTest, HandlesComparePerObjectAndGoStaleWhenTheContextEnds) {
    GameObject* object = GameObject::Create("Thing");
    RecordingComponent* r = AddRecorder(object, "r");
    const Handle<RecordingComponent> typed = MakeHandle(r);
    // A handle to a derived type converts to one for its base and still names the same component.
    const Handle<Component> widened = typed;
    EXPECT_EQ(widened.Get(), r);
    EXPECT_TRUE(widened == r->GetHandle());
    EXPECT_FALSE(Handle<GameObject>().IsValid());
    // A default handle never named anything, which IsNull can tell, whereas a stale handle once
    // did.
    EXPECT_TRUE(Handle<GameObject>().IsNull());
    EXPECT_EQ(typed->GetGameObject(), object);

    const Handle<GameObject> handle = object->GetHandle();
    // Read now, because the object is gone once the context ends.
    const std::uint32_t slot = object->GetSlot();
    Take();
    // Ends the context in the middle of the test, so the handles outlive everything they point to.
    _engine.End();
    EXPECT_THAT(Take(), ElementsAre("r.OnDisable", "r.OnDestroy"));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(typed.IsValid());

    // A new context reuses the slot numbers, never the serials.
    BpTest::EngineTestContext next;
    GameObject* reused = GameObject::Create("Other");
    // The same slot is the point of this test: a handle that compared slots alone would now find
    // Other in place of Thing.
    EXPECT_EQ(reused->GetSlot(), slot);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(handle == reused->GetHandle());
}

/// Counts its calls in the test's own records, which outlive it.
class CallTarget : public Component {
public:
    void Bump() { ++*Calls; }
    void Note(const std::string& word, int times) { Seen->push_back(word + ":" + std::to_string(times)); }
    // Both pointers lead to locals of the test, so the counts can still be read after the
    // component has been freed. They must be set before a call, as the methods do not check them.
    int* Calls = nullptr;
    std::vector<std::string>* Seen = nullptr;
};
// Adds nothing; it lets the test bind a method of the base class to a target of a derived class.
class DerivedCallTarget final : public CallTarget {};

TEST_F(GameObjectTest, CallWhileAliveCallsTheMethodWithTheArgumentsBoundAtCreationUntilTheObjectGoes) {
    int calls = 0;
    std::vector<std::string> seen;
    auto* target = GameObject::Create("Target")->AddComponent<DerivedCallTarget>();
    target->Calls = &calls;
    target->Seen = &seen;
    // Stored as a plain function without arguments, the form in which a button or timer could keep
    // it long after the target has gone.
    const std::function<void()> bump = CallWhileAlive(target, &CallTarget::Bump);
    std::string word = "tap";
    const std::function<void()> note = CallWhileAlive(target, &CallTarget::Note, word, 2);
    word = "changed"; // the callback keeps its own copy
    bump();
    note();
    note();
    EXPECT_EQ(calls, 1);
    // Calling twice gives the same text, so the bound word is not moved away by the first call.
    EXPECT_THAT(seen, ElementsAre("tap:2", "tap:2"));

    Destroy(target->GetGameObject());
    bump(); // marked: already absent, though still in memory until the flush
    note();
    _engine.Step();
    // The object has now been freed, so a callback holding a bare pointer would touch dead memory;
    // this one finds its target absent and does nothing.
    bump();
    note();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(GameObjectTest, ShutdownDestroysChildrenFirstEvenWhenHooksCreateMore) {
    GameObject* parent = GameObject::Create("Parent");
    AddRecorder(parent, "p");
    RecordingComponent* c = AddRecorder(GameObject::Create("Child", parent), "c");
    // Creates an object while everything is being torn down, which shutdown has to pick up as
    // well, or its hooks would never run.
    c->OnDestroyDo = [&] { AddRecorder(GameObject::Create("Late"), "late"); };
    Take();
    _engine.End();
    // Late wakes inside the child's OnDestroy, before the parent has gone, and is itself destroyed
    // last. Its OnDisable and OnDestroy still run, but it never starts because no frame follows.
    EXPECT_THAT(Take(), ElementsAre("c.OnDisable", "c.OnDestroy", "late.Awake", "late.OnEnable", "p.OnDisable",
                                    "p.OnDestroy", "late.OnDisable", "late.OnDestroy"));
}

} // namespace
