// The two JSON policies over one field list: golden texts of each, and the reading rules
// where they differ.
#include "Plinth/Serialization/JsonSerializer.h"
#include "Plinth/Serialization/JsonUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace JsonPoliciesTest {

using Plinth::Serialization::JsonException;
using Plinth::Serialization::JsonSerializer;
using Plinth::Serialization::JsonUtility;

// Enumerators count from 0, so Blue is the number 2 for the utility and the name "Blue" for the
// serializer.
enum class Tint { Red, Green, Blue };
PLINTH_JSON_ENUM(Tint, Red, Green, Blue)

struct Inner {
    int A = 0;
    // Plain's defaulted comparison compares Nested through this operator, so the round-trip tests
    // cover the nested value too.
    bool operator==(const Inner&) const = default;
    PLINTH_JSON_FIELDS(A)
};

// Fields both policies can write.
struct Plain {
    int Score = 0;
    std::int64_t Big = 0;
    bool Flag = false;
    float Ratio = 0.0f;
    double Whole = 0.0;
    std::string Name;
    Tint Color = Tint::Red;
    std::vector<int> Cells;
    Inner Nested;
    // Compares every member, so a field left out of the list below would show up as a failed round
    // trip once its value differs from the default.
    bool operator==(const Plain&) const = default;
    PLINTH_JSON_FIELDS(Score, Big, Flag, Ratio, Whole, Name, Color, Cells, Nested)
};

// Gives every field a value other than its default, so a field that is dropped in writing or
// reading cannot pass unnoticed.
Plain Sample() {
    Plain p;
    p.Score = -3;
    p.Big = 9007199254740993; // 2^53 + 1: must stay an integer
    p.Flag = true;
    // Widened to double this is 0.10000000149011612, so the expected text 0.1 proves that digits
    // are chosen in float precision.
    p.Ratio = 0.1f;
    // A whole number in a floating field must still be written with its fraction, as 1.0 and not
    // 1.
    p.Whole = 1.0;
    p.Name = "caf\xC3\xA9 \xF0\x9F\x98\x80 \"q\"\n"; // é, an emoji beyond the BMP, quotes, a line break
    p.Color = Tint::Blue;
    p.Cells = {1, 2};
    p.Nested.A = 7;
    return p;
}

struct Small {
    std::vector<int> Cells;
    Inner Nested;
    PLINTH_JSON_FIELDS(Cells, Nested)
};

// Fields only the serializer has.
struct Rich {
    std::optional<Inner> Child;
    std::optional<int> Maybe;
    // JSON member names are strings, so these keys are turned into text when written and parsed
    // back when read.
    std::map<int, int> Hours;
    std::map<std::string, Tint> ByName;
    PLINTH_JSON_FIELDS(Child, Maybe, Hours, ByName)
};

// The defaults differ from empty or zero values, so a test can tell a field that kept its default
// from one that was reset. Nested.A shows it: 5 means kept, 0 means replaced by a fresh Inner.
struct WithDefaults {
    std::string Name = "keep";
    std::vector<int> Cells{9};
    Inner Nested{5};
    int Count = 3;
    PLINTH_JSON_FIELDS(Name, Cells, Nested, Count)
};

struct Base {
    int First = 1;
    PLINTH_JSON_FIELDS(First)
};
struct Derived : Base {
    int Second = 2;
    // Names the base explicitly so that its field list is joined to this one; listing Second alone
    // would leave First out of the text.
    PLINTH_JSON_FIELDS_WITH_BASE(Base, Second)
};

struct Floats {
    float F = 0.0f;
    double D = 0.0;
    PLINTH_JSON_FIELDS(F, D)
};

// A type with its own form: a version written as "major.minor".
struct AppVersion {
    int Major = 0;
    int Minor = 0;
};

} // namespace JsonPoliciesTest

// The specialization stands outside JsonPoliciesTest because C++ requires it in a namespace that
// encloses the primary template. It also has to come before Release, whose field list needs the
// converter for AppVersion.
template <>
struct Plinth::Serialization::JsonConverter<JsonPoliciesTest::AppVersion> {
    static Json Write(const JsonPoliciesTest::AppVersion& v) {
        return Json(std::to_string(v.Major) + "." + std::to_string(v.Minor));
    }
    static void Read(const Json& json, JsonPoliciesTest::AppVersion& v) {
        const std::string text = json.get<std::string>(); // throws for a non-string
        const auto dot = text.find('.');
        // With no dot, find returns npos and substr takes the whole text, so "3" reads as major 3
        // and the next line sets minor 0. "3.1" splits into "3" and "1".
        v.Major = std::stoi(text.substr(0, dot)); // throws std::invalid_argument
        v.Minor = dot == std::string::npos ? 0 : std::stoi(text.substr(dot + 1));
    }
};

namespace JsonPoliciesTest {

struct Release {
    AppVersion Version;
    // Puts the converter to work on vector elements as well as on a plain field, so errors inside
    // it need an index in their path.
    std::vector<AppVersion> Older;
    PLINTH_JSON_FIELDS(Version, Older)
};

// --- golden texts ----------------------------------------------------------------------

TEST(JsonPoliciesTest, SerializerWritesCompactAsciiWithEnumNames) {
    EXPECT_EQ(JsonSerializer::Serialize(Sample()),
              R"({"Score":-3,"Big":9007199254740993,"Flag":true,"Ratio":0.1,"Whole":1.0,)"
              R"("Name":"caf\u00e9 \ud83d\ude00 \"q\"\n","Color":"Blue","Cells":[1,2],"Nested":{"A":7}})");
}

TEST(JsonPoliciesTest, UtilityWritesRawUtf8WithEnumNumbers) {
    // An ordinary literal is used because \xC3 and the like must become real bytes here, which a
    // raw literal would not do. Quotes and the line break are still escaped, as JSON demands.
    EXPECT_EQ(JsonUtility::ToJson(Sample()),
              "{\"Score\":-3,\"Big\":9007199254740993,\"Flag\":true,\"Ratio\":0.1,\"Whole\":1.0,"
              "\"Name\":\"caf\xC3\xA9 \xF0\x9F\x98\x80 \\\"q\\\"\\n\",\"Color\":2,\"Cells\":[1,2],\"Nested\":{\"A\":7}}");
}

TEST(JsonPoliciesTest, IndentedFormsUseTwoAndFourSpaces) {
    Small s;
    s.Cells = {1, 2};
    s.Nested.A = 7;
    EXPECT_EQ(JsonSerializer::Serialize(s, true),
              "{\n  \"Cells\": [\n    1,\n    2\n  ],\n  \"Nested\": {\n    \"A\": 7\n  }\n}");
    EXPECT_EQ(JsonUtility::ToJson(s, true),
              "{\n    \"Cells\": [\n        1,\n        2\n    ],\n    \"Nested\": {\n        \"A\": 7\n    }\n}");
    // An empty vector is written as [] and not left out or written as null.
    EXPECT_EQ(JsonSerializer::Serialize(Small{}), R"({"Cells":[],"Nested":{"A":0}})");
}

TEST(JsonPoliciesTest, SerializerWritesNullOptionalsAndMapsInKeyOrder) {
    Rich r;
    r.Maybe = 5;
    // 13 is inserted first, yet 5 is expected first: std::map sorts the keys as integers. Sorting
    // their texts would put "13" before "5".
    r.Hours = {{13, 1}, {5, 2}};
    r.ByName = {{"a", Tint::Green}};
    EXPECT_EQ(JsonSerializer::Serialize(r), R"({"Child":null,"Maybe":5,"Hours":{"5":2,"13":1},"ByName":{"a":"Green"}})");

    // The null written for Child has to come back as an empty optional, not as an Inner with
    // default fields.
    const Rich back = JsonSerializer::Deserialize<Rich>(JsonSerializer::Serialize(r));
    EXPECT_FALSE(back.Child.has_value());
    EXPECT_EQ(back.Maybe, 5);
    EXPECT_EQ(back.Hours, r.Hours);
    EXPECT_EQ(back.ByName, r.ByName);
}

TEST(JsonPoliciesTest, BaseFieldsComeFirst) {
    EXPECT_EQ(JsonSerializer::Serialize(Derived{}), R"({"First":1,"Second":2})");
    EXPECT_EQ(JsonUtility::ToJson(Derived{}), R"({"First":1,"Second":2})");
}

TEST(JsonPoliciesTest, BothPoliciesRoundTripTheirOwnText) {
    // Each policy reads only its own text here, since the two forms differ in how they write
    // Color.
    EXPECT_EQ(JsonSerializer::Deserialize<Plain>(JsonSerializer::Serialize(Sample())), Sample());
    EXPECT_EQ(JsonUtility::FromJson<Plain>(JsonUtility::ToJson(Sample())), Sample());
}

TEST(JsonPoliciesTest, NonFiniteFloatsDiffer) {
    Floats f;
    f.F = std::numeric_limits<float>::quiet_NaN();
    f.D = -std::numeric_limits<double>::infinity();
    // JSON has no number for NaN or infinity. The serializer writes strings, which keep the value,
    // while the utility writes null, which loses it.
    EXPECT_EQ(JsonSerializer::Serialize(f), R"({"F":"NaN","D":"-Infinity"})");
    EXPECT_EQ(JsonUtility::ToJson(f), R"({"F":null,"D":null})");

    const Floats back = JsonSerializer::Deserialize<Floats>(JsonSerializer::Serialize(f));
    // NaN is unequal even to itself, so EXPECT_EQ could never succeed here.
    EXPECT_TRUE(std::isnan(back.F));
    EXPECT_EQ(back.D, -std::numeric_limits<double>::infinity());
    const Floats utilityBack = JsonUtility::FromJson<Floats>(JsonUtility::ToJson(f));
    EXPECT_EQ(utilityBack.F, 0.0f); // null reads as "keep the default"
    EXPECT_EQ(utilityBack.D, 0.0);
}

struct Text {
    std::string Name;
    PLINTH_JSON_FIELDS(Name)
};

struct OneFloat {
    float V = 0.0f;
    PLINTH_JSON_FIELDS(V)
};

struct OneDouble {
    double V = 0.0;
    PLINTH_JSON_FIELDS(V)
};

TEST(JsonPoliciesTest, BytesThatAreNotUtf8AreReplacedNotFatal) {
    // The byte 0xFF cannot occur in UTF-8. Each policy puts U+FFFD in its place, the serializer as
    // an escape and the utility as the three bytes EF BF BD.
    const Text t{"a\xFF"};
    EXPECT_EQ(JsonSerializer::Serialize(t), R"({"Name":"a\ufffd"})");
    EXPECT_EQ(JsonUtility::ToJson(t), "{\"Name\":\"a\xEF\xBF\xBD\"}");
}

struct FloatCase {
    float Value;
    const char* Text;
};

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

// Both policies must produce the same text, and reading it back must give the same float, so the
// short form may not lose precision. Since -0.0f == 0.0f, the minus sign is checked by the text
// comparison and not by the last line.
TEST_P(FloatTextTest, ShortestTextInTheFieldsPrecisionForBoth) {
    const OneFloat one{GetParam().Value};
    const std::string expected = std::string(R"({"V":)") + GetParam().Text + "}";
    EXPECT_EQ(JsonSerializer::Serialize(one), expected);
    EXPECT_EQ(JsonUtility::ToJson(one), expected);
    EXPECT_EQ(JsonSerializer::Deserialize<OneFloat>(expected).V, GetParam().Value);
}

// The table reaches both ends of the float range: 3.4028235e38 is the largest finite value, and
// 1e-45f rounds to the smallest subnormal, for which a single digit is enough to identify it.
INSTANTIATE_TEST_SUITE_P(Floats, FloatTextTest,
                         ::testing::Values(FloatCase{0.1f, "0.1"}, FloatCase{1.0f, "1.0"}, FloatCase{-0.0f, "-0.0"},
                                           FloatCase{1e20f, "1e+20"}, FloatCase{123456.79f, "123456.79"},
                                           FloatCase{3.4028235e38f, "3.4028235e+38"},
                                           FloatCase{1e-45f, "1e-45"}));

TEST(JsonPoliciesTest, DoublesKeepTheirOwnDigits) {
    // The sum in double is not exactly 0.3, and all 17 digits are needed to read the same value
    // back. Float precision would shorten it to 0.3.
    const OneDouble one{0.1 + 0.2};
    EXPECT_EQ(JsonSerializer::Serialize(one), R"({"V":0.30000000000000004})");
}

// --- reading ---------------------------------------------------------------------------

TEST(JsonPoliciesTest, AnyOrderUnknownIgnoredAbsentKeepsDefaults) {
    // The unknown member holds a nested array and object, so the reader has to skip a whole
    // subtree and still find Score after it.
    const char* json = R"({"Name":"x","Unknown":[1,{"deep":null}],"Score":4})";
    // Runs the same checks on the result of each policy. Only Count is in the text, so the other
    // three fields must show their defaults.
    for (const WithDefaults& read : {JsonSerializer::Deserialize<WithDefaults>(R"({"Count":4,"Other":1})"),
                                     JsonUtility::FromJson<WithDefaults>(R"({"Count":4,"Other":1})")}) {
        EXPECT_EQ(read.Name, "keep");
        EXPECT_EQ(read.Cells, std::vector<int>{9});
        EXPECT_EQ(read.Nested.A, 5);
        EXPECT_EQ(read.Count, 4);
    }
    const Plain p = JsonSerializer::Deserialize<Plain>(json);
    EXPECT_EQ(p.Score, 4);
    EXPECT_EQ(p.Name, "x");
    // Comparing whole objects also covers the fields that the text leaves out, which must hold the
    // same defaults under both policies.
    EXPECT_EQ(JsonUtility::FromJson<Plain>(json), p);
}

TEST(JsonPoliciesTest, NullIsEmptyForTheSerializerAndIgnoredByTheUtility) {
    const char* json = R"({"Name":null,"Cells":null,"Nested":null})";
    // The serializer takes null as an empty value: the string and vector are cleared, and Nested
    // becomes a fresh Inner with A at 0 instead of the default 5.
    const auto s = JsonSerializer::Deserialize<WithDefaults>(json);
    EXPECT_EQ(s.Name, "");
    EXPECT_TRUE(s.Cells.empty());
    EXPECT_EQ(s.Nested.A, 0);
    const auto u = JsonUtility::FromJson<WithDefaults>(json);
    EXPECT_EQ(u.Name, "keep");
    EXPECT_EQ(u.Cells, std::vector<int>{9});
    EXPECT_EQ(u.Nested.A, 5);

    // An int has no empty state, so the serializer refuses null for it, whereas the utility again
    // leaves the default 3.
    EXPECT_THROW(JsonSerializer::Deserialize<WithDefaults>(R"({"Count":null})"), JsonException);
    EXPECT_EQ(JsonUtility::FromJson<WithDefaults>(R"({"Count":null})").Count, 3);
    EXPECT_FALSE(JsonSerializer::Deserialize<std::optional<Inner>>("null").has_value());
}

TEST(JsonPoliciesTest, EnumerationsByNameOrNumber) {
    // Lower-case "green" matches Green, so names are read without regard to case although they are
    // written exactly as declared.
    EXPECT_EQ(JsonSerializer::Deserialize<Plain>(R"({"Color":"green"})").Color, Tint::Green);
    EXPECT_EQ(JsonSerializer::Deserialize<Plain>(R"({"Color":2})").Color, Tint::Blue);
    EXPECT_THROW(JsonSerializer::Deserialize<Plain>(R"({"Color":"Purple"})"), JsonException);
    EXPECT_EQ(JsonUtility::FromJson<Plain>(R"({"Color":1})").Color, Tint::Green);
    // The utility takes enumerations as numbers only, so even a correctly spelled name is an
    // error.
    EXPECT_THROW(JsonUtility::FromJson<Plain>(R"({"Color":"Green"})"), JsonException);
}

TEST(JsonPoliciesTest, CommentsAndTopLevelValues) {
    // The line comment runs up to the \n; without that break it would swallow the closing brace.
    const char* commented = "{/* c */\"Score\":1 // end\n}";
    EXPECT_EQ(JsonSerializer::Deserialize<Plain>(commented).Score, 1);
    EXPECT_THROW(JsonUtility::FromJson<Plain>(commented), JsonException);

    // The serializer accepts an array at the top level. The utility is expected to refuse both an
    // array and a bare number.
    EXPECT_EQ(JsonSerializer::Deserialize<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
    EXPECT_THROW(JsonUtility::FromJson<Plain>("[1,2]"), JsonException);
    EXPECT_THROW(JsonUtility::FromJson<Plain>("5"), JsonException);
}

struct BadCase {
    const char* Json;
    const char* Path; ///< expected in the message; empty: a parse error
};

class BadJsonTest : public ::testing::TestWithParam<BadCase> {};

// Runs each bad text through both policies and looks in the message for the quoted path, or for
// "Invalid JSON" if the text cannot be parsed at all.
TEST_P(BadJsonTest, BothPoliciesRaiseNamingThePath) {
    for (int policy = 0; policy < 2; ++policy) {
        try {
            if (policy == 0) {
                JsonSerializer::Deserialize<Plain>(GetParam().Json);
            } else {
                JsonUtility::FromJson<Plain>(GetParam().Json);
            }
            // Reached only when no exception was thrown; the policy number tells which of the two
            // let the text pass.
            ADD_FAILURE() << "no error for " << GetParam().Json << " (policy " << policy << ")";
        } catch (const JsonException& e) {
            // The quotes are part of the search, so an error reported at 'Cells[1]' does not
            // satisfy a case that expects 'Cells'.
            const std::string expected = *GetParam().Path ? std::string("'") + GetParam().Path + "'" : "Invalid JSON";
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

// Several cases sit just past a limit: 2147483648 is one above the int range, and 1e39 fits a
// double but not a float, whose maximum is about 3.4e38. The x after a complete object is a parse
// error, so trailing text is not ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadJsonTest,
    ::testing::Values(BadCase{"", ""}, BadCase{"{", ""}, BadCase{R"({"Score":1} x)", ""},
                      BadCase{R"({"Score":"3"})", "Score"}, BadCase{R"({"Score":3.5})", "Score"},
                      BadCase{R"({"Score":2147483648})", "Score"}, BadCase{R"({"Flag":1})", "Flag"},
                      BadCase{R"({"Cells":[1,"x"]})", "Cells[1]"}, BadCase{R"({"Cells":{}})", "Cells"},
                      BadCase{R"({"Nested":{"A":true}})", "Nested.A"}, BadCase{R"({"Nested":[]})", "Nested"},
                      BadCase{R"({"Name":5})", "Name"}, BadCase{R"({"Ratio":"x"})", "Ratio"},
                      BadCase{R"({"Ratio":1e39})", "Ratio"}, BadCase{R"({"Ratio":-1e39})", "Ratio"}));

TEST(JsonPoliciesTest, IntegralFloatsReadAsIntegers) {
    // What counts is the value and not the notation: 3.0 and 1e3 have no fraction and are
    // accepted, unlike the 3.5 among the bad cases.
    EXPECT_EQ(JsonSerializer::Deserialize<Plain>(R"({"Score":3.0,"Big":1e3})").Big, 1000);
    EXPECT_EQ(JsonUtility::FromJson<Plain>(R"({"Score":-2.0})").Score, -2);
    EXPECT_EQ(JsonSerializer::Deserialize<Plain>(R"({"Big":-9223372036854775808})").Big,
              std::numeric_limits<std::int64_t>::min());
    // This is 2^63, one above the largest signed 64-bit value, and must not wrap to the negative
    // minimum accepted above.
    EXPECT_THROW(JsonSerializer::Deserialize<Plain>(R"({"Big":9223372036854775808})"), JsonException);
}

TEST(JsonPoliciesTest, PopulateKeepsWhatTheTextDoesNotMention) {
    // Starts with changed and default values together, then applies one text from each policy to
    // the same object. Each call may touch only the member it names, so Count stays 8 after the
    // second.
    WithDefaults target;
    target.Name = "mine";
    JsonSerializer::Populate(R"({"Count":8})", target);
    EXPECT_EQ(target.Name, "mine");
    EXPECT_EQ(target.Count, 8);
    JsonUtility::FromJsonOverwrite(R"({"Name":"theirs"})", target);
    EXPECT_EQ(target.Name, "theirs");
    EXPECT_EQ(target.Count, 8);
}

TEST(JsonPoliciesTest, MapKeysMustFitTheirType) {
    // Blanks around an integer key are accepted, so " 7 " is stored under 7.
    EXPECT_EQ(JsonSerializer::Deserialize<Rich>(R"({"Hours":{" 7 ":1}})").Hours.at(7), 1);
    EXPECT_THROW(JsonSerializer::Deserialize<Rich>(R"({"Hours":{"x":1}})"), JsonException);
    // The key "a" is fine here; it is the value, an unknown enumeration name, that raises the
    // error.
    EXPECT_THROW(JsonSerializer::Deserialize<Rich>(R"({"ByName":{"a":"Nope"}})"), JsonException);
}

TEST(JsonPoliciesTest, ConvertersWriteTheirOwnFormAndFailAsJsonErrors) {
    Release release;
    release.Version = {2, 5};
    release.Older = {{1, 0}};
    EXPECT_EQ(JsonSerializer::Serialize(release), R"({"Version":"2.5","Older":["1.0"]})");
    EXPECT_EQ(JsonSerializer::Deserialize<Release>(R"({"Version":"3.1"})").Version.Minor, 1);
    try {
        // "1.0" converts, then std::stoi throws std::invalid_argument for "x". That must arrive as
        // a JsonException naming index 1, so callers need to catch one type only.
        JsonSerializer::Deserialize<Release>(R"({"Older":["1.0","x"]})");
        ADD_FAILURE() << "no error";
    } catch (const JsonException& e) {
        EXPECT_NE(std::string(e.what()).find("'Older[1]'"), std::string::npos) << e.what();
    }
    // The converter asks for a string, so the library's own type error for the number 5 has to be
    // turned into a JsonException as well.
    EXPECT_THROW(JsonSerializer::Deserialize<Release>(R"({"Version":5})"), JsonException);
}

TEST(JsonPoliciesTest, ReformatPrintsInTheSerializersForms) {
    EXPECT_EQ(JsonSerializer::Reformat(R"( { "a" : [ 1 , "\u00e9" ] } )", false), R"({"a":[1,"\u00e9"]})");
    // Members keep the order of the input, so b stays before a instead of being sorted.
    EXPECT_EQ(JsonSerializer::Reformat(R"({"b":2,"a":1})", true), "{\n  \"b\": 2,\n  \"a\": 1\n}");
    EXPECT_THROW(JsonSerializer::Reformat("{", true), JsonException);
}

} // namespace JsonPoliciesTest
