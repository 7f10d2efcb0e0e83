#include "archive/gui/ArchivioAggiornamentiPage.h"

#include "ArchivePageFixture.h"
#include "LoopbackServer.h"
#include "archive/ArchiveTexts.h"
#include "archive/gui/UpdateDownload.h"
#include "core/WheelField.h"
#include "platform/gui/FlexGrid.h"
#include "tests/support/ArchiveStoreFixtures.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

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

    // "CONTROLLO AGGIORNAMENTI" against server, with the text an earlier check kept.
    QString keptPath() const { return ArchivioAggiornamentiPage::keptTextPath(a.state.dataFolder()); }
    void keepOldText() const
    {
        QFile old(keptPath());
        if (!old.open(QIODevice::WriteOnly) || old.write(kOldText) < 0)
            qFatal("cannot write the old update text");
    }
    bool fetchFrom(const LoopbackServer &server, int timeoutMs)
    {
        a.fx.setParameter(u"HostAggiornamento"_qs, server.host());
        page.setFetchTimeout(timeoutMs);
        QSignalSpy done(&page, &ArchivioAggiornamentiPage::fetchFinished);
        click("Command18");
        return done.wait(timeoutMs + 5000) && done.count() == 1;
    }
    static constexpr const char *kOldText = "testo precedente\r\n";
};

// A gzip stream of text cut short: its header and the first half of the packed data, with
// neither the end block nor the checksum.
QByteArray gzipCutShort(const QByteArray &text)
{
    const QByteArray zlib = qCompress(text, 9).mid(4);  // qCompress puts the length first
    const QByteArray deflate = zlib.mid(2, zlib.size() - 6);
    return QByteArray::fromHex("1f8b0800000000000003") + deflate.left(deflate.size() / 2);
}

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
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("reason");  // empty: the download succeeds
        const qint64 size = updateText(17, 23).toLatin1().size();
        QTest::newRow("good text") << int(LoopbackServer::Good) << 10000 << QString();
        QTest::newRow("cut text") << int(LoopbackServer::Cut) << 10000 << archivetext::fetchIncomplete(size / 2, size);
        QTest::newRow("not found") << int(LoopbackServer::NotFound) << 10000
                                   << u"Il sito ha risposto con il codice HTTP 404 Not Found"_qs;
        QTest::newRow("no answer") << int(LoopbackServer::Silent) << 300 << archivetext::fetchTimedOut(1);
        QTest::newRow("still sending") << int(LoopbackServer::LongerThanSent) << 300
                                       << archivetext::fetchStillSending(1, size);
    }
    void downloadIsKeptAndChecked()
    {
        QFETCH(int, mode);
        QFETCH(int, timeoutMs);
        QFETCH(QString, reason);
        const QByteArray body = updateText(17, 23).toLatin1();
        LoopbackServer server(static_cast<LoopbackServer::Mode>(mode), body);
        server.declaredLength = body.size() + 100;
        Page p;
        p.a.fx.setParameter(u"HostAggiornamento"_qs, server.host());
        p.page.setFetchTimeout(timeoutMs);
        p.keepOldText();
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
        // Asked for uncompressed: a compressed text cut short would pass for a whole one.
        QVERIFY2(server.lastRequest.contains("\r\nAccept-Encoding: identity\r\n"), server.lastRequest.constData());
        QCOMPARE(p.a.context.busy, (std::vector<bool>{true, false}));
        QVERIFY(p.button("Command18")->isEnabled());

        if (reason.isEmpty()) {
            QVERIFY2(p.a.prompter.messageTexts().isEmpty(), qPrintable(p.a.prompter.lastMessage().text));
            QCOMPARE(readAll(p.keptPath()), body + "\r\n");
            QCOMPARE(p.grid()->rows(), 8);
            QCOMPARE(p.list().size(), 4);
            QCOMPARE(p.list().first(), u"Manca estrazione del: "_qs + dateOf(23));
        } else {
            const FakePrompter::Shown shown = p.a.prompter.lastMessage();
            QCOMPARE(shown.text, archivetext::stepFailed(u"Collegamento al sito"_qs) + u"\n"_qs + reason);
            QCOMPARE(shown.icon, MsgIcon::Critical);
            QCOMPARE(readAll(p.keptPath()), QByteArray(Page::kOldText));
            QCOMPARE(p.grid()->rows(), 1 + ArchivioAggiornamentiPage::kEmptyRows);
            QVERIFY(p.list().isEmpty());
        }
    }

    // An answer that is no update text is refused with what happened, and the text, the
    // list, the report of the last check and the archive stay as they were: a loop of
    // redirects, a redirect away from the web or to nowhere, a compressed text (which
    // cannot be told whole from cut short), a status outside 2xx even with a good text, no
    // text at all (which must not pass for an archive with nothing to update), a web page,
    // an error text or bytes that are no text, with status 200.
    void answersThatAreNoUpdateTextKeepTheLastCheck_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("extra");  // the redirect's address, the encoding or the status line
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("reason");
        const QString fetch = u"Collegamento al sito"_qs;
        const QString read = u"Elenco nuove estrazioni"_qs;
        const QByteArray text = updateText(17, 23).toLatin1();
        const int good = LoopbackServer::Good;
        QTest::newRow("empty") << good << QByteArray() << QByteArray() << fetch << archivetext::fetchNoText();
        QTest::newRow("blank") << good << QByteArray("  \r\n\r\n \n") << QByteArray() << fetch
                               << archivetext::fetchNoText();
        QTest::newRow("204") << good << QByteArray() << QByteArray("204 No Content") << fetch
                             << archivetext::fetchNoText();
        QTest::newRow("300 with a good text") << good << text << QByteArray("300 Multiple Choices") << fetch
                                              << u"Il sito ha risposto con il codice HTTP 300 Multiple Choices"_qs;
        QTest::newRow("304") << good << text << QByteArray("304 Not Modified") << fetch
                             << u"Il sito ha risposto con il codice HTTP 304 Not Modified"_qs;
        QTest::newRow("redirect to nowhere")
            << int(LoopbackServer::Redirect) << QByteArray() << QByteArray() << fetch
            << u"Il sito rimanda a un altro indirizzo (codice HTTP 302) senza dire quale: scaricamento interrotto."_qs;
        // NULs, control characters and a C1 byte (so read as Latin-1): the reason shows a
        // mark for each, the soft hyphen (a format character) included.
        QTest::newRow("binary") << good << QByteArray("\0\x01\x1b[1m\x7f\x85\xad\x9b\r\n", 12) << QByteArray() << read
                                << archivetext::fetchedNoDraw(false, 1,
                                                              u"data non valida \"\uFFFD\uFFFD\uFFFD[1m"
                                                              u"\uFFFD\uFFFD\uFFFD\uFFFD\""_qs);
        QTest::newRow("redirect to itself") << int(LoopbackServer::Redirect) << QByteArray()
                                            << QByteArray("/archiviocartavela/archiviocartavela2023.txt") << fetch
                                            << archivetext::fetchTooManyRedirects(UpdateDownload::kMaxRedirects);
        QTest::newRow("redirect to a file")
            << int(LoopbackServer::Redirect) << QByteArray() << QByteArray("file:///etc/passwd") << fetch
            << archivetext::fetchRedirectNotWeb(u"file:///etc/passwd"_qs);
        QTest::newRow("gzip cut short") << int(LoopbackServer::Encoded) << gzipCutShort(text) << QByteArray("gzip")
                                        << fetch << archivetext::fetchCompressed(u"gzip"_qs);
        // Sixty-four megabytes of one digit, packed into a few dozen kilobytes.
        QTest::newRow("deflate past the size guard")
            << int(LoopbackServer::Encoded) << qCompress(QByteArray(64 << 20, '9'), 9).mid(4) << QByteArray("deflate")
            << fetch << archivetext::fetchCompressed(u"deflate"_qs);
        QTest::newRow("damaged packing") << int(LoopbackServer::Encoded) << QByteArray("not packed at all")
                                         << QByteArray("deflate") << fetch
                                         << archivetext::fetchCompressed(u"deflate"_qs);
        QTest::newRow("web page") << int(LoopbackServer::Good)
                                  << QByteArray(
                                         "\r\n  <!DOCTYPE html>\r\n<html><body>Pagina non trovata</body></html>\r\n")
                                  << QByteArray() << read
                                  << archivetext::fetchedNoDraw(true, 2, u"data non valida \"<!DOCTYPE \""_qs);
        QTest::newRow("error text") << int(LoopbackServer::Good) << QByteArray("Servizio sospeso\r\n") << QByteArray()
                                    << read
                                    << archivetext::fetchedNoDraw(false, 1, u"data non valida \"Servizio s\""_qs);
    }
    void answersThatAreNoUpdateTextKeepTheLastCheck()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, extra);
        QFETCH(QString, step);
        QFETCH(QString, reason);
        LoopbackServer server(static_cast<LoopbackServer::Mode>(mode), body);
        if (mode == LoopbackServer::Redirect)
            server.location = extra;
        else if (mode == LoopbackServer::Encoded)
            server.encoding = extra;
        else if (!extra.isEmpty())
            server.status = extra;
        Page p;
        p.importText(updateText(17, 23));
        const QStringList before = p.list();
        p.keepOldText();
        QVERIFY(p.fetchFrom(server, 20000));
        QCOMPARE(p.a.prompter.messageTexts().size(), 1);
        QCOMPARE(p.a.prompter.lastMessage().text, archivetext::stepFailed(step) + u"\n"_qs + reason);
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Critical);
        QCOMPARE(readAll(p.keptPath()), QByteArray(Page::kOldText));
        QCOMPARE(p.grid()->rows(), 8);
        QCOMPARE(p.list(), before);
        QCOMPARE(test::storedCount(p.a.state.archiveDb), kStored);
        // Nothing beyond what was sent was ever held.
        QVERIFY(p.page.findChild<UpdateDownload *>()->mostHeld() <= body.size());
        // Still nothing to write: the update stays with the check shown.
        p.a.prompter.clear();
        p.click("Command28");
        QCOMPARE(p.a.prompter.messageTexts(), QStringList{archivetext::updateSaved()});
        QCOMPARE(test::storedCount(p.a.state.archiveDb), 23);
    }

    // A declared length too large for an update text is refused as soon as the headers
    // come (the server then waits, far from the timeout), in Italian.
    void oversizedAnswerIsRefusedAtItsHeaders()
    {
        LoopbackServer server(LoopbackServer::LongerThanSent, QByteArray("01/01/2023"));
        server.declaredLength = UpdateDownload::kMaxBytes + 1;
        Page p;
        QVERIFY(p.fetchFrom(server, 20000));
        QCOMPARE(p.a.prompter.lastMessage().text, archivetext::stepFailed(u"Collegamento al sito"_qs) + u"\n"_qs +
                                                      archivetext::fetchTooLarge(UpdateDownload::kMaxBytes));
        QCOMPARE(p.a.prompter.lastMessage().icon, MsgIcon::Critical);
        QVERIFY(p.list().isEmpty());
    }

    // The body is held to the limit as it arrives, whatever the headers say: one byte over
    // is refused and one at the limit kept (its line break added, the file is still read
    // back), and an answer of any size past the limit is cut off there, its bytes read as
    // they come and never held much beyond the limit. The filler after the draws keeps the
    // text good, so a text past the limit would be kept if let through.
    void answersAreHeldToTheLimitAsTheyArrive_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("size");      // of the whole answer
        QTest::addColumn<qint64>("declared");  // the length announced, when not the size
        QTest::addColumn<bool>("kept");        // false: refused as too large
        QTest::addColumn<qint64>("leastHeld");
        QTest::addColumn<qint64>("mostHeld");
        constexpr qint64 limit = UpdateDownload::kMaxBytes;
        // What was read, and what the network layer holds for reading, with room for a
        // block more.
        constexpr qint64 bound = limit + 2 * UpdateDownload::kReadBufferBytes;
        const int chunked = LoopbackServer::Chunked;
        const int declared = LoopbackServer::Good;
        const int untilClose = LoopbackServer::UntilClose;
        QTest::newRow("one under, in chunks") << chunked << limit - 1 << 0LL << true << limit - 1 << limit - 1;
        QTest::newRow("at the limit, in chunks") << chunked << limit << 0LL << true << limit << limit;
        QTest::newRow("at the limit, declared") << declared << limit << 0LL << true << limit << limit;
        QTest::newRow("one over, in chunks") << chunked << limit + 1 << 0LL << false << limit + 1 << bound;
        QTest::newRow("one over, declared") << declared << limit + 1 << 0LL << false << 0LL << 0LL;
        QTest::newRow("a file's limit, until closed")
            << untilClose << kMaxUpdateBytes << 0LL << false << limit + 1 << bound;
        QTest::newRow("a file's limit, declared") << declared << kMaxUpdateBytes << 0LL << false << 0LL << 0LL;
        QTest::newRow("256 MiB until closed") << untilClose << (256LL << 20) << 0LL << false << limit + 1 << bound;
        QTest::newRow("1 GiB in chunks") << chunked << (1LL << 30) << 0LL << false << limit + 1 << bound;
        // The declared text is the answer: what follows it is never taken in.
        const qint64 text = updateText(17, 23).toLatin1().size();
        QTest::newRow("64 MiB past a declared text")
            << int(LoopbackServer::LongerThanDeclared) << (64LL << 20) << text << true << text << text;
    }
    void answersAreHeldToTheLimitAsTheyArrive()
    {
        QFETCH(int, mode);
        QFETCH(qint64, size);
        QFETCH(qint64, declared);
        QFETCH(bool, kept);
        QFETCH(qint64, leastHeld);
        QFETCH(qint64, mostHeld);
        const QByteArray text = updateText(17, 23).toLatin1();
        LoopbackServer server(static_cast<LoopbackServer::Mode>(mode), text);
        server.streamedSize = size;
        server.declaredLength = declared;
        Page p;
        p.importText(updateText(17, 21));
        const QStringList before = p.list();
        p.keepOldText();
        // A busy page reads late: the network layer must wait for it, not take in what the
        // site sends meanwhile.
        QTimer busy;
        busy.callOnTimeout([] { QThread::msleep(5); });
        busy.start(2);
        QVERIFY(p.fetchFrom(server, UpdateDownload::kDefaultTimeoutMs));
        busy.stop();
        const qint64 held = p.page.findChild<UpdateDownload *>()->mostHeld();
        QVERIFY2(held >= leastHeld && held <= mostHeld, qPrintable(QString::number(held)));
        QCOMPARE(test::storedCount(p.a.state.archiveDb), kStored);
        if (kept) {
            QVERIFY2(p.a.prompter.messageTexts().isEmpty(), qPrintable(p.a.prompter.lastMessage().text));
            const qint64 body = declared > 0 ? declared : size;
            const QByteArray file = readAll(p.keptPath());
            QCOMPARE(file.size(), body + 2);
            QVERIFY(file == text + QByteArray(body - text.size(), ' ') + "\r\n");
            QCOMPARE(p.grid()->rows(), 8);
            QCOMPARE(
                p.list(),
                (QStringList{u"Manca estrazione del: "_qs + dateOf(23), u"Manca estrazione del: "_qs + dateOf(22),
                             u"Manca estrazione del: "_qs + dateOf(21), u"Errori Estrazione del "_qs + dateOf(19)}));
        } else {
            QCOMPARE(p.a.prompter.messageTexts(),
                     QStringList{archivetext::stepFailed(u"Collegamento al sito"_qs) + u"\n"_qs +
                                 u"Il testo scaricato supera 4194302 byte: non è un testo di estrazioni."_qs});
            QCOMPARE(readAll(p.keptPath()), QByteArray(Page::kOldText));
            QCOMPARE(p.grid()->rows(), 6);
            QCOMPARE(p.list(), before);
        }
    }

    // Each check replaces the report: nothing of the first text's findings is left after
    // a second one, and a refused record is quoted with its control characters marked.
    void eachCheckReplacesTheReport()
    {
        Page p;
        p.importText(updateText(17, 23));
        QCOMPARE(p.list().size(), 4);
        p.importText(updateText(20, 22) + u"\x01\x02 rotto\x7f\r\n"_qs);
        QCOMPARE(p.list(),
                 (QStringList{u"Manca estrazione del: "_qs + dateOf(22), u"Manca estrazione del: "_qs + dateOf(21),
                              u"Riga 4 scartata: data non valida \"\uFFFD\uFFFD rotto\uFFFD\""_qs}));
        QCOMPARE(p.grid()->rows(), 4);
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
