/*
 * Checks how numbers and booleans turn into text and back, by running tables of inputs through the
 * writer and the parsers. The parsers answer with an optional: the value, or nothing when the text
 * as a whole does not fit.
 */
#include <cmath>
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "platform/core/text/NumberText.h"

namespace platform {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The limit is seven significant digits: 12345678 has eight, so it is rounded to 1.234568 and
// takes an exponent, while 1234567 stays plain. The float just below one must not round up to 1,
// and minus zero loses its sign.
TEST(NumberText, FloatsHaveSevenDigitsAndAnExponentOnlyWhenFarFromOne) {
    const std::pair<float, const char*> cases[] = {{0.0f, "0"},
                                                   {-0.0f, "0"},
                                                   {5, "5"},
                                                   {-0.25f, "-0.25"},
                                                   {0.1f, "0.1"},
                                                   {1.0f / 3, "0.3333333"},
                                                   {1234567, "1234567"},
                                                   {12345678, "1.234568E+07"},
                                                   {1e7f, "1E+07"},
                                                   {0.0001f, "0.0001"},
                                                   {0.00001f, "1E-05"},
                                                   {0.99999996f, "0.9999999"},
                                                   {kInfinity, "Infinity"},
                                                   {-kInfinity, "-Infinity"},
                                                   {std::nanf(""), "NaN"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText::Write(value), text);
    EXPECT_EQ(NumberText::WriteFixed(2.5, 2), "2.50");
}

TEST(NumberText, FloatsParseLeniently) {
    // A number too small for a float becomes zero, whereas one too large, such as 1e39 below, is
    // refused.
    const std::pair<const char*, float> cases[] = {
        {" 1.5\t", 1.5f}, {"+.5", 0.5f},    {"2.", 2},
        {"3-", -3},       {"1E-05", 1e-5f}, {"-1e+2", -100},
        {"1e-60", 0},     {"1e-999", 0},    {"-Infinity", -kInfinity}};
    for (const auto& [text, value] : cases) EXPECT_EQ(NumberText::ParseFloat(text), value) << text;
    // NaN does not equal even itself, so it cannot stand in the table. The fallback of 0 makes a
    // refusal fail here too.
    EXPECT_TRUE(std::isnan(NumberText::ParseFloat("NaN").value_or(0)));

    for (const char* text : {"", "-", ".", "--1", "-1-", "1e", "1e39", "1e999", "inf", "0x1", "1,5", "1 2"}) {
        EXPECT_EQ(NumberText::ParseFloat(text), std::nullopt) << text;
    }
}

TEST(NumberText, IntegersMustBeWholeAndFitTheirType) {
    EXPECT_EQ(NumberText::ParseInt(" +15 "), 15);
    EXPECT_EQ(NumberText::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(NumberText::ParseLong("2147483648"), 2147483648);
    EXPECT_EQ(NumberText::ParseByte("-1"), std::nullopt);
    // The last two are one past the largest int and beyond 64 bits; neither may wrap around.
    for (const char* text : {"", "+", "+-1", "15a", "1.0", "2147483648", "99999999999999999999"}) {
        EXPECT_EQ(NumberText::ParseInt(text), std::nullopt) << text;
    }
}

TEST(NumberText, BooleansAreWordsInAnyCase) {
    EXPECT_EQ(NumberText::ParseBool(" tRUE "), true);
    EXPECT_EQ(NumberText::ParseBool("False"), false);
    EXPECT_EQ(NumberText::ParseBool("1"), std::nullopt);
}

}  // namespace
}  // namespace platform
