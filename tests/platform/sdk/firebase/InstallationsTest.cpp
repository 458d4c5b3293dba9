/*
 * Checks that the installation token belongs to the data folder: two engine runs on one folder
 * read the same 64 characters, and a run on another folder reads different ones.
 */
#include <gtest/gtest.h>

#include "platform/sdk/firebase/Installations.h"
#include "platform/sdk/firebase/Internal/Worker.h"
#include "support/EngineTestContext.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using ::Firebase::Installations::FirebaseInstallations;

std::string Token() {
    const auto task = FirebaseInstallations::DefaultInstance().GetTokenAsync(true);
    EXPECT_TRUE(task.Wait(20s));
    // Throws when the wait timed out, because a running task has no result.
    return task.GetResult();
}

std::string RunAndReadToken(const std::filesystem::path& folder) {
    // Ends with this function, so a second call is a new run on the folder.
    BpTest::EngineTestContext engine([&](Engine::EngineContextDef& def) { def.DataFolder = folder; });
    return Token();
}

TEST(InstallationsTest, TokenIsStablePerDataFolder) {
    BpTest::TempFolder first("bp-inst");
    BpTest::TempFolder second("bp-inst");
    const std::string token = RunAndReadToken(first.Path());
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(RunAndReadToken(first.Path()), token);
    EXPECT_NE(RunAndReadToken(second.Path()), token);
    EXPECT_TRUE(std::filesystem::exists(first.Path() / "firebase_installation.json"));
}

} // namespace
