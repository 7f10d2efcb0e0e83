/*
 * Checks formatNumber against exactText across a grid of quotients for every pattern in kPatterns.
 * exactText rounds the exact fraction p / q using integer arithmetic. The file then checks
 * formatNumber against a fixed table of values, and checks typedWholeNumber against typed strings
 * and caps. The expected texts fix the pattern rules: a comma separates the decimals, each '0'
 * before the dot forces a digit while '#' lets a zero whole part vanish, and a trailing '%' shows
 * the value times 100.
 */
#include "core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace qv;

namespace {

// A quotient p / q shown by a pattern, worked on the exact fraction: the decimals are
// rounded half away from zero on the quotient itself, not on its nearest double, so
// 3 / 20 (0.15, stored as 0.1499..) shows 0.2 under one decimal.
QString exactText(long long p, long long q, const QString &pattern)
{
    QString body = pattern;
    // A trailing '%' is removed from the pattern and folded into the numerator. For example, 1 / 8
    // under "0.0%" becomes 100 / 8, which rounds at one decimal to 12,5 before the '%' is put
    // back.
    const bool percent = body.endsWith(QLatin1Char('%'));
    if (percent) {
        body.chop(1);
        p *= 100;
    }
    const int dot = static_cast<int>(body.indexOf(QLatin1Char('.')));
    const int decimals = dot < 0 ? 0 : static_cast<int>(body.size()) - dot - 1;
    const QString whole = dot < 0 ? body : body.left(dot);
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long a = std::llabs(p) * scale;
    // Rounds a / q half up in integers. For 3 / 20 under "0.0", a = 30 and (60 + 20) / 40 = 2
    // units of 0.1. Rounding the magnitude and adding the sign afterwards gives half away from
    // zero.
    const long long units = (2 * a + q) / (2 * q);  // half away from zero
    QString digits = QString::number(units / scale);
    // A zero whole part shows no digits unless the pattern asks for them, so 0 under "###.00"
    // reads ",00". The loop then pads with one zero per '0' placeholder, giving "0,00" under
    // "##0.00".
    if (units / scale == 0)
        digits.clear();
    while (digits.size() < whole.count(QLatin1Char('0')))
        digits.prepend(QLatin1Char('0'));
    QString text = digits;
    if (decimals > 0)
        text += QLatin1Char(',') + QString::number(units % scale).rightJustified(decimals, QLatin1Char('0'));
    // The sign goes on only when some unit survives rounding, so -1 / 25 under "0.0" reads "0,0"
    // and not "-0,0".
    if (p < 0 && units > 0)
        text.prepend(QLatin1Char('-'));
    return percent ? text + QLatin1Char('%') : text;
}

const char *const kPatterns[] = {"###", "##0", "###.00", "##0.00", "###.0", "#.0", "0.0", "###.0%", "0.0%", "##0%"};

}  // namespace

// Every pattern the windows use, on quotients of small whole numbers: the ones whose
// rounding digit is followed by a 5 (0.15, 1.005, 2.675, 12.25 ...) fall exactly halfway
// on paper but not in binary, and must round as they read.
TEST(NumberFormat, QuotientsRoundAsTheirExactDecimalReads)
{
    for (const char *pattern : kPatterns) {
        const QString pat = QString::fromLatin1(pattern);
        SCOPED_TRACE(pattern);
        // Numerators run from -2q - 7 to 3q + 7, so each denominator covers zero, negatives and
        // quotients past 3.
        for (long long q : {1, 2, 3, 4, 6, 7, 8, 12, 16, 20, 40, 80, 160, 200, 400, 1000, 2000, 8000})
            for (long long p = -2 * q - 7; p <= 3 * q + 7; ++p)
                ASSERT_EQ(formatNumber(static_cast<double>(p) / static_cast<double>(q), pat), exactText(p, q, pat))
                    << p << " / " << q;
    }
}

TEST(NumberFormat, DisplayPatterns)
{
    struct Row {
        double value;
        const char16_t *pattern;
        const char *text;
    };
    // Fixed rows cover "##0.00%", a pattern kPatterns lacks. They also cover -2.5 under "###"
    // giving "-3", which is half away from zero on a negative.
    const std::vector<Row> rows{
        {0, u"###", ""},
        {7, u"###", "7"},
        {123.5, u"###", "124"},
        {0, u"###.00", ",00"},
        {12.345, u"###.00", "12,35"},
        {0, u"##0.00", "0,00"},
        {3.14159, u"##0.00", "3,14"},
        {0.5, u"###.0", ",5"},
        {66.66, u"###.0", "66,7"},
        {0.25, u"#.0", ",3"},
        {0.5, u"0.0", "0,5"},
        {0.125, u"##0.00%", "12,50%"},
        {-2.5, u"0.0", "-2,5"},
        {0.15, u"0.0", "0,2"},
        {0, u"##0", "0"},
        {0, u"###.0", ",0"},
        {0, u"##0.0", "0,0"},
        {0.5, u"##0.0", "0,5"},
        {100, u"###.0", "100,0"},
        {8.333, u"###.0", "8,3"},
        {12345.5, u"###", "12346"},
        {-2.5, u"###", "-3"},
        {-0.04, u"0.0", "0,0"},
        {-0.05, u"0.0", "-0,1"},
        {0.125, u"0.0%", "12,5%"},
        {1.0 / 3.0, u"###.00", ",33"},
        {2.675, u"###.00", "2,68"},
        {1.005, u"###.00", "1,01"},
        {0.125, u"##0.00", "0,13"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(formatNumber(r.value, r.pattern), QString::fromLatin1(r.text)) << r.value;
}

TEST(NumberFormat, TypedWholeNumbers)
{
    struct Case {
        const char *text;
        int cap;
        std::optional<int> want;
    };
    // The cap clamps both ways: digit runs too long for an integer become plus or minus the cap,
    // values past the cap become the cap, and a cap of zero or below gives 0. Surrounding
    // whitespace, one sign and leading zeros are accepted. Empty or sign-only text, a separator,
    // an inner space, a second sign or characters outside ASCII give no value.
    const Case cases[] = {
        {"12", 100, 12},
        {"  12\t", 100, 12},
        {"+7", 100, 7},
        {"-7", 100, -7},
        {"0", 100, 0},
        {"007", 100, 7},
        {"99999999999999999999", 9999, 9999},
        {"-99999999999999999999", 9999, -9999},
        {"150", 100, 100},
        {"100", 100, 100},
        {"101", 100, 100},
        {"5", 0, 0},
        {"5", -3, 0},
        {"", 100, std::nullopt},
        {"   ", 100, std::nullopt},
        {"+", 100, std::nullopt},
        {"-", 100, std::nullopt},
        {"1.5", 100, std::nullopt},
        {"1,5", 100, std::nullopt},
        {"12a", 100, std::nullopt},
        {"a12", 100, std::nullopt},
        {"1 2", 100, std::nullopt},
        {"--1", 100, std::nullopt},
        {"+-1", 100, std::nullopt},
        {"\u0661\u0662", 100, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(typedWholeNumber(QString::fromUtf8(c.text), c.cap), c.want) << '"' << c.text << "\" cap " << c.cap;
}
