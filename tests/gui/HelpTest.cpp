// The help window: context pages, the missing-page message, F1, and the help book
// shipped with the program.
#include "app/AllWindows.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/StartUp.h"
#include "core/gui/MainWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Help.h"
#include "platform/gui/HelpViewer.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/DemoArchive.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

namespace {
void writePage(const QString &folder, int context, const QString &title)
{
    QFile f(QDir(folder).filePath(QStringLiteral("%1.html").arg(context)));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<html><body><h1>%1</h1></body></html>").arg(title).toUtf8());
}

// Presses F1 in edit with its window active; the page the help window shows then.
QUrl pageAfterF1(QWidget *window, QLineEdit *edit)
{
    window->activateWindow();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1);
    return qv::HelpViewer::existing()->source();
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writePage(m_dir.path(), 570, QStringLiteral("Gestione estrazioni"));
        writePage(m_dir.path(), 580, QStringLiteral("Elenco estrazioni"));
        writePage(m_dir.path(), 550, QStringLiteral("Finestra principale"));
        writePage(m_dir.path(), 590, QStringLiteral("Salvataggi"));
        writePage(m_dir.path(), 600, QStringLiteral("Aggiornamenti"));
        qv::setHelpBookFolder(m_dir.path());
    }

    void helpButtonOpensTheContextPageInOneWindow()
    {
        QWidget window;
        qv::HelpButton(&window, 570);
        qv::HelpViewer *viewer = qv::HelpViewer::existing();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->source(), QUrl::fromLocalFile(qv::helpPagePath(570)));
        QVERIFY(viewer->shownText().contains(QStringLiteral("Gestione estrazioni")));
        QCOMPARE(window.property("helpContext").toInt(), 570);
        qv::openHelp(580);
        QCOMPARE(qv::HelpViewer::existing(), viewer);  // the same window, now at 580
        QVERIFY(viewer->shownText().contains(QStringLiteral("Elenco estrazioni")));
    }

    void missingPageShowsAMessage()
    {
        qv::openHelp(9999);
        qv::HelpViewer *viewer = qv::HelpViewer::existing();
        QVERIFY(viewer->source().isEmpty());
        QVERIFY(viewer->shownText().contains(QStringLiteral("Pagina della guida non trovata")));
        QVERIFY(viewer->shownText().contains(QStringLiteral("9999")));
        qv::openHelp(570);  // and the next page shows again
        QVERIFY(viewer->shownText().contains(QStringLiteral("Gestione estrazioni")));
    }

    void f1OpensThePageOfTheWindowItIsPressedIn()
    {
        qv::installHelpKey();
        QWidget window;
        window.setProperty("helpContext", 580);
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new QLineEdit(&window);
        layout->addWidget(edit);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        qv::openHelp(570);
        QCOMPARE(pageAfterF1(&window, edit), QUrl::fromLocalFile(qv::helpPagePath(580)));
    }

    // A child window of the main window's area keeps its own topic: its help button
    // leaves the main window's and the other child windows' topics alone.
    void childWindowsOfTheAreaKeepTheirOwnTopics()
    {
        QMainWindow main;
        auto *area = new QMdiArea(&main);
        main.setCentralWidget(area);
        qv::HelpButton(&main, 550);
        QWidget *pages[2];
        QLineEdit *edits[2];
        for (int i = 0; i < 2; ++i) {
            pages[i] = new QWidget;
            auto *layout = new QVBoxLayout(pages[i]);
            edits[i] = new QLineEdit(pages[i]);
            layout->addWidget(edits[i]);
            area->addSubWindow(pages[i]);
        }
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        qv::HelpButton(edits[0], 580);  // a button deep inside the first child window
        QCOMPARE(pages[0]->property("helpContext").toInt(), 580);
        QCOMPARE(main.property("helpContext").toInt(), 550);

        QCOMPARE(pageAfterF1(&main, edits[0]), QUrl::fromLocalFile(qv::helpPagePath(580)));
        QCOMPARE(pageAfterF1(&main, edits[1]), QUrl::fromLocalFile(qv::helpPagePath(550)));
    }

    void f1WithoutAHelpTopicDoesNothing()
    {
        QWidget window;
        auto *edit = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        qv::openHelp(570);
        QCOMPARE(pageAfterF1(&window, edit), QUrl::fromLocalFile(qv::helpPagePath(570)));
    }

    // Help follows the window, whatever holds the focus: after a click on a tab header of
    // the archive window no control of its pages may hold it, and F1 reaches its frame or
    // the main window; it opens the page of the tab shown all the same.
    void f1AfterAClickOnATabHeaderOpensThePageOfTheTab()
    {
        const QString build = qEnvironmentVariable("QV_BUILD_DIR");
        if (build.isEmpty())
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        qv::test::DemoArchive demo(build);
        QVERIFY(demo.ok);
        qv::FakePrompter prompter;
        qv::WindowRegistry windows(demo.state);
        qv::registerAllWindows(windows);
        qv::MainWindow main(demo.state, windows);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.activateWindow();
        QWidget *archive = windows.show(qv::WindowName::Archive);
        QVERIFY(archive);
        auto *frame = qobject_cast<QMdiSubWindow *>(archive->parentWidget());
        QVERIFY(frame);
        QTabBar *tabs = archive->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->tabBar();

        const int pages[] = {570, 580, 590, 600};
        for (int tab : {1, 3, 0}) {
            // The key reaches the frame, or the main window when nothing holds the focus.
            for (bool toFrame : {true, false}) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
                if (QWidget *focus = QApplication::focusWidget())
                    focus->clearFocus();
                QWidget *receiver = toFrame ? static_cast<QWidget *>(frame) : &main;
                qv::openHelp(550);
                QTest::keyClick(receiver, Qt::Key_F1);
                QCOMPARE(qv::HelpViewer::existing()->source(), QUrl::fromLocalFile(qv::helpPagePath(pages[tab])));
            }
        }
    }

    // Esc and Ctrl+W close the guide from any of its controls; pressed in another window
    // they leave it open.
    void escAndCtrlWCloseTheGuide()
    {
        QWidget other;
        auto *edit = new QLineEdit(&other);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Escape, Qt::NoModifier},
                                                                  {Qt::Key_W, Qt::ControlModifier}};
        for (const auto &[key, modifiers] : keys) {
            qv::openHelp(570);
            qv::HelpViewer *viewer = qv::HelpViewer::existing();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QTest::keyClick(edit, key, modifiers);
            QVERIFY(viewer->isVisible());

            viewer->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(viewer));
            for (const char *control : {"HelpBrowser", ""}) {
                QWidget *target = *control ? viewer->findChild<QWidget *>(QLatin1String(control))
                                           : viewer->findChild<QPushButton *>();
                QVERIFY(target);
                target->setFocus();
                QTest::keyClick(target, key, modifiers);
                QVERIFY2(!viewer->isVisible(), control);
                qv::openHelp(580);
                QVERIFY(QTest::qWaitForWindowActive(viewer));
            }
        }
    }

    // Closing the last window of the program ends the run, whatever the guide shows.
    void anOpenGuideDoesNotKeepTheProgramRunning()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        qv::openHelp(570);
        QVERIFY(qv::HelpViewer::existing()->isVisible());
        QTimer::singleShot(0, &window, &QWidget::close);
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // still running: the guide held it
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void theBookHasAPageForEveryContextAndAnIndexOfThem()
    {
        const QDir book(qv::test::sourceDir() + QStringLiteral("/data/help"));
        QFile index(book.filePath(QStringLiteral("index.html")));
        QVERIFY2(index.open(QIODevice::ReadOnly), qPrintable(index.fileName()));
        const QString indexText = QString::fromUtf8(index.readAll());
        for (int context : {100, 110, 170, 200, 220, 240, 530, 550, 570, 580, 590, 600, 610}) {
            const QString name = QStringLiteral("%1.html").arg(context);
            QFile page(book.filePath(name));
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(name));
            const QString html = QString::fromUtf8(page.readAll());
            QVERIFY2(html.contains(QStringLiteral("lang=\"it\"")) && html.contains(QStringLiteral("<h1>")),
                     qPrintable(name));
            QVERIFY2(indexText.contains(QStringLiteral("href=\"%1\"").arg(name)), qPrintable(name));
        }
        // Every link of the index leads to a page of the book.
        const QRegularExpression link(QStringLiteral("href=\"([^\"]+\\.html)\""));
        for (auto it = link.globalMatch(indexText); it.hasNext();) {
            const QString target = it.next().captured(1);
            QVERIFY2(QFile::exists(book.filePath(target)), qPrintable(target));
        }
        // The build puts the book beside the program.
        const QString build = qEnvironmentVariable("QV_BUILD_DIR");
        if (!build.isEmpty())
            QVERIFY(QFile::exists(build + QStringLiteral("/app/help/530.html")));
    }

    // Every window the registry can show has a page of its own in the shipped book: its
    // topic is set from the start, the page names the window and the index links it, and
    // F1 pressed inside the window opens that page.
    void everyRegisteredWindowHasAPageOfItsOwn()
    {
        const QString build = qEnvironmentVariable("QV_BUILD_DIR");
        if (build.isEmpty())
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        qv::test::DemoArchive demo(build);
        QVERIFY(demo.ok);
        qv::AppState &state = demo.state;
        qv::FakePrompter prompter;

        qv::WindowRegistry windows(state);
        QStringList names;
        connect(&windows, &qv::WindowRegistry::registered, this, [&names](const QString &n) { names << n; });
        qv::registerAllWindows(windows);
        QCOMPARE(names.size(), 21);  // every window of the README's table

        const QString book = qv::test::sourceDir() + QStringLiteral("/data/help");
        qv::setHelpBookFolder(book);
        const QString indexText = readText(book + QStringLiteral("/index.html"));
        int helpButtons = 0;
        std::map<int, QString> owners = {{530, QStringLiteral("INIZIO")}, {550, QStringLiteral("Container")}};
        for (const QString &name : names) {
            QWidget *w = windows.show(name);
            QVERIFY2(w, qPrintable(name));
            bool ok = false;
            const int context = w->property("helpContext").toInt(&ok);
            QVERIFY2(ok && context > 0, qPrintable(name));
            const auto [owner, fresh] = owners.emplace(context, name);
            QVERIFY2(fresh,
                     qPrintable(QStringLiteral("%1 shares page %2 with %3").arg(name).arg(context).arg(owner->second)));

            const QString page = QStringLiteral("%1.html").arg(context);
            const QString html = readText(qv::helpPagePath(context));
            QVERIFY2(html.contains(QStringLiteral("lang=\"it\"")), qPrintable(name + QStringLiteral(": ") + page));
            QVERIFY2(indexText.contains(QStringLiteral("href=\"%1\"").arg(page)), qPrintable(page));
            const QString title = w->windowTitle().trimmed();
            if (!title.isEmpty())
                QVERIFY2(html.contains(title), qPrintable(page + QStringLiteral(" does not name ") + title));

            // F1 reaches the window's page from a control deep inside it.
            QWidget *inner = w;
            for (QWidget *child : w->findChildren<QWidget *>())
                if (child->focusPolicy() != Qt::NoFocus) {
                    inner = child;
                    break;
                }
            qv::openHelp(550);
            QTest::keyClick(inner, Qt::Key_F1);
            QCOMPARE(qv::HelpViewer::existing()->source(), QUrl::fromLocalFile(qv::helpPagePath(context)));
            // So does the window's "?" button, where it has room for one.
            if (auto *help = w->findChild<QAbstractButton *>(QStringLiteral("CmDHelp"))) {
                ++helpButtons;
                qv::openHelp(550);
                help->click();
                QCOMPARE(qv::HelpViewer::existing()->source(), QUrl::fromLocalFile(qv::helpPagePath(context)));
            }
            w->close();
            // A closed window goes at the next turn of the event loop, while the state it
            // reads still lives.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(helpButtons, 11);
        QVERIFY(prompter.shown().empty());
        qv::setHelpBookFolder(m_dir.path());
    }

    // Not a check: with QV_HELP_PICTURES naming a folder it pictures windows of the help
    // book on the demo archive, as "<topic>.png", for data/help.
    void picturesForTheHelpBook()
    {
        const QString out = qEnvironmentVariable("QV_HELP_PICTURES");
        const QString build = qEnvironmentVariable("QV_BUILD_DIR");
        if (out.isEmpty() || build.isEmpty())
            QSKIP("QV_HELP_PICTURES names no folder for the pictures");
        qv::test::DemoArchive demo(build);
        QVERIFY(demo.ok);
        qv::FakePrompter prompter;
        qv::WindowRegistry windows(demo.state);
        qv::registerAllWindows(windows);
        QWidget *w = windows.show(qv::WindowName::Last360);
        QVERIFY(w);
        w->show();
        w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        // Two wheels picked for the strip, and the first wheel's map by position.
        auto *wheels = w->findChild<qv::FlexGrid *>(QStringLiteral("Fg2"));
        QVERIFY(wheels);
        for (int row : {1, 5})
            emit wheels->cellClicked(row, 0);
        w->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        QTest::qWait(100);
        QVERIFY(w->grab().save(QDir(out).filePath(QStringLiteral("%1.png").arg(w->property("helpContext").toInt()))));

        // The precursors listed, ranked, and the first one studied.
        w = windows.show(qv::WindowName::Precursors);
        QVERIFY(w);
        w->show();
        w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        w->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        auto *ranking = w->findChild<qv::FlexGrid *>(QStringLiteral("FgSim"));
        ranking->setCurrentCell(1, 1);
        emit ranking->cellClicked(1, 1);
        QTest::qWait(100);
        QVERIFY(w->grab().save(QDir(out).filePath(QStringLiteral("%1.png").arg(w->property("helpContext").toInt()))));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
