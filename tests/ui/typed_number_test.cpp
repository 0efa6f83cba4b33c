/*
 * Tests typed_number, which reads a typed number. A comma counts as the decimal point, blanks and
 * trailing words are allowed, and input that is empty, a lone sign, a lone comma, words or nan
 * gives no value.
 */
#include "ui/typed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tessarel::testing {
namespace {

TEST(TypedNumber, ADecimalCommaIsAPointAndMinusZeroIsZero) {
    struct Case {
        const char* typed;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2,5", 2.5},         {"2.5", 2.5},          {" 3 ", 3.0},       {"+4", 4.0},         {"-1,25", -1.25},
        {"0,00001", 0.00001}, {"7 years", 7.0},      {"", std::nullopt}, {"-", std::nullopt}, {"years", std::nullopt},
        {",", std::nullopt},  {"nan", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(typed_number(c.typed), c.value) << c.typed;
    // Minus zero is checked through signbit, because -0.0 compares equal to 0.0.
    for (const char* zero : {"-0", "-0,0", "-0.000"}) {
        const std::optional<double> value = typed_number(zero);
        ASSERT_TRUE(value.has_value()) << zero;
        EXPECT_EQ(*value, 0.0) << zero;
        EXPECT_FALSE(std::signbit(*value)) << zero;
    }
}

}  // namespace
}  // namespace tessarel::testing
