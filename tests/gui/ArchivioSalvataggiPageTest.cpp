/*
 * Drives the archive save page through a fixture that holds the draws, the stored parameters, a
 * fake prompter and a progress bar recorder, then checks what lands on disk, in the parameters and
 * in the messages. Each test builds a Page, sets parameters or queues a dialog answer, calls
 * open() so the page reads them, clicks buttons by object name and compares results. Expected
 * export bytes come from the export functions applied to the same draw table. Desktop URL handlers
 * are redirected to this object, so accepted site addresses are only recorded in m_opened.
 */
#include "archive/gui/ArchivioSalvataggiPage.h"

#include "ArchivePageFixture.h"
#include "archive/ArchiveExport.h"
#include "archive/ArchiveTexts.h"
#include "archive/gui/SiteAddress.h"
#include "tests/support/FileSizeLimit.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <functional>

using namespace qv;
using qv::test::FileSizeLimit;
using qv::test::PageArchive;
using qv::test::readAll;

namespace {

// Number of draws in every Page archive; the export test expects the progress bar maximum to equal
// it.
constexpr int kDraws = 25;

// Aborts the whole run with qFatal when the file cannot be opened or the write is short, so a
// broken setup never passes as a test result.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The page is built from a.context on construction, and open() replaces it with a fresh instance;
// that is how a test makes the page read parameters it changed after construction.
struct Page {
    PageArchive a{qv::test::draws(kDraws)};
    std::unique_ptr<ArchivioSalvataggiPage> page;

    Page() { open(); }
    void open() { page = std::make_unique<ArchivioSalvataggiPage>(a.context); }
    // Looks the child up by object name and uses it directly, so the named label must exist on the
    // page.
    QString label(const char *name) const { return page->findChild<QLabel *>(QLatin1String(name))->text(); }
    QLineEdit *address() const { return page->findChild<QLineEdit *>(QStringLiteral("Text2")); }
    void click(const char *name) const
    {
        QTest::mouseClick(page->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    }
};

// Export kinds; the data tables store them as int, and the test functions cast them back.
enum Export { Iii, Dati32, National };
const char *buttonOf(Export e)
{
    // Iii maps to Command10, Dati32 to Command7, and any other kind to Command34.
    return e == Iii ? "Command10" : e == Dati32 ? "Command7" : "Command34";
}
QByteArray bytesOf(Export e, const DrawTable &t)
{
    // The expected file contents for a kind, produced by the same export function the page is
    // checked against.
    return e == Iii ? exportIiiRecords(t) : e == Dati32 ? exportDati32Lines(t) : exportNationalText(t);
}

}  // namespace

class ArchivioSalvataggiPageTest : public QObject {
    Q_OBJECT
public slots:
    // Stands in for the browser: records every address handed to the desktop.
    void openedByDesktop(const QUrl &url) { m_opened << url; }

private slots:
    // The same five schemes are unregistered in cleanupTestCase, so the redirection lasts only for
    // this test case.
    void initTestCase()
    {
        for (const char *scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openedByDesktop");
    }

    // Paths in both columns are relative to the fixture. For example, Iii with "archivio" writes
    // archivio.iii, while "vecchio.III" keeps the typed suffix. An empty DATI32 folder falls back
    // to KVEL3 under HOME, which the test points at "casa".
    void exportsWriteTheirFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("answer");  // the name typed in the save dialog, or the DATI32 folder setting
        QTest::addColumn<QString>("written");
        QTest::newRow("iii, suffix added") << int(Iii) << u"archivio"_qs << u"archivio.iii"_qs;
        QTest::newRow("iii, suffix typed") << int(Iii) << u"vecchio.III"_qs << u"vecchio.III"_qs;
        QTest::newRow("DATI32 in a new folder") << int(Dati32) << u"kvel/dati"_qs << u"kvel/dati/DATI32.III"_qs;
        QTest::newRow("DATI32 in KVEL3 of the home") << int(Dati32) << QString() << u"casa/KVEL3/DATI32.III"_qs;
        QTest::newRow("Nazionale, suffix added") << int(National) << u"nazionale"_qs << u"nazionale.Txt"_qs;
    }
    void exportsWriteTheirFiles()
    {
        QFETCH(int, kind);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        const Export e = static_cast<Export>(kind);
        Page p;
        const QString target = p.a.fx.path(written);
        // HOME is pointed at the fixture's casa folder so the default DATI32 location stays inside
        // the fixture; the old value is put back right after the click.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", p.a.fx.path(u"casa"_qs).toLocal8Bit());
        // DATI32 takes its folder from the CartellaDati32 parameter, and an empty answer is stored
        // as is to select the home default; the other kinds get their path from the save dialog
        // answer.
        if (e == Dati32)
            p.a.fx.setParameter(u"CartellaDati32"_qs, answer.isEmpty() ? answer : p.a.fx.path(answer));
        else
            p.a.prompter.answerFile(p.a.fx.path(answer));
        // A pre-existing file of 20000 bytes must be fully replaced, so the read-back comparison
        // below also catches leftover tail bytes.
        if (answer == u"vecchio.III"_qs)
            writeFile(target, QByteArray(20000, 'x'));  // longer than the export: nothing of it may stay
        // Reopening makes the page read the parameter set above; Label14 is expected to show the
        // DATI32 folder with a trailing slash.
        p.open();
        if (e == Dati32)
            QVERIFY2(p.label("Label14").contains(QFileInfo(target).absolutePath() + u"/"_qs),
                     qPrintable(p.label("Label14")));
        p.click(buttonOf(e));
        qputenv("HOME", oldHome);

        QCOMPARE(readAll(target), bytesOf(e, p.a.state.draws()));
        QCOMPARE(p.a.pb1.maximum, kDraws);
        // The progress bar is expected to receive exactly the values 10 and 20 during an export of
        // 25 draws.
        QCOMPARE(p.a.pb1.values, (std::vector<double>{10, 20}));
        // Every export says where its file was written.
        QCOMPARE(p.a.prompter.messageTexts(), QStringList{u"Archivio salvato nel file "_qs + target});
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Information);
        // Only the *.iii export puts its path into Label13; the other kinds leave it empty.
        QCOMPARE(p.label("Label13"), e == Iii ? target : QString());
    }

    // No file answer is queued here, so each dialog returns without a path; the test still expects
    // the filter texts to be shown, nothing written, Label13 unchanged and no override cursor left
    // set.
    void cancelledDialogWritesNothing()
    {
        Page p;
        p.a.fx.setParameter(u"PercorsoDati.iii"_qs, u"/archivi/Dati.iii"_qs);
        p.open();
        QCOMPARE(p.label("Label13"), u"/archivi/Dati.iii"_qs);
        const QStringList before = QDir(p.a.fx.dataFolder()).entryList(QDir::Files);
        p.click("Command10");
        p.click("Command34");
        QCOMPARE(p.a.prompter.shown().size(), 2u);
        QCOMPARE(p.a.prompter.shown()[0].text, u"File di archivio (*.iii)"_qs);
        QCOMPARE(p.a.prompter.shown()[1].text, u"File di archivio (*.Txt)"_qs);
        QVERIFY(p.a.prompter.messageTexts().isEmpty());
        QCOMPARE(QDir(p.a.fx.dataFolder()).entryList(QDir::Files), before);
        QCOMPARE(p.label("Label13"), u"/archivi/Dati.iii"_qs);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // With fullDisk false the DATI32 folder lies under vecchio.iii, which is a regular file, so
    // the folder cannot be created.
    void failedExportKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("fullDisk");  // otherwise the DATI32 folder cannot be made
        QTest::newRow("iii, disk full") << int(Iii) << true;
        QTest::newRow("DATI32, disk full") << int(Dati32) << true;
        QTest::newRow("Nazionale, disk full") << int(National) << true;
        QTest::newRow("DATI32, folder under a file") << int(Dati32) << false;
    }
    void failedExportKeepsTheOldFile()
    {
        QFETCH(int, kind);
        QFETCH(bool, fullDisk);
        const Export e = static_cast<Export>(kind);
        Page p;
        QVERIFY(QDir().mkpath(p.a.fx.path(u"uscita"_qs)));
        // Disk full case: target is uscita/DATI32.III or uscita/vecchio.iii. Folder case: the
        // folder is uscita/vecchio.iii/kvel, and the old file is vecchio.iii itself.
        const QString folder = fullDisk ? p.a.fx.path(u"uscita"_qs) : p.a.fx.path(u"uscita/vecchio.iii/kvel"_qs);
        const QString target =
            e == Dati32 ? QDir(folder).filePath(u"DATI32.III"_qs) : p.a.fx.path(u"uscita/vecchio.iii"_qs);
        const QByteArray old("contenuto precedente");
        const QString oldFile = fullDisk ? target : p.a.fx.path(u"uscita/vecchio.iii"_qs);
        writeFile(oldFile, old);
        p.a.fx.setParameter(u"CartellaDati32"_qs, folder);
        p.a.prompter.answerFile(target);
        {
            // The inner block limits the 100-byte file size cap to the click alone; the folder
            // case runs with no limit.
            FileSizeLimit limit(fullDisk ? 100 : RLIM_INFINITY);
            p.click(buttonOf(e));
        }
        QCOMPARE(readAll(oldFile), old);
        // No half-written copy is left beside it either.
        QCOMPARE(QDir(QFileInfo(oldFile).path()).entryList(QDir::Files), QStringList{QFileInfo(oldFile).fileName()});
        const FakePrompter::Shown shown = p.a.prompter.lastMessage();
        // A full disk is reported by naming the target file, a folder that cannot be made by
        // naming the folder; the DATI32 message has its own first line and no icon.
        QVERIFY2(shown.text.contains(fullDisk ? target : QFileInfo(folder).absoluteFilePath()), qPrintable(shown.text));
        if (e == Dati32) {
            QVERIFY(shown.text.startsWith(u"Attenzione Rapidestro non presente.\n"_qs));
            QCOMPARE(shown.icon, MsgIcon::None);
        } else {
            QCOMPARE(shown.icon, MsgIcon::Critical);
        }
        // After a failure Label13 is expected to be empty.
        QVERIFY(p.label("Label13").isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void defaultsAreStoredOnlyInExistingRows()
    {
        Page p;
        p.a.fx.setParameter(u"IndirizzoInternet"_qs, u"http://vecchio.example"_qs);
        // The stored address is read into the state before the page opens; state.updateAddress is
        // later checked to still hold this starting value.
        readUpdateAddress(p.a.state);
        p.open();
        QCOMPARE(p.address()->text(), u"http://vecchio.example"_qs);

        // The *.iii path of the last export becomes the default, read by the next opening.
        const QString iii = p.a.fx.path(u"Dati.iii"_qs);
        p.a.prompter.answerFile(iii);
        p.click("Command10");
        // Command35 stores the path from the last *.iii export as PercorsoDati.iii and confirms
        // with an information message.
        p.click("Command35");
        QCOMPARE(p.a.fx.parameter(u"PercorsoDati.iii"_qs), iii);
        QCOMPARE(p.a.prompter.lastMessage().text, u"Salvataggio effettuato"_qs);
        QCOMPARE(p.a.prompter.lastMessage().title, u"Salvataggio"_qs);
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Information);

        // The address: pasted, stored; the address of this run stays the one of the start.
        QGuiApplication::clipboard()->setText(u"https://nuovo.example/estrazioni"_qs);
        // Command16 pastes the clipboard into the address box, and Command15 stores the box's
        // text.
        p.click("Command16");
        QCOMPARE(p.address()->text(), u"https://nuovo.example/estrazioni"_qs);
        p.click("Command15");
        QCOMPARE(p.a.fx.parameter(u"IndirizzoInternet"_qs), u"https://nuovo.example/estrazioni"_qs);
        QCOMPARE(p.a.state.updateAddress, u"http://vecchio.example"_qs);
        // A double click empties the box, and storing then writes an empty string rather than
        // removing the row.
        QTest::mouseDClick(p.address(), Qt::LeftButton);
        QVERIFY(p.address()->text().isEmpty());
        p.click("Command15");
        QCOMPARE(p.a.fx.parameter(u"IndirizzoInternet"_qs), u""_qs);

        // A new page shows the stored *.iii path in Label13.
        p.open();
        QCOMPARE(p.label("Label13"), iii);

        // Without its row nothing is stored, and the user is told.
        p.a.fx.setParameter(u"PercorsoDati.iii"_qs, std::nullopt);
        p.click("Command35");
        QVERIFY(!p.a.fx.parameter(u"PercorsoDati.iii"_qs));
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Warning);
        QVERIFY(p.a.prompter.lastMessage().text.contains(u"PercorsoDati.iii"_qs));
    }

    // The download address is set on the page, stored like the web address and checked
    // the same way before it is stored: each is typed over the box's text, up to the last
    // port there is and one past it.
    void updateAddressIsSetOnThePage()
    {
        Page p;
        p.open();
        auto *host = p.page->findChild<QLineEdit *>(QStringLiteral("TxtAggiornamenti"));
        QVERIFY(host);
        QVERIFY(host->text().isEmpty());
        // Selecting all first makes the typed keys replace the box's text rather than append to
        // it.
        const auto type = [](QLineEdit *box, const QString &text) {
            box->selectAll();
            QTest::keyClicks(box, text);
            QCOMPARE(box->text(), text);
        };
        type(host, u"ftp://aggiornamenti.example"_qs);
        p.click("CmdAggiornamenti");
        // The ftp address is refused with a warning, and the stored value stays the empty string.
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Warning);
        QCOMPARE(p.a.fx.parameter(u"HostAggiornamento"_qs), u""_qs);
        type(host, u"https://aggiornamenti.example:65535"_qs);
        p.click("CmdAggiornamenti");
        QCOMPARE(p.a.fx.parameter(u"HostAggiornamento"_qs), u"https://aggiornamenti.example:65535"_qs);
        // Clearing the prompter makes lastMessage below reflect only the next click.
        p.a.prompter.clear();
        type(host, u"https://aggiornamenti.example:65536"_qs);
        p.click("CmdAggiornamenti");
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Warning);
        QCOMPARE(p.a.fx.parameter(u"HostAggiornamento"_qs), u"https://aggiornamenti.example:65535"_qs);
        type(host, u"https://aggiornamenti.example:8443"_qs);
        p.click("CmdAggiornamenti");
        QCOMPARE(p.a.fx.parameter(u"HostAggiornamento"_qs), u"https://aggiornamenti.example:8443"_qs);
        p.open();
        QCOMPARE(p.page->findChild<QLineEdit *>(QStringLiteral("TxtAggiornamenti"))->text(),
                 u"https://aggiornamenti.example:8443"_qs);
        // The web address is refused the same way when it is no web page.
        type(p.address(), u"http://esempio.it:65535"_qs);
        p.click("Command15");
        QCOMPARE(p.a.fx.parameter(u"IndirizzoInternet"_qs), u"http://esempio.it:65535"_qs);
        p.a.prompter.clear();
        type(p.address(), u"http://esempio.it:65536"_qs);
        p.click("Command15");
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Warning);
        QCOMPARE(p.a.fx.parameter(u"IndirizzoInternet"_qs), u"http://esempio.it:65535"_qs);
    }

    void siteLinkOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");  // empty: refused with a message
        QTest::newRow("http") << u"http://www.esempio.it/lotto"_qs << u"http://www.esempio.it/lotto"_qs;
        QTest::newRow("https") << u" https://esempio.it "_qs << u"https://esempio.it"_qs;
        QTest::newRow("bare host") << u"www.esempio.it"_qs << u"http://www.esempio.it"_qs;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("local file") << u"file:///etc/passwd"_qs << QString();
        QTest::newRow("program path") << u"/usr/bin/xterm"_qs << QString();
        QTest::newRow("script") << u"javascript:alert(1)"_qs << QString();
        QTest::newRow("ftp") << u"ftp://esempio.it/a"_qs << QString();
        QTest::newRow("port above 65535") << u"http://esempio.it:70000"_qs << QString();
        QTest::newRow("line break") << u"http://esem\npio.it"_qs << QString();
    }
    void siteLinkOpensOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        // The fixture is built so its prompter can be checked for the message from openSiteAddress
        // below.
        PageArchive a(qv::test::draws(3));
        m_opened.clear();
        // The result must be true exactly when the row expects an opened URL; an accepted address
        // reaches openedByDesktop once, and a refused one produces one message titled
        // "Collegamento al sito".
        QCOMPARE(openSiteAddress(address), !opened.isEmpty());
        if (opened.isEmpty()) {
            QVERIFY(m_opened.isEmpty());
            QCOMPARE(a.prompter.messageTexts().size(), 1);
            QCOMPARE(a.prompter.lastMessage().title, u"Collegamento al sito"_qs);
        } else {
            QCOMPARE(m_opened, QList<QUrl>{QUrl(opened)});
            QVERIFY(a.prompter.messageTexts().isEmpty());
        }
    }

    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }

private:
    // Addresses passed to openedByDesktop; each row of the site link test clears it before
    // calling.
    QList<QUrl> m_opened;
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(ArchivioSalvataggiPageTest)
#include "ArchivioSalvataggiPageTest.moc"
