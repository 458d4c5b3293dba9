/*
 * Tests a component that claims a static instance slot when it wakes and gives it up when it is
 * destroyed. The sample controller records its hooks in a static journal, which the fixture clears
 * before each test, and the tests compare that journal and the slot around destruction, frame
 * steps and scene loads. A second controller removes its own object, and one marked to be kept
 * moves to the root so that it survives a load.
 */
#include "Plinth/SingletonComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PlinthTestSupport.h"
#include "platform/engine/SceneManager.h"

namespace PlinthTest::Samples {

class GameController : public Plinth::SingletonComponent<GameController> {
public:
    explicit GameController(bool keep = false) : SingletonComponent(keep) {}
    // Static because the entries must remain readable after the component that wrote them is gone.
    static inline std::vector<std::string> Journal;
    bool ThrowOnDestruction = false;

protected:
    void OnAwake() override { Journal.push_back("awake " + GetGameObject()->GetName()); }
    void OnDestruction() override {
        Journal.push_back("destruction " + GetGameObject()->GetName());
        // Throws only after the journal entry is made, so a test can still see that the hook ran.
        if (ThrowOnDestruction) {
            throw std::runtime_error("teardown failed");
        }
    }
};

} // namespace PlinthTest::Samples

namespace {

using PlinthTest::Samples::GameController;

class SingletonComponentTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before any scene is added.
        EngineTest::SetUp();
        GameController::Journal.clear();
        ASSERT_TRUE(Engine::SceneManager::AddScene("Other", 1, [] {}));
    }
    // Asks for the load and then steps one frame, so that the checks that follow see the old
    // scene's objects already gone.
    void LoadOtherScene() {
        ASSERT_TRUE(Engine::SceneManager::LoadScene("Other"));
        Context().StepFrame();
    }
};

TEST_F(SingletonComponentTest, TheFirstToWakeWinsAndTheSecondDestroysItsObject) {
    auto* first = Engine::GameObject::Create("first")->AddComponent<GameController>();
    Engine::GameObject* secondObject = Engine::GameObject::Create("second");
    // The handle is taken before the component is added, because adding it destroys the object and
    // the raw pointer may no longer be used.
    auto secondHandle = secondObject->GetHandle();
    secondObject->AddComponent<GameController>();

    EXPECT_EQ(GameController::Instance(), first);
    EXPECT_FALSE(secondHandle.IsValid()) << "the second object destroys itself when it wakes";
    Context().StepFrame();
    EXPECT_EQ(GameController::Journal, (std::vector<std::string>{"awake first"}))
        << "the second never runs OnAwake, and its destruction leaves the instance alone";
    EXPECT_EQ(GameController::Instance(), first);
}

TEST_F(SingletonComponentTest, DestroyingTheInstanceFreesTheSlot) {
    auto* first = Engine::GameObject::Create("first")->AddComponent<GameController>();
    Engine::Destroy(first->GetGameObject());
    // The slot is empty right after Destroy, before a frame is stepped, so no one can pick up an
    // instance that is on its way out.
    EXPECT_EQ(GameController::Instance(), nullptr);
    Context().StepFrame();
    EXPECT_EQ(GameController::Journal, (std::vector<std::string>{"awake first", "destruction first"}));

    // A freed slot must take a newcomer as a real instance, not treat it as a duplicate.
    auto* next = Engine::GameObject::Create("next")->AddComponent<GameController>();
    EXPECT_EQ(GameController::Instance(), next);
}

TEST_F(SingletonComponentTest, AThrowingTeardownStillFreesTheSlot) {
    PlinthTest::LogCapture log; // the engine logs the hook that threw
    auto* first = Engine::GameObject::Create("first")->AddComponent<GameController>();
    first->ThrowOnDestruction = true;
    Engine::Destroy(first->GetGameObject());
    Context().StepFrame();
    EXPECT_EQ(GameController::Journal.back(), "destruction first");
    auto* next = Engine::GameObject::Create("next")->AddComponent<GameController>();
    // Had the exception skipped the release, this controller would count as a second one and
    // destroy its object.
    EXPECT_EQ(GameController::Instance(), next);
}

TEST_F(SingletonComponentTest, WithoutTheFlagTheObjectGoesWithTheScene) {
    Engine::GameObject::Create("plain")->AddComponent<GameController>();
    LoadOtherScene();
    EXPECT_EQ(GameController::Instance(), nullptr);
}

TEST_F(SingletonComponentTest, KeptAcrossLoadsItLeavesItsParentFirst) {
    Engine::GameObject* parent = Engine::GameObject::Create("canvas");
    Engine::GameObject* child = Engine::GameObject::Create("controller", parent);
    // The argument reaches the constructor's keep, so the flag is already set when the component
    // wakes inside AddComponent.
    auto* controller = child->AddComponent<GameController>(true);
    EXPECT_EQ(child->GetParent(), nullptr);
    EXPECT_TRUE(child->IsKeptAcrossLoads());
    // Only the child is kept. Leaving the canvas first is what lets the canvas go with its scene.
    EXPECT_FALSE(parent->IsKeptAcrossLoads());

    auto parentHandle = parent->GetHandle();
    LoadOtherScene();
    EXPECT_FALSE(parentHandle.IsValid());
    EXPECT_EQ(GameController::Instance(), controller);
}

TEST_F(SingletonComponentTest, KeptAcrossLoadsWhenItWakesDuringAnActivation) {
    // Waking inside an activation walk, where the engine defers the move to the root.
    Engine::GameObject* parent = Engine::GameObject::Create("canvas");
    // With the parent inactive the new controller does not wake, which leaves time to set the flag
    // before the slot is claimed.
    parent->SetActive(false);
    Engine::GameObject* child = Engine::GameObject::Create("controller", parent);
    auto* controller = child->AddComponent<GameController>();
    controller->SetDontDestroyOnSceneLoad(true);
    EXPECT_EQ(GameController::Instance(), nullptr) << "not awake while inactive";
    parent->SetActive(true);
    EXPECT_EQ(GameController::Instance(), controller);
    // No frame has been stepped yet, so the deferred move must be finished by the time SetActive
    // returns.
    EXPECT_EQ(child->GetParent(), nullptr);

    auto parentHandle = parent->GetHandle();
    Context().StepFrame();
    LoadOtherScene();
    EXPECT_FALSE(parentHandle.IsValid());
    EXPECT_EQ(GameController::Instance(), controller);
}

} // namespace
