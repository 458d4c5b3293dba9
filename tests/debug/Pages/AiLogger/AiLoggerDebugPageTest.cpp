// The AI log page in the real menu: it shows the current round, switches to the previous
// one with its number, and mails the shown round without its tags through the facade's
// escaped mail link; without a recorder it shows an empty round and mails nothing.
#include "../../DebugMenuTestSupport.h"

#include "Plinth/Modules/AiLogger/AiLogger.h"
#include "debug/Console/TestersAddress.h"
#include "debug/Pages/AiLogger/AiLoggerDebugPage.h"
#include "debug/Pages/CrossPromo/CrossPromoDebugMenu.h"
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Log.h"
#include "support/LinkRecordingDevice.h"

#include <gtest/gtest.h>

namespace {

using namespace DebugMenuTest;
using Plinth::Modules::LogAI::AiLogger;
using Plinth::Modules::LogAI::AiLoggerDebugPage;
using Plinth::Modules::LogAI::AiLogType;

// Fixture with a menu whose device records opened links instead of following them. The logger is
// not started here, so a test can also show the page without one.
class AiLoggerDebugPageTest : public ::testing::Test {
protected:
    // Registration comes before CreateMenu so that the pages are known when the menu is built.
    AiLoggerDebugPageTest()
        : _menu(true, false, [this](Engine::EngineContextDef& def) {
              _links = BpTest::UseLinkRecordingDevice(def);
              def.Platform = Engine::RuntimePlatform::Android;
          }) {
        Plinth::Debugging::Pages::CrossPromo::RegisterCrossPromoAndAiLoggerDebugPages();
        _menu.CreateMenu();
    }

    static DebugMenuSystem& Menu() { return DebugMenuSystem::Instance(); }

    AiLogger& StartLogger() {
        AiLogger* logger = AiLogger::CreateInstance();
        logger->Initialize();
        // Two frames let the new logger settle before a test writes to it.
        _menu.Step(2);
        return *logger;
    }

    AiLoggerDebugPage* Show() { return _menu.Show<AiLoggerDebugPage>(2); }

    /// The labels of the page's buttons and texts, in order, and the log text's value.
    static std::vector<std::string> Labels(AiLoggerDebugPage* page) {
        std::vector<std::string> labels;
        for (Control* control : page->GetControls()) {
            // A button gives its label alone and a text gives "label: value", so an empty log
            // reads "Round 0: ". Controls of other kinds are left out.
            if (auto* button = dynamic_cast<ButtonControl*>(control)) {
                labels.push_back(button->LabelText.Get()->GetText());
            } else if (auto* text = dynamic_cast<TextControl*>(control)) {
                labels.push_back(text->LabelText.Get()->GetText() + ": " + text->ValueText.Get()->GetText());
            }
        }
        return labels;
    }

    Engine::ScopedLogMute _mute;
    // Declared before the menu because the menu's setup lambda writes it. If it came after, its
    // initializer could run later and reset the pointer to null.
    BpTest::LinkRecordingDevice* _links = nullptr;
    MenuFixture _menu;
};

TEST_F(AiLoggerDebugPageTest, ThePageSwitchesBetweenTheCurrentAndThePreviousRound) {
    AiLogger& logger = StartLogger();
    logger.UpdateLogString("old trick");
    logger.TrickHasFinished();
    // Starting a round turns the one so far, number 0, into the previous round and opens number 1.
    // What is logged before this line and after it must therefore appear on different sides of the
    // switch.
    logger.RoundHasStarted();
    logger.UpdateLogString("new trick");
    logger.TrickHasFinished();

    AiLoggerDebugPage* page = Show();
    EXPECT_EQ(page->GetPageTitle(), "Ai Logger");
    EXPECT_FALSE(page->IsAvailableInProduction());
    EXPECT_EQ(Labels(page), (std::vector<std::string>{"Send email with the logs", "See Previous Round",
                                                      "Round 1: \n \nnew trick\n \n"}));
    Press(*page, "See Previous Round");
    EXPECT_EQ(Labels(page), (std::vector<std::string>{"Send email with the logs", "See Current Round",
                                                      "Round 0: old trick\n \n"}))
        << "one switch and one log text besides the mail button";
    Press(*page, "See Current Round");
    EXPECT_TRUE(page->IsOnCurrentRound());

    // The page is closed and opened again to pick this up. The open line stands above the finished
    // trick, so "later" comes first and "new trick" below it.
    logger.UpdateLogString("later");
    Menu().CloseMenu();
    Menu().OpenMenu();
    _menu.Step(2);
    EXPECT_EQ(Labels(page).back(), "Round 1: later\n \nnew trick\n \n") << "laid out afresh on each showing";
}

TEST_F(AiLoggerDebugPageTest, TheMailCarriesTheShownRoundWithoutTagsThroughTheEscapedLink) {
    AiLogger& logger = StartLogger();
    // The text holds an ampersand and a question mark on purpose. Left unescaped, the ampersand
    // would end the body field of the mail link; in the expected link they are %26 and %3F, and
    // each line break is %0A.
    logger.Log("bid 3 & pass?", AiLogType::AnalysisGood, 2, "C");
    AiLoggerDebugPage* page = Show();
    Press(*page, "Send email with the logs");
    ASSERT_EQ(_links->Opened.size(), 1u);
    EXPECT_EQ(_links->Opened[0], "mailto:" + Engine::ExternalUrl::EscapeForMailLink(Plinth::Modules::InGameConsole::TestersEmail) +
                                     "?subject=Logs&body=Top%20%7C%20%5BC%5D%20bid%203%20%26%20pass%3F%0A%0A%20%0A");
}

TEST(AiLoggerDebugPageTagsTest, TagsComeOffOnePerKindAndLineWithTheGreedyPatternKeepingInnerPairs) {
    // The bold pair and the colour pair on the first line are different kinds, so both come off,
    // and the second line is handled on its own.
    EXPECT_EQ(AiLoggerDebugPage::StripTags("<b>Top</b> | <color=#61FF72FF>[C] T</color>\n<b>Left</b> | x\n"),
              "Top | [C] T\nLeft | x\n");
    // The match runs from the first opening tag to the last closing tag of the line, so the
    // closing tag after "a" and the opening tag before "b" lie inside it and are kept.
    EXPECT_EQ(AiLoggerDebugPage::StripTags("<color=#FF0000FF>a</color> <color=#00FF00FF>b</color>"),
              "a</color> <color=#00FF00FF>b") << "two coloured parts on one line: only the outer pair goes";
    EXPECT_EQ(AiLoggerDebugPage::StripTags("<color=#>a</color> <b>b\n</b>c"), "<color=#>a</color> <b>b\n</b>c")
        << "a colour without digits, and a pair split over two lines, stay";
}

TEST_F(AiLoggerDebugPageTest, WithoutARecorderThePageShowsAnEmptyRoundAndMailsNothing) {
    AiLoggerDebugPage* page = Show();
    // StartLogger was not called, so the page has to fall back to round 0 with no text instead of
    // failing.
    EXPECT_EQ(Labels(page).back(), "Round 0: ");
    Press(*page, "Send email with the logs");
    EXPECT_TRUE(_links->Opened.empty());
}

} // namespace
