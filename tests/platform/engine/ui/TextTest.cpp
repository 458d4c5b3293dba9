// The text component on the null device: layout from the fixed metrics (a code point half
// the font size wide, lines 1.2 font sizes apart), link hits in screen pixels, preferred
// sizes, and pixels asked of the device only when something changed.
#include "platform/engine/DrawList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDrawContext.h"
#include "support/EngineTestContext.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;
using namespace Engine::UI;

namespace {

// A device with made-up fonts: every glyph a solid cell, so layout and drawing can be
// followed without SDL. Counts the pictures it is asked for.
class CountingFontDevice final : public IDevice {
public:
    std::string_view GetName() const override { return "counting"; }
    bool HasText() const override { return true; }
    bool GetFontMetrics(int pixelSize, FontStyle, FontMetrics& out) override {
        // Integer arithmetic: a pixel size of 20 gives 16, 4 and 24. The first two add up to the
        // size and the third is the step from line to line.
        out = {pixelSize * 4 / 5, pixelSize / 5, pixelSize * 6 / 5};
        return true;
    }
    bool MeasureText(std::string_view text, int pixelSize, FontStyle, int& width) override {
        // Multiplies before halving, so an odd count loses at most half a pixel. It counts bytes,
        // which equals characters for the ASCII strings used here: 5 bytes at size 20 give 50.
        width = static_cast<int>(text.size()) * pixelSize / 2;
        return true;
    }
    std::shared_ptr<const TextureData> RenderTextRuns(const TextRunsRequest& request) override {
        ++Renders;
        // The request is copied so that a test can read the runs, their colours and their sizes
        // after the draw has returned.
        Last = request;
        auto picture = std::make_shared<TextureData>();
        picture->Width = request.Width;
        picture->Height = request.Height;
        // The cast comes first so that the product is worked out as a size_t and not as an int.
        picture->Pixels.assign(static_cast<std::size_t>(request.Width) * request.Height, 0xFFFFFFFFu);
        return picture;
    }

    int Renders = 0;
    TextRunsRequest Last;
};

class TextTest : public ::testing::Test {
protected:
    // 720 × 1280 screen; the canvas scale factor is 2 with the 360 × 640 reference.
    explicit TextTest(bool withFonts = false)
        : _engine([withFonts](EngineContextDef& def) {
              def.DeviceSettings.Width = 720;
              def.DeviceSettings.Height = 1280;
              if (withFonts) {
                  // Fonts() in TextPixelsTest casts the engine's device to this type, so the two
                  // must be changed together.
                  def.Device = std::make_unique<CountingFontDevice>();
              }
          }) {
        // Both axes give the same factor, 720 / 360 and 1280 / 640, so it is 2 however the canvas
        // weighs width against height.
        _canvas = BpTest::MakeCanvas("canvas", {360.0f, 640.0f});
        _rect = BpTest::MakeElement(_canvas->GetGameObject(), "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100.0f, 50.0f});
        _text = _rect->GetGameObject()->AddComponent<Text>();
        _text->SetFontSize(10.0f);
    }

    // A point `right` and `down` canvas units from the rectangle's top-left, in screen pixels.
    Vector2 FromTopLeft(float right, float down) const {
        const Rect world = _rect->GetWorldRect();
        // The world rectangle is in pixels with y going up, so its top edge is y + height and
        // going down subtracts. The label covers x 260..460 and y 590..690, so (20, 6) becomes
        // (300, 678). The 2 is the canvas factor written out: the helper is right only while that
        // factor holds.
        return {world.x + right * 2.0f, world.y + world.height - down * 2.0f};
    }

    // Declared before the pointers and built before the constructor's body runs, because the
    // objects made there need a running engine. The pointers below do not own what they point to.
    BpTest::EngineTestContext _engine;
    Canvas* _canvas = nullptr;
    RectTransform* _rect = nullptr;
    Text* _text = nullptr;
};

TEST_F(TextTest, TheLinkUnderAPointIsFoundInScreenPixels) {
    // One id is quoted and one is not; both forms must parse. Without the tags the line is "go
    // here or there": "here" covers 15..35 units and "there" 55..80, so 20 and 60 hit the links
    // while 5 falls on "go".
    _text->SetText("go <link=\"terms\"><u>here</u></link> or <link=help>there</link>");
    ASSERT_FLOAT_EQ(_rect->GetScaleFactor(), 2.0f);
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(20.0f, 6.0f)), "terms");
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(60.0f, 6.0f)), "help");
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(5.0f, 6.0f)), "") << "plain text";
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(20.0f, 20.0f)), "") << "below the line";

    _text->SetAlignment(TextAnchor::UpperRight); // "go here or there" is 80 wide: 20 to the right
    // Shifted by 20, "here" now covers 35..55, so the point that hit it before lies on "go".
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(20.0f, 6.0f)), "");
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(40.0f, 6.0f)), "terms");

    _text->SetRichText(false);
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(40.0f, 6.0f)), "") << "tags shown, not applied";
}

TEST_F(TextTest, EachLinksPieceHasTheScreenRectangleThatGetLinkAtAnswersFor) {
    _text->SetText("go <link=\"terms\"><u>here</u></link> or <link=help>there</link>");
    _text->SetAlignment(TextAnchor::UpperRight); // 20 canvas units to the right, 40 pixels
    const std::vector<TextLinkRect> links = _text->GetLinkRects();
    ASSERT_EQ(links.size(), 2u);
    const Rect world = _rect->GetWorldRect();
    // Fixed metrics: half a font size per character, at 2 pixels per canvas unit.
    EXPECT_EQ(links[0].Id, "terms");
    // "here" starts after 3 characters, 30 pixels, and "there" after 11, 110 pixels. The extra 40
    // is the shift from the right alignment.
    EXPECT_FLOAT_EQ(links[0].ScreenRect.x, world.x + 40.0f + 30.0f);
    EXPECT_FLOAT_EQ(links[0].ScreenRect.width, 40.0f);
    EXPECT_EQ(links[1].Id, "help");
    EXPECT_FLOAT_EQ(links[1].ScreenRect.x, world.x + 40.0f + 110.0f);
    EXPECT_FLOAT_EQ(links[1].ScreenRect.width, 50.0f);
    for (const TextLinkRect& link : links) {
        const Rect& r = link.ScreenRect;
        EXPECT_FLOAT_EQ(r.y + r.height, world.y + world.height) << link.Id << ": on the first line, at the top";
        // Checks both queries against each other: the middle of a piece must answer with its id,
        // and one pixel to the left must not, since a plain space stands before each link.
        EXPECT_EQ(_text->GetLinkAt({r.x + r.width / 2, r.y + r.height / 2}), link.Id);
        EXPECT_EQ(_text->GetLinkAt({r.x - 1.0f, r.y + r.height / 2}), "") << "left of " << link.Id;
    }

    _text->SetText("<link=a>aaaa bbbb</link>");
    // 30 units hold 6 characters and the link has 9, so it breaks at the space and the one link
    // yields two rectangles, in line order.
    _rect->SetSizeDelta({30.0f, 50.0f}); // wraps: one piece per line
    const std::vector<TextLinkRect> wrapped = _text->GetLinkRects();
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_LT(wrapped[1].ScreenRect.y, wrapped[0].ScreenRect.y) << "the second line is lower";
    _text->SetText("no links");
    EXPECT_TRUE(_text->GetLinkRects().empty());
}

TEST_F(TextTest, LinksFollowTheRectangleWhenItMovesOrGrows) {
    _text->SetText("<link=a>aaaa</link> <link=b>bbbb</link>");
    // The second line covers 12..24 units down, so 18 is its middle. Back at a width of 100 both
    // words share the first line: that point is then empty, and "b" covers 25..45.
    _rect->SetSizeDelta({30.0f, 50.0f}); // the second word wraps
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(5.0f, 18.0f)), "b");
    _rect->SetSizeDelta({100.0f, 50.0f});
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(5.0f, 18.0f)), "");
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(30.0f, 6.0f)), "b");
    // FromTopLeft reads the rectangle afresh, so the same offset now means another screen point.
    // The link must have moved along although the text was not set again.
    _rect->SetAnchoredPosition({40.0f, -30.0f});
    EXPECT_EQ(_text->GetLinkAt(FromTopLeft(30.0f, 6.0f)), "b");
}

TEST_F(TextTest, BestFitResolvesTheSizeForTheRectangle) {
    _text->SetText("aaaa");
    _text->SetBestFit(true);
    _text->SetBestFitSizes(10.0f, 40.0f);
    // Four characters are two font sizes wide, so a width of 40 gives 20 and a width of 60 gives
    // 30. The height of 100 leaves room for either line, and both results lie within 10..40.
    _rect->SetSizeDelta({40.0f, 100.0f});
    EXPECT_FLOAT_EQ(_text->GetResolvedFontSize(), 20.0f);
    _rect->SetSizeDelta({60.0f, 100.0f});
    EXPECT_FLOAT_EQ(_text->GetResolvedFontSize(), 30.0f);
    // The resolved size falls back to the 10 set in the fixture, so fitting must not overwrite the
    // font size itself.
    _text->SetBestFit(false);
    EXPECT_FLOAT_EQ(_text->GetResolvedFontSize(), 10.0f);
}

TEST_F(TextTest, PreferredSizesAreWhatTheTextNeeds) {
    _text->SetText("aaa bbb\ncc");
    // The longest line counts: "aaa bbb" is 7 characters of 5 units.
    EXPECT_FLOAT_EQ(_text->GetPreferredWidth(), 35.0f);
    // A width of 20 holds 4 characters, so "aaa", "bbb" and "cc" each get a line: 3 × 12 = 36. At
    // 100 the line break in the text leaves two lines, 24.
    _rect->SetSizeDelta({20.0f, 10.0f});
    EXPECT_FLOAT_EQ(_text->GetPreferredHeight(), 36.0f) << "three lines at a width of 20";
    _rect->SetSizeDelta({100.0f, 10.0f});
    EXPECT_FLOAT_EQ(_text->GetPreferredHeight(), 24.0f);
    _text->SetFontSize(20.0f);
    EXPECT_FLOAT_EQ(_text->GetPreferredWidth(), 70.0f);
    EXPECT_FLOAT_EQ(_text->GetMinWidth(), 0.0f);
    EXPECT_LT(_text->GetFlexibleHeight(), 0.0f);
}

TEST_F(TextTest, SettingsKeepTheirBounds) {
    _text->SetFontSize(0.0f);
    EXPECT_FLOAT_EQ(_text->GetFontSize(), 1.0f);
    // With the bounds the wrong way round the maximum is raised to the minimum; they are not
    // swapped.
    _text->SetBestFitSizes(30.0f, 20.0f);
    EXPECT_FLOAT_EQ(_text->GetBestFitMinSize(), 30.0f);
    EXPECT_FLOAT_EQ(_text->GetBestFitMaxSize(), 30.0f);
}

class TextPixelsTest : public TextTest {
protected:
    TextPixelsTest() : TextTest(true) {}

    // The cast is unchecked. It holds because this fixture passes true to its base, which installs
    // that device.
    CountingFontDevice& Fonts() { return static_cast<CountingFontDevice&>(_engine.Context().GetDevice()); }
    void DrawOnce() {
        _list.ScreenWidth = 720;
        _list.ScreenHeight = 1280;
        // Cleared before each draw, so that the quads counted afterwards come from one call. The
        // text component itself lives on between calls, and with it whatever it keeps of its
        // pixels.
        _list.Quads.clear();
        UiDrawContext context(_list, Fonts());
        _text->Draw(context, Color::White());
    }

    DrawList _list;
};

TEST_F(TextPixelsTest, PixelsAreMadeAgainOnlyWhenSomethingChanged) {
    _text->SetText("<color=red>ab</color> cd");
    DrawOnce();
    DrawOnce();
    EXPECT_EQ(Fonts().Renders, 1);
    ASSERT_EQ(_list.Quads.size(), 1u);
    // The colour tag splits the text into two runs, "ab" and " cd". Red sits in the highest byte
    // of Rgba and alpha in the lowest.
    ASSERT_EQ(Fonts().Last.Runs.size(), 2u);
    EXPECT_EQ(Fonts().Last.Runs[0].Rgba, 0xFF0000FFu);
    EXPECT_EQ(Fonts().Last.Runs[1].Rgba, 0xFFFFFFFFu) << "white where no colour is asked";
    EXPECT_EQ(Fonts().Last.Runs[0].PixelSize, 20) << "font size × canvas scale";

    _rect->SetAnchoredPosition({10.0f, 0.0f}); // moved, same size: the same pixels
    DrawOnce();
    EXPECT_EQ(Fonts().Renders, 1);
    // Setting an equal string must not count as a change.
    _text->SetText("<color=red>ab</color> cd");
    DrawOnce();
    EXPECT_EQ(Fonts().Renders, 1) << "the same text";

    _text->SetText("other");
    DrawOnce();
    EXPECT_EQ(Fonts().Renders, 2);
    // The text still fits on one line, yet a new rectangle size asks for a new picture.
    _rect->SetSizeDelta({120.0f, 50.0f});
    DrawOnce();
    EXPECT_EQ(Fonts().Renders, 3);
    _text->SetLineSpacing(1.5f);
    DrawOnce();
    EXPECT_EQ(Fonts().Renders, 4);
    // The reference now equals the screen, so the factor drops from 2 to 1 and the font is
    // rendered at 10 pixels, not 20.
    _canvas->GetGameObject()->GetComponent<CanvasScaler>()->SetReferenceResolution({720.0f, 1280.0f});
    DrawOnce();
    EXPECT_EQ(Fonts().Renders, 5) << "a new canvas scale";
    EXPECT_EQ(Fonts().Last.Runs[0].PixelSize, 10);
}

TEST_F(TextPixelsTest, NothingIsDrawnForAnEmptyOrInvisibleText) {
    // The fixture sets no text, so neither a quad nor a request to the device may result.
    DrawOnce();
    EXPECT_TRUE(_list.Quads.empty());
    EXPECT_EQ(Fonts().Renders, 0);
    _text->SetText("x");
    _list.ScreenWidth = 720;
    _list.ScreenHeight = 1280;
    _list.Quads.clear();
    UiDrawContext context(_list, Fonts());
    // Drawn by hand because DrawOnce passes white. A tint with zero alpha must leave the list
    // empty even though there is text.
    _text->Draw(context, Color::Clear());
    EXPECT_TRUE(_list.Quads.empty());
}

} // namespace
