/*
 * Pins the debug palette to exact bytes and checks the helper that wraps a text in a colour tag
 * with those same bytes. Both tests walk a table, so a new colour needs a row in each; the tag's
 * digits are written out rather than taken from the palette, so a changed colour fails in both.
 */
#include "debug/DebugColorHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "Plinth/ColorHelper.h"
#include "debug/DebugColor.h"

namespace {

using Plinth::ColorHelper;
using Plinth::Debugging::DebugColor;
using Plinth::Debugging::DebugColorHelper;

TEST(DebugColorTest, PaletteBytes) {
    struct Case {
        Engine::Color color;
        // Red, green, blue, alpha, two hex digits each.
        const char* rgba;
    };
    const Case cases[] = {
        {DebugColor::White, "FFFFFFFF"},      {DebugColor::Yellow, "FFFF62FF"},
        {DebugColor::Green, "61FF72FF"},      {DebugColor::Red, "FF7862FF"},
        {DebugColor::Cyan, "6CFFFDFF"},       {DebugColor::Gray, "C3C3C3FF"},
        {DebugColor::Blue, "5698FFFF"},       {DebugColor::YellowDark, "7B7200FF"},
        {DebugColor::GreenDark, "00961AFF"},  {DebugColor::RedDark, "BA0801FF"},
        {DebugColor::CyanDark, "008B91FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorHelper::Encode32(c.color), c.rgba);
    }
}

TEST(DebugColorHelperTest, WrapsTheTextInTheColourTag) {
    struct Case {
        // Filled while the table is built, so the helper has already run for all rows before the
        // first comparison.
        std::string built;
        const char* expected;
    };
    // The null row needs its cast to choose the const char* overload, and gives an empty text
    // between the tags. Green is the row that passes a std::string.
    const Case cases[] = {
        {DebugColorHelper::Red("Error"), "<color=#FF7862FF>Error</color>"},
        {DebugColorHelper::White(static_cast<const char*>(nullptr)), "<color=#FFFFFFFF></color>"},
        {DebugColorHelper::Yellow("w"), "<color=#FFFF62FF>w</color>"},
        {DebugColorHelper::Green(std::string("ok")), "<color=#61FF72FF>ok</color>"},
        {DebugColorHelper::Cyan("c"), "<color=#6CFFFDFF>c</color>"},
        {DebugColorHelper::Gray("g"), "<color=#C3C3C3FF>g</color>"},
        {DebugColorHelper::Blue("b"), "<color=#5698FFFF>b</color>"},
        {DebugColorHelper::YellowDark("y"), "<color=#7B7200FF>y</color>"},
        {DebugColorHelper::GreenDark("g"), "<color=#00961AFF>g</color>"},
        {DebugColorHelper::RedDark("r"), "<color=#BA0801FF>r</color>"},
        {DebugColorHelper::CyanDark("c"), "<color=#008B91FF>c</color>"},
        {DebugColorHelper::Magenta("m"), "<color=#FF00FFFF>m</color>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.built, c.expected);
    }
}

} // namespace
