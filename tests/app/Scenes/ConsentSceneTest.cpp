// The consent screen of a first launch, as the app builds it, with the English
// dictionary's texts: on the SDL device offscreen its accept button is drawn where its
// rectangle says and its links are underlined where their boxes are; and a click on a link
// opens that link through the URL opener, while a click beside the links opens nothing.
#include "app/AppLaunchSupport.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/OptInCountryView.h"
#include "Plinth/Modules/Consent/OptOutCountryView.h"
#include "Plinth/Modules/Localization/Components/LocalizedText.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "game/presentation/Art/SpriteLibrary.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Text.h"
#include "support/FramePixels.h"
#include "support/LinkRecordingDevice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Plinth::Modules::Consent;
using Engine::Rect;
using Engine::UI::TextLinkRect;

// The scene's colours: the texts' ink and the captions' cream.
const std::uint32_t Ink = BpTest::Rgb(59, 41, 31);
const std::uint32_t Cream = BpTest::Rgb(255, 242, 214);

// One row describes what a country's first launch should show. OptIn must agree with Country,
// because FindScreen searches for the view type that OptIn names and does not look at the country.
struct ScreenCase {
    const char* Name;
    const char* Country;
    bool OptIn;
    const char* ButtonName;
    const char* CaptionKey; ///< the English dictionary's key of the caption; null: "Play"
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of the struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.Name; }

// The click test below picks its row by position, opt-in at 0 and opt-out at 1, so keep this
// order. A null CaptionKey makes the button test compare with the literal "Play" and ask the
// dictionary nothing.
const ScreenCase Screens[] = {{"OptInGermany", "DE", true, "AcceptButton", "accept"},
                              {"OptOutUnitedStates", "US", false, "PlayButton", nullptr}};

/// The view the country gets, its accept button and its disclaimer.
struct ConsentScreen {
    ASingleButtonCountryView* View = nullptr;
    Engine::GameObject* Button = nullptr;
    Engine::UI::Text* Disclaimer = nullptr;
};

// The search goes by concrete view type, so when the other country's view is up, View stays null
// and so do Button and Disclaimer. Callers have to assert the fields they use before going on.
ConsentScreen FindScreen(const ScreenCase& c) {
    ConsentScreen screen;
    RevizIvuvo::Localization::Components::LocalizedRichText* disclaimer = nullptr;
    if (c.OptIn) {
        auto* view = Engine::FindObjectOfType<OptInCountryView>();
        screen.View = view;
        disclaimer = view != nullptr ? view->GetDisclaimerText() : nullptr;
    } else {
        auto* view = Engine::FindObjectOfType<OptOutCountryView>();
        screen.View = view;
        disclaimer = view != nullptr ? view->GetDisclaimerText() : nullptr;
    }
    if (screen.View != nullptr) {
        screen.Button = AppTest::FindChild(screen.View->GetGameObject(), c.ButtonName);
    }
    screen.Disclaimer = disclaimer != nullptr ? disclaimer->GetTextElement() : nullptr;
    return screen;
}

/// The link pieces joined per link and line (a link may be laid out in several runs).
std::vector<TextLinkRect> LinksByLine(const Engine::UI::Text& text) {
    std::vector<TextLinkRect> joined;
    for (const TextLinkRect& piece : text.GetLinkRects()) {
        // Only neighbouring pieces are joined, and only when id and y are exactly equal. A link
        // that wraps onto a second line therefore gives two entries, which the tests' check for
        // exactly two links would report.
        if (!joined.empty() && joined.back().Id == piece.Id && joined.back().ScreenRect.y == piece.ScreenRect.y) {
            Rect& r = joined.back().ScreenRect;
            // The joined box runs from the first piece's left edge to this piece's right edge.
            // Pieces at x 10, width 30, and x 40, width 20, give 40 + 20 - 10 = 50. The height and
            // y stay those of the first piece.
            r.width = piece.ScreenRect.x + piece.ScreenRect.width - r.x;
        } else {
            joined.push_back(piece);
        }
    }
    return joined;
}

// The terms come first and the privacy link second, the order that LinkClickCase::Link counts in.
// EXPECT is used because GoogleTest's ASSERT macros return without a value and do not compile in a
// function that returns one.
std::vector<std::string> LegalLinks() {
    const auto* manager = Plinth::AppDeclinations::AppDeclinationManager::Instance();
    EXPECT_NE(manager, nullptr);
    return manager != nullptr ? std::vector<std::string>{manager->Android.UserAgreementLink,
                                                         manager->Android.PrivacyAndPolicyLink}
                              : std::vector<std::string>{};
}

class ConsentSceneTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    // The test body's game is already destroyed when TearDown runs, while _folder lives until the
    // fixture itself goes, so the wait falls between the two.
    void TearDown() override { AppTest::WaitForWorkers(); }

    BpTest::TempFolder _folder{"bp-consent-scene"};
    Engine::ScopedLogMute _mute;
};

TEST_P(ConsentSceneTest, TheAcceptButtonAndTheUnderlinedLinksAreDrawnWhereTheirRectanglesSay) {
    const ScreenCase& c = GetParam();
    std::vector<std::string> args = AppTest::OffscreenArgs(_folder, 30);
    args.insert(args.end(), {"--country", c.Country});
    const App::AppOptions options = AppTest::ParseOptions(_folder, args);
    App::StartedGame game(options);
    game.GetContext().RunFrames(options.Frames);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().Name, "Consent");
    // The expected captions, the literal "Play" among them, are English, so any other language
    // would make the comparisons below meaningless.
    ASSERT_EQ(RevizIvuvo::Localization::Core::LocalizationController::GetCurrentLanguage(),
              RevizIvuvo::Localization::Core::DeviceLanguage::English);
    const ConsentScreen screen = FindScreen(c);
    ASSERT_NE(screen.View, nullptr) << "the country's view is shown";
    ASSERT_NE(screen.Button, nullptr);
    ASSERT_NE(screen.Disclaimer, nullptr);
    const auto frame = AppTest::CaptureFrame(game);
    ASSERT_TRUE(frame);

    // The button: its picture's fill from edge to edge of its rectangle, its caption inside.
    auto* caption = screen.Button->GetComponentInChildren<Engine::UI::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetText(), c.CaptionKey != nullptr
                                      ? RevizIvuvo::Localization::Core::LocalizationController::Get(c.CaptionKey)
                                      : std::string("Play"));
    const Rect button = AppTest::ScreenRect(screen.Button);
    // The expected colour is taken from the button's own picture, so repainting the picture needs
    // no new constant here.
    const std::uint32_t fill = BpTest::MeanSpritePixel(
        BlockPuzzle::Art::SpriteLibrary::Find("Textures/Common/Skins/Wood/buttonBGLarge"), 0.35f, 0.65f);
    // Screen y grows upwards, so this is a band near the bottom: on a 300 by 100 button it starts
    // 30 in and 12 up and measures 240 by 12. That keeps it below the caption, whose row is
    // sampled at 55% of the height.
    const Rect lowerBand{button.x + button.width * 0.1f, button.y + button.height * 0.12f, button.width * 0.8f,
                         button.height * 0.12f};
    EXPECT_LE(BpTest::ChannelDistance(BpTest::MeanPixel(*frame, lowerBand), fill), 30);
    // Each scan line starts and ends this far outside the button, and the spans are offsets along
    // that line. For a button 300 wide the line is 324 long and the fill should run from about 12
    // to about 312. Starting at the edge itself would hide a button drawn too large.
    constexpr float Margin = 12.0f;
    const float rowY = button.y + button.height * 0.25f;
    const auto row = BpTest::SpanNear(*frame, {button.x - Margin, rowY}, {button.x + button.width + Margin, rowY}, fill, 60);
    ASSERT_TRUE(row) << "no button fill along its lower row";
    EXPECT_NEAR(row->first, Margin, 5.0f) << "left edge";
    EXPECT_NEAR(row->second, Margin + button.width, 5.0f) << "right edge";
    // At 6% of the width the column passes left of the 30% to 70% stretch where the caption is
    // looked for, so the letters should not break the fill's span.
    const float columnX = button.x + button.width * 0.06f;
    const auto column =
        BpTest::SpanNear(*frame, {columnX, button.y - Margin}, {columnX, button.y + button.height + Margin}, fill, 60);
    ASSERT_TRUE(column) << "no button fill along its left column";
    EXPECT_NEAR(column->first, Margin, 6.0f) << "bottom edge";
    EXPECT_NEAR(column->second, Margin + button.height, 6.0f) << "top edge";
    const float middle = button.y + button.height * 0.55f;
    // Letters cover only part of a row, so a small share of cream is enough to show that the
    // caption is there.
    EXPECT_GT(BpTest::ShareNear(*frame, {button.x + button.width * 0.3f, middle},
                                {button.x + button.width * 0.7f, middle}, Cream, 50),
              0.05)
        << "the caption is drawn in the middle";

    // The links: the terms and the privacy links, each underlined along its box, and no
    // underline between them.
    const std::vector<TextLinkRect> links = LinksByLine(*screen.Disclaimer);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{links[0].Id, links[1].Id}), LegalLinks());
    // The rows found here are kept for the check of the gap after the loop.
    float underlineY[2] = {0.0f, 0.0f};
    for (int i = 0; i < 2; ++i) {
        const Rect& r = links[i].ScreenRect;
        double best = 0.0;
        // The underline is searched for in the lower half of the box, from the bottom up. A box at
        // y 200 with height 30 is scanned at rows 200 to 214. Since only a greater share replaces
        // the best one, the lowest of several equal rows wins.
        for (float y = r.y; y < r.y + r.height * 0.5f; y += 1.0f) {
            const double share = BpTest::ShareNear(*frame, {r.x + 1.0f, y}, {r.x + r.width - 1.0f, y}, Ink, 90);
            if (share > best) {
                best = share;
                underlineY[i] = y;
            }
        }
        EXPECT_GT(best, 0.9) << links[i].Id << " is underlined along its box";
        // This row lies above the half scanned for the underline, so the underline cannot pass for
        // the caption's letters.
        const float glyphs = r.y + r.height * 0.6f;
        EXPECT_GT(BpTest::ShareNear(*frame, {r.x, glyphs}, {r.x + r.width, glyphs}, Ink, 90), 0.05)
            << links[i].Id << ": its caption is drawn in its box";
        const Rect& all = screen.Disclaimer->GetRectTransform()->GetWorldRect();
        EXPECT_GE(r.x, all.x);
        EXPECT_LE(r.x + r.width, all.x + all.width);
    }
    // The gap check uses one row, underlineY[0], from the first link's end to the second's start,
    // which only makes sense when both share a line.
    ASSERT_EQ(links[0].ScreenRect.y, links[1].ScreenRect.y) << "both links on one line";
    // Two units are left out at either end so that the ends of the underlines do not count as ink
    // in the gap. With the first link ending at 200 and the second starting at 240, the row is
    // read from 202 to 238.
    const float gapLeft = links[0].ScreenRect.x + links[0].ScreenRect.width + 2.0f;
    const float gapRight = links[1].ScreenRect.x - 2.0f;
    ASSERT_LT(gapLeft, gapRight);
    // The limit is above zero because the text between the links may put some ink on this row; a
    // continued underline would fill nearly all of it.
    EXPECT_LT(BpTest::ShareNear(*frame, {gapLeft, underlineY[0]}, {gapRight, underlineY[0]}, Ink, 90), 0.3)
        << "nothing underlined between the links";
    Engine::Application::NotifyQuitting();
}

// The case's name becomes the last part of the test's name, so it has to be unique within the
// suite and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Countries, ConsentSceneTest, ::testing::ValuesIn(Screens),
                         [](const auto& info) { return std::string(info.param.Name); });

// As in ScreenCase, OptIn has to match the view that Country brings up.
struct LinkClickCase {
    const char* Name;
    const char* Country;
    bool OptIn;
    int Link; ///< 0 the terms, 1 the privacy link, -1 beside them (between the two)
};

void PrintTo(const LinkClickCase& c, std::ostream* os) { *os << c.Name; }

class ConsentLinkClickTest : public ::testing::TestWithParam<LinkClickCase> {
protected:
    void TearDown() override { AppTest::WaitForWorkers(); }

    BpTest::TempFolder _folder{"bp-consent-links"};
    Engine::ScopedLogMute _mute;
};

TEST_P(ConsentLinkClickTest, APressAndReleaseOnALinkOpensItThroughTheUrlOpener) {
    const LinkClickCase& c = GetParam();
    const App::AppOptions options =
        AppTest::ParseOptions(_folder, {"--headless", "--frames", "30", "--country", c.Country});
    auto recording = std::make_unique<BpTest::LinkRecordingDevice>();
    // The raw pointer is taken before the move, which leaves `recording` empty. From then on the
    // device belongs to the game, so `device` may be used only while `game` lives.
    BpTest::LinkRecordingDevice* device = recording.get();
    App::StartedGame game(options, std::move(recording));
    game.GetContext().RunFrames(options.Frames);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().Name, "Consent");
    const ScreenCase& screenCase = c.OptIn ? Screens[0] : Screens[1];
    const ConsentScreen screen = FindScreen(screenCase);
    ASSERT_NE(screen.Disclaimer, nullptr);
    const std::vector<TextLinkRect> links = LinksByLine(*screen.Disclaimer);
    // Both entries are needed even for a click on one link, since the point beside them is worked
    // out from the two boxes.
    ASSERT_EQ(links.size(), 2u);

    Engine::Vector2 point;
    if (c.Link >= 0) {
        point = AppTest::Centre(links[static_cast<std::size_t>(c.Link)].ScreenRect);
    } else {
        const Rect& left = links[0].ScreenRect;
        // The point is halfway between the first link's right edge and the second's left edge:
        // edges at 200 and 240 give x 220, at half the height of the first box.
        point = {(left.x + left.width + links[1].ScreenRect.x) / 2, left.y + left.height / 2};
    }
    // Press and release go in with a frame between them, so the UI handles the press before the
    // release arrives at the same point.
    device->QueuePointer(Engine::PointerPhase::Down, point);
    game.GetContext().RunFrames(1);
    device->QueuePointer(Engine::PointerPhase::Up, point);
    game.GetContext().RunFrames(2);

    const std::vector<std::string> expected =
        c.Link >= 0 ? std::vector<std::string>{LegalLinks()[static_cast<std::size_t>(c.Link)]} : std::vector<std::string>{};
    // The whole list is compared, so a link opened twice or the wrong link fails as well, and a
    // click beside the links must leave the list empty.
    EXPECT_EQ(device->Opened, expected);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name, "Consent") << "a link is no answer";
    EXPECT_FALSE(ConsentManager::AreTermsAccepted());
    Engine::Application::NotifyQuitting();
}

// Both countries' views get the same three clicks: on the terms, on the privacy link and between
// them.
INSTANTIATE_TEST_SUITE_P(Links, ConsentLinkClickTest,
                         ::testing::Values(LinkClickCase{"OptInTerms", "DE", true, 0},
                                           LinkClickCase{"OptInPrivacy", "DE", true, 1},
                                           LinkClickCase{"OptInBesideTheLinks", "DE", true, -1},
                                           LinkClickCase{"OptOutTerms", "US", false, 0},
                                           LinkClickCase{"OptOutPrivacy", "US", false, 1},
                                           LinkClickCase{"OptOutBesideTheLinks", "US", false, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
