#include "core/gui/MainWindow.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/ProgramDatabase.h"
#include "core/StartUp.h"
#include "core/gui/StartWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "archive/gui/ArchivioGestionePage.h"
#include "archive/gui/EntryBox.h"
#include "archive/gui/EntryBoxGrid.h"
#include "platform/gui/FlexGrid.h"
#include "platform/testing/FakePrompter.h"
#include "tests/gui/ProgramOnDemo.h"
#include "tests/support/ArchiveFixture.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace qv;
using qv::test::ArchiveFixture;

namespace {
// The road of a normal start: the start window's "PROCEDI", then the main window.
struct Started {
    ArchiveFixture fx;
    AppState state{fx.dataFolder()};
    FakePrompter prompter;
    WindowRegistry windows{state};
    std::unique_ptr<MainWindow> main;

    explicit Started(int draws, const QString &firstModelDraw = QStringLiteral("1"))
    {
        state.archivePath = fx.writeArchive(QStringLiteral("a.db"), draws, 5);
        fx.setParameter(Param::ArchivePath, state.archivePath);
        fx.setParameter(Param::FirstModelDraw, firstModelDraw);
        OpenProgramDatabase(state);
        StartWindow start(state);
        QObject::connect(&start, &StartWindow::drawsLoaded,
                         [this] { main = std::make_unique<MainWindow>(state, windows); });
        QTest::mouseClick(start.findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        if (main)
            main->show();
    }
    QString text(const char *label) const { return main->findChild<QLabel *>(QLatin1String(label))->text(); }
    QToolButton *button(const char *name) const { return main->findChild<QToolButton *>(QLatin1String(name)); }
};

// How much an icon stands out of the button face it lies on: its opaque pixels'
// distance from the face colour.
double iconInk(const QIcon &icon, QSize size, QIcon::Mode mode, const QColor &face)
{
    const QImage image = icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            const double distance =
                std::abs(c.red() - face.red()) + std::abs(c.green() - face.green()) + std::abs(c.blue() - face.blue());
            ink += c.alphaF() * distance;
        }
    return ink;
}

// The share of an icon's area drawn in strong ink: opaque pixels far from the button face
// they lie on. A pale or washed-out picture has little of it.
double strongInkShare(const QIcon &icon, QSize size, const QColor &face)
{
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    int strong = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            const int distance =
                std::abs(c.red() - face.red()) + std::abs(c.green() - face.green()) + std::abs(c.blue() - face.blue());
            if (c.alpha() >= 192 && distance >= 240)
                ++strong;
        }
    return double(strong) / (image.width() * image.height());
}

// The program on the demo archive, its main window active so that its keys work.
struct ActiveProgram : test::ProgramOnDemo {
    explicit ActiveProgram(const QString &build) : ProgramOnDemo(build)
    {
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main.get()))
            qWarning("main window not active: its keys may not work");
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    QString focusName() const { return focus() ? focus()->objectName() : QStringLiteral("nothing"); }
    QString front() const
    {
        QMdiSubWindow *frame = area()->activeSubWindow();
        return frame && frame->widget() ? frame->widget()->objectName() : QString();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const { QTest::keyClick(focus(), k, m); }
};

// Where the close button of a window's title bar stands, in the frame's coordinates: the
// title bar laid out as the frame lays it out, its height less the frame's top border.
QPoint closeButtonOf(QMdiSubWindow *frame)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(frame);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = frame->windowFlags();
    bar.titleBarState = frame->windowState();
    QStyle *style = frame->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame) - border;
    bar.rect = QRect(border, border, frame->width() - 2 * border, height);
    return style->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, frame).center();
}

// A window that remembers how often one was made.
QWidget *countedWindow(int &made)
{
    ++made;
    return new QWidget;
}
}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void rangeLabelsShowTheModelArchive_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("firstIndex");
        QTest::newRow("one draw") << 1 << QStringLiteral("1") << 1;
        QTest::newRow("whole archive") << 300 << QStringLiteral("1") << 1;
        QTest::newRow("model from draw 40") << 300 << QStringLiteral("40") << 40;
    }
    void rangeLabelsShowTheModelArchive()
    {
        QFETCH(int, draws);
        QFETCH(QString, first);
        QFETCH(int, firstIndex);
        Started s(draws, first);
        QVERIFY(s.main);
        QCOMPARE(s.main->objectName(), QStringLiteral("Container"));
        QCOMPARE(s.main->windowTitle(), QStringLiteral("Quirvale"));
        const DrawTable &t = s.state.draws();
        QCOMPARE(s.text("LblInizio"), t.date(firstIndex));
        QCOMPARE(s.text("Lbl_inizioNE"), QString::number(firstIndex));
        QCOMPARE(s.text("LblFine"), t.date(draws));
        QCOMPARE(s.text("Lbl_fineNE"), QString::number(draws));
        QCOMPARE(s.text("Lbl_Ev"), QString::number(draws - firstIndex + 1));
        QCOMPARE(s.state.rangeEnd, draws);
    }

    void reloadRewritesTheRangeLabels()
    {
        Started s(120, QStringLiteral("10"));
        db::Database d = db::Database::open(s.state.archivePath);
        d.exec(QStringLiteral("DELETE FROM EstrazioniLotto WHERE DataEstrazione = "
                              "(SELECT max(DataEstrazione) FROM EstrazioniLotto)"));
        CaricaArchivioExNovo(s.state);
        QCOMPARE(s.text("Lbl_inizioNE"), QStringLiteral("1"));
        QCOMPARE(s.text("LblInizio"), s.state.draws().date(1));
        QCOMPARE(s.text("Lbl_fineNE"), QStringLiteral("119"));
        QCOMPARE(s.text("LblFine"), s.state.draws().date(119));
        QCOMPARE(s.text("Lbl_Ev"), QStringLiteral("119"));
        // The reload moved Pb1 on every 50th draw, and left it empty once it was over.
        auto *pb1 = s.main->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        QCOMPARE(pb1->maximum(), 120);
        QCOMPARE(pb1->value(), 100);
        QTRY_COMPARE(pb1->value(), pb1->minimum());
        QCOMPARE(pb1->maximum(), 120);
    }

    // The state outlives the main window: a reload and the progress of a later command,
    // once the window is gone, reach nothing of it.
    void aClosedMainWindowLeavesTheStateBehind()
    {
        Started s(30);
        s.main.reset();
        CaricaArchivioExNovo(s.state);
        s.state.pb1().setMaximum(10);
        s.state.pb2().setValue(3);
        QCOMPARE(s.state.draws().drawCount(), 30);
    }

    void toolbarButtonsInOrderWithTheirNames()
    {
        Started s(10);
        // Each button with the name its tooltip gives it (the tooltip itself also says
        // when the window is not available yet).
        const std::pair<const char *, const char *> order[] = {{"Command1", "Gestione archivio"},
                                                               {"Command8", "Modulo spia"},
                                                               {"Command10", "Modulo cicli"},
                                                               {"Command9", "Numeri precursori"},
                                                               {"Command7", "Ultime 360 estrazioni"},
                                                               {"Command11", "Ambata Magica"},
                                                               {"Command12", "Tutto sul 90"},
                                                               {"Command5", "Combinazioni di ruote"},
                                                               {"Command14", "Numeri assenti"},
                                                               {"Command15", "Ambo Cardine"},
                                                               {"Command2", "Mini elenco estrazioni"},
                                                               {"Command45", ""},
                                                               {"CmDHelp", "Help in linea"}};
        int lastX = -1;
        for (const auto &[name, tip] : order) {
            QToolButton *b = s.button(name);
            QVERIFY2(b, name);
            QVERIFY2(b->isVisible(), name);
            const int x = b->mapTo(s.main.get(), QPoint(0, 0)).x();
            QVERIFY2(x > lastX, name);
            lastX = x;
            // A button known only by its icon is known to screen readers by its tooltip.
            QCOMPARE(b->accessibleName(), QString::fromUtf8(tip));
            QVERIFY2(*tip ? b->toolTip().startsWith(QString::fromUtf8(tip)) : b->toolTip().isEmpty(), name);
        }
        const std::pair<const char *, const char *> labels[] = {{"Lbl_inizioNE", "Indice inizio"},
                                                                {"LblInizio", "Data inizio"},
                                                                {"Lbl_fineNE", "Indice fine"},
                                                                {"LblFine", "Data fine"},
                                                                {"Lbl_Ev", "Estrazioni archivio modello"}};
        for (const auto &[name, tip] : labels)
            QCOMPARE(s.main->findChild<QLabel *>(QLatin1String(name))->toolTip(), QString::fromUtf8(tip));
        QCOMPARE(s.button("Command9")->text(), QStringLiteral("NP"));
        QCOMPARE(s.button("Command45")->text(), QStringLiteral("FINE"));
        QCOMPARE(s.button("Command1")->accessibleName(), QStringLiteral("Gestione archivio"));
        QCOMPARE(s.button("CmDHelp")->toolTip(), QStringLiteral("Help in linea"));
        s.button("CmDHelp")->click();
        QCOMPARE(s.main->property("helpContext").toInt(), 550);
        for (const char *hidden : {"Command3", "Command4", "Command6"}) {
            QVERIFY2(s.button(hidden), hidden);
            QVERIFY2(!s.button(hidden)->isVisible(), hidden);
        }
        QCOMPARE(s.button("Command3")->text(), QStringLiteral("R1"));
    }

    void buttonsWithoutAWindowAreDisabledUntilOneIsRegistered()
    {
        Started s(10);
        QToolButton *spy = s.button("Command8");
        QVERIFY(!spy->isEnabled());
        QVERIFY2(spy->toolTip().contains(QStringLiteral("non ancora disponibile")), qPrintable(spy->toolTip()));
        QCOMPARE(spy->accessibleName(), QStringLiteral("Modulo spia"));

        int made = 0;
        s.windows.add(WindowName::Spy, [&made](const WindowRegistry::Context &) { return countedWindow(made); });
        QVERIFY(spy->isEnabled());
        QCOMPARE(spy->toolTip(), QStringLiteral("Modulo spia"));
        QTest::mouseClick(spy, Qt::LeftButton);
        QCOMPARE(made, 1);
        QCOMPARE(s.main->findChild<QMdiArea *>()->subWindowList().size(), 1);
        QCOMPARE(s.main->findChild<QMdiArea *>()->activeSubWindow()->widget()->objectName(), WindowName::Spy);
    }

    // An enabled toolbar button looks enabled: its icon stands out more than the
    // same icon of a disabled button.
    void enabledIconsStandOutOfDisabledOnes()
    {
        Started s(10);
        const QColor face = s.main->palette().color(QPalette::Button);
        int icons = 0;
        for (QToolButton *b : s.main->findChildren<QToolButton *>()) {
            if (b->icon().isNull())
                continue;
            ++icons;
            const double on = iconInk(b->icon(), b->iconSize(), QIcon::Normal, face);
            const double off = iconInk(b->icon(), b->iconSize(), QIcon::Disabled, face);
            QVERIFY2(on > 1.5 * off, qPrintable(b->objectName()));
        }
        QCOMPARE(icons, 11);
    }

    // Every window button of the toolbar draws its picture in strong ink, and no two
    // buttons share a picture.
    void toolbarIconsAreBoldAndDistinct()
    {
        Started s(10);
        const QColor face = s.main->palette().color(QPalette::Button);
        QList<QImage> seen;
        for (const char *name : {"Command1", "Command8", "Command10", "Command7", "Command11", "Command12", "Command5",
                                 "Command14", "Command15", "Command2"}) {
            QToolButton *b = s.button(name);
            QVERIFY2(!b->icon().isNull(), name);
            const double share = strongInkShare(b->icon(), b->iconSize(), face);
            QVERIFY2(
                share >= 0.2,
                qPrintable(QStringLiteral("%1 (%2): %3").arg(QLatin1String(name), b->accessibleName()).arg(share)));
            const QImage image = b->icon().pixmap(b->iconSize()).toImage();
            QVERIFY2(!seen.contains(image), name);
            // The picture stands on the button's own face: around it nothing is painted.
            QVERIFY2(image.pixelColor(0, 0).alpha() == 0 && image.pixelColor(image.width() - 1, 0).alpha() == 0, name);
            seen << image;
        }
    }

    void progressBarsClampTheirValues()
    {
        Started s(10);
        auto *pb1 = s.main->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        auto *pb2 = s.main->findChild<QProgressBar *>(QStringLiteral("Pb2"));
        QVERIFY(pb2->mapTo(s.main.get(), QPoint(0, 0)).y() < pb1->mapTo(s.main.get(), QPoint(0, 0)).y());
        struct Step {
            bool isMax;
            double v;
            int max, value;
        };
        const Step steps[] = {{true, 10, 10, 0},  {false, 4, 10, 4},          {false, 25, 10, 10},
                              {false, -3, 10, 0}, {false, 9.6, 10, 10},       {true, 5, 5, 5},
                              {true, 0, 1, 1},    {true, 1e12, 2147483647, 1}};
        for (const Step &st : steps) {
            if (st.isMax)
                s.state.pb1().setMaximum(st.v);
            else
                s.state.pb1().setValue(st.v);
            QCOMPARE(pb1->maximum(), st.max);
            QCOMPARE(pb1->value(), st.value);
        }
        s.state.pb2().setMaximum(4);
        s.state.pb2().setValue(3);
        QCOMPARE(pb2->value(), 3);
    }

    // Both bars show the steps of a long computation while it runs and are empty once it
    // has returned to the event loop, each time, whichever bar it moved last.
    void everyBarEmptiesAfterTheWorkItShowed()
    {
        Started s(10);
        auto *pb1 = s.main->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        auto *pb2 = s.main->findChild<QProgressBar *>(QStringLiteral("Pb2"));
        for (int passes : {4, 7}) {
            s.state.pb2().setMaximum(passes);
            s.state.pb1().setMaximum(20);
            for (int p = 1; p <= passes; ++p) {
                s.state.pb2().setValue(p);
                s.state.pb1().setValue(20);
                QCOMPARE(pb2->value(), p);
                QCOMPARE(pb1->value(), 20);
            }
            QTRY_COMPARE(pb2->value(), pb2->minimum());
            QTRY_COMPARE(pb1->value(), pb1->minimum());
            QCOMPARE(pb2->maximum(), passes);
            QCOMPARE(pb1->maximum(), 20);
        }
        // A bar moved alone empties as well.
        s.state.pb1().setValue(5);
        QCOMPARE(pb1->value(), 5);
        QTRY_COMPARE(pb1->value(), pb1->minimum());
    }

    // Moving a bar repaints it and nothing else: queued work of other windows (a finished
    // download, a timer) waits until the running command returns to the event loop.
    void progressRunsNoOtherWork()
    {
        Started s(10);
        bool queuedRan = false, timerRan = false;
        QMetaObject::invokeMethod(
            s.main.get(), [&] { queuedRan = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, s.main.get(), [&] { timerRan = true; });
        s.state.pb1().setMaximum(100);
        QElapsedTimer clock;
        clock.start();
        for (int v = 0; clock.elapsed() < 150; v = (v + 1) % 100)
            s.state.pb1().setValue(v);
        QVERIFY(!queuedRan);
        QVERIFY(!timerRan);
        QTRY_VERIFY(queuedRan && timerRan);
        // Back in the event loop the bar paints itself again like any widget.
        auto *pb1 = s.main->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        QTRY_VERIFY(pb1->updatesEnabled());
    }

    // From the window in front F6 (and F10) takes the focus to the toolbar and back to the
    // control that had it; on the toolbar the arrows go round its buttons, Escape goes
    // back, and Return opens the window of a button.
    void keysLeaveAWindowForTheToolbarAndOpenAnother()
    {
        if (qEnvironmentVariableIsEmpty("QV_BUILD_DIR"))
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        ActiveProgram p(qEnvironmentVariable("QV_BUILD_DIR"));
        QVERIFY(p.demo.ok);
        QWidget *list = p.windows.show(WindowName::MiniDrawList);
        auto *grid = list->findChild<FlexGrid *>(QStringLiteral("fg3"));
        grid->setFocus(Qt::OtherFocusReason);
        QCOMPARE(p.focus(), grid);

        for (Qt::Key toggle : {Qt::Key_F6, Qt::Key_F10}) {
            p.key(toggle);
            QCOMPARE(p.focusName(), QStringLiteral("Command1"));
            p.key(toggle);
            QCOMPARE(p.focus(), grid);
        }
        p.key(Qt::Key_F6);
        // Round the toolbar past both ends; Tab goes as the right arrow, Shift+Tab as the left.
        const std::pair<Qt::Key, const char *> walk[] = {
            {Qt::Key_Right, "Command8"}, {Qt::Key_Tab, "Command10"},  {Qt::Key_Left, "Command8"},
            {Qt::Key_Up, "Command1"},    {Qt::Key_Left, "CmDHelp"},   {Qt::Key_Left, "Command45"},
            {Qt::Key_Down, "CmDHelp"},   {Qt::Key_Right, "Command1"}, {Qt::Key_End, "CmDHelp"},
            {Qt::Key_Home, "Command1"},  {Qt::Key_Backtab, "CmDHelp"}};
        for (const auto &[key, name] : walk) {
            p.key(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(p.focusName(), QLatin1String(name));
        }
        p.key(Qt::Key_Escape);
        QCOMPARE(p.focus(), grid);
        QCOMPARE(p.front(), WindowName::MiniDrawList);

        // Return on the first button opens the archive window in front, the focus in it.
        p.key(Qt::Key_F6);
        p.key(Qt::Key_Return);
        QWidget *archive = p.windows.find(WindowName::Archive);
        QVERIFY(archive);
        QCOMPARE(p.front(), WindowName::Archive);
        QVERIFY2(archive->isAncestorOf(p.focus()), qPrintable(p.focusName()));
        QCOMPARE(p.area()->subWindowList().size(), 2);
        // F6 there and back again comes to the control that had the focus in it.
        QWidget *inArchive = p.focus();
        p.key(Qt::Key_F6);
        QVERIFY(!archive->isAncestorOf(p.focus()));
        p.key(Qt::Key_F6);
        QCOMPARE(p.focus(), inArchive);
    }

    // Ctrl+Tab and Ctrl+F6 bring the next window forward, with Shift the one before, from
    // a grid and from a tab control too (neither keeps the key for itself); Ctrl+W closes
    // the window in front.
    void keysSwitchAndCloseWindows()
    {
        if (qEnvironmentVariableIsEmpty("QV_BUILD_DIR"))
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        ActiveProgram p(qEnvironmentVariable("QV_BUILD_DIR"));
        QVERIFY(p.demo.ok);
        QWidget *list = p.windows.show(WindowName::MiniDrawList);
        QWidget *archive = p.windows.show(WindowName::Archive);
        p.windows.show(WindowName::PivotAmbo);
        auto *tabs = archive->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        const int page = tabs->currentIndex();
        // The windows in the order they were opened, round.
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const QString &front;
        };
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        const Step steps[] = {
            {Qt::Key_Tab, ctrl, WindowName::MiniDrawList},          {Qt::Key_Tab, ctrl, WindowName::Archive},
            {Qt::Key_Backtab, ctrlShift, WindowName::MiniDrawList}, {Qt::Key_Backtab, ctrlShift, WindowName::PivotAmbo},
            {Qt::Key_F6, ctrl, WindowName::MiniDrawList},           {Qt::Key_F6, ctrl, WindowName::Archive},
            {Qt::Key_F6, ctrlShift, WindowName::MiniDrawList},      {Qt::Key_F6, ctrlShift, WindowName::PivotAmbo},
        };
        for (const Step &s : steps) {
            // The focus on a grid in the mini list, on the tab bar in the archive window.
            if (p.front() == WindowName::MiniDrawList)
                list->findChild<FlexGrid *>(QStringLiteral("fg3"))->setFocus(Qt::OtherFocusReason);
            else if (p.front() == WindowName::Archive)
                tabs->tabBar()->setFocus(Qt::OtherFocusReason);
            p.key(s.key, s.modifiers);
            QCOMPARE(p.front(), s.front);
        }
        QCOMPARE(tabs->currentIndex(), page);

        p.key(Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE(p.area()->subWindowList().size(), 2);
        QTRY_VERIFY(!p.windows.find(WindowName::PivotAmbo));
    }

    // Ctrl+W closes the window in front from the toolbar too, from any of its buttons: the
    // window behind comes in front with the focus in it, as after a close from inside.
    // With no window left the focus stays on the button it was on, and the key does
    // nothing more.
    void keyClosesTheWindowInFrontFromTheToolbar()
    {
        if (qEnvironmentVariableIsEmpty("QV_BUILD_DIR"))
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        ActiveProgram p(qEnvironmentVariable("QV_BUILD_DIR"));
        QVERIFY(p.demo.ok);
        QWidget *list = p.windows.show(WindowName::MiniDrawList);
        p.windows.show(WindowName::Archive);
        p.key(Qt::Key_F6);
        p.key(Qt::Key_Right);
        QCOMPARE(p.focusName(), QStringLiteral("Command8"));
        p.key(Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!p.windows.find(WindowName::Archive));
        QCOMPARE(p.area()->subWindowList().size(), 1);
        QCOMPARE(p.front(), WindowName::MiniDrawList);
        QVERIFY2(list->isAncestorOf(p.focus()), qPrintable(p.focusName()));

        p.key(Qt::Key_F6);
        p.key(Qt::Key_Right);
        p.key(Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!p.windows.find(WindowName::MiniDrawList));
        QVERIFY(p.area()->subWindowList().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(p.focusName(), QStringLiteral("Command8"));
        p.key(Qt::Key_W, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(p.focusName(), QStringLiteral("Command8"));
        QVERIFY(p.prompter.messageTexts().isEmpty());
        // The toolbar goes on working from the keyboard.
        p.key(Qt::Key_Left);
        p.key(Qt::Key_Return);
        QCOMPARE(p.front(), WindowName::Archive);
    }

    // However the last window closes, the focus goes to the toolbar's first button, from
    // which the keyboard opens the next window; while a window is left, into that window.
    void closingTheLastWindowLeavesTheFocusOnTheToolbar_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+W in the window") << QStringLiteral("key");
        QTest::newRow("the close button of its title bar") << QStringLiteral("button");
        QTest::newRow("the window closing itself") << QStringLiteral("itself");
    }
    void closingTheLastWindowLeavesTheFocusOnTheToolbar()
    {
        QFETCH(QString, way);
        if (qEnvironmentVariableIsEmpty("QV_BUILD_DIR"))
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        ActiveProgram p(qEnvironmentVariable("QV_BUILD_DIR"));
        QVERIFY(p.demo.ok);
        QWidget *archive = p.windows.show(WindowName::Archive);
        QWidget *list = p.windows.show(WindowName::MiniDrawList);
        const auto close = [&](QWidget *window) {
            QMdiSubWindow *frame = test::ProgramOnDemo::frameOf(window);
            if (way == u"key")
                p.key(Qt::Key_W, Qt::ControlModifier);
            else if (way == u"button") {
                // The frame presses the part of its title bar the mouse hovers.
                QTest::mouseMove(frame, closeButtonOf(frame));
                QTest::mouseClick(frame, Qt::LeftButton, {}, closeButtonOf(frame));
            } else
                window->close();
        };
        for (QWidget *window : {list, archive}) {
            QTRY_VERIFY2(window->isAncestorOf(p.focus()), qPrintable(p.focusName()));
            const QPointer<QMdiSubWindow> closing = test::ProgramOnDemo::frameOf(window);
            close(window);
            QTRY_VERIFY(!closing);
        }
        QVERIFY(p.area()->subWindowList().isEmpty());
        QTRY_COMPARE(p.focusName(), QStringLiteral("Command1"));
        p.key(Qt::Key_Return);
        QCOMPARE(p.front(), WindowName::Archive);
    }

    // Return presses a focused push button of a child window as Space does; in a dialog
    // it presses the default button, whatever button has the focus.
    void returnPressesTheFocusedButton()
    {
        if (qEnvironmentVariableIsEmpty("QV_BUILD_DIR"))
            QSKIP("QV_BUILD_DIR names no build with the shipped databases");
        ActiveProgram p(qEnvironmentVariable("QV_BUILD_DIR"));
        QVERIFY(p.demo.ok);
        QWidget *archive = p.windows.show(WindowName::Archive);
        auto *page = archive->findChild<ArchivioGestionePage *>();
        const EntryBox *firstBox = page->boxes()->box(1);
        QVERIFY(!firstBox->text().isEmpty());
        auto *clear = archive->findChild<QPushButton *>(QStringLiteral("Command1"));
        int clearPressed = 0;
        QObject::connect(clear, &QPushButton::clicked, [&clearPressed] { ++clearPressed; });
        clear->setFocus(Qt::TabFocusReason);
        // The button is pressed once, as the key goes down; letting it go presses nothing.
        int pressings = 0;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            page->boxes()->box(1)->setText(QStringLiteral("07"));
            QTest::keyPress(clear, key, keypad);
            QVERIFY(firstBox->text().isEmpty());
            QCOMPARE(clearPressed, ++pressings);
            QTest::keyRelease(clear, key, keypad);
            QCOMPARE(clearPressed, pressings);
        }

        QDialog dialog(p.main.get());
        auto *other = new QToolButton(&dialog);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        auto *row = new QHBoxLayout(&dialog);
        row->addWidget(other);
        row->addWidget(ok);
        ok->setDefault(true);
        int otherPressed = 0;
        QObject::connect(other, &QToolButton::clicked, [&otherPressed] { ++otherPressed; });
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QTest::keyClick(other, Qt::Key_Return);
        QCOMPARE(otherPressed, 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // FINE, pressed while the program runs, closes the databases and ends the program.
    void fineClosesTheDatabasesAndEndsTheProgram()
    {
        Started s(10);
        QVERIFY(s.state.archiveDb.isOpen());
        QTimer::singleShot(0, s.main.get(), [&s] { QTest::mouseClick(s.button("Command45"), Qt::LeftButton); });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!s.state.archiveDb.isOpen());
        QVERIFY(!s.state.programDb.isOpen());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
