#include "core/gui/MainWindow.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/ProgramDatabase.h"
#include "core/StartUp.h"
#include "core/gui/StartWindow.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/testing/FakePrompter.h"
#include "tests/support/ArchiveFixture.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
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
        // The reload moved Pb1 on every 50th draw.
        auto *pb1 = s.main->findChild<QProgressBar *>(QStringLiteral("Pb1"));
        QCOMPARE(pb1->maximum(), 120);
        QCOMPARE(pb1->value(), 100);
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

    void fineClosesTheDatabases()
    {
        Started s(10);
        QVERIFY(s.state.archiveDb.isOpen());
        QTest::mouseClick(s.button("Command45"), Qt::LeftButton);
        QVERIFY(!s.state.archiveDb.isOpen());
        QVERIFY(!s.state.programDb.isOpen());
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
