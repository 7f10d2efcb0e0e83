// Every file the program writes, each through the command that writes it, against a
// write that fails part way: the user reads why in Italian, and the old file stays byte
// for byte as it was, with no part-written file beside it.

#include "ArchivePageFixture.h"
#include "LoopbackServer.h"
#include "archive/gui/ArchivioAggiornamentiPage.h"
#include "archive/gui/ArchivioSalvataggiPage.h"
#include "archive/ArchiveTexts.h"
#include "core/DataFolder.h"
#include "core/gui/StartWindow.h"
#include "platform/files/FileWriter.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "tests/support/ArchiveStoreFixtures.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SteppedDraws.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

using namespace qv;
using qv::test::LoopbackServer;
using qv::test::PageArchive;

namespace {

// Each value names one command that writes a file. The data function pairs every value with both
// failures, which gives fourteen rows.
enum Write { ArchivePathFile, KeptUpdateText, IiiFile, Dati32Export, NationalExport, ShippedCopy, PrintedPdf };
// FullDisk makes the writer report ENOSPC through InjectedWriteFailure. SizeLimit has the system
// itself refuse the bytes past the limit that test::FileSizeLimit sets.
enum Failure { FullDisk, SizeLimit };

// What each target holds before its command runs. put writes it before any failure is in force, so
// a short write of it stops the run instead of starting a case from a wrong file.
const QByteArray kOld("contenuto precedente\r\n");

// A file that cannot be opened reads as nullopt, so a target that must stay missing compares equal
// to a Scene whose old is nullopt.
std::optional<QByteArray> contentOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// WriteOnly empties an existing file first. A failed open or a short write ends the whole run
// through qFatal.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Searches all descendants of parent by object name. A missing button ends the run, so a renamed
// one cannot let a case pass unnoticed.
void click(const QWidget &parent, const char *name)
{
    auto *button = parent.findChild<QPushButton *>(QLatin1String(name));
    if (!button)
        qFatal("no button %s", name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// One write ready to run: the file it replaces, and the command that writes it.
struct Scene {
    PageArchive a{qv::test::draws(25)};
    QString target;
    std::optional<QByteArray> old = kOld;  // nullopt: the command writes only a missing file
    QString frame = QStringLiteral("%1");  // the message around the writer's sentence
    std::function<QStringList()> run;      // runs the command, returns what the user was told
    // Owns the windows, pages, servers and grids a scene creates. The lambdas in run hold
    // references into them and into the Scene itself, so the Scene must outlive every call to run
    // and must not be moved after prepare.
    std::vector<std::shared_ptr<void>> keep;

    template <class T> T &hold(std::shared_ptr<T> object)
    {
        keep.push_back(object);
        return *object;
    }
    QStringList shown() const { return a.prompter.messageTexts(); }
};

// Fills target, frame and run for one write, and puts the old content at the target last. Nothing
// here goes through the command, and the test sets no failure until prepare has returned.
void prepare(Scene &s, Write write)
{
    const QString out = s.a.fx.path(QStringLiteral("uscita"));
    QDir().mkpath(out);
    switch (write) {
    case ArchivePathFile: {
        s.target = s.a.fx.path(QStringLiteral("PercorsoDatabase.txt"));
        const QString chosen = s.a.fx.writeArchive(QStringLiteral("nuovo.db"), 8);
        auto &start = s.hold(std::make_shared<StartWindow>(s.a.state));
        start.show();
        // The archive answer is given inside run, right before Command4 is clicked, so it is what
        // the start window receives when it asks for a file.
        s.run = [&s, &start, chosen] {
            s.a.prompter.answerFile(chosen);
            click(start, "Command4");
            return s.shown();
        };
        break;
    }
    case KeptUpdateText: {
        s.target = ArchivioAggiornamentiPage::keptTextPath(s.a.state.dataFolder());
        // A text with a draw in it: only such a text replaces the one kept.
        const DrawRecord draw = test::draws(1).front();
        const QByteArray text = test::updateRecord(draw.date, test::fieldsOf(draw)).toLatin1() + "\r\n";
        // The loopback server answers with the one-record text, and HostAggiornamento points the
        // page at that server.
        auto &server = s.hold(std::make_shared<LoopbackServer>(LoopbackServer::Good, text));
        s.a.fx.setParameter(QStringLiteral("HostAggiornamento"), server.host());
        auto &page = s.hold(std::make_shared<ArchivioAggiornamentiPage>(s.a.context));
        // The page reports its step-failure line first, with the writer's sentence on the next
        // line in place of %1.
        s.frame = archivetext::stepFailed(QStringLiteral("Collegamento al sito")) + QStringLiteral("\n%1");
        s.run = [&s, &page] {
            QSignalSpy done(&page, &ArchivioAggiornamentiPage::fetchFinished);
            click(page, "Command18");
            // Waits up to ten seconds for fetchFinished. A download that never ends stops the run
            // rather than hanging it.
            if (!done.wait(10000))
                qFatal("the download did not finish");
            return s.shown();
        };
        break;
    }
    case IiiFile:
    case NationalExport: {
        // Both exports belong to one page; only the file name and the button differ.
        s.target = QDir(out).filePath(write == IiiFile ? QStringLiteral("archivio.iii") : QStringLiteral("n.Txt"));
        auto &page = s.hold(std::make_shared<ArchivioSalvataggiPage>(s.a.context));
        s.run = [&s, &page, write] {
            s.a.prompter.answerFile(s.target);
            click(page, write == IiiFile ? "Command10" : "Command34");
            return s.shown();
        };
        break;
    }
    case Dati32Export: {
        s.target = QDir(out).filePath(QStringLiteral("DATI32.III"));
        // No file dialog here: the export's folder comes from the CartellaDati32 parameter, which
        // is pointed at out.
        s.a.fx.setParameter(QStringLiteral("CartellaDati32"), out);
        s.frame = QStringLiteral("Attenzione Rapidestro non presente.\n%1");
        auto &page = s.hold(std::make_shared<ArchivioSalvataggiPage>(s.a.context));
        s.run = [&s, &page] {
            click(page, "Command7");
            return s.shown();
        };
        break;
    }
    case ShippedCopy: {
        // A read-only install: its shipped databases go to the user's data folder.
        const QString install = s.a.fx.path(QStringLiteral("installato"));
        QDir().mkpath(install);
        QFile::copy(s.a.fx.programDbPath(), QDir(install).filePath(QStringLiteral("Db90.db")));
        QFile::copy(s.a.state.archivePath, QDir(install).filePath(QStringLiteral("ArchivioDemo.db")));
        const QString home = s.a.fx.path(QStringLiteral("casa"));
        // The copy goes under home, where nothing exists yet. With old cleared, the test expects
        // neither Db90.db nor any leftover there after the failure.
        s.target = QDir(home).filePath(QStringLiteral("quirvale/Db90.db"));
        s.old = std::nullopt;
        s.frame = QStringLiteral("Copia di Db90.db nella cartella dei dati non riuscita. %1");
        // This write tells the user through the problems that prepareDataFolder returns, not
        // through the prompter.
        s.run = [install, home] { return prepareDataFolder(install, false, home).problems; };
        break;
    }
    case PrintedPdf: {
        s.target = QDir(out).filePath(QStringLiteral("stampa.pdf"));
        auto &grid = s.hold(std::make_shared<FlexGrid>());
        grid.grid()->setCols(2);
        grid.grid()->setRows(3);
        for (int r = 0; r < 3; ++r)
            grid.grid()->setRowTexts(r, {QStringLiteral("Riga"), QString::number(r)});
        s.run = [&s, &grid] {
            s.a.prompter.answerPrintToFile(s.target);
            PrintGrid(grid, QStringLiteral("Prova"), true, Orientation::Portrait);
            return s.shown();
        };
        break;
    }
    }
    // Skipped only for ShippedCopy, whose target must start missing.
    if (s.old)
        put(s.target, *s.old);
}

}  // namespace

class FileWritesTest : public QObject {
    Q_OBJECT
private slots:
    void failedWriteIsToldAndKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("write");
        QTest::addColumn<int>("failure");
        const std::pair<Write, const char *> writes[] = {
            {ArchivePathFile, "archive choice (PercorsoDatabase.txt)"},
            {KeptUpdateText, "downloaded update (Estr_Agg.txt)"},
            {IiiFile, "*.iii export"},
            {Dati32Export, "DATI32.III export"},
            {NationalExport, "Nazionale text export"},
            {ShippedCopy, "first start, copy of Db90.db"},
            {PrintedPdf, "grid printed to a PDF file"},
        };
        for (const auto &[write, name] : writes) {
            QTest::addRow("%s, disk full", name) << int(write) << int(FullDisk);
            QTest::addRow("%s, file-size limit", name) << int(write) << int(SizeLimit);
        }
    }
    void failedWriteIsToldAndKeepsTheOldFile()
    {
        QFETCH(int, write);
        QFETCH(int, failure);
        Scene s;
        prepare(s, static_cast<Write>(write));
        const QString name = QFileInfo(s.target).fileName();
        QStringList told;
        {
            // A full disk is injected into the writer; the file-size limit makes the system
            // itself refuse the bytes, as a disk that fills up while writing does.
            std::optional<InjectedWriteFailure> full;
            std::optional<test::FileSizeLimit> limit;
            if (failure == FullDisk)
                full.emplace(ENOSPC);
            else
                limit.emplace(8);
            // Both guards are optionals that end with this block, so the failure holds only while
            // run executes, and the checks below read and list files without it.
            told = s.run();
        }
        const QString reason =
            failure == FullDisk
                ? QStringLiteral("disco pieno")
                : QStringLiteral("scrittura interrotta: il disco è pieno o il file supera la dimensione consentita");
        // For the .iii export on a full disk this reads "Impossibile scrivere il file
        // <out>/archivio.iii: disco pieno", with the target's whole path.
        const QString sentence = QStringLiteral("Impossibile scrivere il file %1: %2").arg(s.target, reason);
        // The message may go on with what else happened, on lines of its own.
        const QString expected = s.frame.arg(sentence);
        // A message counts if it is exactly the expected text, or that text followed by a newline
        // and more. A match in the middle of a line does not count. On failure every message is
        // printed, with --- between them.
        QVERIFY2(std::any_of(told.cbegin(), told.cend(),
                             [&](const QString &m) { return m == expected || m.startsWith(expected + u'\n'); }),
                 qPrintable(told.join(QStringLiteral("\n---\n"))));
        // Byte for byte: kOld in most scenes, and nullopt on both sides for ShippedCopy, meaning
        // the file must not exist.
        QCOMPARE(contentOf(s.target), s.old);
        // Lists every file in the target's folder whose name starts with the target's name, so a
        // part-written companion named after it would appear next to the file itself.
        const QStringList beside = QDir(QFileInfo(s.target).path()).entryList({name + QLatin1Char('*')}, QDir::Files);
        QCOMPARE(beside, s.old ? QStringList{name} : QStringList());
    }
};

QTEST_MAIN(FileWritesTest)
#include "FileWritesTest.moc"
