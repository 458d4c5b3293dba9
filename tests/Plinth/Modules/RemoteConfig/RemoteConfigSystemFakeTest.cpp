/*
 * Checks the remote config double, which takes its values from JSON text or a ready map and raises
 * the readiness signal inside Initialize, with no fetch or frame needed.
 */
#include <gtest/gtest.h>

#include "Plinth/Modules/RemoteConfig/RemoteConfigSystemFake.h"

namespace {

using Plinth::Modules::RemoteConfig::RemoteConfigSystemFake;

struct Record {
    int Level = 0;
    PLINTH_JSON_FIELDS(Level)
};

TEST(RemoteConfigSystemFakeTest, InitializeStoresCompactJsonAndAnnouncesAtOnce) {
    RemoteConfigSystemFake fake;
    int signals = 0;
    auto token = fake.OnConfigReady().Subscribe([&] { ++signals; });
    fake.Initialize(R"({"record": {"Level": 4}, "word": "hi", "bad": {"Level": "x"}})");

    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(fake.IsInitialFetchDone());
    EXPECT_FALSE(fake.IsInitializationFinished());
    // Values from JSON text are stored as JSON, so a text keeps its quotes; the map form below
    // stores them unchanged.
    EXPECT_EQ(fake.GetValueString("word"), R"("hi")");
    EXPECT_EQ(fake.GetValue<Record>("record")->Level, 4);
    EXPECT_FALSE(fake.GetValue<Record>("bad").has_value()); // the double never throws
    EXPECT_FALSE(fake.GetValueString("missing").has_value());
    EXPECT_EQ(fake.GetKeys(), (std::vector<std::string>{"bad", "record", "word"}));

    // A second call replaces the value and signals again.
    fake.Initialize(std::map<std::string, std::string>{{"word", "plain"}});
    EXPECT_EQ(fake.GetValueString("word"), "plain");
    EXPECT_EQ(signals, 2);
}

} // namespace
