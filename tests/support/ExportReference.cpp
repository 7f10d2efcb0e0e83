/*
 * Builds the expected bytes of the three export formats straight from a DrawTable. progressivesOf
 * recounts each draw's month and year progressive from the dd/MM/yyyy texts, and the helpers write
 * little-endian 16-bit integers, zero-padded digits and each draw's 100-digit block.
 */
#include "tests/support/ExportReference.h"

namespace qv::test {

namespace {

// The month and year progressive of every draw, counted from the date texts alone.
struct Progressives {
    std::vector<int> month, year;
};

Progressives progressivesOf(const DrawTable &t)
{
    // Both vectors are sized drawCount + 1 so they can be indexed by the 1-based draw; index 0 is
    // unused.
    Progressives p{std::vector<int>(static_cast<std::size_t>(t.drawCount()) + 1),
                   std::vector<int>(static_cast<std::size_t>(t.drawCount()) + 1)};
    for (int d = 1; d <= t.drawCount(); ++d) {
        const QString date = t.date(d), before = t.date(d - 1);
        // Compares the four-digit year and the two month digits with the previous draw; draw 1
        // starts both counters at 1.
        const bool sameYear = d > 1 && date.right(4) == before.right(4);
        const bool sameMonth = sameYear && date.mid(3, 2) == before.mid(3, 2);
        // Example: dates 03/01/2021, 07/01/2021 and 01/02/2021 give month progressives 1, 2, 1 and
        // year progressives 1, 2, 3.
        p.month[static_cast<std::size_t>(d)] = sameMonth ? p.month[static_cast<std::size_t>(d - 1)] + 1 : 1;
        p.year[static_cast<std::size_t>(d)] = sameYear ? p.year[static_cast<std::size_t>(d - 1)] + 1 : 1;
    }
    return p;
}

QByteArray littleEndian(int v)
{
    QByteArray b;
    // Low byte first; for values 0..65535, 300 becomes 44, 1.
    b.append(static_cast<char>(v % 256));
    b.append(static_cast<char>(v / 256));
    return b;
}

QByteArray digits(int v, int width)
{
    QByteArray b = QByteArray::number(v);
    // Pads on the left only; a value longer than width stays unchanged.
    while (b.size() < width)
        b.prepend('0');
    return b;
}

QByteArray digitBlock(const DrawTable &t, int d)
{
    QByteArray b;
    // Wheels 0..9 at five two-digit numbers each give 100 digits.
    for (int w = 0; w <= 9; ++w)
        for (int p = 1; p <= 5; ++p)
            b += digits(t.number(d, w, p), 2);
    return b;
}

}  // namespace

QByteArray plainIiiRecords(const DrawTable &t)
{
    const Progressives p = progressivesOf(t);
    QByteArray out;
    for (int d = 1; d <= t.drawCount(); ++d) {
        const QString date = t.date(d);
        // The year is the last two digits of the date. 3 × 2 + 100 + 2 × 2 = 110 bytes per draw.
        out += littleEndian(date.left(2).toInt()) + littleEndian(date.mid(3, 2).toInt()) +
               littleEndian(date.right(2).toInt()) + digitBlock(t, d) +
               littleEndian(p.month[static_cast<std::size_t>(d)]) + littleEndian(p.year[static_cast<std::size_t>(d)]);
    }
    return out;
}

QByteArray plainDati32Lines(const DrawTable &t)
{
    const Progressives p = progressivesOf(t);
    QByteArray out;
    for (int d = 1; d <= t.drawCount(); ++d) {
        const QByteArray date = t.date(d).toLatin1();
        // The date is written year, month, day (yymmdd) after the digits, followed by the two
        // progressives as two digits each.
        out += '"' + digitBlock(t, d) + date.right(2) + date.mid(3, 2) + date.left(2) +
               digits(p.month[static_cast<std::size_t>(d)], 2) + digits(p.year[static_cast<std::size_t>(d)], 2) +
               "\"\r\n";
    }
    return out;
}

QByteArray plainNationalText(const DrawTable &t)
{
    QByteArray out;
    for (int d = 1; d <= t.drawCount(); ++d) {
        // Draws whose first number on wheel 10 falls outside 1..90 are skipped, but d keeps
        // counting, so the prefix is the draw's own index: draw 7 gives "00007-".
        if (t.number(d, 10, 1) < 1 || t.number(d, 10, 1) > 90)
            continue;
        out += digits(d, 5) + '-';
        for (int p = 1; p <= 5; ++p)
            out += digits(t.number(d, 10, p), 2);
        out += "\r\n";
    }
    return out;
}

}  // namespace qv::test
