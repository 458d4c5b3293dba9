/*
 * Checks numbered placeholder formatting and the text given to single values. Arguments may be
 * repeated or used in any order, and a placeholder that cannot be filled stays in the output
 * instead of raising an error.
 */
#include "Plinth/StringFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Plinth::Format;
using Plinth::ToText;

TEST(StringFormatTest, PlaceholdersByNumber) {
    EXPECT_EQ(Format("{0} initialization error: {1} \n StackTrace {2}", "Ads", "boom", ""),
              "Ads initialization error: boom \n StackTrace ");
    EXPECT_EQ(Format("{1}-{0}-{1}", 1, 2), "2-1-2");
    // Doubled braces stand for literal ones, so {{0}} is not replaced.
    EXPECT_EQ(Format("{{0}} is {0}", 7), "{0} is 7");
}

TEST(StringFormatTest, MalformedPlaceholdersAreWrittenAsTheyAre) {
    // With one argument only index 0 exists, so {2} is left as it is.
    EXPECT_EQ(Format("{2} {x} {} {0", "a"), "{2} {x} {} {0");
    EXPECT_EQ(Format("no args {0}"), "no args {0}");
}

TEST(StringFormatTest, ValueTexts) {
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
    EXPECT_EQ(ToText(-42), "-42");
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(2.5), "2.5");
    // The cast gives the null pointer a character type; it reads as empty text.
    EXPECT_EQ(ToText(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(ToText('x'), "x");
}

} // namespace
