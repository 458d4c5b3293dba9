// The Facebook client stand-in: what it writes to the data folder and keeps in memory.
#include "platform/sdk/facebook/FB.h"

#include "platform/engine/Application.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace FBTest {

using FacebookSdk::FB;

// Each line is parsed on its own, so a blank line or a report spread over two lines throws and
// fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class FBTest : public ::testing::Test {
protected:
    // Resetting to a new folder also gives a client that is not initialised, which the first
    // checks of the tests depend on.
    void SetUp() override {
        Engine::ApplicationDef def;
        def.DataFolder = _folder.Path();
        ASSERT_TRUE(Engine::Application::Reset(def));
    }
    BpTest::TempFolder _folder{"bp-facebook"};
};

TEST_F(FBTest, EventsBeforeInitAreRefusedAndEveryReportIsOneLine) {
    // The refused event must leave no trace either: further down, the first line in the file is
    // the init.
    EXPECT_THROW(FB::LogAppEvent("early", std::nullopt, nullptr), FacebookSdk::FacebookException);
    EXPECT_FALSE(FB::IsInitialized());

    int callbacks = 0;
    FB::Init({}, [&] {
        ++callbacks;
        EXPECT_TRUE(FB::IsInitialized()) << "the outcome is known in the callback";
    });
    // Checked right after Init, so the callback has to run before Init returns, and only once.
    EXPECT_EQ(callbacks, 1);
    FB::Mobile::SetAdvertiserTrackingEnabled(true);
    FacebookSdk::Parameters parameters{{"score", std::int64_t{12}}, {"mode", std::string("classic")}, {"ratio", 0.5}};
    FB::LogAppEvent("brask_game", std::nullopt, &parameters);
    FB::LogAppEvent("bare", 2.5f, nullptr);
    FacebookSdk::Parameters source{{"source", std::string("aggregated_ad_revenue")}};
    FB::LogPurchase(0.25, "USD", &source);
    EXPECT_TRUE(FB::Mobile::IsAdvertiserTrackingEnabled());

    const auto lines = ReadLines(_folder / FB::FileName);
    // One line each for init, the tracking switch, the two events and the purchase.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["type"], "init");
    EXPECT_EQ(lines[0]["locale"], "en_US");
    EXPECT_EQ(lines[1]["name"], "advertiser_tracking");
    EXPECT_EQ(lines[2]["name"], "brask_game");
    // Compared as JSON objects, so the order of the keys does not matter.
    EXPECT_EQ(lines[2]["parameters"], (nlohmann::json{{"mode", "classic"}, {"ratio", 0.5}, {"score", 12}}));
    // A value that was not given is written as null and its key is kept, so every event line has
    // the same shape.
    EXPECT_TRUE(lines[2]["value_to_sum"].is_null());
    EXPECT_TRUE(lines[3]["parameters"].is_null());
    EXPECT_EQ(lines[3]["value_to_sum"], 2.5);
    EXPECT_EQ(lines[4]["type"], "purchase");
    EXPECT_EQ(lines[4]["currency"], "USD");
    for (const auto& line : lines) {
        EXPECT_TRUE(line["time"].is_number_integer());
    }
    EXPECT_EQ(FB::GetRecentLines().size(), 5u);
}

TEST_F(FBTest, EachDataFolderIsItsOwnInstallation) {
    FB::Init({}, nullptr);
    EXPECT_TRUE(FB::IsInitialized());

    BpTest::TempFolder other("bp-facebook");
    Engine::ApplicationDef def;
    def.DataFolder = other.Path();
    ASSERT_TRUE(Engine::Application::Reset(def));
    EXPECT_FALSE(FB::IsInitialized());
    // The lines kept in memory belong to the folder as well: the init reported under the first one
    // is not seen here.
    EXPECT_TRUE(FB::GetRecentLines().empty());
    // Makes the next Init fail. It still returns without throwing, and the failure shows only in
    // IsInitialized.
    FB::SetInitSucceedsForTesting(false);
    FB::Init({}, nullptr);
    EXPECT_FALSE(FB::IsInitialized());
}

} // namespace FBTest
