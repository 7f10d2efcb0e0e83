/*
 * Maps the draw editor's 55 text boxes to and from draw numbers, where box 5w + p is wheel w at
 * position p. Typed and pasted text is cut down to allowed values, keys move the focus on that
 * grid, and readEntryBoxes reads the texts for checkDrawNumbers.
 */
#include "archive/EntryBoxes.h"

namespace qv {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value of the leading digits after leading blanks, capped so that long runs
// stay "above 90" without overflowing.
int leadingValue(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    int v = 0;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i)
        v = std::min(v * 10 + (text[i].unicode() - '0'), 100000);
    return v;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString validateBoxText(const QString &text)
{
    // The text "99" is kept as typed, ahead of the range test that would empty it.
    if (text == QLatin1String("99"))
        return text;
    if (leadingValue(text) > 90)
        return QString();
    if (text.size() == 1 && !isAsciiDigit(text[0]))
        return QString();
    if (text.size() == 2 && !isAsciiDigit(text[1]))
        return QString();
    return text;
}

QString formatBoxOnLeave(const QString &text)
{
    if (text.size() == 1 && isAsciiDigit(text[0]))
        return QLatin1Char('0') + text;
    return text;
}

EntryKeyOutcome entryKeyOutcome(int box, EntryKey key, const QString &text)
{
    EntryKeyOutcome out;
    out.focusBox = box;
    out.leftText = text;
    auto clear = [&] {
        out.clearBox = true;
        out.leftText.clear();
        return out;
    };
    if (key == EntryKey::Enter) {
        // When the leading digits read 0 (an empty box, "0", "00", a letter), the box is cleared.
        // Otherwise Enter moves on, with 55 wrapping to 1, and the box left behind gets its
        // leading zero.
        if (leadingValue(text) == 0)
            return clear();
        out.focusBox = box == 55 ? 1 : box + 1;
        out.leftText = formatBoxOnLeave(text);
        return out;
    }
    // Any arrow key on a one-character text clears it.
    if (text.size() == 1)
        return clear();
    switch (key) {
    case EntryKey::Right:
        // Left and Right wrap inside a wheel's five boxes (5 to 1, 6 to 10). Up and Down keep the
        // position across wheels (3 up to 53, 52 down to 2).
        out.focusBox = box % 5 == 0 ? box - 4 : box + 1;
        break;
    case EntryKey::Left:
        out.focusBox = box % 5 == 1 ? box + 4 : box - 1;
        break;
    case EntryKey::Up:
        out.focusBox = box <= 5 ? box + 50 : box - 5;
        break;
    case EntryKey::Down:
        out.focusBox = box >= 51 ? box - 50 : box + 5;
        break;
    case EntryKey::Enter:
        break;
    }
    return out;
}

EntryBoxTexts pasteDrawText(const QString &text)
{
    EntryBoxTexts boxes;
    boxes.fill(QStringLiteral("00"));
    int taken = 0;
    int run = -1;  // -1: no digit in the current run
    // The trailing space ends the last digit run so that it is stored too. A run like 123 becomes
    // "123", which validateBoxText empties.
    const QString scanned = text + QLatin1Char(' ');
    for (QChar c : scanned) {
        if (taken == 55)
            break;
        if (isAsciiDigit(c)) {
            run = std::min((run < 0 ? 0 : run) * 10 + (c.unicode() - '0'), 100000);
            continue;
        }
        if (run >= 0) {
            boxes[taken++] = validateBoxText(twoDigits(run));
            run = -1;
        }
    }
    return boxes;
}

EntryBoxTexts entryBoxesOf(const DrawTable &table, int draw)
{
    EntryBoxTexts boxes;
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p)
            boxes[entryBoxIndex(w, p) - 1] = twoDigits(table.number(draw, w, p));
    return boxes;
}

EntryRead readEntryBoxes(const EntryBoxTexts &boxes)
{
    EntryRead out;
    for (int k = 1; k <= 55; ++k) {
        const QString t = boxes[k - 1].trimmed();
        const int w = entryBoxWheel(k);
        const int p = entryBoxPosition(k);
        // Only one or two digits pass: "7a" or "123" refuses the draw at its box before any range
        // check. Box 12 maps to wheel 2, position 2.
        bool digits = t.size() <= 2;
        for (QChar c : t)
            digits = digits && isAsciiDigit(c);
        if (!digits) {
            out.check = refuseBox(w, p, QStringLiteral("\"%1\" non è un numero.").arg(t));
            return out;
        }
        out.numbers[w][p - 1] = t.isEmpty() ? 0 : t.toInt();
    }
    out.check = checkDrawNumbers(out.numbers);
    return out;
}

}  // namespace qv
