/*
 * Exercises the singleton life cycle of Plinth::Module through two small modules: creation,
 * repeated creation, destruction, a change of test context and a scene load. It also covers the
 * status, which outside code may set unless the module claims it for itself, and the predicates
 * derived from it. The tests share the static instance slot, so each relies on the slot reading as
 * empty once the context that filled it is gone.
 */
#include "Plinth/Module.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PlinthTestSupport.h"
#include "platform/engine/SceneManager.h"

namespace PlinthTest::Samples {

class FileCache : public Plinth::Module<FileCache> {
public:
    // Counts the creation hook per object, which shows both that a repeated CreateInstance does
    // not run it again and that a rebuilt instance starts from zero.
    int CreatedCalls = 0;

protected:
    void OnInstanceCreated() override { ++CreatedCalls; }
};

class RemoteConfigSystem : public Plinth::Module<RemoteConfigSystem> {
public:
    // Returning true reserves the status for the module: SetStatusFromOutside then throws, and a
    // change has to go through SetStatus, as MarkReady does.
    bool UseInternalStatus() const override { return true; }
    void MarkReady() { SetStatus(Plinth::ModuleStatus::Ready); }
};

} // namespace PlinthTest::Samples

namespace {

using Plinth::ModuleStatus;
using PlinthTest::Samples::FileCache;
using PlinthTest::Samples::RemoteConfigSystem;

class ModuleTest : public PlinthTest::EngineTest {};

TEST_F(ModuleTest, CreateInstanceTwiceGivesOneNamedObjectKeptAcrossLoads) {
    // Instance only looks the module up and does not create it, so it is null until CreateInstance
    // has run.
    EXPECT_EQ(FileCache::Instance(), nullptr);
    FileCache* first = FileCache::CreateInstance();
    ASSERT_NE(first, nullptr);
    FileCache* second = FileCache::CreateInstance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(FileCache::Instance(), first);
    EXPECT_EQ(first->CreatedCalls, 1);
    EXPECT_EQ(first->GetGameObject()->GetName(), "Plinth - FileCache");
    EXPECT_TRUE(first->GetGameObject()->IsKeptAcrossLoads());
    EXPECT_EQ(Engine::FindObjectsOfType<FileCache>().size(), 1u);
    EXPECT_EQ(first->GetStatus(), ModuleStatus::WaitingInitialization);
}

TEST_F(ModuleTest, ADestroyedInstanceReadsAsAbsentAndIsMadeAgain) {
    FileCache* first = FileCache::CreateInstance();
    ASSERT_NE(first, nullptr);
    Engine::Destroy(first->GetGameObject());
    // The instance reads as null right after Destroy, before any frame has been stepped.
    EXPECT_EQ(FileCache::Instance(), nullptr);
    Context().StepFrame();
    FileCache* again = FileCache::CreateInstance();
    ASSERT_NE(again, nullptr);
    // The count is 1 and not 2 because this is a new object with its own counter, not the old one
    // revived.
    EXPECT_EQ(again->CreatedCalls, 1);
    EXPECT_EQ(Engine::FindObjectsOfType<FileCache>().size(), 1u);
}

TEST_F(ModuleTest, TheInstanceOfAnEarlierContextIsGone) {
    // Every test builds its own context: the slot of the previous test must not resolve.
    EXPECT_EQ(FileCache::Instance(), nullptr);
}

TEST_F(ModuleTest, SetStatusFromOutside) {
    FileCache* cache = FileCache::CreateInstance();
    cache->SetStatusFromOutside(ModuleStatus::Ready);
    EXPECT_EQ(cache->GetStatus(), ModuleStatus::Ready);

    RemoteConfigSystem* remote = RemoteConfigSystem::CreateInstance();
    try {
        remote->SetStatusFromOutside(ModuleStatus::Ready);
        ADD_FAILURE() << "a module with its own status accepted an outside status";
    } catch (const std::exception& e) {
        // The message uses the bare class name, without the dotted namespace found in the other
        // exception texts.
        EXPECT_STREQ(e.what(), "Cannot do SetStatusFromOutside. Module RemoteConfigSystem uses UseInternal Status");
    }
    // The refused call must leave the status as it was.
    EXPECT_EQ(remote->GetStatus(), ModuleStatus::WaitingInitialization);
    remote->MarkReady();
    EXPECT_EQ(remote->GetStatus(), ModuleStatus::Ready);
}

TEST_F(ModuleTest, DerivedPredicates) {
    FileCache* cache = FileCache::CreateInstance();
    struct Case {
        ModuleStatus status;
        bool canStart;
        bool ready;
        bool finished;
    };
    const Case cases[] = {
        {ModuleStatus::WaitingInitialization, true, false, false},
        {ModuleStatus::Initializing, false, false, false},
        {ModuleStatus::Ready, false, true, true},
        {ModuleStatus::Error, false, false, true},
        {ModuleStatus::Warning, false, true, true},
        {ModuleStatus::Disabled, false, false, true},
    };
    // One instance goes through all the states in turn, so each predicate has to depend on the
    // present status alone. Finished does not imply ready: Error and Disabled are finished but not
    // ready, while Warning is both.
    for (const Case& c : cases) {
        cache->SetStatusFromOutside(c.status);
        EXPECT_EQ(cache->CanStartInitializeProcess(), c.canStart) << Plinth::ToString(c.status);
        EXPECT_EQ(cache->IsReady(), c.ready) << Plinth::ToString(c.status);
        EXPECT_EQ(cache->IsInitializationFinished(), c.finished) << Plinth::ToString(c.status);
    }
}

TEST_F(ModuleTest, TheInstanceSurvivesASceneLoad) {
    ASSERT_TRUE(Engine::SceneManager::AddScene("Main", 3, [] { Engine::GameObject::Create("scenery"); }));
    FileCache* cache = FileCache::CreateInstance();
    // An ordinary object serves as the control. If the load cleared nothing, the check on the
    // module would pass without proving anything.
    Engine::GameObject* loose = Engine::GameObject::Create("loose");
    // The handle is taken before the load because it can still be asked about the object
    // afterwards, when the raw pointer may no longer be used.
    auto looseHandle = loose->GetHandle();
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Main"));
    Context().StepFrame();
    EXPECT_FALSE(looseHandle.IsValid());
    EXPECT_EQ(FileCache::Instance(), cache);
}

} // namespace
