#include "archive/ArchiveStore.h"
#include "archive/ArchiveTexts.h"
#include "archive/UpdateText.h"
#include "archive/WebAddress.h"
#include "tests/support/ArchiveStoreFixtures.h"
#include "tests/support/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <future>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using namespace qv::test;

namespace {

// A record laid out by hand: date at 1-10, Bari at 12-25, ..., Nazionale at 162-175, "pr" at 177-178.
const QString kRecord = QStringLiteral(
    "22/12/2022 05-17-33-48-90 11-22-33-44-55 01-02-03-04-05 06-07-08-09-10 12-13-14-15-16 17-18-19-20-21 "
    "23-24-25-26-27 28-29-30-31-32 34-35-36-37-38 39-40-41-42-43 45-46-47-48-49 pr");

QString blank()
{
    return QString(14, QLatin1Char(' '));
}

}  // namespace

TEST(UpdateText, ReadsTheFieldsAtTheirFixedPositions)
{
    ASSERT_EQ(kRecord.size(), kUpdateRecordLength);
    // The separators between the fields are never read: any character will do.
    QString piped = kRecord;
    for (int pos : {11, 26, 41, 56, 71, 86, 101, 116, 131, 146, 161, 176})
        piped[pos - 1] = QLatin1Char('|');
    for (const QString &line : {kRecord, piped}) {
        const UpdateText t = readUpdateText(line + QStringLiteral("\r\n"));
        ASSERT_EQ(t.rows.size(), 1u);
        ASSERT_TRUE(t.invalid.empty()) << t.invalid[0].reason.toStdString();
        const UpdateRow &r = t.rows[0];
        EXPECT_EQ(r.line, 1);
        EXPECT_EQ(r.dateText, QStringLiteral("22/12/2022"));
        EXPECT_EQ(r.date, QDate(2022, 12, 22));
        EXPECT_EQ(r.fields[0], QStringLiteral("05-17-33-48-90"));
        EXPECT_EQ(r.fields[10], QStringLiteral("45-46-47-48-49"));
        EXPECT_EQ(r.numbers[0], (std::array<int, 5>{5, 17, 33, 48, 90}));
        EXPECT_EQ(r.numbers[6], (std::array<int, 5>{23, 24, 25, 26, 27}));
        EXPECT_EQ(r.numbers[10], (std::array<int, 5>{45, 46, 47, 48, 49}));
    }
}

TEST(UpdateText, RefusesEveryFaultyRecordWithItsLineAndReason)
{
    QString wrongSeparators = kRecord;
    wrongSeparators.replace(11, 14, QStringLiteral("05/17/33/48/90"));
    QString shifted = QLatin1Char('x') + kRecord;
    QString ninetyFive = kRecord;
    ninetyFive.replace(26, 2, QStringLiteral("95"));
    QString repeated = kRecord;
    repeated.replace(29, 2, QStringLiteral("11"));
    QString someZeros = kRecord;
    someZeros.replace(161, 14, QStringLiteral("00-00-12-00-00"));
    QString trailing = kRecord + QStringLiteral(" 99");
    QString allBlank = kRecord.left(10);
    for (int w = 0; w < kWheelCount; ++w)
        allBlank += QLatin1Char(' ') + blank();
    struct Case {
        const char *name;
        QString record;
        const char *reason;
    };
    const Case cases[] = {
        {"cut", kRecord.left(120), "troncata"},
        {"cut in Nazionale", kRecord.left(170), "troncata"},
        {"bad day", QStringLiteral("31/02/2022") + kRecord.mid(10), "data non valida"},
        {"iso date", QStringLiteral("2022-12-22") + kRecord.mid(10), "data non valida"},
        {"separators", wrongSeparators, "Bari"},
        {"shifted", shifted, "data non valida"},
        {"95", ninetyFive, "95"},
        {"repeated", repeated, "ripetuto"},
        {"some zeros", someZeros, "Nazionale"},
        {"text after the record", trailing, "testo in più"},
        {"year 999", QStringLiteral("22/12/0999") + kRecord.mid(10), "fuori dal periodo"},
        {"far future", QStringLiteral("22/12/2031") + kRecord.mid(10), "fuori dal periodo"},
        {"no wheel", allBlank, "nessuna ruota"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const UpdateText t = readUpdateText(kRecord + QStringLiteral("\r\n\r\n") + c.record + QStringLiteral("\r\n"),
                                            QDate(2026, 12, 14));
        ASSERT_EQ(t.rows.size(), 1u);
        ASSERT_EQ(t.invalid.size(), 1u);
        EXPECT_EQ(t.invalid[0].line, 3);
        EXPECT_TRUE(t.invalid[0].reason.contains(QString::fromUtf8(c.reason))) << t.invalid[0].reason.toStdString();
    }
}

TEST(UpdateText, AcceptsBlankWheelsShortTailsAndCommonLineShapes)
{
    QString noNazionale = kRecord;
    noNazionale.replace(161, 14, blank());
    const UpdateText t = readUpdateText(QStringLiteral("   ") + noNazionale + QStringLiteral("\n\"") +
                                        QStringLiteral("23/12/2022") + kRecord.mid(10, 165) + QStringLiteral("\"\r") +
                                        QStringLiteral("24/12/2022") + kRecord.mid(10, 165));
    ASSERT_TRUE(t.invalid.empty()) << t.invalid[0].reason.toStdString();
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].numbers[10], (std::array<int, 5>{}));
    EXPECT_EQ(t.rows[1].date, QDate(2022, 12, 23));
    EXPECT_EQ(t.rows[2].line, 3);
    EXPECT_EQ(t.rows[2].numbers[10], (std::array<int, 5>{45, 46, 47, 48, 49}));
}

TEST(UpdateText, ZeroFilledWheelIsNotDrawnAndACommaSeparatesTwoRecords)
{
    QString zeros = kRecord;
    zeros.replace(161, 14, QStringLiteral("00-00-00-00-00"));
    const QString second = QStringLiteral("23/12/2022") + kRecord.mid(10);
    const UpdateText t = readUpdateText(zeros + QStringLiteral(",") + second + QStringLiteral("\n"));
    ASSERT_TRUE(t.invalid.empty()) << t.invalid[0].reason.toStdString();
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0].numbers[10], (std::array<int, 5>{}));
    EXPECT_EQ(t.rows[1].date, QDate(2022, 12, 23));
    EXPECT_EQ(t.rows[1].line, 1);
    // A second record that is faulty is listed, never dropped without a word.
    const UpdateText bad = readUpdateText(kRecord + QStringLiteral(",23/12/2022 rotto"));
    EXPECT_EQ(bad.rows.size(), 1u);
    ASSERT_EQ(bad.invalid.size(), 1u);
    EXPECT_EQ(bad.invalid[0].line, 1);
    // A faulty first record does not hide the good one after it on the line.
    const UpdateText badFirst = readUpdateText(QStringLiteral("22/12/2022 rotto,") + second);
    ASSERT_EQ(badFirst.rows.size(), 1u);
    EXPECT_EQ(badFirst.rows[0].date, QDate(2022, 12, 23));
    EXPECT_EQ(badFirst.invalid.size(), 1u);
    // Nor does an empty one, which is no fault at all.
    const UpdateText emptyFirst = readUpdateText(QStringLiteral(" ,") + second);
    ASSERT_EQ(emptyFirst.rows.size(), 1u);
    EXPECT_TRUE(emptyFirst.invalid.empty());
}

TEST(UpdateText, AFileAboveTheCapIsRefusedBeforeItIsRead)
{
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("grande.txt")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(kMaxUpdateBytes + 1));
    big.close();
    const UpdateFileText read = readUpdateFile(big.fileName());
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.text.isEmpty());
    EXPECT_TRUE(read.message.contains(QStringLiteral("troppo grande"))) << read.message.toStdString();
}

TEST(UpdateText, OnlyARegularFileIsReadAndNeverPastTheCap)
{
    QTemporaryDir dir;
    // A link to an endless device reports size 0; a pipe with no writer would block the open.
    const QString endless = dir.filePath(QStringLiteral("zeri.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), endless));
    const QString pipe = dir.filePath(QStringLiteral("tubo.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("cartella.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString &path : {endless, pipe, folder}) {
        const UpdateFileText read = readUpdateFile(path);
        EXPECT_FALSE(read.ok) << path.toStdString();
        EXPECT_TRUE(read.text.isEmpty());
        EXPECT_TRUE(read.message.contains(QStringLiteral("non è un file di testo ordinario")))
            << read.message.toStdString();
    }
    // A link to a regular file is read like the file.
    QFile exact(dir.filePath(QStringLiteral("giusto.txt")));
    ASSERT_TRUE(exact.open(QIODevice::WriteOnly));
    ASSERT_EQ(exact.write(QByteArray(kMaxUpdateBytes, 'a')), kMaxUpdateBytes);
    exact.close();
    const QString linked = dir.filePath(QStringLiteral("collegato.txt"));
    ASSERT_TRUE(QFile::link(exact.fileName(), linked));
    const UpdateFileText read = readUpdateFile(linked);
    EXPECT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_EQ(read.text.size(), kMaxUpdateBytes);
}

TEST(UpdateText, APipeThatNeverAnswersIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("tubo.txt"));
    const QByteArray name = QFile::encodeName(pipe);
    ASSERT_EQ(mkfifo(name.constData(), 0600), 0);
    // A writer that holds the pipe open and never writes; read and write ends so that
    // the open itself does not wait.
    const int writer = ::open(name.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    for (const bool withWriter : {true, false}) {
        SCOPED_TRACE(withWriter ? "with a writer" : "without a writer");
        if (!withWriter)
            ::close(writer);
        auto read = std::async(std::launch::async, [&pipe] { return readUpdateFile(pipe); });
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << "the read waits on the pipe";
            // Let the waiting read end so the test can.
            const int unblock = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (unblock >= 0)
                ::close(unblock);
            if (withWriter)
                ::close(writer);
            return;
        }
        const UpdateFileText got = read.get();
        EXPECT_FALSE(got.ok);
        EXPECT_TRUE(got.message.contains(QStringLiteral("non è un file di testo ordinario")))
            << got.message.toStdString();
    }
}

TEST(UpdateText, AFileThatCannotBeReachedIsToldWhyInItalian)
{
    QTemporaryDir dir;
    const QString dangling = dir.filePath(QStringLiteral("orfano.txt"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("sparito.txt")), dangling));
    const QString loop = dir.filePath(QStringLiteral("anello.txt"));
    ASSERT_TRUE(QFile::link(loop, loop));
    QFile plain(dir.filePath(QStringLiteral("file.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        QString path;
        QString says;
    };
    const Case cases[] = {
        {dangling, QStringLiteral("il file non esiste, o è un collegamento a un file che non c'è")},
        {dir.filePath(QStringLiteral("mai.txt")), QStringLiteral("il file non esiste")},
        {loop, QStringLiteral("il collegamento rimanda a sé stesso")},
        {plain.fileName() + QStringLiteral("/dentro.txt"), QStringLiteral("una parte del percorso non è una cartella")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const UpdateFileText read = readUpdateFile(c.path);
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(read.message.startsWith(QStringLiteral("Impossibile leggere il file %1: %2").arg(c.path, c.says)))
            << read.message.toStdString();
    }
}

TEST(UpdateText, RepeatedDateIsKeptOnceOrRefusedWhenItDisagrees)
{
    QString other = kRecord;
    other.replace(11, 14, QStringLiteral("01-02-03-04-06"));
    const UpdateText same = readUpdateText(kRecord + QStringLiteral("\n") + kRecord);
    EXPECT_EQ(same.rows.size(), 1u);
    ASSERT_EQ(same.invalid.size(), 1u);
    EXPECT_EQ(same.invalid[0].line, 2);

    const UpdateText differ = readUpdateText(kRecord + QStringLiteral("\n") + other);
    EXPECT_TRUE(differ.rows.empty());
    ASSERT_EQ(differ.invalid.size(), 2u);
    EXPECT_EQ(differ.invalid[0].line, 1);
    EXPECT_EQ(differ.invalid[1].line, 2);
}

TEST(UpdateText, FileFormatTestDecodingAndAddress)
{
    EXPECT_TRUE(isUpdateFileFormat(kRecord + QStringLiteral("\r\nanything")));
    EXPECT_FALSE(isUpdateFileFormat(kRecord.left(177)));
    // The length is exact on both sides: a record one short or one long, still ending in
    // "pr", is not of the format.
    const std::pair<QString, bool> lengths[] = {{kRecord.left(175) + QStringLiteral("pr"), false},
                                                {kRecord, true},
                                                {kRecord.left(176) + QStringLiteral(" pr"), false}};
    for (const auto &[record, ofFormat] : lengths) {
        ASSERT_TRUE(record.endsWith(QStringLiteral("pr")));
        EXPECT_EQ(isUpdateFileFormat(record + QStringLiteral("\r\n") + kRecord), ofFormat) << record.size();
    }
    EXPECT_FALSE(isUpdateFileFormat(kRecord.left(176) + QStringLiteral("PR")));
    EXPECT_FALSE(isUpdateFileFormat(QString()));

    EXPECT_EQ(decodeUpdateBytes(QByteArray("\xEF\xBB\xBFLuned\xC3\xAC")), QStringLiteral("Lunedì"));
    EXPECT_EQ(decodeUpdateBytes(QByteArray("Luned\xEC")), QStringLiteral("Lunedì"));
    // Two marks, as a tool that adds one to a text that has one leaves them, and three
    // after a second such tool: the first record is read whole. A mark inside the text is text.
    const QByteArray bom("\xEF\xBB\xBF");
    EXPECT_EQ(decodeUpdateBytes(bom + bom + "Luned\xC3\xAC"), QStringLiteral("Lunedì"));
    EXPECT_EQ(decodeUpdateBytes(bom + bom + bom + "Luned\xC3\xAC"), QStringLiteral("Lunedì"));
    EXPECT_EQ(decodeUpdateBytes("Luned\xC3\xAC" + bom), QStringLiteral("Luned\u00EC\uFEFF"));
    EXPECT_EQ(decodeUpdateBytes(bom), QString());
    const UpdateText twoMarks = readUpdateText(decodeUpdateBytes(bom + bom + kRecord.toUtf8()));
    ASSERT_EQ(twoMarks.rows.size(), 1u);
    EXPECT_EQ(twoMarks.rows[0].dateText, QStringLiteral("22/12/2022"));
    EXPECT_TRUE(twoMarks.invalid.empty());

    const UpdateAddress none = defaultUpdateAddress(QString());
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.message.isEmpty());
    const UpdateAddress set = defaultUpdateAddress(QStringLiteral("lotto.example.org:8080"));
    ASSERT_TRUE(set.ok);
    EXPECT_EQ(set.url.toString(),
              QStringLiteral("http://lotto.example.org:8080/archiviocartavela/archiviocartavela2023.txt"));
    EXPECT_FALSE(defaultUpdateAddress(QStringLiteral("lotto.example.org/altro")).ok);
    const UpdateAddress secure = defaultUpdateAddress(QStringLiteral("https://lotto.example.org"));
    ASSERT_TRUE(secure.ok);
    EXPECT_EQ(secure.url.toString(),
              QStringLiteral("https://lotto.example.org/archiviocartavela/archiviocartavela2023.txt"));
    for (const char *bad : {"ftp://lotto.example.org", "lotto.example.org:70000", "lotto example.org"})
        EXPECT_FALSE(defaultUpdateAddress(QString::fromLatin1(bad)).ok) << bad;
}

TEST(WebAddress, OnlyHttpAndHttpsAddressesAreTakenAndNoneIsRewritten)
{
    using Fault = WebAddressFault;
    struct Case {
        const char *text;
        const char *url;  // nullptr: refused
        Fault fault;
    };
    const Case cases[] = {
        {"www.example.it", "http://www.example.it", Fault::None},
        {"HTTPS://www.example.it", "https://www.example.it", Fault::None},
        {" https://www.example.it/pagina?x=1 ", "https://www.example.it/pagina?x=1", Fault::None},
        {"http://www.example.it:8080", "http://www.example.it:8080", Fault::None},
        {"http://www.example.it:65535", "http://www.example.it:65535", Fault::None},
        {"http://www.example.it:65536", nullptr, Fault::Port},
        {"http://www.example.it:0", nullptr, Fault::Port},
        {"http://www.example.it:1", "http://www.example.it:1", Fault::None},
        {"www.example.it:080", nullptr, Fault::Port},
        {"http://www.example.it:/pagina", nullptr, Fault::Port},
        {"http://utente@www.example.it:8081/a:b", "http://utente@www.example.it:8081/a:b", Fault::None},
        {"http://[::1]:8080", "http://[::1]:8080", Fault::None},
        {"http://[::1]:00", nullptr, Fault::Port},
        {"http://:0", nullptr, Fault::Port},  // a port is read even with no host before it
        // A host of digits and dots is an IPv4 address of four numbers 0..255, as written.
        {"192.168.1.10:8080", "http://192.168.1.10:8080", Fault::None},
        {"http://255.0.0.1/x", "http://255.0.0.1/x", Fault::None},
        {"999.999.999.999", nullptr, Fault::Host},
        {"1.2.3.4.5", nullptr, Fault::Host},
        {"http://1.2.3", nullptr, Fault::Host},
        {"256.1.1.1", nullptr, Fault::Host},
        {"010.1.1.1", nullptr, Fault::Host},
        {"1.2.3.4.", nullptr, Fault::Host},
        {"123.example.it", "http://123.example.it", Fault::None},
        {"http://www.exa\nmple.it", nullptr, Fault::NotWeb},
        {"http://www.example.it/a b", nullptr, Fault::NotWeb},
        {"file:///etc/passwd", nullptr, Fault::NotWeb},
        {"javascript:alert(1)", nullptr, Fault::NotWeb},
        {"", nullptr, Fault::NotWeb},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const WebAddressCheck check = checkWebAddress(QString::fromLatin1(c.text));
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.ok(), c.url != nullptr);
        EXPECT_EQ(check.url.toString(), c.url ? QString::fromLatin1(c.url) : QString());
    }
}

TEST(WebAddress, ARefusedPortOrNumericHostIsNamedInTheMessage)
{
    struct Case {
        const char *address;
        QString updateSays;  // as the update host
        QString siteSays;    // as the site address
    };
    const QString port = u"la porta di \"lotto.example.org:70000\" non è valida"_qs;
    const QString ipv4 = u"\"999.999.999.999\" non è un indirizzo IPv4 valido"_qs;
    const Case cases[] = {
        {"lotto.example.org:70000", port, port},
        {"https://lotto.example.org:08080", u"la porta di"_qs, u"la porta di"_qs},
        {"999.999.999.999", ipv4, ipv4},
        {"1.2.3.4.5:8080", u"non è un indirizzo IPv4 valido"_qs, u"non è un indirizzo IPv4 valido"_qs},
        {"ftp://lotto.example.org",
         u"Indirizzo di aggiornamento non valido: \"ftp://lotto.example.org\" non è un indirizzo http o https. Va "
         u"indicato solo il server, con la porta se c'è: per esempio www.esempio.it o https://www.esempio.it:8080."_qs,
         u"solo indirizzi http o https"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = QString::fromLatin1(c.address);
        const UpdateAddress update = defaultUpdateAddress(address);
        EXPECT_FALSE(update.ok);
        EXPECT_TRUE(update.message.contains(c.updateSays)) << update.message.toStdString();
        const QString site = archivetext::siteRefused(checkWebAddress(address).fault, address);
        EXPECT_TRUE(site.contains(c.siteSays)) << site.toStdString();
    }
}

// An update address is a host: what is written beyond host and port is named, and the
// message shows the host as the setting wants it.
TEST(WebAddress, AnUpdateAddressWithMoreThanAHostSaysWhatIsWanted)
{
    const QString wanted = u"Va indicato solo il server, con la porta se c'è: per esempio %1."_qs;
    const QString pathAdded = u" Il percorso del file lo aggiunge il programma."_qs;
    const struct {
        const char *address;
        QString beyond;
        QString example;
        bool hasPath;
    } cases[] = {
        {"https://lotto.example.org/estrazioni.txt", u"un percorso (/estrazioni.txt)"_qs,
         u"https://lotto.example.org"_qs, true},
        {"lotto.example.org:8080/dati?anno=2024", u"un percorso (/dati) e una richiesta (?anno=2024)"_qs,
         u"lotto.example.org:8080"_qs, true},
        {"http://utente@lotto.example.org:81/", u"un nome utente"_qs, u"http://lotto.example.org:81"_qs, false},
        {"http://:segreto@lotto.example.org", u"una password"_qs, u"http://lotto.example.org"_qs, false},
        {"https://utente:segreto@lotto.example.org:8443", u"un nome utente e una password"_qs,
         u"https://lotto.example.org:8443"_qs, false},
        {"https://lotto.example.org#fine", u"un riferimento interno (#fine)"_qs, u"https://lotto.example.org"_qs,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        const QString address = QString::fromLatin1(c.address);
        const UpdateAddress a = defaultUpdateAddress(address);
        EXPECT_FALSE(a.ok);
        const QString told =
            u"Indirizzo di aggiornamento non valido: \"%1\" contiene anche %2. "_qs.arg(address, c.beyond) +
            wanted.arg(c.example) + (c.hasPath ? pathAdded : QString());
        EXPECT_EQ(a.message.toStdString(), told.toStdString());
    }
}

namespace {

QString line(const QString &date, const WheelFields &fields)
{
    return updateRecord(date, fields) + QStringLiteral("\r\n");
}

// An archive of two draws: 03/01/2023 without Nazionale and 05/01/2023.
struct UpdateFixture : testing::Test {
    TempArchive archive;
    ArchiveStore store{archive.db()};
    Random random;
    Numbers equal = randomNumbers(random);
    Numbers stored = randomNumbers(random);
    Numbers fixedUp = stored;
    Numbers missing1 = randomNumbers(random);
    Numbers missing2 = randomNumbers(random);

    void SetUp() override
    {
        equal[10] = {};
        insertStoredDraw(archive.db(), QStringLiteral("2023-01-03"), fieldsOf(equal));
        insertStoredDraw(archive.db(), QStringLiteral("2023-01-05"), fieldsOf(stored));
        fixedUp[10][2] = fixedUp[10][2] % 90 + 1;
        while (fixedUp[10][2] == fixedUp[10][0] || fixedUp[10][2] == fixedUp[10][1] ||
               fixedUp[10][2] == fixedUp[10][3] || fixedUp[10][2] == fixedUp[10][4])
            fixedUp[10][2] = fixedUp[10][2] % 90 + 1;
        store.setClock([] { return QDateTime(QDate(2024, 6, 1), QTime(8, 30, 0)); });
    }

    UpdateText text() const
    {
        return readUpdateText(line(QStringLiteral("03/01/2023"), fieldsOf(equal)) +
                              line(QStringLiteral("05/01/2023"), fieldsOf(fixedUp)) +
                              line(QStringLiteral("07/01/2023"), fieldsOf(missing1)) +
                              line(QStringLiteral("10/01/2023"), fieldsOf(missing2)));
    }
};

}  // namespace

TEST_F(UpdateFixture, CheckMarksMissingAndDifferingDraws)
{
    const UpdateCheck check = store.checkUpdate(text());
    ASSERT_TRUE(check.ok) << check.message.toStdString();
    ASSERT_EQ(check.rows.size(), 4u);
    const UpdateRowCheck &eq = check.rows[0];
    EXPECT_FALSE(eq.dateOrange());
    EXPECT_FALSE(eq.dateRedBold());
    for (int w = 0; w < kWheelCount; ++w)
        EXPECT_TRUE(eq.wheelGreen(w)) << w;  // a blank wheel equals a stored NULL
    const UpdateRowCheck &diff = check.rows[1];
    EXPECT_TRUE(diff.dateRedBold());
    EXPECT_FALSE(diff.dateOrange());
    for (int w = 0; w < kWheelCount; ++w)
        EXPECT_EQ(diff.wheelGreen(w), w != 10) << w;
    for (int r : {2, 3}) {
        EXPECT_TRUE(check.rows[r].dateOrange());
        EXPECT_FALSE(check.rows[r].wheelGreen(0));
    }
    EXPECT_EQ(check.lines, QStringList({QStringLiteral("Manca estrazione del: 10/01/2023"),
                                        QStringLiteral("Manca estrazione del: 07/01/2023"),
                                        QStringLiteral("Errori Estrazione del 05/01/2023")}));
    const auto rowsWith = [&check](UpdateRowCheck::Status status) {
        return std::ranges::count(check.rows, status, &UpdateRowCheck::status);
    };
    EXPECT_EQ(rowsWith(UpdateRowCheck::Status::Missing), 2);
    EXPECT_EQ(rowsWith(UpdateRowCheck::Status::Differs), 1);
}

TEST_F(UpdateFixture, ApplyAddsMissingDrawsAndCorrectsOnlyWhenAsked)
{
    const auto before = readAllStoredDraws(archive.db());
    const UpdateApplyResult first = store.applyUpdate(store.checkUpdate(text()), false);
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    EXPECT_EQ(first.lines, QStringList({QStringLiteral("Aggiunta estrazione del 07/01/2023"),
                                        QStringLiteral("Aggiunta estrazione del 10/01/2023"),
                                        QStringLiteral("aggiunti N° 2 record")}));
    EXPECT_EQ(first.message, archivetext::updateSaved());
    EXPECT_TRUE(first.showFirstTab);
    EXPECT_TRUE(first.corrected.empty());
    const auto added = readStoredDraw(archive.db(), QStringLiteral("2023-01-10"));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->fields, fieldsOf(missing2));
    EXPECT_EQ(added->datareg, QStringLiteral("2024-06-01"));
    EXPECT_EQ(added->orareg, QStringLiteral("08:30:00"));
    EXPECT_EQ(*readStoredDraw(archive.db(), QStringLiteral("2023-01-05")), before[1]);

    const UpdateCheck again = store.checkUpdate(text());
    EXPECT_EQ(again.lines, QStringList({QStringLiteral("Errori Estrazione del 05/01/2023")}));
    const UpdateApplyResult second = store.applyUpdate(again, true);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.lines, QStringList({QStringLiteral("Modificata estrazione del 05/01/2023")}));
    EXPECT_TRUE(second.message.isEmpty());
    EXPECT_FALSE(second.showFirstTab);
    EXPECT_EQ(readStoredDraw(archive.db(), QStringLiteral("2023-01-05"))->fields, fieldsOf(fixedUp));
    EXPECT_EQ(*readStoredDraw(archive.db(), QStringLiteral("2023-01-03")), before[0]);

    const UpdateCheck clean = store.checkUpdate(text());
    EXPECT_EQ(clean.lines, QStringList({QStringLiteral("Nessuna anomalia rilevata")}));
    const UpdateApplyResult none = store.applyUpdate(UpdateCheck{}, true);
    EXPECT_TRUE(none.nothingToApply);
    EXPECT_EQ(none.message, archivetext::nothingToUpdate());
    EXPECT_TRUE(none.showFirstTab);  // nothing left to do here: back to the editor
}

// Additions and corrections in one apply: the total counts the added draws only.
TEST_F(UpdateFixture, OneApplyAddsAndCorrects)
{
    test::ProgressRecorder progress;
    const UpdateCheck check = store.checkUpdate(text(), &progress);
    EXPECT_EQ(progress.maxima, std::vector<double>{4});
    EXPECT_EQ(progress.values, (std::vector<double>{0, 1, 2, 3}));
    const UpdateApplyResult r = store.applyUpdate(check, true);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.lines, QStringList({QStringLiteral("Modificata estrazione del 05/01/2023"),
                                    QStringLiteral("Aggiunta estrazione del 07/01/2023"),
                                    QStringLiteral("Aggiunta estrazione del 10/01/2023"),
                                    QStringLiteral("aggiunti N° 2 record")}));
    EXPECT_EQ(r.added, (std::vector<QString>{QStringLiteral("07/01/2023"), QStringLiteral("10/01/2023")}));
    EXPECT_EQ(r.corrected, std::vector<QString>{QStringLiteral("05/01/2023")});
    EXPECT_EQ(storedCount(archive.db()), 4);
    EXPECT_EQ(readStoredDraw(archive.db(), QStringLiteral("2023-01-05"))->fields, fieldsOf(fixedUp));
}

// The archive changes between the check and the apply: the draw the check found different
// is deleted, and a draw it found missing is saved meanwhile. The apply goes by the
// archive as it stands: the deleted draw is not rewritten (nor added back), the saved one
// is not added again, and the rest of the update is written.
TEST_F(UpdateFixture, ApplyAfterTheCheckedDrawsChangedGoesByTheArchiveAsItStands)
{
    const UpdateCheck check = store.checkUpdate(text());
    ASSERT_TRUE(check.rows[1].dateRedBold());
    ASSERT_TRUE(check.rows[2].dateOrange());
    ASSERT_TRUE(store.deleteDraw(QDate(2023, 1, 5)).ok());
    const Numbers typed = randomNumbers(random);
    ASSERT_TRUE(store.saveDraw(QDate(2023, 1, 7), typed).ok());
    const auto before = readAllStoredDraws(archive.db());

    const UpdateApplyResult r = store.applyUpdate(check, true);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.lines, QStringList({QStringLiteral("Aggiunta estrazione del 10/01/2023"),
                                    QStringLiteral("aggiunti N° 1 record")}));
    EXPECT_EQ(r.added, std::vector<QString>{QStringLiteral("10/01/2023")});
    EXPECT_TRUE(r.corrected.empty());
    EXPECT_FALSE(readStoredDraw(archive.db(), QStringLiteral("2023-01-05")));
    EXPECT_EQ(readStoredDraw(archive.db(), QStringLiteral("2023-01-07"))->fields, fieldsOf(typed));
    EXPECT_EQ(readStoredDraw(archive.db(), QStringLiteral("2023-01-10"))->fields, fieldsOf(missing2));
    EXPECT_EQ(storedCount(archive.db()), static_cast<int>(before.size()) + 1);
}

TEST_F(UpdateFixture, BadRecordsAreListedAndNeverWritten)
{
    // A cut record of a stored draw and a bad date among two good records.
    const QString cut = updateRecord(QStringLiteral("05/01/2023"), fieldsOf(fixedUp)).left(100);
    const UpdateText t =
        readUpdateText(line(QStringLiteral("07/01/2023"), fieldsOf(missing1)) + cut + QStringLiteral("\r\n") +
                       line(QStringLiteral("32/01/2023"), fieldsOf(missing2)) +
                       line(QStringLiteral("10/01/2023"), fieldsOf(missing2)));
    const auto before = readAllStoredDraws(archive.db());
    const UpdateCheck check = store.checkUpdate(t);
    ASSERT_EQ(check.rows.size(), 2u);
    ASSERT_EQ(check.lines.size(), 4);
    EXPECT_EQ(check.lines[0], QStringLiteral("Manca estrazione del: 10/01/2023"));
    EXPECT_TRUE(check.lines[2].startsWith(QStringLiteral("Riga 2 scartata: riga troncata")));
    EXPECT_TRUE(check.lines[3].startsWith(QStringLiteral("Riga 3 scartata: data non valida")));
    const UpdateApplyResult r = store.applyUpdate(check, true);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.added.size(), 2u);
    EXPECT_EQ(storedCount(archive.db()), 4);
    EXPECT_EQ(*readStoredDraw(archive.db(), QStringLiteral("2023-01-05")), before[1]);
}

TEST_F(UpdateFixture, FailureMidApplyLeavesTheArchiveUnchanged)
{
    const auto before = readAllStoredDraws(archive.db());
    const UpdateCheck check = store.checkUpdate(text());
    store.setWriteHook([](int written) {
        if (written == 2)
            throw std::runtime_error("file bloccato");
    });
    const UpdateApplyResult r = store.applyUpdate(check, true);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message,
              QStringLiteral("Aggiornamento non riuscito: file bloccato. L'archivio non è stato modificato."));
    EXPECT_TRUE(r.added.empty());
    EXPECT_TRUE(r.lines.isEmpty());
    EXPECT_EQ(readAllStoredDraws(archive.db()), before);
}

TEST_F(UpdateFixture, CheckFailureNamesItsStep)
{
    archive.db().exec(QStringLiteral("DROP VIEW Query_AAMMGG; DROP TABLE EstrazioniLotto"));
    const UpdateCheck check = store.checkUpdate(text());
    EXPECT_FALSE(check.ok);
    EXPECT_TRUE(check.message.startsWith(archivetext::stepFailed(archivetext::stepCompare())));
    EXPECT_TRUE(check.rows.empty());
}

TEST(ArchiveUpdateCapacity, AnUpdateFillsTheArchiveToItsCapacityAndNoFurther)
{
    TempArchive archive;
    ArchiveStore store(archive.db());
    Random random;
    storeDraws(archive.db(), syntheticDraws(kMaxDraws - 1, random));
    const QDate today(2029, 12, 31);
    const QString first = line(QStringLiteral("02/01/2030"), fieldsOf(randomNumbers(random)));
    const QString second = line(QStringLiteral("03/01/2030"), fieldsOf(randomNumbers(random)));
    // Two new draws on 9998 would make 10000: nothing is written.
    const UpdateApplyResult two = store.applyUpdate(store.checkUpdate(readUpdateText(first + second, today)), false);
    EXPECT_FALSE(two.ok);
    EXPECT_EQ(two.message, QStringLiteral("L'archivio non può superare 9999 estrazioni: con 2 estrazioni nuove ne "
                                          "avrebbe 10000. Aggiornamento annullato."));
    EXPECT_EQ(storedCount(archive.db()), kMaxDraws - 1);
    // One new draw makes 9999: written.
    const UpdateApplyResult one = store.applyUpdate(store.checkUpdate(readUpdateText(first, today)), false);
    EXPECT_TRUE(one.ok) << one.message.toStdString();
    EXPECT_EQ(storedCount(archive.db()), kMaxDraws);
}
