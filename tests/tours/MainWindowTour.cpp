// The main window toured on the demo archive: the range labels, each toolbar button
// opening its window (and bringing an open one forward), a long computation moving the
// progress bar, the toolbar's keys, help, the range after a reload, and "FINE".

#include "archive/ArchiveStore.h"
#include "core/DrawLoader.h"
#include "core/gui/WindowNames.h"
#include "platform/gui/Help.h"
#include "platform/gui/HelpViewer.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/tours/support/WindowTour.h"

#include <QAbstractButton>
#include <QTest>

using namespace qv;

namespace {

// The windows inside the main window name their controls as the toolbar does
// ("Command1" is also a button of the archive window): the toolbar's are looked up in
// the toolbar itself.
QAbstractButton *toolbarButton(test::WindowTour &t, const QString &name)
{
    QWidget *strip = t.find<QWidget>(QStringLiteral("Picture1"));
    return strip ? strip->findChild<QAbstractButton *>(name) : nullptr;
}

void press(test::WindowTour &t, const QString &name)
{
    QAbstractButton *b = toolbarButton(t, name);
    if (b)
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    t.step(QStringLiteral("click %1%2").arg(name, b ? QString() : QStringLiteral(": !! not on the toolbar")));
}

// A button of a window inside the main window, pressed as a user does.
void pressIn(test::WindowTour &t, QWidget *window, const char *name, const QString &what)
{
    auto *b = window ? window->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
    if (b)
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    t.step(QStringLiteral("%1 pressed in the spy window%2")
               .arg(what, b ? QString() : QStringLiteral(": !! no such button")));
}

// A key on the control that has the focus, as the keyboard sends it.
void key(test::WindowTour &t, Qt::Key k)
{
    QWidget *focus = QApplication::focusWidget();
    if (focus)
        QTest::keyClick(focus, k);
    t.step(QStringLiteral("key %1%2")
               .arg(QKeySequence(k).toString(QKeySequence::PortableText),
                    focus ? QString() : QStringLiteral(": !! no control has the focus")));
}

}  // namespace

class MainWindowTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("MainWindow"), QString());
        QWidget *main = t.program().main.get();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        setHelpBookFolder(test::sourceDir() + QStringLiteral("/data/help"));
        t.follow(main, QStringLiteral("opened"));

        // Every window button of the toolbar, left to right, then the spy window again
        // while another stands in front of it.
        for (const char *button : {"Command1", "Command8", "Command10", "Command9", "Command7", "Command11",
                                   "Command12", "Command5", "Command14", "Command15", "Command2", "Command8"})
            press(t, QLatin1String(button));

        // A long computation of the spy window moves the upper bar of the two ("2 AMBATE").
        QWidget *spy = t.program().windows.find(WindowName::Spy);
        QVERIFY(spy);
        auto *pairs = spy->findChild<QAbstractButton *>(QStringLiteral("Command5"));
        QTest::mouseClick(pairs, Qt::LeftButton, {}, pairs->rect().center());
        t.step(QStringLiteral("\"2 AMBATE\" pressed in the spy window"));

        // The spy window's own windows open in front of it, and come forward again at the
        // next press once another stands in front.
        pressIn(t, spy, "Command21", QStringLiteral("\"Esamina tutte le tabelle\""));
        pressIn(t, spy, "Command1", QStringLiteral("\"ELENCO\""));
        pressIn(t, spy, "Command28", QStringLiteral("\"Visualizza evoluzione dei colpi di gioco\""));
        press(t, QStringLiteral("Command8"));
        pressIn(t, spy, "Command21", QStringLiteral("\"Esamina tutte le tabelle\""));

        // The toolbar's keys: F6 to the toolbar, along it and round its ends, back with Escape.
        for (Qt::Key k : {Qt::Key_F6, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Home, Qt::Key_Escape})
            key(t, k);

        // The spy window closed (its tables window goes with it); the newest draw deleted
        // from the archive: the range labels follow the reload, and the spy window opens
        // afresh from the toolbar.
        test::ProgramOnDemo::frameOf(spy)->close();
        t.step(QStringLiteral("the spy window closed"));
        ArchiveStore store(t.state().archiveDb);
        QVERIFY(store.deleteDraw(QDate(2026, 12, 12)).ok());
        CaricaArchivioExNovo(t.state());
        t.step(QStringLiteral("draw 3600 (12/12/2026) deleted in the archive"));
        press(t, QStringLiteral("Command8"));

        press(t, QStringLiteral("CmDHelp"));
        press(t, QStringLiteral("Command45"));
        QVERIFY(!t.state().archiveDb.isOpen());
        t.follow(HelpViewer::existing(), QStringLiteral("the help window CmDHelp opened"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(MainWindowTour)
#include "MainWindowTour.moc"
