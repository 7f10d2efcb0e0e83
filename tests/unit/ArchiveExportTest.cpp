/*
 * Checks the three archive exports byte for byte on a fixed table of 121 draws. exportIiiRecords
 * gives fixed 110-byte binary records, exportDati32Lines gives quoted text lines, and
 * exportNationalText writes lines only for draws holding a Nazionale; each can report progress to
 * a ProgressSink. writeExportFile must replace an old file whole or leave it as it was, with no
 * other file left beside it, and must say in Italian why a write failed. writeDati32Export writes
 * DATI32.III into a folder it makes.
 */
#include "archive/ArchiveExport.h"
#include "archive/ArchiveTexts.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProgressRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qv;

namespace {

// 121 draws of 2022 two days apart from 05/01: draw 1 is written out in full with
// Venezia not drawn, the others carry Bari 1..5 only and Nazionale on draws 50 and 100.
DrawTable exportFixture()
{
    std::vector<DrawRecord> draws;
    for (int k = 1; k <= 121; ++k) {
        DrawRecord r;
        r.date = QDate(2022, 1, 5).addDays(2 * (k - 1)).toString(QStringLiteral("dd/MM/yyyy"));
        if (k == 1) {
            r.numbers[0] = {5, 12, 30, 45, 90};
            // Wheels 1 to 8 get 10w+1 to 10w+5, so 11 to 15 for wheel 1, and wheel 9 stays at zero
            // as not drawn.
            for (int w = 1; w <= 8; ++w)
                for (int p = 0; p < 5; ++p)
                    r.numbers[w][p] = static_cast<std::uint8_t>(10 * w + p + 1);
            r.numbers[10] = {1, 2, 3, 4, 90};
        } else {
            r.numbers[0] = {1, 2, 3, 4, 5};
            if (k % 50 == 0)
                r.numbers[10] = {10, 20, 30, 40, 50};
        }
        draws.push_back(r);
    }
    return DrawTable(std::move(draws));
}

// The 100 digits of draw 1: two digits for each number of the first ten wheels, Bari to Venezia,
// ending with the zeros of the undrawn Venezia; the Nazionale of wheel 10 has no place in this
// block.
const QByteArray kBlock1 = "0512304590"
                           "1112131415"
                           "2122232425"
                           "3132333435"
                           "4142434445"
                           "5152535455"
                           "6162636465"
                           "7172737475"
                           "8182838485"
                           "0000000000";
// The block of every other draw: Bari 1 to 5, then nine wheels of zeros.
const QByteArray kBlockOther = "0102030405" + QByteArray(90, '0');

}  // namespace

TEST(ArchiveExport, IiiRecordsByteForByte)
{
    const DrawTable t = exportFixture();
    ASSERT_EQ(t.date(120), QStringLiteral("31/08/2022"));
    const QByteArray bytes = exportIiiRecords(t);
    ASSERT_EQ(bytes.size(), 121 * 110);
    // A record is 110 bytes: day, month and two-digit year as 16-bit little-endian values, the
    // 100-digit block, then two more 16-bit values, the draw's count in its month and in its year,
    // both 1 for the first draw.
    const QByteArray first = QByteArray("\x05\x00\x01\x00\x16\x00", 6) + kBlock1 + QByteArray("\x01\x00\x01\x00", 4);
    EXPECT_EQ(bytes.mid(0, 110), first);
    // Draw 120: 31/08/2022, the 16th of August and the 120th of the year.
    const QByteArray d120 = QByteArray("\x1f\x00\x08\x00\x16\x00", 6) + kBlockOther + QByteArray("\x10\x00\x78\x00", 4);
    EXPECT_EQ(bytes.mid(119 * 110, 110), d120);
}

TEST(ArchiveExport, Dati32LinesByteForByte)
{
    const QByteArray bytes = exportDati32Lines(exportFixture());
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 122);  // the last CR LF leaves an empty tail
    EXPECT_TRUE(lines.last().isEmpty());
    // A line is a quote, the block, year, month and day in two digits each, the count in the
    // month, the count in the year, a closing quote and CR LF.
    EXPECT_EQ(lines[0], "\"" + kBlock1 +
                            "22"
                            "01"
                            "05"
                            "01"
                            "01"
                            "\"\r");
    // lines[98] is draw 99, on 20/07/2022, the 10th draw of July.
    EXPECT_EQ(lines[98], "\"" + kBlockOther +
                             "22"
                             "07"
                             "20"
                             "10"
                             "99"
                             "\"\r");
    EXPECT_EQ(lines[119], "\"" + kBlockOther +
                              "22"
                              "08"
                              "31"
                              "16"
                              "120"
                              "\"\r");
    EXPECT_EQ(lines[119].size(), 111 + 3);
    // Counting CR LF, draws 1 to 99 take 114 bytes each, and draws 100 to 121 take 115 because
    // their year count has three digits.
    EXPECT_EQ(bytes.size(), 99 * 114 + 22 * 115);
}

TEST(ArchiveExport, NationalTextSkipsDrawsWithoutNazionale)
{
    // Each line is the five-digit draw number, a dash, the ten Nazionale digits and CR LF; here
    // only draws 1, 50 and 100 hold a Nazionale.
    EXPECT_EQ(exportNationalText(exportFixture()),
              QByteArray("00001-0102030490\r\n00050-1020304050\r\n00100-1020304050\r\n"));
    EXPECT_TRUE(exportNationalText(DrawTable()).isEmpty());
}

// Every export moves the first progress bar over the whole archive, every tenth draw.
TEST(ArchiveExport, EveryExportStepsTheProgressOverEveryDraw)
{
    const DrawTable t = exportFixture();
    // With 121 draws the progress steps at draws 10 to 120, and the maximum is set once, to the
    // draw count.
    const std::vector<double> tenths{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    using Export = QByteArray (*)(const DrawTable &, ProgressSink *);
    for (const auto &[name, run] : {std::pair<const char *, Export>{"iii", exportIiiRecords},
                                    {"dati32", exportDati32Lines},
                                    {"nazionale", exportNationalText}}) {
        test::ProgressRecorder progress;
        run(t, &progress);
        EXPECT_EQ(progress.maxima, std::vector<double>{121}) << name;
        EXPECT_EQ(progress.values, tenths) << name;
    }
}

TEST(ArchiveExport, WriterReplacesWholeOrLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dati.iii"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    // The 5000-byte old file ends up holding just the three new bytes, with no tail of the old
    // content.
    const ExportWriteResult shorter = writeExportFile(path, QByteArray("abc"));
    ASSERT_TRUE(shorter.ok) << shorter.message.toStdString();
    EXPECT_TRUE(shorter.message.contains(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("abc"));
    f.close();

    // A write that fails part way (the file-size limit stands in for a full disk).
    ExportWriteResult failed;
    {
        // Under a 1000-byte limit the write fails; the old content stays, and the folder still
        // holds only Dati.iii.
        const qv::test::FileSizeLimit limit(1000);
        failed = writeExportFile(path, QByteArray(200000, 'y'));
    }
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.contains(path)) << failed.message.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("abc"));
    f.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("Dati.iii")}));

    // A relative path (a folder setting can be one) is named in full.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // The path comes back made absolute against the current folder, and the success message names
    // that full path.
    const ExportWriteResult relative = writeExportFile(QStringLiteral("Relativo.iii"), "abc");
    QDir::setCurrent(before);
    EXPECT_EQ(relative.path, dir.filePath(QStringLiteral("Relativo.iii")));
    EXPECT_EQ(relative.message, QStringLiteral("Archivio salvato nel file ") + relative.path);

    // writeExportFile makes no missing folder: the write fails and nothing appears at the path.
    const ExportWriteResult noFolder = writeExportFile(dir.filePath(QStringLiteral("manca/Dati.iii")), "abc");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("manca/Dati.iii"))));
}

TEST(ArchiveExport, AWriteThatCannotStartSaysWhyInItalian)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
    const struct {
        const char *name;
        QString path;
        QString reason;
    } cases[] = {
        {"missing folder", dir.filePath(QStringLiteral("manca/Dati.iii")), QStringLiteral("la cartella non esiste")},
        {"a folder in the way", dir.filePath(QStringLiteral("cartella")), QStringLiteral("è una cartella")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ExportWriteResult r = writeExportFile(c.path, "abc");
        EXPECT_FALSE(r.ok);
        // The message joins the path and an Italian reason for what stopped the write from
        // starting.
        EXPECT_EQ(r.message.toStdString(),
                  QStringLiteral("Impossibile scrivere il file %1: %2").arg(c.path, c.reason).toStdString());
    }
}

TEST(ArchiveExport, WriterNoticesAFullDiskWhateverTheSize)
{
    // Small exports (an archive of a few dozen draws) fit in the file's write buffer,
    // so the failure comes only when the buffer is flushed; it must still be seen.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dati.iii"));
    for (const qsizetype size : {qsizetype(1001), qsizetype(2750), qsizetype(16000), qsizetype(70000)}) {
        SCOPED_TRACE(size);
        {
            // The old file is written afresh each round, so every size is checked against the same
            // old content.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("precedente");
        }
        ExportWriteResult r;
        {
            const qv::test::FileSizeLimit limit(1000);
            r = writeExportFile(path, QByteArray(size, 'y'));
        }
        EXPECT_FALSE(r.ok);
        // The user reads that the disk is full, not the system's "Unknown error".
        EXPECT_TRUE(r.message.contains(QStringLiteral("disco"))) << r.message.toStdString() << " " << size;
        EXPECT_FALSE(r.message.contains(QStringLiteral("Unknown error"))) << r.message.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("precedente"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("Dati.iii")}));
    }
}

TEST(ArchiveExport, Dati32GoesToKvel3InTheHomeFolder)
{
    QTemporaryDir home;
    // The default folder is KVEL3 in the home folder; the fresh home does not hold it, so
    // writeDati32Export has to make it.
    const QString folder = defaultDati32Folder(home.path());
    EXPECT_EQ(folder, home.path() + QStringLiteral("/KVEL3"));
    const ExportWriteResult r = writeDati32Export(exportFixture(), folder);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.path, home.path() + QStringLiteral("/KVEL3/DATI32.III"));
    EXPECT_TRUE(r.message.contains(r.path));
    EXPECT_EQ(QFileInfo(r.path).size(), 99 * 114 + 22 * 115);

    // A folder that cannot be made: a plain file stands in its way.
    QFile blocker(home.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // No folder can be made under a plain file, so the write fails with a message starting with
    // rapidestroMissing().
    const ExportWriteResult bad = writeDati32Export(exportFixture(), home.filePath(QStringLiteral("file/KVEL3")));
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.message.startsWith(archivetext::rapidestroMissing()));
}
