/*
 * Tests how mediation settings are read from JSON text and from the settings file of a folder.
 * Parse lays the given keys over the settings passed in, or refuses the text whole and explains
 * why in an error string. Load does the same for a file, accepts its absence and logs a refusal.
 */
#include "platform/sdk/mediation/MediationSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/engine/Log.h"
#include "support/JsonNesting.h"
#include "support/TempFolder.h"

namespace {

using Mediation::LoadOutcome;
using Mediation::MediationSettings;
using Mediation::MediationSettingsFile;

TEST(MediationSettingsTest, ReadsEveryKeyOverTheDefaults) {
    MediationSettings settings;
    std::string error;
    // An unknown key is ignored, not refused. If parsing fails, the error text is printed with the
    // assertion.
    ASSERT_TRUE(MediationSettingsFile::Parse(
        R"({"fill_rate":0.25,"seed":7,"load_script":["no_fill","error","fill"],"load_latency_ms":0,
            "init_latency_ms":10,"no_fill_reason":"nothing","failure_reason":"boom","paid_value_micros":2500,
            "currency":"EUR","precision":2,"interstitial_close_delay_s":1.5,"rewarded_duration_s":4,
            "report_close_twice":true,"unknown":1})",
        settings, error))
        << error;
    EXPECT_DOUBLE_EQ(settings.FillRate, 0.25);
    EXPECT_EQ(settings.Seed, 7u);
    // The script keeps the order of the JSON array, as it decides which load gets which outcome.
    EXPECT_EQ(settings.LoadScript, (std::vector<LoadOutcome>{LoadOutcome::NoFill, LoadOutcome::Error, LoadOutcome::Fill}));
    EXPECT_EQ(settings.LoadLatencyMs, 0);
    EXPECT_EQ(settings.InitLatencyMs, 10);
    EXPECT_EQ(settings.NoFillReason, "nothing");
    EXPECT_EQ(settings.FailureReason, "boom");
    EXPECT_EQ(settings.PaidValueMicros, 2500);
    EXPECT_EQ(settings.Currency, "EUR");
    EXPECT_EQ(settings.Precision, 2);
    EXPECT_FLOAT_EQ(settings.InterstitialCloseDelaySeconds, 1.5f);
    EXPECT_FLOAT_EQ(settings.RewardedDurationSeconds, 4.0f);
    EXPECT_TRUE(settings.ReportCloseTwice);
}

class BadSettingsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(BadSettingsTest, RefusedWholeAndTheDefaultsKept) {
    MediationSettings settings;
    std::string error;
    EXPECT_FALSE(MediationSettingsFile::Parse(GetParam(), settings, error));
    EXPECT_FALSE(error.empty());
    // Compared with a fresh object, so the test needs no change when a default does.
    const MediationSettings defaults;
    EXPECT_EQ(settings.FillRate, defaults.FillRate);
    EXPECT_EQ(settings.LoadLatencyMs, defaults.LoadLatencyMs);
    EXPECT_TRUE(settings.LoadScript.empty());
}

// Some cases mix good and bad keys: in the one with "maybe", a valid latency comes before the bad
// script entry and must still not be applied. Others break a single rule, such as a fill rate of
// 1.5, a negative latency or a number in place of a bool. The last one holds MaxBytes letters, so
// the text around them takes it over the size limit.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsTest,
    ::testing::Values(std::string("not json"), std::string("[1,2]"), std::string(R"({"fill_rate":1.5})"),
                      std::string(R"({"fill_rate":"half","load_latency_ms":0})"),
                      std::string(R"({"load_latency_ms":0,"load_latency_ms2":0,"load_script":["fill","maybe"]})"),
                      std::string(R"({"load_latency_ms":-1})"), std::string(R"({"report_close_twice":1})"),
                      std::string(R"({"currency":"a very long currency"})"),
                      BpTest::ObjectWithNestedMember("load_script", 10),
                      "{\"failure_reason\":\"" + std::string(MediationSettingsFile::MaxBytes, 'x') + "\"}"));

TEST(MediationSettingsFileTest, NoFileChangesNothingAndABadFileIsLoggedAndLeftAlone) {
    BpTest::TempFolder folder("bp-mediation");
    MediationSettings settings;
    // A value set by hand, so that a Load which reset or changed it would be noticed.
    settings.LoadLatencyMs = 5;
    EXPECT_TRUE(MediationSettingsFile::Load(folder.Path(), settings));
    EXPECT_EQ(settings.LoadLatencyMs, 5);

    const auto file = folder.Path() / MediationSettingsFile::FileName;
    {
        // The inner scope closes the stream, so the text is on disk before Load reads it.
        std::ofstream out(file);
        out << R"({"load_latency_ms": 99999999})";
    }
    std::vector<std::string> lines;
    Engine::ScopedLogMute mute;
    // The sink writes to the local list by reference, so it is removed as soon as the load is
    // over. It receives entries although the log is muted.
    const int sink = Engine::AddLogSink([&](const Engine::LogEntry& entry) {
        if (entry.Category == "mediation") {
            lines.push_back(entry.Message);
        }
    });
    EXPECT_FALSE(MediationSettingsFile::Load(folder.Path(), settings));
    Engine::RemoveLogSink(sink);
    EXPECT_EQ(settings.LoadLatencyMs, 5);
    ASSERT_EQ(lines.size(), 1u);
    // The one logged line has to name the key that was refused.
    EXPECT_NE(lines[0].find("load_latency_ms"), std::string::npos);

    {
        std::ofstream out(file, std::ios::trunc);
        out << R"({"load_latency_ms": 20})";
    }
    // The file is read again on each Load, so a corrected one takes effect at once.
    EXPECT_TRUE(MediationSettingsFile::Load(folder.Path(), settings));
    EXPECT_EQ(settings.LoadLatencyMs, 20);
}

} // namespace
