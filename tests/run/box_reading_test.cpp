#include "run/box_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace stablematch {
namespace {

struct BoxCase {
    std::string name;
    std::string text;
    int value;           // when accepted
    std::string problem; // part of the message when refused; empty when accepted
};

void PrintTo(const BoxCase& box, std::ostream* out) { *out << box.name; }

std::string caseName(const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; }

void expectReading(const Expected<int>& reading, const BoxCase& box)
{
    if (box.problem.empty()) {
        ASSERT_TRUE(reading) << reading.error().message;
        EXPECT_EQ(*reading, box.value);
    } else {
        ASSERT_FALSE(reading) << "accepted as " << *reading;
        EXPECT_NE(reading.error().message.find(box.problem), std::string::npos) << reading.error().message;
    }
}

class MatrixSizeBox : public ::testing::TestWithParam<BoxCase> {};
TEST_P(MatrixSizeBox, ReadsTheNumberRoundedDown) { expectReading(readMatrixSize(GetParam().text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Texts, MatrixSizeBox,
    ::testing::Values(
        BoxCase{"Default", "5", 5, ""}, BoxCase{"SpacesAround", "  7 ", 7, ""}, BoxCase{"TabsAround", "\t9\t", 9, ""},
        BoxCase{"FractionRoundsDown", "7.8", 7, ""}, BoxCase{"AlmostTwo", "1.999", 1, ""}, BoxCase{"Largest", "119", 119, ""},
        BoxCase{"LargestWithFraction", "119.9", 119, ""}, BoxCase{"PlusSign", "+3", 3, ""}, BoxCase{"Exponent", "1e2", 100, ""},
        BoxCase{"LeadingPoint", ".5e1", 5, ""},
        BoxCase{"Empty", "", 0, "The matrix size n is empty. Enter a whole number from 1 to 119."},
        BoxCase{"OnlySpaces", "   ", 0, "is empty"},
        BoxCase{"Word", "five", 0, "The matrix size n must be a number, not 'five'. Enter a whole number from 1 to 119."},
        BoxCase{"TrailingLetters", "5x", 0, "not '5x'"},
        BoxCase{
            "SpaceInside", "1 0", 0,
            "The matrix size n must be a number, not '1 0'; blanks are ignored only before and after it. Enter a whole number from 1 to 119."},
        BoxCase{"Hexadecimal", "0x10", 0, "not '0x10'"}, BoxCase{"Infinity", "inf", 0, "not 'inf'"},
        BoxCase{"NotANumber", "nan", 0, "not 'nan'"}, BoxCase{"Comma", "5,5", 0, "not '5,5'"},
        BoxCase{"Zero", "0", 0, "must be from 1 to 119, not 0."}, BoxCase{"BelowOneRoundsDownToZero", "0.9", 0, "not 0.9"},
        BoxCase{"NegativeRoundsDown", "-2.5", 0, "not -2.5"}, BoxCase{"OneTooMany", "120", 0, "not 120"},
        BoxCase{"HugeExponent", "1e999", 0, "not 1e999"}, BoxCase{"TinyExponent", "1e-999", 0, "not 1e-999"},
        BoxCase{"VeryLongNumber", std::string(400, '9'), 0, "must be from 1 to 119"}),
    caseName);

class MaxSwapsBox : public ::testing::TestWithParam<BoxCase> {};
TEST_P(MaxSwapsBox, ReadsTheNumberRoundedHalfToEven) { expectReading(readMaxSwaps(GetParam().text), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Texts, MaxSwapsBox,
    ::testing::Values(BoxCase{"Default", "100", 100, ""}, BoxCase{"SpacesAround", " 100  ", 100, ""},
                      BoxCase{"RoundsUp", "7.8", 8, ""}, BoxCase{"HalfGoesToEvenBelow", "2.5", 2, ""},
                      BoxCase{"HalfGoesToEvenAbove", "3.5", 4, ""}, BoxCase{"NegativeHalfToEven", "-2.5", -2, ""},
                      BoxCase{"Zero", "0", 0, ""}, BoxCase{"Negative", "-1", -1, ""}, BoxCase{"Highest", "32767", 32767, ""},
                      BoxCase{"HighestByRounding", "32767.4", 32767, ""}, BoxCase{"Lowest", "-32768", -32768, ""},
                      BoxCase{"Empty", "", 0, "The number of max swaps is empty. Enter a whole number from -32768 to 32767."},
                      BoxCase{"Word", "many", 0, "The number of max swaps must be a number, not 'many'."},
                      BoxCase{"OneAboveByRounding", "32767.5", 0, "must be from -32768 to 32767, not 32767.5."},
                      BoxCase{"TooHigh", "40000", 0, "not 40000"}, BoxCase{"TooLow", "-32769", 0, "not -32769"}),
    caseName);

} // namespace
} // namespace stablematch
