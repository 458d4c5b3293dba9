/*
 * Checks how scenes are registered, requested and swapped at the end of a frame. The scene
 * builders, the load listener and the recording components all append to one log, so a single
 * comparison shows the order of building, component callbacks and load notice. The fixture
 * registers two scenes; a test requests one, steps a frame and then looks at the result, since a
 * request alone changes nothing. Further tests cover which objects survive a load and which
 * registrations and requests are refused.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineTestContext.h"
#include "RecordingComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using BpTest::CallLog;
using BpTest::RecordingComponent;
using ::testing::ElementsAre;

namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        SceneManager::AddScene("Menu", 0, [this] {
            _log.push_back("build Menu");
            GameObject::Create("MenuRoot")->AddComponent<RecordingComponent>(_log, "menu");
        });
        SceneManager::AddScene("Game", 1, [this] {
            _log.push_back("build Game");
            GameObject::Create("GameRoot")->AddComponent<RecordingComponent>(_log, "game");
        });
        _loaded = SceneManager::OnSceneLoaded().Subscribe([this](const Scene& scene) {
            _log.push_back("loaded " + scene.Name + " " + std::to_string(scene.BuildIndex));
        });
    }

    CallLog _log; // outlives the context, whose end still logs
    BpTest::EngineTestContext _engine;
    // Declared after the context, so it is destroyed first, while the context still exists.
    Subscription _loaded;
};

TEST_F(SceneManagerTest, LoadingAtTheEndOfTheFrameKeepsOnlyMarkedRoots) {
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
    ASSERT_TRUE(SceneManager::LoadScene("Menu"));
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid()) << "nothing happens before the frame ends";
    _engine.Step();
    // Started before the frame is drawn, so the scene's first picture is the started one.
    EXPECT_THAT(_log, ElementsAre("build Menu", "menu.Awake", "menu.OnEnable", "loaded Menu 0", "menu.Start"));
    EXPECT_EQ(SceneManager::GetActiveScene(), (Scene{"Menu", 0}));

    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<RecordingComponent>(_log, "kept");
    GameObject* keptChild = GameObject::Create("KeptChild", kept);
    // Marking the root is enough: the child reports itself as kept through its parent.
    DontDestroyOnLoad(kept);
    EXPECT_TRUE(keptChild->IsKeptAcrossLoads());
    // Gets the start-up callbacks of Kept out of the way before the log is cleared.
    _engine.Step();
    _log.clear();

    ASSERT_TRUE(SceneManager::LoadScene(1));
    _engine.Step();
    // The old scene still gets its whole frame, Update and LateUpdate, before the swap. Its
    // objects are then destroyed before the new builder runs, and the new scene is started but not
    // yet updated.
    EXPECT_THAT(_log, ElementsAre("menu.Update", "kept.Update", "menu.LateUpdate", "kept.LateUpdate",
                                  "menu.OnDisable", "menu.OnDestroy", "build Game", "game.Awake", "game.OnEnable",
                                  "loaded Game 1", "game.Start"));
    EXPECT_TRUE(kept->GetHandle().IsValid());
    EXPECT_TRUE(keptChild->GetHandle().IsValid());
    // Two recorders exist now, on Kept and on GameRoot, and the search returns the one that was
    // there before the load.
    EXPECT_EQ(FindObjectOfType<RecordingComponent>()->GetName(), "Kept");
    EXPECT_EQ(SceneManager::GetActiveScene().Name, "Game");
}

TEST_F(SceneManagerTest, ANewSceneStartsBeforeItsFirstDrawAndUpdatesFromTheNextFrame) {
    SceneManager::AddScene("Shop", 2, [this] {
        _log.push_back("build Shop");
        auto* shop = GameObject::Create("ShopRoot")->AddComponent<RecordingComponent>(_log, "shop");
        // What Start sets up must be in the load frame's picture: the draw comes after.
        shop->OnStartDo = [this] { _log.push_back("draws so far " + std::to_string(_engine.Device().GetDrawCount())); };
        // An object a Start makes is started in the same pass.
        shop->OnStartDo = [this, first = shop->OnStartDo] {
            // This is the hook assigned just above, copied into the closure before the assignment
            // replaced it, so both actions run on Start.
            first();
            GameObject::Create("Banner")->AddComponent<RecordingComponent>(_log, "banner");
        };
    });
    _engine.Step();
    const int drawsBefore = _engine.Device().GetDrawCount();
    SceneManager::LoadScene("Shop");
    _engine.Step();
    // The draw count logged by Start equals the count taken before the load, so the load frame had
    // not been drawn yet. The check after this one finds exactly one draw more once the step is
    // over.
    EXPECT_THAT(_log, ElementsAre("build Shop", "shop.Awake", "shop.OnEnable", "loaded Shop 2", "shop.Start",
                                  "draws so far " + std::to_string(drawsBefore), "banner.Awake", "banner.OnEnable",
                                  "banner.Start"));
    EXPECT_EQ(_engine.Device().GetDrawCount(), drawsBefore + 1);
    _log.clear();
    _engine.Step();
    EXPECT_THAT(_log, ElementsAre("shop.Update", "banner.Update", "shop.LateUpdate", "banner.LateUpdate"));
}

TEST_F(SceneManagerTest, AChildIsNotKeptUntilDetached) {
    ScopedLogMute mute;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    // Handles are used for the checks after the load because they can be asked about an object
    // that no longer exists, unlike the raw pointers.
    const Handle<GameObject> parentHandle = parent->GetHandle();
    const Handle<GameObject> childHandle = child->GetHandle();
    // Refused for an object with a parent; the same call takes effect below, once the child is a
    // root itself.
    DontDestroyOnLoad(child);
    EXPECT_FALSE(child->IsKeptAcrossLoads());
    child->SetParent(nullptr);
    DontDestroyOnLoad(child);
    SceneManager::LoadScene("Menu");
    _engine.Step();
    EXPECT_FALSE(parentHandle.IsValid());
    EXPECT_TRUE(childHandle.IsValid());

    // Moved under a scene object, it follows that object's fate.
    GameObject* menuRoot = FindObjectOfType<RecordingComponent>()->GetGameObject();
    child->SetParent(menuRoot);
    EXPECT_FALSE(child->IsKeptAcrossLoads());
    // Loading the scene that is already active builds it anew: the old root goes, and the child
    // goes with it.
    SceneManager::LoadScene("Menu");
    _engine.Step();
    EXPECT_FALSE(childHandle.IsValid());
}

TEST_F(SceneManagerTest, BadRegistrationsAndUnknownScenesAreRefused) {
    ScopedLogMute mute;
    // Each registration has a single fault: a name in use with a free index, an index in use with
    // a free name, no name, and no builder.
    EXPECT_FALSE(SceneManager::AddScene("Menu", 5, [] {}));
    EXPECT_FALSE(SceneManager::AddScene("Other", 1, [] {}));
    EXPECT_FALSE(SceneManager::AddScene("", 7, [] {}));
    EXPECT_FALSE(SceneManager::AddScene("NoBuild", 8, nullptr));
    EXPECT_FALSE(SceneManager::LoadScene("Missing"));
    EXPECT_FALSE(SceneManager::LoadScene(42));
    // A frame has to pass before the check, since a load that had been accepted by mistake would
    // show only at its end.
    _engine.Step();
    EXPECT_FALSE(SceneManager::GetActiveScene().IsValid());
}

TEST_F(SceneManagerTest, TheLastRequestOfAFrameWins) {
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Game");
    _engine.Step();
    // Builders log before they create anything, so Menu at the front would mean the earlier
    // request had been carried out first.
    EXPECT_EQ(_log.front(), "build Game");
}

} // namespace
