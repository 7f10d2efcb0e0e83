/*
 * Checks the entry boxes and the draw check against case tables. validateBoxText filters what is
 * typed into one box, formatBoxOnLeave pads it on leaving, and entryKeyOutcome decides for each
 * key whether the box clears and which box takes focus. pasteDrawText spreads pasted text over the
 * 55 boxes. checkDrawNumbers reports the first fault of a draw with its wheel, its box and an
 * Italian message, and readEntryBoxes turns the box texts into numbers and runs them through that
 * check.
 */
#include "archive/DrawValidation.h"
#include "archive/EntryBoxes.h"
#include "tests/support/ArchiveStoreFixtures.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

// Returns a random draw; the validation cases change one number of it so that change is the fault
// reported, and the reading test asserts such a draw passes the check.
DrawNumbers goodDraw()
{
    Random r;
    return test::randomNumbers(r);
}

}  // namespace

TEST(EntryBoxes, BoxKeepsOnlyWhatTheRulesAllow)
{
    // Each case pairs typed text with what the box keeps; an empty kept text means the typing is
    // refused, so 95, 123 and a leading blank go while 90, 99 and 00 stay.
    struct Case {
        const char *typed;
        const char *kept;
    };
    const Case cases[] = {
        {"9", "9"}, {"95", ""}, {"99", "99"}, {"90", "90"}, {"00", "00"}, {"0", "0"},
        {"a", ""},  {"7a", ""}, {"a5", "a5"}, {"", ""},     {"123", ""},  {" 91", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(validateBoxText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept));
    }
    // Leaving pads a single digit to two, 7 to 07, and leaves an empty or two-digit box as it is.
    EXPECT_EQ(formatBoxOnLeave(QStringLiteral("7")), QStringLiteral("07"));
    EXPECT_EQ(formatBoxOnLeave(QString()), QString());
    EXPECT_EQ(formatBoxOnLeave(QStringLiteral("45")), QStringLiteral("45"));
}

TEST(EntryBoxes, KeysMoveOrClearAsTheTableSays)
{
    // clear says the box is emptied, focus is the box that takes focus next, and left is the text
    // the box keeps as it is left.
    struct Case {
        int box;
        EntryKey key;
        const char *text;
        bool clear;
        int focus;
        const char *left;
    };
    // Boxes run 1 to 55, five to a row: Right and Left wrap inside a row (Right from 10 goes to 6,
    // Left from 6 to 10), while Up and Down step by five and wrap over the ends (Up from 3 to 53,
    // Down from 53 to 3).
    const Case cases[] = {
        {7, EntryKey::Enter, "", true, 7, ""},     {7, EntryKey::Enter, "00", true, 7, ""},
        {7, EntryKey::Enter, "0", true, 7, ""},    {55, EntryKey::Enter, "12", false, 1, "12"},
        {7, EntryKey::Enter, "7", false, 8, "07"}, {10, EntryKey::Right, "12", false, 6, "12"},
        {9, EntryKey::Right, "", false, 10, ""},   {6, EntryKey::Left, "12", false, 10, "12"},
        {7, EntryKey::Left, "12", false, 6, "12"}, {3, EntryKey::Up, "", false, 53, ""},
        {13, EntryKey::Up, "12", false, 8, "12"},  {53, EntryKey::Down, "12", false, 3, "12"},
        {8, EntryKey::Down, "", false, 13, ""},    {8, EntryKey::Down, "4", true, 8, ""},
        {8, EntryKey::Left, "4", true, 8, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << static_cast<int>(c.key) << " '" << c.text << "'");
        // Enter on an empty box, 0 or 00 clears it and stays; Enter on a single digit pads it and
        // moves on, wrapping from 55 to 1; an arrow on a single digit clears the box and stays.
        const EntryKeyOutcome o = entryKeyOutcome(c.box, c.key, QString::fromLatin1(c.text));
        EXPECT_EQ(o.clearBox, c.clear);
        EXPECT_EQ(o.focusBox, c.focus);
        EXPECT_EQ(o.leftText, QString::fromLatin1(c.left));
    }
}

TEST(EntryBoxes, PasteFillsTheFirst55NumbersAndZeroesTheRest)
{
    // Builds 55 numbers, 2 to 56, separated by tabs, with a newline after every fifth number, like
    // rows of five pasted from a sheet.
    QString full;
    for (int k = 1; k <= 55; ++k)
        full += QString::number(k % 90 + 1) + (k % 5 == 0 ? QStringLiteral("\n") : QStringLiteral("\t"));
    full += QStringLiteral("77 78");  // beyond the 55th: ignored
    const EntryBoxTexts all = pasteDrawText(full);
    for (int k = 1; k <= 55; ++k)
        EXPECT_EQ(all[k - 1], QStringLiteral("%1").arg(k % 90 + 1, 2, 10, QLatin1Char('0'))) << k;

    // Dashes and blanks separate numbers too; six numbers fill boxes 1 to 6 padded to two digits,
    // and every later box gets 00.
    const EntryBoxTexts few = pasteDrawText(QStringLiteral("5-12-30-45-90 7"));
    EXPECT_EQ(few[0], QStringLiteral("05"));
    EXPECT_EQ(few[4], QStringLiteral("90"));
    EXPECT_EQ(few[5], QStringLiteral("07"));
    for (int k = 7; k <= 55; ++k)
        EXPECT_EQ(few[k - 1], QStringLiteral("00")) << k;

    // A leading date becomes numbers too: 22, 12 and an emptied box for 2022.
    const EntryBoxTexts dated = pasteDrawText(QStringLiteral("22/12/2022 95 99 3"));
    EXPECT_EQ(dated[0], QStringLiteral("22"));
    EXPECT_EQ(dated[1], QStringLiteral("12"));
    EXPECT_EQ(dated[2], QString());
    EXPECT_EQ(dated[3], QString());  // 95 is above 90
    EXPECT_EQ(dated[4], QStringLiteral("99"));
    EXPECT_EQ(dated[5], QStringLiteral("03"));
}

TEST(DrawValidation, RefusesNamingWheelAndBox)
{
    struct Case {
        int wheel, position, value;
        int box;
        const char *words;
    };
    const Case cases[] = {
        {0, 3, 95, 3, "Ruota di Bari, casella 3 (posizione 3): il numero 95 non è compreso tra 1 e 90."},
        {4, 1, 99, 21, "Ruota di Milano, casella 21 (posizione 1): il numero 99 non è compreso tra 1 e 90."},
        // Each side of the range refuses on its own: below 1 (0 is an empty box), above 90.
        {1, 2, -1, 7, "Ruota di Cagliari, casella 7 (posizione 2): il numero -1 non è compreso tra 1 e 90."},
        {9, 5, 91, 50, "Ruota di Venezia, casella 50 (posizione 5): il numero 91 non è compreso tra 1 e 90."},
        {10, 5, 0, 55,
         "Ruota di Nazionale, casella 55 (posizione 5): la ruota è incompleta, servono 5 numeri oppure nessuno."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        // The box is 5 times the wheel index plus the position: wheel 4 position 1 is box 21, and
        // wheel 10 position 5 is box 55.
        DrawNumbers n = goodDraw();
        n[c.wheel][c.position - 1] = c.value;
        const DrawCheck check = checkDrawNumbers(n);
        EXPECT_FALSE(check.ok);
        EXPECT_EQ(check.wheel, c.wheel);
        EXPECT_EQ(check.box, c.box);
        EXPECT_EQ(check.message, QString::fromUtf8(c.words));
    }
    DrawNumbers repeated = goodDraw();
    // Position 4 of wheel 2 repeats position 1, so box 14 is refused, naming box 11 as the one
    // already holding the number.
    repeated[2][3] = repeated[2][0];
    const DrawCheck r = checkDrawNumbers(repeated);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.box, 14);
    EXPECT_EQ(r.message, QStringLiteral("Ruota di Firenze, casella 14 (posizione 4): il numero %1 è già nella casella "
                                        "11.")
                             .arg(repeated[2][0]));

    DrawNumbers adjacent = goodDraw();
    adjacent[6][4] = adjacent[6][3];
    const DrawCheck next = checkDrawNumbers(adjacent);
    EXPECT_EQ(next.box, 35);
    EXPECT_EQ(next.message, QStringLiteral("Ruota di Palermo, casella 35 (posizione 5): il numero %1 è già nella "
                                           "casella 34.")
                                .arg(adjacent[6][3]));

    DrawNumbers emptyWheel = goodDraw();
    // One wheel left wholly empty passes, but a draw with every wheel empty is refused with box 0,
    // naming no box.
    emptyWheel[10] = {};
    EXPECT_TRUE(checkDrawNumbers(emptyWheel).ok);
    const DrawCheck none = checkDrawNumbers(DrawNumbers{});
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.message, QStringLiteral("Nessuna ruota compilata: l'estrazione è vuota."));
    EXPECT_EQ(none.box, 0);
}

TEST(DrawValidation, EntryBoxesReadIntoNumbers)
{
    const DrawNumbers want = goodDraw();
    EntryBoxTexts boxes;
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p)
            boxes[entryBoxIndex(w, p) - 1] = QString::number(want[w][p - 1]);
    for (int p = 1; p <= kPositions; ++p)
        boxes[entryBoxIndex(10, p) - 1] = p % 2 ? QStringLiteral("00") : QString();
    const EntryRead read = readEntryBoxes(boxes);
    ASSERT_TRUE(read.check.ok) << read.check.message.toStdString();
    EXPECT_EQ(read.numbers[0], want[0]);
    EXPECT_EQ(read.numbers[10], (std::array<int, 5>{}));

    // a5 gets through the box filter, yet reading refuses it, at box 17 for wheel 3 position 2.
    boxes[entryBoxIndex(3, 2) - 1] = QStringLiteral("a5");
    const EntryRead bad = readEntryBoxes(boxes);
    EXPECT_FALSE(bad.check.ok);
    EXPECT_EQ(bad.check.box, 17);
}
