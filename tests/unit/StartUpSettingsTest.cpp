// The stored settings the start-up reads: the parser of a leading whole number, and the
// readers that leave a value alone when its row is missing.
#include "core/AppState.h"
#include "core/ProgramDatabase.h"
#include "core/StartUp.h"
#include "tests/support/ArchiveFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qv;

TEST(StartUpSettings, LeadingNumberReadsBlanksSignAndDigitsOnly)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char *text;
        int want;
    };
    const Case cases[] = {
        {"", 0},
        {"0", 0},
        {"7", 7},
        {"   42", 42},
        {"+5", 5},
        {"-5", -5},
        {"  -12x", -12},
        {"12abc", 12},
        {"3 4", 3},
        {"1.9", 1},
        {"1e3", 1},
        {"0x10", 0},
        {"abc", 0},
        {"-", 0},
        {"+-3", 0},
        {"- 3", 0},
        {"\t5", 0},  // only blanks are skipped
        {"2147483647", kMax},
        {"2147483648", kMax},
        {"99999999999999999999", kMax},
        {"-99999999999", -kMax},
        {"\u0663", 0},  // a digit of another script is no digit
    };
    for (const Case &c : cases)
        EXPECT_EQ(leadingNumber(QString::fromUtf8(c.text)), c.want) << '"' << c.text << '"';
}

// Each reader, run over a database without its row, must keep the value the state held,
// not put back a default: the values set beforehand are none of the defaults.
TEST(StartUpSettings, AMissingRowLeavesTheValueAsItWas)
{
    test::ArchiveFixture fx;
    fx.setParameter(Param::ArchivePath, std::nullopt);
    fx.setParameter(Param::UpdateAddress, std::nullopt);
    fx.setParameter(Param::FirstModelDraw, std::nullopt);
    AppState state(fx.dataFolder());
    OpenProgramDatabase(state);
    state.archivePath = u"/kept/archive.db"_qs;
    state.updateAddress = u"http://kept/"_qs;
    state.firstModelDraw = 7;

    readArchivePath(state);
    readUpdateAddress(state);
    ImpostaInizialix(state);
    EXPECT_EQ(state.archivePath, u"/kept/archive.db"_qs);
    EXPECT_EQ(state.updateAddress, u"http://kept/"_qs);
    EXPECT_EQ(state.firstModelDraw, 7);

    // With the rows back, each reader replaces the value with the stored one.
    fx.setParameter(Param::ArchivePath, u" /other/a.db "_qs);
    fx.setParameter(Param::UpdateAddress, u"http://new/"_qs);
    fx.setParameter(Param::FirstModelDraw, u"12 draws"_qs);
    readArchivePath(state);
    readUpdateAddress(state);
    ImpostaInizialix(state);
    EXPECT_EQ(state.archivePath, u"/other/a.db"_qs) << "blanks around a stored path are dropped";
    EXPECT_EQ(state.updateAddress, u"http://new/"_qs);
    EXPECT_EQ(state.firstModelDraw, 12);
}
