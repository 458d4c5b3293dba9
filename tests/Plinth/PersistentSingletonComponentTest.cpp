/*
 * Checks how a component type becomes a single instance that lasts across scene loads: found or
 * made on first read, kept afterwards, and made anew once destroyed unless the application is
 * quitting. A small subclass counts its hook calls in static members, which the fixture sets back
 * to zero before each test. Destroying the stored instance shows its effect after a stepped frame,
 * so the tests step one before they look again.
 */
#include "Plinth/PersistentSingletonComponent.h"

#include <gtest/gtest.h>

#include "PlinthTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"

namespace Plinth::Tests {

class ThreadManager : public Plinth::PersistentSingletonComponent<ThreadManager> {
public:
    // Static, so the counts can still be read after the component itself is gone.
    static inline int AwakeCalls = 0;
    static inline int DestructionCalls = 0;

protected:
    void OnAwake() override { ++AwakeCalls; }
    void OnDestruction() override { ++DestructionCalls; }
};

} // namespace Plinth::Tests

namespace {

using Plinth::Tests::ThreadManager;

class PersistentSingletonComponentTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ThreadManager::AwakeCalls = 0;
        ThreadManager::DestructionCalls = 0;
    }
};

TEST_F(PersistentSingletonComponentTest, FirstReadCreatesAnObjectNamedByTheFullTypeName) {
    EXPECT_EQ(ThreadManager::UnsafeInstance(), nullptr);
    ThreadManager* instance = ThreadManager::Instance();
    ASSERT_NE(instance, nullptr);
    // The object takes the C++ type name with "::" written as ".".
    EXPECT_EQ(instance->GetGameObject()->GetName(), "Plinth.Tests.ThreadManager");
    EXPECT_TRUE(instance->GetGameObject()->IsKeptAcrossLoads());
    EXPECT_EQ(ThreadManager::AwakeCalls, 1);

    EXPECT_EQ(ThreadManager::Instance(), instance);
    ThreadManager::Create();
    EXPECT_EQ(ThreadManager::AwakeCalls, 1) << "OnAwake runs only when the instance had to be found or made";
    EXPECT_EQ(ThreadManager::UnsafeInstance(), instance);
    EXPECT_EQ(Engine::FindObjectsOfType<ThreadManager>().size(), 1u);
}

TEST_F(PersistentSingletonComponentTest, AnExistingComponentIsFoundRatherThanMade) {
    auto* placed = Engine::GameObject::Create("placed")->AddComponent<ThreadManager>();
    EXPECT_EQ(ThreadManager::UnsafeInstance(), nullptr) << "waking does not store it";
    EXPECT_EQ(ThreadManager::AwakeCalls, 0);
    EXPECT_EQ(ThreadManager::Instance(), placed);
    // OnAwake belongs to becoming the instance, not to the component's own waking: the count is 0
    // after AddComponent and 1 after the first Instance().
    EXPECT_EQ(ThreadManager::AwakeCalls, 1);
    EXPECT_TRUE(placed->GetGameObject()->IsKeptAcrossLoads());
}

TEST_F(PersistentSingletonComponentTest, ALaterComponentDestroysItsObject) {
    ThreadManager* instance = ThreadManager::Instance();
    Engine::GameObject* extra = Engine::GameObject::Create("extra");
    auto extraHandle = extra->GetHandle();
    extra->AddComponent<ThreadManager>();
    // The surplus object is gone as soon as AddComponent returns, before any frame, so the pointer
    // that call returns must not be used.
    EXPECT_FALSE(extraHandle.IsValid());
    Context().StepFrame();
    EXPECT_EQ(ThreadManager::Instance(), instance);
    // OnDestruction stays silent for a surplus component; it runs only for the one stored as the
    // instance.
    EXPECT_EQ(ThreadManager::DestructionCalls, 0);
}

TEST_F(PersistentSingletonComponentTest, ItSurvivesSceneLoads) {
    ASSERT_TRUE(Engine::SceneManager::AddScene("Other", 1, [] {}));
    ThreadManager* instance = ThreadManager::Instance();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Other"));
    Context().StepFrame();
    EXPECT_EQ(ThreadManager::UnsafeInstance(), instance);
}

TEST_F(PersistentSingletonComponentTest, AfterQuittingADestroyedInstanceIsNotMadeAgain) {
    ThreadManager* instance = ThreadManager::Instance();
    // The quit has to be announced before the destruction. Without it, the next read would make a
    // new instance, as the last test shows.
    Engine::Application::NotifyQuitting();
    Engine::Destroy(instance->GetGameObject());
    Context().StepFrame();
    EXPECT_EQ(ThreadManager::DestructionCalls, 1);
    EXPECT_EQ(ThreadManager::Instance(), nullptr);
    EXPECT_TRUE(Engine::FindObjectsOfType<ThreadManager>(true).empty());
}

TEST_F(PersistentSingletonComponentTest, ANewRunStartsWithoutTheQuitOfTheLastOne) {
    // The previous test quit; this context is a new run.
    EXPECT_NE(ThreadManager::Instance(), nullptr);
}

TEST_F(PersistentSingletonComponentTest, DestroyingTheInstanceLetsTheNextReadMakeANewOne) {
    ThreadManager* instance = ThreadManager::Instance();
    Engine::Destroy(instance->GetGameObject());
    Context().StepFrame();
    EXPECT_EQ(ThreadManager::DestructionCalls, 1);
    EXPECT_EQ(ThreadManager::UnsafeInstance(), nullptr);
    EXPECT_NE(ThreadManager::Instance(), nullptr);
    // One call for the first instance and one for its replacement.
    EXPECT_EQ(ThreadManager::AwakeCalls, 2);
}

} // namespace
