#include "archive/UpdateCheck.h"
#include "archive/UpdateText.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

const QDate kToday(2026, 12, 14);
const char *const kWheelNames[] = {"Bari",    "Cagliari", "Firenze", "Genova",  "Milano",   "Napoli",
                                   "Palermo", "Roma",     "Torino",  "Venezia", "Nazionale"};

// The fields of a good record: wheel w holds 5w + 1 .. 5w + 5 ("01-02-03-04-05" ...).
std::array<QString, kWheelCount> goodFields()
{
    std::array<QString, kWheelCount> f;
    for (int w = 0; w < kWheelCount; ++w) {
        QStringList n;
        for (int p = 1; p <= kPositions; ++p)
            n << QString::number(5 * w + p).rightJustified(2, QLatin1Char('0'));
        f[static_cast<std::size_t>(w)] = n.join(QLatin1Char('-'));
    }
    return f;
}

// A record laid out as the format says: the date, each field after one separator, then
// a separator and "pr".
QString record(const QString &date, const std::array<QString, kWheelCount> &fields, const QString &tail = u" pr"_qs)
{
    QString r = date;
    for (const QString &f : fields)
        r += QLatin1Char(' ') + f;
    return r + tail;
}

struct Refusal {
    const char *name;
    QString record;
    QString reason;
};

}  // namespace

// Every field read at its place: each wheel's five numbers in position order.
TEST(UpdateRecord, EveryFieldIsReadAtItsPlace)
{
    const QString r = record(u"22/12/2022"_qs, goodFields());
    ASSERT_EQ(r.size(), kUpdateRecordLength);
    const UpdateText t = readUpdateText(r, kToday);
    ASSERT_EQ(t.rows.size(), 1U);
    for (int w = 0; w < kWheelCount; ++w) {
        EXPECT_EQ(t.rows[0].fields[static_cast<std::size_t>(w)], goodFields()[static_cast<std::size_t>(w)]);
        for (int p = 1; p <= kPositions; ++p)
            EXPECT_EQ(t.rows[0].numbers[static_cast<std::size_t>(w)][static_cast<std::size_t>(p - 1)], 5 * w + p);
    }
}

// Numbers 0 and 91 at every wheel and position, a repeated number and a letter on every
// wheel: each record refused with the reason that names the wheel and the number.
TEST(UpdateRecord, BadNumbersAreRefusedNamingTheWheel)
{
    std::vector<Refusal> cases;
    for (int w = 0; w < kWheelCount; ++w)
        for (int p = 1; p <= kPositions; ++p)
            for (int n : {0, 91}) {
                auto f = goodFields();
                f[static_cast<std::size_t>(w)].replace(3 * (p - 1), 2, QString::number(n).rightJustified(2, u'0'));
                cases.push_back({"number out of range", record(u"22/12/2022"_qs, f),
                                 QStringLiteral("ruota di %1: il numero %2 non è compreso tra 1 e 90")
                                     .arg(QString::fromLatin1(kWheelNames[w]))
                                     .arg(n)});
            }
    for (int w = 0; w < kWheelCount; ++w) {
        auto repeated = goodFields();
        repeated[static_cast<std::size_t>(w)].replace(12, 2, repeated[static_cast<std::size_t>(w)].mid(3, 2));
        cases.push_back({"repeated", record(u"22/12/2022"_qs, repeated),
                         QStringLiteral("ruota di %1: il numero %2 è ripetuto")
                             .arg(QString::fromLatin1(kWheelNames[w]))
                             .arg(5 * w + 2)});
        auto letter = goodFields();
        letter[static_cast<std::size_t>(w)][7] = QLatin1Char('x');
        cases.push_back({"letter", record(u"22/12/2022"_qs, letter),
                         QStringLiteral("ruota di %1: \"%2\" non è nel formato nn-nn-nn-nn-nn")
                             .arg(QString::fromLatin1(kWheelNames[w]), letter[static_cast<std::size_t>(w)])});
    }
    for (const Refusal &c : cases) {
        const UpdateText t = readUpdateText(c.record + u"\r\n"_qs, kToday);
        ASSERT_TRUE(t.rows.empty()) << c.name << ' ' << c.record.toStdString();
        ASSERT_EQ(t.invalid.size(), 1U) << c.name;
        EXPECT_EQ(t.invalid[0].reason, c.reason) << c.name;
        EXPECT_EQ(t.invalid[0].record, c.record) << c.name;
        EXPECT_EQ(t.invalid[0].line, 1);
    }
}

// A field with one character out of place, at each of its fourteen places on every wheel,
// the last place included: a letter where a digit goes, a digit where a dash goes.
TEST(UpdateRecord, AFieldIsRefusedForABadCharacterAtAnyOfItsPlaces)
{
    for (int w = 0; w < kWheelCount; ++w)
        for (int i = 0; i < 14; ++i) {
            auto f = goodFields();
            QString &field = f[static_cast<std::size_t>(w)];
            field[i] = i % 3 == 2 ? QLatin1Char('7') : QLatin1Char('x');
            const UpdateText t = readUpdateText(record(u"22/12/2022"_qs, f), kToday);
            ASSERT_EQ(t.invalid.size(), 1U) << kWheelNames[w] << ' ' << i << ' ' << field.toStdString();
            EXPECT_EQ(t.invalid[0].reason, QStringLiteral("ruota di %1: \"%2\" non è nel formato nn-nn-nn-nn-nn")
                                               .arg(QString::fromLatin1(kWheelNames[w]), field));
            EXPECT_TRUE(t.rows.empty());
        }
}

// Records one character either side of the lengths that matter, and dates that are no
// draw date: the record read or refused with its reason.
TEST(UpdateRecord, LengthsAndDatesAtTheirBounds)
{
    const QString full = record(u"22/12/2022"_qs, goodFields());
    const QString wheelsOnly = full.left(kUpdateWheelsEnd);
    const auto withDate = [&full](const char *date) -> QString { return QString::fromLatin1(date) + full.mid(10); };
    const Refusal refused[] = {
        {"174 characters", full.left(174), u"riga troncata: 174 caratteri, ne servono almeno 175"_qs},
        {"a lone p", wheelsOnly + u" p"_qs, u"testo in più dopo l'ultima ruota: \"p\""_qs},
        {"179 characters", full + u"x"_qs, u"testo in più dopo l'ultima ruota: \"x\""_qs},
        {"PR", wheelsOnly + u" PR"_qs, u"testo in più dopo l'ultima ruota: \"PR\""_qs},
        {"31 February", withDate("31/02/2022"), u"data non valida \"31/02/2022\""_qs},
        {"day 0", withDate("00/12/2022"), u"data non valida \"00/12/2022\""_qs},
        {"month 13", withDate("22/13/2022"), u"data non valida \"22/13/2022\""_qs},
        {"dashes", withDate("22-12-2022"), u"data non valida \"22-12-2022\""_qs},
        {"no leading zero", u"2/12/2022 "_qs + full.mid(10), u"data non valida \"2/12/2022 \""_qs},
        // What the reason quotes shows a mark for every character that cannot be read, and
        // stops short of a long text.
        {"control characters in the date", QString::fromLatin1("\0\x01/12/2022", 10) + full.mid(10),
         u"data non valida \"\uFFFD\uFFFD/12/2022\""_qs},
        {"an escape in a field", full.left(11) + u"\x1b[2J"_qs + full.mid(15),
         u"ruota di Bari: \"\uFFFD[2J2-03-04-05\" non è nel formato nn-nn-nn-nn-nn"_qs},
        {"a long text after the wheels", wheelsOnly + u" pr "_qs + QString(60, u'z') + u"\u0007"_qs,
         u"testo in più dopo l'ultima ruota: \""_qs + QString(40, u'z') + u"…\""_qs},
        {"1870", withDate("31/12/1870"),
         u"data \"31/12/1870\" fuori dal periodo ammesso (dal 01/01/1871 al 14/12/2027)"_qs},
        {"a day past a year from today", withDate("15/12/2027"),
         u"data \"15/12/2027\" fuori dal periodo ammesso (dal 01/01/1871 al 14/12/2027)"_qs},
    };
    for (const Refusal &c : refused) {
        const UpdateText t = readUpdateText(c.record, kToday);
        ASSERT_EQ(t.invalid.size(), 1U) << c.name;
        EXPECT_EQ(t.invalid[0].reason, c.reason) << c.name;
        EXPECT_TRUE(t.rows.empty()) << c.name;
    }
    const QString acceptedRecords[] = {wheelsOnly,
                                       QString(wheelsOnly + u" "_qs),
                                       full,
                                       QString(full + u"   "_qs),
                                       withDate("01/01/1871"),
                                       withDate("14/12/2027")};
    for (const QString &accepted : acceptedRecords) {
        const UpdateText t = readUpdateText(accepted, kToday);
        EXPECT_EQ(t.rows.size(), 1U) << accepted.toStdString();
        EXPECT_TRUE(t.invalid.empty()) << (t.invalid.empty() ? std::string() : t.invalid[0].reason.toStdString());
    }
    // A chosen file passes only with a first record of exactly 178 characters ending in "pr".
    const struct {
        QString first;
        bool passes;
    } files[] = {{full, true},
                 {full + u"\r\n"_qs + full.left(30), true},
                 {full.left(177), false},
                 {full + u"r"_qs, false},
                 {wheelsOnly + u" PR"_qs, false},
                 {u"   "_qs + full, true},
                 {QString(), false}};
    for (const auto &f : files)
        EXPECT_EQ(isUpdateFileFormat(f.first), f.passes) << f.first.toStdString();
}

// The check of each record against the stored fields, and the report lines from the
// last row up, then the refused records.
TEST(UpdateRecord, ComparisonAndReportLines)
{
    const UpdateText t = readUpdateText(record(u"22/12/2022"_qs, goodFields()), kToday);
    ASSERT_EQ(t.rows.size(), 1U);
    const UpdateRow &row = t.rows[0];
    auto stored = goodFields();
    EXPECT_EQ(compareUpdateRow(row, stored).status, UpdateRowCheck::Status::Equal);
    EXPECT_EQ(compareUpdateRow(row, std::nullopt).status, UpdateRowCheck::Status::Missing);
    for (int w = 0; w < kWheelCount; ++w) {
        auto other = goodFields();
        other[static_cast<std::size_t>(w)] = w % 2 ? QString() : u"01-02-03-04-06"_qs;
        const UpdateRowCheck c = compareUpdateRow(row, other);
        EXPECT_EQ(c.status, UpdateRowCheck::Status::Differs) << w;
        for (int v = 0; v < kWheelCount; ++v)
            EXPECT_EQ(c.wheelGreen(v), v != w) << w << ' ' << v;
        EXPECT_FALSE(c.dateOrange());
        EXPECT_TRUE(c.dateRedBold());
    }

    UpdateRow a = row, b = row, c = row;
    a.dateText = u"01/12/2022"_qs;
    b.dateText = u"02/12/2022"_qs;
    c.dateText = u"03/12/2022"_qs;
    auto differs = goodFields();
    differs[4] = u"01-02-03-04-06"_qs;
    const std::vector<UpdateRowCheck> rows{compareUpdateRow(a, std::nullopt), compareUpdateRow(b, differs),
                                           compareUpdateRow(c, goodFields())};
    const std::vector<UpdateProblem> invalid{{4, u"x"_qs, u"data non valida \"x\""_qs}};
    EXPECT_EQ(updateCheckLines(rows, invalid),
              (QStringList{u"Errori Estrazione del 02/12/2022"_qs, u"Manca estrazione del: 01/12/2022"_qs,
                           u"Riga 4 scartata: data non valida \"x\""_qs}));
    EXPECT_EQ(updateCheckLines({rows[0], rows[2]}, {}),
              (QStringList{u"Manca estrazione del: 01/12/2022"_qs, u"Nessuna anomalia rilevata"_qs}));
    EXPECT_EQ(updateCheckLines({}, {}), QStringList{u"Nessuna anomalia rilevata"_qs});
}
