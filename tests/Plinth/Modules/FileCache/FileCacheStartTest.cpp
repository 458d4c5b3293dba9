// The file cache and web resources rows of the framework's start list report what really
// happened: Ready over a usable cache folder, Error (with the reason) when there is none.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/FileCache/FileCache.h"
#include "Plinth/Modules/WebResources/WebResources.h"
#include "Plinth/PlinthInitializer.h"
#include "Plinth/PlinthTestSupport.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/firebase/Internal/Worker.h"

namespace {

using Plinth::ModuleStatus;
using Plinth::PlinthInitializer;

// Runs the framework's whole start list rather than the cache alone, so the tests see the status
// that each row reports and how one row's failure affects the next.
class FileCacheStartTest : public PlinthTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject::Create("declinations")->AddComponent<Plinth::AppDeclinations::AppDeclinationManager>(false);
    }

    void TearDown() override {
        // Comes before the base tear-down, while the engine state still exists.
        LetStandInsFinish();
        EngineTest::TearDown();
    }

    // Adds just the framework's own modules and returns the initializer, whose rows the tests then
    // look up by name.
    PlinthInitializer* StartFramework() {
        return RunInitializer([](PlinthInitializer& i) { i.AddFrameworkModules(); });
    }

    std::filesystem::path CacheFolder() const { return _folder.Path() / "cache" / "PlinthCache"; }
};

TEST_F(FileCacheStartTest, BothRowsAreReadyOverAUsableFolder) {
    PlinthTest::LogCapture log;
    PlinthInitializer* initializer = StartFramework();
    EXPECT_EQ(initializer->GetAllModules().Find("FileCache")->GetStatus(), ModuleStatus::Ready);
    EXPECT_EQ(initializer->GetAllModules().Find("WebResources")->GetStatus(), ModuleStatus::Ready);
    auto* cache = Plinth::Modules::FileCache::FileCache::Instance();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->GetFolder(), CacheFolder());
    EXPECT_TRUE(std::filesystem::is_directory(CacheFolder()));
    ASSERT_NE(Plinth::Modules::WebResources::WebResources::Instance(), nullptr);
    // Web resources must hold the very instance the file cache row started, not a second cache
    // over the same folder.
    EXPECT_EQ(Plinth::Modules::WebResources::WebResources::Instance()->GetCache(), cache);
}

TEST_F(FileCacheStartTest, BothRowsFailWhenTheCacheFolderCannotBeMade) {
    // Only the parent is created. The next line then puts a regular file under the folder's own
    // name, so the cache cannot make its folder there. The temporary stream closes at the end of
    // its statement, so the file is in place before the start.
    std::filesystem::create_directories(CacheFolder().parent_path());
    std::ofstream(CacheFolder()) << "a file where the folder goes";
    PlinthTest::LogCapture log;
    PlinthInitializer* initializer = StartFramework();

    const auto fileCache = initializer->GetAllModules().Find("FileCache");
    const auto webResources = initializer->GetAllModules().Find("WebResources");
    EXPECT_EQ(fileCache->GetStatus(), ModuleStatus::Error);
    EXPECT_NE(fileCache->GetInitializingExceptionMessage().find("cannot create the cache folder"), std::string::npos)
        << fileCache->GetInitializingExceptionMessage();
    // This row fails because of the one before it: its message names the file cache that has not
    // started, not the folder.
    EXPECT_EQ(webResources->GetStatus(), ModuleStatus::Error);
    EXPECT_NE(webResources->GetInitializingExceptionMessage().find("the file cache has not started"),
              std::string::npos)
        << webResources->GetInitializingExceptionMessage();
    // AppRating is Ready although two rows failed, so an Error in one row does not end the start.
    EXPECT_EQ(initializer->GetAllModules().Find("AppRating")->GetStatus(), ModuleStatus::Ready)
        << "start-up goes on after them";
}

} // namespace
