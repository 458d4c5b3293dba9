/*
 * Checks the services that hand work to the desktop: links, clipboard, message boxes and the
 * window. Links are filtered by scheme and characters before anything is opened, and text placed
 * in them is percent-encoded. Calls answer with a status, which separates a request that is
 * refused from one that the current setup cannot carry out. The same calls are tried with an
 * engine on a null device and with no engine at all.
 */
#include "platform/engine/DesktopServices.h"
#include "platform/engine/Log.h"
#include "support/EngineTestContext.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

struct UrlCase {
    std::string Url;
    bool Allowed;
};

class ExternalUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ExternalUrlTest, OnlyWebAndMailLinksAreOpened) { EXPECT_EQ(ExternalUrl::IsAllowed(GetParam().Url), GetParam().Allowed); }

INSTANTIATE_TEST_SUITE_P(Links, ExternalUrlTest,
                         ::testing::Values(UrlCase{"https://example.com/page?a=1", true},
                                           UrlCase{"HTTP://example.com", true},
                                           UrlCase{"mailto:support@example.com?subject=Hi%20there", true},
                                           UrlCase{"https://", false}, UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"https://example.com/a b", false},
                                           UrlCase{"https://example.com/\n--flag", false},
                                           UrlCase{"-https://example.com", false}, UrlCase{"", false}),
                         [](const ::testing::TestParamInfo<UrlCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // link cannot be used; the index tells the cases apart, as in
                             // "Allowed0" and "Refused3".
                             return std::string(info.param.Allowed ? "Allowed" : "Refused") + std::to_string(info.index);
                         });

struct EscapeCase {
    std::string Text;
    std::string Escaped;
};

class ExternalUrlEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ExternalUrlEscapeTest, PercentEncodesAllButUnreservedBytes) {
    EXPECT_EQ(ExternalUrl::Escape(GetParam().Text), GetParam().Escaped);
}

// A space becomes "+", so a literal plus must become "%2B" to stay distinct. Encoding works byte
// by byte: the two UTF-8 bytes of one accented letter give "%C3%BC".
INSTANTIATE_TEST_SUITE_P(Texts, ExternalUrlEscapeTest,
                         ::testing::Values(EscapeCase{"Az09-_.~", "Az09-_.~"}, EscapeCase{"a b", "a+b"},
                                           EscapeCase{"1+1", "1%2B1"}, EscapeCase{"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
                                           EscapeCase{"x@y.com", "x%40y.com"}, EscapeCase{"line\nnext", "line%0Anext"},
                                           EscapeCase{"\xC3\xBC", "%C3%BC"}, EscapeCase{"", ""}));

TEST(ExternalUrlStoreTest, AStoreLinkIsNeverHandedToTheDesktop) {
    BpTest::EngineTestContext engine;
    EXPECT_TRUE(ExternalUrl::IsStoreLink("market://details?id=com.example"));
    EXPECT_TRUE(ExternalUrl::IsStoreLink("MARKET://details?id=com.example"));
    // Only the scheme marks a store link; "market" in the host name does not.
    EXPECT_FALSE(ExternalUrl::IsStoreLink("https://market.example.com"));
    EXPECT_FALSE(ExternalUrl::IsAllowed("market://details?id=com.example"));
    ScopedLogMute mute;
    // Empties the recent entries so that the last one read below comes from this Open call.
    ClearRecentLogEntries();
    // A store link fails IsAllowed, yet Open answers NotAvailable, not Refused as for a file link.
    EXPECT_EQ(ExternalUrl::Open("market://details?id=com.example"), ServiceStatus::NotAvailable);
    const auto lines = GetRecentLogEntries();
    // Must stop the test when the list is empty, because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().Message.find("store"), std::string::npos);
}

TEST(DesktopServicesTest, TheNullDeviceAnswersNotAvailable) {
    BpTest::EngineTestContext engine;
    EXPECT_EQ(Clipboard::SetText("x"), ServiceStatus::NotAvailable);
    EXPECT_FALSE(Clipboard::GetText().has_value());
    EXPECT_EQ(ExternalUrl::Open("https://example.com"), ServiceStatus::NotAvailable);
    EXPECT_EQ(MessageBox::Show({"Title", "Text"}).Status, ServiceStatus::NotAvailable);
    EXPECT_EQ(AppWindow::Minimize(), ServiceStatus::NotAvailable) << "no window to send to the background";

    ScopedLogMute mute;
    // The same null device answers NotAvailable for a web link, so Refused here shows that the
    // request is checked before the device is considered.
    EXPECT_EQ(ExternalUrl::Open("file:///etc/passwd"), ServiceStatus::Refused);
    MessageBoxDef noButtons{"Title", "Text"};
    // A new definition already has at least one button, as the earlier two-text box was not
    // refused; clearing them makes the request invalid.
    noButtons.Buttons.clear();
    EXPECT_EQ(MessageBox::Show(noButtons).Status, ServiceStatus::Refused);
}

// No test context is created here, so the calls must cope with a missing engine and return a
// status.
TEST(DesktopServicesTest, WithoutAnEngineNothingIsAvailable) {
    EXPECT_EQ(Clipboard::SetText("x"), ServiceStatus::NotAvailable);
    EXPECT_EQ(ExternalUrl::Open("https://example.com"), ServiceStatus::NotAvailable);
    EXPECT_EQ(AppWindow::Minimize(), ServiceStatus::NotAvailable);
}

} // namespace
