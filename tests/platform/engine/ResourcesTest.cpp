/*
 * Checks how Resources turns names into files and sprites, and which names it refuses. The name
 * check runs over a table of cases; the other tests load from a temporary assets folder or look up
 * registered sprites. The folder and the sprites are static state in Resources, so the tests that
 * set them also reset them. The last two tests clear the folder first, to make Resources find one
 * by itself.
 */
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

using Engine::Resources;

namespace {

struct NameCase {
    std::string Name;
    bool Accepted;
};

// GoogleTest prints parameters through this operator. A zero byte is written as \0, since it would
// otherwise not be seen in the output.
std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    out << (c.Accepted ? "accepts \"" : "refuses \"");
    for (const char ch : c.Name) {
        out << (ch == '\0' ? std::string("\\0") : std::string(1, ch));
    }
    return out << '"';
}

class ResourceNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ResourceNameTest, OnlyNamesInsideTheAssetsFolderAreAccepted) {
    EXPECT_EQ(Resources::IsSafeResourceName(GetParam().Name), GetParam().Accepted) << "name: " << GetParam().Name;
}

// A ".." is refused only as a whole path segment: "a..b/c...d" and "..hidden" pass, while "a/.."
// does not. Absolute names and backslashes are refused too. The last case gives its length of 7,
// because without it the string would end at the zero byte and be just "ok".
INSTANTIATE_TEST_SUITE_P(Names, ResourceNameTest,
                         ::testing::Values(NameCase{"DependencyManager/PackageDetails", true},
                                           NameCase{"Textures/Phone/Blocks/blue.png", true},
                                           NameCase{"file", true},
                                           NameCase{"a..b/c...d", true},
                                           NameCase{"./here", true},
                                           NameCase{"..hidden", true},
                                           NameCase{"", false},
                                           NameCase{"..", false},
                                           NameCase{"../secret", false},
                                           NameCase{"a/../../secret", false},
                                           NameCase{"a/..", false},
                                           NameCase{"/etc/passwd", false},
                                           NameCase{"a\\..\\b", false},
                                           NameCase{"win\\path", false},
                                           NameCase{std::string("ok\0../x", 7), false}));

class ResourcesTest : public ::testing::Test {
protected:
    // Only "Config" is created. Write can't make folders, so a test that writes elsewhere has to
    // create its own first.
    void SetUp() override {
        std::filesystem::create_directories(_assets / "Config");
        Resources::SetAssetsFolder(_assets);
    }
    void TearDown() override {
        Resources::SetAssetsFolder({});
        Resources::ClearSprites();
    }
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before a test loads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(_assets / name) << text; }

    BpTest::TempFolder _root{"bp-resources"};
    // One level below _root, which leaves room for files outside the assets folder but still
    // inside the temporary one. It is built from _root and must be declared after it.
    std::filesystem::path _assets = _root.Path() / "assets";
};

TEST_F(ResourcesTest, TheExtensionIsOptionalAndTriedInOrder) {
    Write("Config/exact", "exact");
    Write("Config/exact.txt", "txt");
    Write("Config/both.txt", "txt");
    Write("Config/both.json", "json");
    Write("Config/only.json", "{\"a\":1}");

    EXPECT_EQ(Resources::LoadText("Config/exact"), "exact");
    EXPECT_EQ(Resources::LoadText("Config/exact.txt"), "txt");
    // No file is named exactly "both", so the extensions are tried, ".txt" before ".json".
    EXPECT_EQ(Resources::LoadText("Config/both"), "txt");
    EXPECT_EQ(Resources::LoadText("Config/only"), "{\"a\":1}");
}

TEST_F(ResourcesTest, MissingTextGivesNothingWithAWarning) {
    // Cleared first, so that the two entries counted below are one for each failed load.
    Engine::ClearRecentLogEntries();
    Engine::ScopedLogMute mute;
    EXPECT_EQ(Resources::LoadText("Config/none"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Config"), std::nullopt) << "a folder is not a text";
    const auto entries = Engine::GetRecentLogEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Type, Engine::LogType::Warning);
    EXPECT_NE(entries[0].Message.find("Config/none"), std::string::npos);
}

TEST_F(ResourcesTest, ARefusedNameReadsNothingOutsideTheAssetsFolder) {
    // Placed beside the assets folder, where "../secret" plus ".txt" would reach it if the name
    // were not refused.
    std::ofstream(_root.Path() / "secret.txt") << "private";
    Engine::ClearRecentLogEntries();
    Engine::ScopedLogMute mute;
    EXPECT_EQ(Resources::LoadText("../secret"), std::nullopt);
    // An absolute path replaces the base folder when std::filesystem joins the two, so putting the
    // assets folder in front would give no protection.
    EXPECT_EQ(Resources::LoadText((_root.Path() / "secret.txt").string()), std::nullopt);
    const auto entries = Engine::GetRecentLogEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Type, Engine::LogType::Error);
    EXPECT_NE(entries[0].Message.find("Refused"), std::string::npos);
}

TEST_F(ResourcesTest, SpritesAreFoundByTheirRegisteredPath) {
    auto sprite = std::make_shared<Engine::SpriteAsset>();
    sprite->Name = "blue";
    Resources::RegisterSprite("Textures/Phone/Blocks/blue", sprite);

    // Shared pointers compare by address, so this asks for the very object registered and not an
    // equal copy.
    EXPECT_EQ(Resources::LoadSprite("Textures/Phone/Blocks/blue"), sprite);
    EXPECT_TRUE(Resources::HasSprite("Textures/Phone/Blocks/blue"));
    {
        Engine::ScopedLogMute mute;
        Engine::ClearRecentLogEntries();
        // Only "Phone" and "Tablet" differ; the whole path is the key, not just the last part.
        EXPECT_EQ(Resources::LoadSprite("Textures/Tablet/Blocks/blue"), nullptr);
        ASSERT_EQ(Engine::GetRecentLogEntries().size(), 1u);
        EXPECT_EQ(Engine::GetRecentLogEntries()[0].Type, Engine::LogType::Warning);
    }

    Resources::ClearSprites();
    EXPECT_FALSE(Resources::HasSprite("Textures/Phone/Blocks/blue"));
}

TEST(ResourcesDiscoveryTest, TheEnvironmentVariableWins) {
    BpTest::TempFolder folder{"bp-assets"};
    std::ofstream(folder.Path() / "hello.txt") << "hi";
    // Drops any folder set earlier, so the next call has to search.
    Resources::SetAssetsFolder({});
    ::setenv("BP_ASSETS_DIR", folder.Path().c_str(), 1);
    const auto found = Resources::GetAssetsFolder();
    const auto text = Resources::LoadText("hello");
    ::unsetenv("BP_ASSETS_DIR");
    // Forgets the folder just found, which belongs to this test alone. Both results were taken
    // before this point, so the checks run after the shared state is restored.
    Resources::SetAssetsFolder({});
    EXPECT_EQ(found, folder.Path());
    EXPECT_EQ(text, "hi");
}

TEST(ResourcesDiscoveryTest, TheBuildFolderAssetsAreFoundFromTheCurrentDirectory) {
    // Tests run from the build folder, where the build copies assets/.
    Resources::SetAssetsFolder({});
    // Without a copied assets folder there is nothing to find, so the test is skipped and not
    // failed.
    if (!std::filesystem::is_directory("assets")) {
        GTEST_SKIP() << "not run from the build folder";
    }
    EXPECT_EQ(Resources::GetAssetsFolder(), std::filesystem::current_path() / "assets");
}

} // namespace
