#include "archive/gui/ArchivioAggiornamentiPage.h"

#include "ArchivePageFixture.h"
#include "LoopbackServer.h"
#include "archive/ArchiveTexts.h"
#include "archive/gui/UpdateDownload.h"
#include "core/WheelField.h"
#include "platform/gui/FlexGrid.h"
#include "tests/support/ArchiveStoreFixtures.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv;
using qv::test::dateOf;
using qv::test::LoopbackServer;
using qv::test::PageArchive;
using qv::test::readAll;

namespace {

constexpr int kStored = 20;  // draws in the archive; the texts reach up to draw 23

// The line of draw d in the update text, with Nazionale replaced when asked.
QString recordOf(const DrawRecord &r, const QString &nazionale = QString())
{
    test::WheelFields fields = test::fieldsOf(r);
    if (!nazionale.isEmpty())
        fields[10] = nazionale;
    return test::updateRecord(r.date, fields);
}

// The marks as the grid must draw them: orange &H80C0FF, green &H80FF80, red &HFF.
const QColor kOrange(255, 192, 128);
const QColor kGreen(128, 255, 128);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

const QString kOtherNazionale = QStringLiteral("01-02-03-04-05");

// Draws first..last of the full archive, draw 19 differing on Nazionale.
QString updateText(int first, int last)
{
    const std::vector<DrawRecord> all = qv::test::draws(23);
    QString text;
    for (int d = first; d <= last; ++d)
        text += recordOf(all[d - 1], d == 19 ? kOtherNazionale : QString()) + QStringLiteral("\r\n");
    return text;
}

QString isoOf(int d)
{
    return isoFromShownDate(dateOf(d));
}

struct Page {
    PageArchive a{qv::test::draws(kStored)};
    ArchivioAggiornamentiPage page{a.context};

    FlexGridModel *grid() const { return page.findChild<FlexGrid *>(QStringLiteral("FgImporta"))->grid(); }
    QStringList list() const
    {
        QStringList out;
        auto *l = page.findChild<QListWidget *>(QStringLiteral("List4"));
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    QPushButton *button(const char *name) const { return page.findChild<QPushButton *>(QLatin1String(name)); }
    void setCorrect(bool on) const { page.findChild<QCheckBox *>(QStringLiteral("Check3"))->setChecked(on); }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }

    // "AGGIORNA DA FILE" on a text written to a file of the data folder.
    void importText(const QString &text)
    {
        const QString path = a.fx.path(QStringLiteral("aggiornamento.txt"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text.toLatin1()) < 0)
            qFatal("cannot write the update file");
        f.close();
        a.prompter.answerFile(path);
        click("Command21");
    }
    std::optional<test::StoredDraw> stored(int d) const { return test::readStoredDraw(a.state.archiveDb, isoOf(d)); }
};

}  // namespace

class ArchivioAggiornamentiPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    void opensWithAnEmptyListOfThirteenColumns()
    {
        Page p;
        FlexGridModel *g = p.grid();
        QCOMPARE(g->cols(), 13);
        QCOMPARE(g->rows(), 1 + ArchivioAggiornamentiPage::kEmptyRows);
        QCOMPARE(g->text(0, 1), QStringLiteral("Data    estraz   "));
        QCOMPARE(g->text(0, 12), QStringLiteral("Nazionale"));
        QVERIFY(!p.page.findChild<QCheckBox *>(QStringLiteral("Check3"))->isChecked());
        QCOMPARE(p.button("Command18")->text(), QStringLiteral("CONTROLLO AGGIORNAMENTI"));
        QCOMPARE(p.button("Command25")->toolTip(), QStringLiteral("Help in linea"));
        // Pressed before any check: nothing to write, back to the editor, no reload.
        p.click("Command28");
        QCOMPARE(p.a.prompter.lastMessage().text, QStringLiteral("Non ci sono estrazioni da aggiornare."));
        QCOMPARE(p.a.prompter.lastMessage().title, QStringLiteral("Aggiornamento archivio"));
        QCOMPARE(p.a.context.tabs, std::vector<int>{0});
        QCOMPARE(p.a.context.reloads, 0);
    }

    void checkMarksTheListAndUpdateWritesIt_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QStringList>("applied");
        const QString d19 = dateOf(19);
        QTest::newRow("missing added, faulty kept")
            << 23 << false
            << QStringList{u"Aggiunta estrazione del "_qs + dateOf(21), u"Aggiunta estrazione del "_qs + dateOf(22),
                           u"Aggiunta estrazione del "_qs + dateOf(23), u"aggiunti N° 3 record"_qs};
        QTest::newRow("missing added, faulty corrected")
            << 23 << true
            << QStringList{u"Modificata estrazione del "_qs + d19, u"Aggiunta estrazione del "_qs + dateOf(21),
                           u"Aggiunta estrazione del "_qs + dateOf(22), u"Aggiunta estrazione del "_qs + dateOf(23),
                           u"aggiunti N° 3 record"_qs};
        QTest::newRow("only corrected") << 20 << true << QStringList{u"Modificata estrazione del "_qs + d19};
    }
    void checkMarksTheListAndUpdateWritesIt()
    {
        QFETCH(int, last);
        QFETCH(bool, correct);
        QFETCH(QStringList, applied);
        Page p;
        p.importText(updateText(17, last));
        QVERIFY2(p.a.prompter.messageTexts().isEmpty(), qPrintable(p.a.prompter.lastMessage().text));

        // Rows in the order of the text: draws 17.. ; the report from the last row up.
        FlexGridModel *g = p.grid();
        const int rows = last - 16;
        QCOMPARE(g->rows(), 1 + rows);
        QStringList expected;
        for (int d = last; d >= 17; --d) {
            if (d > kStored)
                expected << u"Manca estrazione del: "_qs + dateOf(d);
            else if (d == 19)
                expected << u"Errori Estrazione del "_qs + dateOf(d);
        }
        QCOMPARE(p.list(), expected);
        for (int r = 1; r <= rows; ++r) {
            const int d = 16 + r;
            QCOMPARE(g->text(r, 1), dateOf(d));
            const bool missing = d > kStored;
            QCOMPARE(g->backColor(r, 1), missing ? kOrange : kWhite);
            QCOMPARE(g->foreColor(r, 1) == kRed, d == 19);
            QCOMPARE(g->bold(r, 1), d == 19);
            for (int w = 0; w < kWheelCount; ++w) {
                const bool green = !missing && !(d == 19 && w == 10);
                QCOMPARE(g->backColor(r, 2 + w) == kGreen, green);
            }
        }
        QCOMPARE(g->text(3, 12), kOtherNazionale);
        QCOMPARE(p.a.pb1.maximum, rows);
        QCOMPARE(p.a.pb1.values.back(), rows - 1.0);

        p.setCorrect(correct);
        const QString oldNazionale = p.stored(19)->fields[10];
        p.click("Command28");
        QCOMPARE(p.list(), applied);
        const bool added = last > kStored;
        if (added) {
            QCOMPARE(p.a.prompter.messageTexts(), QStringList{u"Dati salvati correttamente."_qs});
            QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Information);
            QCOMPARE(p.a.context.tabs, std::vector<int>{0});
        } else {
            QVERIFY(p.a.prompter.messageTexts().isEmpty());
            QVERIFY(p.a.context.tabs.empty());
        }
        QCOMPARE(p.a.context.reloads, 1);
        QCOMPARE(p.a.state.draws().drawCount(), added ? 23 : kStored);
        QCOMPARE(p.stored(19)->fields[10], correct ? kOtherNazionale : oldNazionale);
        QCOMPARE(p.a.state.draws().number(19, 10, 1),
                 correct ? 1 : static_cast<int>(qv::test::draws(19)[18].numbers[10][0]));
        QCOMPARE(g->rows(), 1);
        QVERIFY(p.page.lastCheck().rows.empty());
    }

    void badRecordIsListedAndTheGoodOnesApplied()
    {
        Page p;
        QString bad = recordOf(qv::test::draws(22)[21]);
        bad.replace(11, 2, QStringLiteral("95"));
        p.importText(updateText(21, 21) + bad + QStringLiteral("\r\n") + updateText(23, 23));
        QCOMPARE(p.grid()->rows(), 3);
        QCOMPARE(p.grid()->text(2, 1), dateOf(23));
        const QStringList lines = p.list();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], u"Manca estrazione del: "_qs + dateOf(23));
        QCOMPARE(lines[1], u"Manca estrazione del: "_qs + dateOf(21));
        QVERIFY2(lines[2].startsWith(u"Riga 2 "_qs) && lines[2].contains(u"95"_qs), qPrintable(lines[2]));

        p.click("Command28");
        QCOMPARE(test::storedCount(p.a.state.archiveDb), kStored + 2);
        QVERIFY(p.stored(21) && p.stored(23) && !p.stored(22));
        QCOMPARE(p.list().last(), u"aggiunti N° 2 record"_qs);
    }

    void failedUpdateWritesNothingAndKeepsTheCheck()
    {
        Page p;
        p.importText(updateText(21, 23));
        // The archive refuses the third draw: the two before it must go as well.
        db::Database other = p.a.otherConnection();
        other.exec(u"CREATE TRIGGER refuse BEFORE INSERT ON EstrazioniLotto WHEN NEW.DataEstrazione = '"_qs +
                   isoOf(23) + u"' BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"_qs);
        const QStringList before = p.list();
        p.click("Command28");
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Critical);
        QVERIFY2(p.a.prompter.lastMessage().text.contains(u"disco pieno"_qs),
                 qPrintable(p.a.prompter.lastMessage().text));
        QCOMPARE(test::storedCount(p.a.state.archiveDb), kStored);
        QCOMPARE(p.a.context.reloads, 0);
        QCOMPARE(p.grid()->rows(), 4);
        QCOMPARE(p.list(), before);
    }

    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("firstLine");  // empty: the dialog is cancelled or no text is read
        QTest::addColumn<QString>("chosen");     // what the dialog answers instead of a text: a kind of file
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");  // what follows the message on its own line
        const QString good = updateText(21, 21).trimmed();
        const QString failed = archivetext::stepFailed(QString());
        const QString format = archivetext::wrongFileFormat();
        QTest::newRow("cancelled") << QString() << QString() << failed << QString();
        QTest::newRow("no such file") << QString() << u"missing"_qs << failed << u"il file non esiste"_qs;
        QTest::newRow("dangling link") << QString() << u"dangling"_qs << failed
                                       << u"è un collegamento a un file che non c'è"_qs;
        QTest::newRow("link loop") << QString() << u"loop"_qs << failed << u"il collegamento rimanda a sé stesso"_qs;
        QTest::newRow("pipe that never answers")
            << QString() << u"pipe"_qs << failed << u"non è un file di testo ordinario"_qs;
        QTest::newRow("177 characters") << good.left(177) << QString() << format << QString();
        QTest::newRow("177 characters ending in pr") << good.left(175) + u"pr"_qs << QString() << format << QString();
        QTest::newRow("179 characters ending in pr") << good.left(176) + u" pr"_qs << QString() << format << QString();
        QTest::newRow("PR") << good.left(176) + u"PR"_qs << QString() << format << QString();
    }
    void refusedFileChangesNothing()
    {
        QFETCH(QString, firstLine);
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        Page p;
        p.importText(updateText(17, 23));
        const QStringList before = p.list();
        p.a.prompter.clear();
        const QString path = p.a.fx.path(u"scelto.txt"_qs);
        int writer = -1;  // a writer that holds the pipe open and never writes
        if (chosen == u"dangling"_qs)
            QVERIFY(QFile::link(p.a.fx.path(u"sparito.txt"_qs), path));
        if (chosen == u"loop"_qs)
            QVERIFY(QFile::link(path, path));
        if (chosen == u"pipe"_qs) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
            QVERIFY(writer >= 0);
        }
        if (!chosen.isEmpty()) {
            p.a.prompter.answerFile(path);
            p.click("Command21");
        } else if (firstLine.isEmpty()) {
            p.click("Command21");
        } else {
            p.importText(firstLine + u"\r\n"_qs + updateText(21, 23));
        }
        if (writer >= 0)
            ::close(writer);
        QCOMPARE(p.a.prompter.messageTexts().size(), 1);
        const FakePrompter::Shown shown = p.a.prompter.lastMessage();
        if (reason.isEmpty())
            QCOMPARE(shown.text, message);
        else
            QVERIFY2(shown.text.startsWith(message + u"\nImpossibile leggere "_qs) && shown.text.contains(reason),
                     qPrintable(shown.text));
        QCOMPARE(shown.title, QStringLiteral("Avviso"));
        QCOMPARE(shown.icon, MsgIcon::Critical);
        QCOMPARE(p.grid()->rows(), 8);
        QCOMPARE(p.list(), before);
    }

    void downloadIsKeptAndChecked_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("reason");  // empty: the download succeeds
        QTest::newRow("good text") << int(LoopbackServer::Good) << QString();
        QTest::newRow("cut text") << int(LoopbackServer::Cut)
                                  << u"Errore di rete: il server ha chiuso la connessione prima della fine"_qs;
        QTest::newRow("not found") << int(LoopbackServer::NotFound) << u"404"_qs;
        QTest::newRow("no answer") << int(LoopbackServer::Silent) << u"non ha risposto"_qs;
    }
    void downloadIsKeptAndChecked()
    {
        QFETCH(int, mode);
        QFETCH(QString, reason);
        const QByteArray body = updateText(17, 23).toLatin1();
        LoopbackServer server(static_cast<LoopbackServer::Mode>(mode), body);
        Page p;
        p.a.fx.setParameter(u"HostAggiornamento"_qs, server.host());
        p.page.setFetchTimeout(mode == LoopbackServer::Silent ? 300 : 10000);
        const QString kept = ArchivioAggiornamentiPage::keptTextPath(p.a.state.dataFolder());
        {
            QFile old(kept);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("testo precedente\r\n");
        }
        QSignalSpy done(&p.page, &ArchivioAggiornamentiPage::fetchFinished);
        p.click("Command18");
        QVERIFY(p.page.isFetching());
        for (const char *name : {"Command18", "Command21", "Command28"})
            QVERIFY2(!p.button(name)->isEnabled(), name);
        p.page.onCheckForUpdates();  // a second press while waiting does nothing
        QVERIFY(done.wait(10000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(server.requests, 1);
        QVERIFY(server.lastRequest.startsWith("GET /archiviocartavela/archiviocartavela2023.txt HTTP/1.1\r\n"));
        QCOMPARE(p.a.context.busy, (std::vector<bool>{true, false}));
        QVERIFY(p.button("Command18")->isEnabled());

        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (reason.isEmpty()) {
            QVERIFY2(p.a.prompter.messageTexts().isEmpty(), qPrintable(p.a.prompter.lastMessage().text));
            QCOMPARE(file.readAll(), body + "\r\n");
            QCOMPARE(p.grid()->rows(), 8);
            QCOMPARE(p.list().size(), 4);
            QCOMPARE(p.list().first(), u"Manca estrazione del: "_qs + dateOf(23));
        } else {
            const FakePrompter::Shown shown = p.a.prompter.lastMessage();
            QVERIFY2(shown.text.startsWith(archivetext::stepFailed(u"Collegamento al sito"_qs) + u"\n"_qs),
                     qPrintable(shown.text));
            QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
            QCOMPARE(shown.icon, MsgIcon::Critical);
            QCOMPARE(file.readAll(), QByteArray("testo precedente\r\n"));
            QCOMPARE(p.grid()->rows(), 1 + ArchivioAggiornamentiPage::kEmptyRows);
            QVERIFY(p.list().isEmpty());
        }
    }

    // An answer too large for an update text is refused in Italian: a declared length as
    // soon as the headers come (the server then waits, far from the timeout), a compressed
    // text the network layer stops unpacking as such, never by an error number.
    void oversizedAnswersAreRefusedInItalian_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        QTest::newRow("length declared") << int(LoopbackServer::LongerThanSent) << QByteArray("01/01/2023")
                                         << archivetext::fetchTooLarge(UpdateDownload::kMaxBytes);
        // Sixty-four megabytes of one digit, packed into a few dozen kilobytes.
        QTest::newRow("unpacked past the guard")
            << int(LoopbackServer::Deflated) << qCompress(QByteArray(64 << 20, '9'), 9).mid(4)
            << archivetext::fetchNotUnpacked(UpdateDownload::kMaxBytes);
        QTest::newRow("damaged packing") << int(LoopbackServer::Deflated) << QByteArray("not packed at all")
                                         << archivetext::fetchNotUnpacked(UpdateDownload::kMaxBytes);
    }
    void oversizedAnswersAreRefusedInItalian()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        LoopbackServer server(static_cast<LoopbackServer::Mode>(mode), body);
        server.declaredLength = UpdateDownload::kMaxBytes + 1;
        Page p;
        p.a.fx.setParameter(u"HostAggiornamento"_qs, server.host());
        p.page.setFetchTimeout(20000);
        QSignalSpy done(&p.page, &ArchivioAggiornamentiPage::fetchFinished);
        QElapsedTimer clock;
        clock.start();
        p.click("Command18");
        QVERIFY(done.wait(20000));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(p.a.prompter.lastMessage().text,
                 archivetext::stepFailed(u"Collegamento al sito"_qs) + u"\n"_qs + reason);
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Critical);
        QVERIFY(p.list().isEmpty());
    }

    void emptyDownloadEmptiesTheGridAndKeepsTheReport()
    {
        LoopbackServer server(LoopbackServer::Good, QByteArray());
        Page p;
        p.importText(updateText(17, 23));
        const QStringList before = p.list();
        p.a.fx.setParameter(u"HostAggiornamento"_qs, server.host());
        QSignalSpy done(&p.page, &ArchivioAggiornamentiPage::fetchFinished);
        p.click("Command18");
        QVERIFY(done.wait(10000));
        QVERIFY(p.a.prompter.messageTexts().isEmpty());
        QCOMPARE(p.grid()->rows(), 1);
        QCOMPARE(p.list(), before);
        QCOMPARE(readAll(ArchivioAggiornamentiPage::keptTextPath(p.a.state.dataFolder())), QByteArray("\r\n"));
    }

    void closingDuringADownloadIsQuiet()
    {
        LoopbackServer server(LoopbackServer::Silent, QByteArray());
        PageArchive a(qv::test::draws(kStored));
        a.fx.setParameter(u"HostAggiornamento"_qs, server.host());
        auto *page = new ArchivioAggiornamentiPage(a.context);
        page->setFetchTimeout(100);
        page->onCheckForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(server.requests, 1, 5000);
        delete page;
        QTest::qWait(300);  // past the timeout: nothing may answer for the closed page
        QVERIFY(a.prompter.messageTexts().isEmpty());
        QCOMPARE(a.context.busy, std::vector<bool>{true});
    }

    void downloadWithoutAHostSaysSo()
    {
        Page p;
        p.click("Command18");
        QVERIFY(!p.page.isFetching());
        QVERIFY(p.a.context.busy.empty());
        QCOMPARE(p.a.prompter.lastMessage().text, archivetext::stepFailed(u"Collegamento al sito"_qs) +
                                                      u"\nNessun indirizzo di aggiornamento impostato."_qs);
    }

    void editorWriteEmptiesTheList()
    {
        Page p;
        p.importText(updateText(17, 23));
        p.page.clearUpdateList();
        QCOMPARE(p.grid()->rows(), 1);
        p.click("Command28");
        QCOMPARE(p.a.prompter.lastMessage().text, QStringLiteral("Non ci sono estrazioni da aggiornare."));
        QCOMPARE(test::storedCount(p.a.state.archiveDb), kStored);
    }
};

QTEST_MAIN(ArchivioAggiornamentiPageTest)
#include "ArchivioAggiornamentiPageTest.moc"
