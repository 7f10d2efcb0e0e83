// The tables window, opened from the spy window on the demo archive after a listing on
// Milano at 3599 (Colpi 9, played on Bari, Milano and Nazionale) with one forecast, 62,
// that covers some of the cases: each list and option, "ELABORA" on each kind of
// query, the row highlight, the numbers of a row put on the spy window's board.

#include "core/gui/WindowNames.h"
#include "tests/tours/support/OtherWindow.h"
#include "tests/tours/support/WindowTour.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace qv;

namespace {

// Types a title into the editable title list, as a user overwrites the one shown.
void typeTitle(test::WindowTour &t, const QString &title)
{
    if (auto *list = t.find<QComboBox>(QStringLiteral("ComboT"))) {
        QLineEdit *edit = list->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, title);
    }
    t.step(QStringLiteral("type \"%1\" in ComboT").arg(title));
}

}  // namespace

class TabelleTour : public QObject {
    Q_OBJECT
private slots:
    void tour()
    {
        test::WindowTour t(QStringLiteral("Tabelle"), QString());
        const test::OtherWindow spy{t.program().windows.show(WindowName::Spy)};
        QVERIFY(spy.window);
        spy.find<QAbstractSlider>("hFine")->setValue(3599);
        spy.choose("ComboR", QStringLiteral("MI"));
        spy.choose("ComboC", QStringLiteral("9"));
        spy.clickCell("FgRG", 0, 4);
        spy.clickCell("FgRG", 0, 10);
        spy.click("Command1");
        spy.clickCell("Fg90", 6, 1);  // 62
        spy.click("Command2");
        t.follow(t.program().openTablesWindow(), QStringLiteral("opened"));
        QVERIFY(t.ready());

        // The column count the window opened on, its rows evaluated; a row lit, and the
        // last one.
        t.click(QStringLiteral("Command4"));
        t.clickCell(QStringLiteral("Fg20"), 5, 4);
        t.clickCell(QStringLiteral("Fg20"), 18, 2);
        t.click(QStringLiteral("Command1"));
        t.prompter().answerPrint(false);
        t.click(QStringLiteral("Command37"));
        t.click(QStringLiteral("Command24"));
        QCOMPARE(QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral(
                     "\tNC\tDenominazione\tRiga\tNumeri\tBA\tCA\tFI\tGE\tMI\tNA\tPA\tRO\tTO\tVE\tNZ\tCC\tTOT\tRIT"));

        // The other column counts and the whole list of titles.
        t.choose(QStringLiteral("Combo1"), QStringLiteral("02 - 1"));
        t.click(QStringLiteral("Command85"));
        t.choose(QStringLiteral("ComboT"), QStringLiteral("Terzine simmetriche"));

        // Each query: one table by its title, every table from the sorte up (Terno), the
        // tables of at least the chosen count; then only the cases still uncovered.
        t.click(QStringLiteral("Option4"));
        t.click(QStringLiteral("Command4"));
        t.choose(QStringLiteral("Combos"), QStringLiteral("Terno"));
        t.click(QStringLiteral("Option1"));
        t.click(QStringLiteral("Command4"));
        t.choose(QStringLiteral("Combo1"), QStringLiteral("09 - 1"));
        t.click(QStringLiteral("Option3"));
        t.choose(QStringLiteral("Combos"), QStringLiteral("Ambata"));
        t.click(QStringLiteral("Command4"));
        t.click(QStringLiteral("Check1"));
        t.click(QStringLiteral("Command4"));
        // A title that names no table finds no row.
        t.click(QStringLiteral("Option4"));
        typeTitle(t, QStringLiteral("Quartine"));
        t.click(QStringLiteral("Command4"));

        // The spy window hands over other play wheels (Roma added) at its next press.
        spy.clickCell("FgRG", 0, 7);
        spy.click("Command21");
        t.step(QStringLiteral("Roma played in the spy window and \"Esamina tutte le tabelle\" pressed again"));
        t.choose(QStringLiteral("Combos"), QStringLiteral("Cinquina"));
        t.click(QStringLiteral("Option2"));
        t.choose(QStringLiteral("Combo1"), QStringLiteral("10 - 2"));
        t.click(QStringLiteral("Command4"));
        t.choose(QStringLiteral("Combos"), QStringLiteral("Ambo"));
        t.click(QStringLiteral("Command4"));

        // The spy window's board holds the numbers of the row copied above.
        spy.find<QTabWidget>("SSTab1")->setCurrentIndex(3);
        t.follow(spy.window, QStringLiteral("the spy window"));
        QV_COMPARE_TOUR(t);
    }

    // With more than ten column counts stored (the demo's four and seven more), the list
    // opens on the tenth.
    void opensOnTheTenthCount()
    {
        test::WindowTour t(QStringLiteral("Tabelle-counts"), QString());
        for (int columns : {4, 5, 6, 7, 8, 11, 12})
            t.state().programDb.exec(
                QStringLiteral("INSERT INTO Matrix (COLONNE, TITOLO, righe) VALUES (%1, 'Prova %1', 0)").arg(columns));
        t.follow(t.program().openTablesWindow(), QStringLiteral("opened"));
        QV_COMPARE_TOUR(t);
    }
};

QTEST_MAIN(TabelleTour)
#include "TabelleTour.moc"
