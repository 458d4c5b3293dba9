// The AI log recorder: it records only once Ready on a debug device; entries carry their
// player, context and colour; tricks stack newest first and a new round keeps the last one.
#include "Plinth/DebugPalette.h"
#include "Plinth/Modules/AiLogger/AiLogger.h"
#include "Plinth/Modules/DebugMenuConfig/DebugMenuRemoteConfig.h"
#include "Plinth/UiUtility.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

namespace {

using Plinth::DebugPalette;
using Plinth::UiUtility;
using Plinth::Modules::LogAI::AiLogger;
using Plinth::Modules::LogAI::AiLogType;

// Drives the logger through a real engine context and reads its text back from the public strings.
// A test creates the logger, initializes it and steps the engine, so that the debug check has run
// before entries are logged. The derived fixture repeats this with the debug flag off, which
// leaves the status at Initializing.
class AiLoggerTest : public ::testing::Test {
protected:
    explicit AiLoggerTest(bool debugDevice = true)
        : _engine([debugDevice](Engine::EngineContextDef& def) { def.Application.IsDebugBuild = debugDevice; }) {
        // The configuration is reached through a shared instance, so it is reset here to keep one
        // test's settings out of the next.
        Plinth::Modules::DebugMenuConfig::DebugMenuRemoteConfig::Instance().ResetForTesting();
    }

    AiLogger& Start() {
        AiLogger* logger = AiLogger::CreateInstance();
        logger->Initialize();
        _engine.Step(2);
        return *logger;
    }

    // Declared before the engine context, so it is built first and destroyed last, and the mute
    // covers the engine's start and end.
    Engine::ScopedLogMute _mute;
    BpTest::EngineTestContext _engine;
};

class AiLoggerOffDebugDeviceTest : public AiLoggerTest {
protected:
    AiLoggerOffDebugDeviceTest() : AiLoggerTest(false) {}
};

TEST_F(AiLoggerTest, AnEntryNamesItsPlayerAndContextInItsTypesColour) {
    AiLogger& logger = Start();
    ASSERT_EQ(logger.GetStatus(), Plinth::ModuleStatus::Ready);
    logger.Log("T", AiLogType::AnalysisGood, 2, "C");
    // Without a context argument the bracketed prefix is left out: "U" here against "[C] T" above.
    logger.Log("U", AiLogType::BidStrategy, -1);
    logger.Log("plain", AiLogType::General, 3, "ignored");
    // 42 names no type and 7 no player, so the line gets neither colour nor name, but the
    // separator stays: " | odd".
    logger.Log("odd", static_cast<AiLogType>(42), 7);
    EXPECT_EQ(logger.CurrentTrick, "<b>Top</b> | " + UiUtility::ColoredText("[C] T", DebugPalette::Green) + "\n" +
                                       "<b>Top</b> | " + UiUtility::ColoredText("U", DebugPalette::Blue) + "\n" +
                                       UiUtility::ColoredText("plain", DebugPalette::Gray) + "\n" + " | odd\n")
        << "-1 is the last named player; General takes neither player nor context";
}

TEST_F(AiLoggerTest, TricksStackNewestFirstAndARoundKeepsOnlyFinishedTricks) {
    AiLogger& logger = Start();
    logger.UpdateLogString("A");
    // Finishing puts the current text and a blank separator in front of the older tricks: "A\n \n"
    // first, then "B\n \nA\n \n".
    logger.TrickHasFinished();
    logger.UpdateLogString("B");
    logger.TrickHasFinished();
    EXPECT_EQ(logger.PreviousTricks, "B\n \nA\n \n");
    logger.UpdateLogString("unfinished");
    EXPECT_EQ(logger.GetCurrentRoundLogs(), "unfinished\n \nB\n \nA\n \n");

    logger.RoundHasStarted();
    EXPECT_EQ(logger.GetLastRoundLogs(), "B\n \nA\n \n") << "the trick in progress is not carried over";
    EXPECT_EQ(logger.GetRounds(), 1);
    EXPECT_TRUE(logger.CurrentTrick.empty());
    EXPECT_TRUE(logger.PreviousTricks.empty());
}

TEST_F(AiLoggerOffDebugDeviceTest, OffADebugDeviceEntriesAreDroppedEvenWhenTheStartUpMarksItReady) {
    AiLogger& logger = Start();
    EXPECT_EQ(logger.GetStatus(), Plinth::ModuleStatus::Initializing);
    logger.Log("T", AiLogType::AnalysisBad, 0);
    // Ready alone does not open the log: the entry below is still dropped, so the debug check
    // counts separately from the status.
    logger.SetStatusFromOutside(Plinth::ModuleStatus::Ready); // as the start-up does
    logger.Log("T", AiLogType::AnalysisBad, 0);
    EXPECT_TRUE(logger.CurrentTrick.empty());
    logger.UpdateLogString("raw");
    EXPECT_EQ(logger.CurrentTrick, "raw") << "raw text goes in whatever the status";
}

TEST_F(AiLoggerTest, EntriesBeforeTheDebugCheckAreDropped) {
    AiLogger* logger = AiLogger::CreateInstance();
    logger->Initialize();
    // No engine step has run since Initialize, so the check is still pending. The entry is lost,
    // not queued.
    logger->Log("early", AiLogType::PlayStrategy, 1);
    EXPECT_TRUE(logger->CurrentTrick.empty());
}

} // namespace
