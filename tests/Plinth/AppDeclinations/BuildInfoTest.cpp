/*
 * Checks the version, build number, package list and build options that the program reports about
 * itself. Version and build number are read from text resources and cached for the process, but
 * they treat failure differently: a missing version is looked for again at the next call, while a
 * bad build number is kept as 0. The fixture therefore clears both caches around each test and can
 * switch resources to a temporary folder. Tests that don't switch read the shipped files.
 */
#include "Plinth/AppDeclinations/BuildNumber.h"
#include "Plinth/AppDeclinations/BuildOptions.h"
#include "Plinth/AppDeclinations/PackageDetails.h"
#include "Plinth/AppDeclinations/Version.h"

#include "Plinth/PlinthTestSupport.h"
#include "Plinth/Serialization/JsonSerializer.h"
#include "support/EngineTestContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace Plinth::AppDeclinations {

// White-box: the caches live for the process; each test starts from none.
struct BuildInfoTestAccess {
    static void Reset() {
        Version::cacheVersionFile.reset();
        BuildNumber::cachedBuildNumber.reset();
    }
};

namespace {

class BuildInfoTest : public ::testing::Test {
protected:
    void SetUp() override { BuildInfoTestAccess::Reset(); }
    // Cleared after the test as well, so that values read from the temporary folder do not reach
    // other tests in the same process.
    void TearDown() override {
        BuildInfoTestAccess::Reset();
        Engine::Resources::SetAssetsFolder({});
    }

    // The folder starts out empty, so calling this without Write() gives the missing file case.
    void UseAssets() { Engine::Resources::SetAssetsFolder(_assets.Path()); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(_assets.Path() / name) << text; }
    // Counts the Exception entries alone, so other log messages during a test do not disturb the
    // numbers.
    static int CountExceptions(const PlinthTest::LogCapture& log) {
        const auto& entries = log.Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Engine::LogEntry& e) {
            return e.Type == Engine::LogType::Exception;
        }));
    }

    BpTest::EngineTestContext _engine;
    BpTest::TempFolder _assets{"bp-assets"};
};

TEST_F(BuildInfoTest, ShippedResources) {
    EXPECT_EQ(Version::Get(), "1.0.0");
    EXPECT_TRUE(Version::IsValid());
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 1);

    const auto text = Engine::Resources::LoadText(PackageDetails::ResourcePath);
    ASSERT_TRUE(text.has_value());
    const auto packages = Serialization::JsonSerializer::Deserialize<std::vector<PackageDetails>>(*text);
    ASSERT_FALSE(packages.empty());
    // The file ends with a line break that the serializer does not write. The rest must match byte
    // for byte, so a file edited into another layout fails here.
    EXPECT_EQ(PackageDetails::GetJsonString(packages) + "\n", *text); // written in the list's own form
}

TEST_F(BuildInfoTest, MissingVersionLogsOnEveryCallAndIsTriedAgain) {
    UseAssets();
    PlinthTest::LogCapture log;
    EXPECT_EQ(Version::Get(), "");
    // The second call logs again, which shows that the empty result was not cached.
    EXPECT_EQ(Version::Get(), "");
    const auto messages = log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Can't Read Plinth Version File"), 2);
    EXPECT_FALSE(Version::IsValid());

    // The file appears while the process runs, and the next call finds it without a cache reset.
    Write("plinth-version.txt", "2.5.1");
    EXPECT_EQ(Version::Get(), "2.5.1");
    EXPECT_TRUE(Version::IsValid());
}

TEST_F(BuildInfoTest, BuildNumberAllowsWhiteSpace) {
    UseAssets();
    Write("build_number.txt", "1234\n");
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 1234);
}

TEST_F(BuildInfoTest, ABadBuildNumberIsZeroLoggedOnceAndKept) {
    UseAssets();
    // The leading 12 is not accepted on its own: text left after the digits makes the whole number
    // invalid.
    Write("build_number.txt", "12a");
    PlinthTest::LogCapture log;
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 0);
    EXPECT_EQ(CountExceptions(log), 1);

    Write("build_number.txt", "99"); // not read again
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 0);
    EXPECT_EQ(CountExceptions(log), 1);
}

// Two failures that both give 0, each logged as one exception.
TEST_F(BuildInfoTest, MissingOrOutOfRangeBuildNumberIsZero) {
    UseAssets();
    PlinthTest::LogCapture log;
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 0);
    // Without this the 0 kept from the missing file would be returned, and the second file would
    // never be read.
    BuildInfoTestAccess::Reset();
    // One more than the largest 32-bit signed integer, 2147483647.
    Write("build_number.txt", "2147483648");
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 0);
    EXPECT_EQ(CountExceptions(log), 2);
}

TEST_F(BuildInfoTest, TheEditorHasNoBuildNumber) {
    // The shipped file would give 1 here, so the 0 comes from the platform and not from a failed
    // read.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 0);
}

TEST_F(BuildInfoTest, BuildOptionsOfThisBuild) {
    auto& options = BuildOptions::GetBuildOptions();
    EXPECT_TRUE(options.empty());
    // The same object comes back at each call, so the reference can be kept.
    EXPECT_EQ(&BuildOptions::GetBuildOptions(), &options);
    EXPECT_FALSE(BuildOptions::DebugMenuEnabled);
    EXPECT_FALSE(BuildOptions::WithoutAdsMode);
    EXPECT_FALSE(BuildOptions::DoNotFetchRemoteConfig);
}

TEST(PackageDetailsTest, JsonStringIsIndentedByTwoSpacesNameFirst) {
    EXPECT_EQ(PackageDetails::GetJsonString({{"SDL2", "2.26.5"}, {"nlohmann-json", "3.11.2"}}),
              "[\n  {\n    \"name\": \"SDL2\",\n    \"version\": \"2.26.5\"\n  },\n"
              "  {\n    \"name\": \"nlohmann-json\",\n    \"version\": \"3.11.2\"\n  }\n]");
    EXPECT_EQ(PackageDetails::GetJsonString({}), "[]");
}

} // namespace
} // namespace Plinth::AppDeclinations
