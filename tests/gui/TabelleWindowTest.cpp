// The stored-tables window over a small program database, evaluated on the stand-in
// spy window's cases and handing a row back to its number board.

#include "spy/gui/StoredTableRows.h"
#include "spy/gui/TabelleWindow.h"
#include "SpyPagesFixture.h"
#include "core/Tables.h"
#include "core/gui/NumberBoard.h"
#include "platform/testing/FakePrompter.h"
#include "spy/ClassicTables.h"
#include "spy/gui/Simpa90SelezionePage.h"
#include "tests/support/ControlsInSight.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace qv;
using qv::test::TestSpyContext;

namespace {
using Col = StoredTableRows;
constexpr int NC = Col::NC, Title = Col::Title, Riga = Col::Riga, Numeri = Col::Numeri, CC = Col::CC, TOT = Col::TOT,
              RIT = Col::RIT;
constexpr int BA = Col::FirstWheel + qv::test::kBari, NA = Col::FirstWheel + qv::test::kNapoli,
              RO = Col::FirstWheel + qv::test::kRoma;

// Two stored tables: "Prova" of three columns and "Coppie" of two; the spy page whose
// "Esamina tutte le tabelle" opens the window.
struct TablesFixture {
    TestSpyContext ctx;
    FakePrompter prompter;
    Simpa90SelezionePage page{ctx};

    // The shipped tables instead of the two hand-made ones when classic is set.
    explicit TablesFixture(bool classic = false)
    {
        ctx.state.programDb =
            db::Database::open(ctx.dir.filePath(QStringLiteral("Db90.db")), db::Database::Mode::Create);
        test::createStoredTablesSchema(ctx.state.programDb);
        if (classic) {
            writeClassicTables(ctx.state.programDb);
            return;
        }
        test::addStoredTable(ctx.state.programDb, 1, 3, QStringLiteral("Prova"),
                             {QStringLiteral("07-12-45"), QStringLiteral("01-02-03"), QStringLiteral("33-50-51")});
        test::addStoredTable(ctx.state.programDb, 2, 2, QStringLiteral("Coppie"), {QStringLiteral("07-12")});
    }

    TabelleWindow *open()
    {
        page.findChild<QPushButton *>(QStringLiteral("Command21"))->click();
        // Beside a page that stands alone the tables window is a window of its own.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *tables = qobject_cast<TabelleWindow *>(w))
                return tables;
        return nullptr;
    }
    NumberBoard *board() const { return page.findChild<NumberBoard *>(QStringLiteral("Fg90")); }
};

void press(QWidget *w, const char *name)
{
    w->findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

QString text(const TabelleWindow *w, int r, int c)
{
    return w->resultGrid()->grid()->text(r, c);
}
}  // namespace

class TabelleWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnceWithItsListsAndTheStripWheels()
    {
        TablesFixture fx;
        TabelleWindow *w = fx.open();
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("Tabelle"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Analisi formazioni tabellari"));
        QVERIFY(!(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(qv::test::controlsOutOfSight(w), QStringList());
        // Fewer than ten column counts: the last one is chosen, and its titles listed.
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("Combo1"))->count(), 2);
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("03 - 1"));
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("ComboT"))->currentText(), QStringLiteral("Prova"));
        QVERIFY(w->findChild<QComboBox *>(QStringLiteral("ComboT"))->isEditable());
        QVERIFY(!w->findChild<QComboBox *>(QStringLiteral("Combos"))->isEditable());
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("Combos"))->currentText(), QStringLiteral("Ambo"));
        QCOMPARE(w->sorte(), 2);
        QVERIFY(w->findChild<QRadioButton *>(QStringLiteral("Option2"))->isChecked());

        const FlexGridModel *m = w->resultGrid()->grid();
        QVERIFY(!m->colHidden(BA) && !m->colHidden(NA) && m->colHidden(RO));

        // A second press shows the same window with the strip's wheels of that moment.
        fx.ctx.strip[qv::test::kRoma] = true;
        QCOMPARE(fx.open(), w);
        QVERIFY(w->playWheels()[qv::test::kRoma]);
        QVERIFY(!m->colHidden(RO));
    }

    void theShippedTablesOpenOnTheirLargestColumnCount()
    {
        TablesFixture fx(true);
        TabelleWindow *w = fx.open();
        QStringList counts;
        for (int i = 0; i < w->findChild<QComboBox *>(QStringLiteral("Combo1"))->count(); ++i)
            counts << w->findChild<QComboBox *>(QStringLiteral("Combo1"))->itemText(i);
        QCOMPARE(counts, (QStringList{QStringLiteral("02 - 1"), QStringLiteral("03 - 1"), QStringLiteral("09 - 1"),
                                      QStringLiteral("10 - 2")}));
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("10 - 2"));
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("ComboT"))->count(), 2);
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("ComboT"))->itemText(0), QStringLiteral("Decine"));
        // Picking the count shown again lists its titles from the first.
        w->findChild<QComboBox *>(QStringLiteral("ComboT"))->setCurrentIndex(1);
        emit w->findChild<QComboBox *>(QStringLiteral("Combo1"))
            ->activated(w->findChild<QComboBox *>(QStringLiteral("Combo1"))->currentIndex());
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("ComboT"))->currentText(), QStringLiteral("Decine"));
        press(w, "Command85");
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("ComboT"))->count(), 5);
        press(w, "Command4");
        QCOMPARE(w->resultGrid()->grid()->rows(), 1 + 9 + 9);  // decades and figures
    }

    void evaluatesEveryRowOnTheCases_data()
    {
        QTest::addColumn<bool>("uncoveredOnly");
        QTest::addColumn<QStringList>("firstRow");  // BA NA CC TOT RIT
        // 07-12-45 as an ambo on Bari and Napoli: case A on Bari 22, case B on Napoli 13,
        // covered case C on Bari 4; last out on Bari 23, 7 draws before the last.
        QTest::newRow("every case") << false
                                    << QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"),
                                                   QStringLiteral("3"), QStringLiteral("7")};
        QTest::newRow("uncovered only") << true
                                        << QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"),
                                                       QStringLiteral("2"), QStringLiteral("7")};
    }

    void evaluatesEveryRowOnTheCases()
    {
        QFETCH(bool, uncoveredOnly);
        QFETCH(QStringList, firstRow);
        TablesFixture fx;
        TabelleWindow *w = fx.open();
        w->findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(uncoveredOnly);
        press(w, "Command4");

        QCOMPARE(w->resultGrid()->grid()->rows(), 1 + 3);
        QCOMPARE((QStringList{text(w, 1, NC), text(w, 1, Title), text(w, 1, Riga), text(w, 1, Numeri)}),
                 (QStringList{QStringLiteral("3"), QStringLiteral("Prova"), QStringLiteral("1"),
                              QStringLiteral("07-12-45")}));
        QCOMPARE((QStringList{text(w, 1, BA), text(w, 1, NA), text(w, 1, CC), text(w, 1, TOT), text(w, 1, RIT)}),
                 firstRow);
        // 01-02-03 stands only on Cagliari, which is not played: zeros, no wheel count, no delay.
        QCOMPARE((QStringList{text(w, 2, BA), text(w, 2, CC), text(w, 2, TOT), text(w, 2, RIT)}),
                 (QStringList{QString(), QStringLiteral("0"), QStringLiteral("0"), QString()}));
    }

    // A list of cases whose windows hold more draws than any window asks for is said, and
    // the rows of the list before go with their counts.
    void aListPastTheBoundIsToldAndShowsNoRow()
    {
        TablesFixture fx;
        TabelleWindow *w = fx.open();
        press(w, "Command4");
        QCOMPARE(w->resultGrid()->grid()->rows(), 1 + 3);
        fx.ctx.caseList = test::casesPastTheBound(fx.ctx.state.draws(), 0);
        fx.prompter.clear();
        press(w, "Command4");
        QCOMPARE(fx.prompter.messageTexts(), QStringList{windowDrawsRefusal()});
        QCOMPARE(w->resultGrid()->grid()->rows(), 1);
    }

    // A case hit on two wheels in one draw is one case in "CC" and two hits in "TOT":
    // here Napoli holds 7 12 45 in draw 22 beside Bari, in case A's window.
    void casesAndHitsAreCountedApart()
    {
        TablesFixture fx;
        fx.ctx.state.setDraws(std::make_shared<DrawTable>(
            test::pagesArchiveBuilder().set(22, qv::test::kNapoli, {7, 12, 45, 34, 35}).build()));
        TabelleWindow *w = fx.open();
        press(w, "Command4");
        QCOMPARE((QStringList{text(w, 1, BA), text(w, 1, NA), text(w, 1, CC), text(w, 1, TOT)}),
                 (QStringList{u"2"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
    }

    void theWheelsHandedOverAreTheOnesEvaluated()
    {
        TablesFixture fx;
        TabelleWindow *w = fx.open();
        press(w, "Command4");
        QCOMPARE(text(w, 3, CC), QStringLiteral("0"));
        QVERIFY(text(w, 3, RIT).isEmpty());

        // 33 50 51 came out on Roma 24, in case A's window.
        fx.ctx.strip[qv::test::kRoma] = true;
        fx.open();
        press(w, "Command4");
        QCOMPARE(text(w, 3, RO), QStringLiteral("1"));
        QCOMPARE(text(w, 3, CC), QStringLiteral("1"));
        QCOMPARE(text(w, 3, RIT), QStringLiteral("6"));
    }

    void theOptionsChooseTheRows_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("sorte");
        QTest::addColumn<int>("countItem");
        QTest::addColumn<QString>("typedCount");  // typed over the chosen count; empty: none
        QTest::addColumn<QString>("title");       // typed over the title shown; empty: none
        QTest::addColumn<int>("rows");
        QTest::newRow("selected count") << u"Option2"_qs << u"Ambo"_qs << 0 << QString() << QString() << 1;
        QTest::newRow("every table, ambo") << u"Option1"_qs << u"Ambo"_qs << 1 << QString() << QString() << 4;
        QTest::newRow("every table, terno") << u"Option1"_qs << u"Terno"_qs << 1 << QString() << QString() << 3;
        QTest::newRow("counts from 2") << u"Option3"_qs << u"Ambo"_qs << 0 << QString() << QString() << 4;
        // The largest column count typed keeps its table; one more keeps none.
        QTest::newRow("counts from 3 typed") << u"Option3"_qs << u"Ambo"_qs << 0 << u"3"_qs << QString() << 3;
        QTest::newRow("counts from 4 typed") << u"Option3"_qs << u"Ambo"_qs << 0 << u"4"_qs << QString() << 0;
        QTest::newRow("count 2 typed") << u"Option2"_qs << u"Ambo"_qs << 1 << u"2"_qs << QString() << 1;
        QTest::newRow("typed title") << u"Option4"_qs << u"Ambo"_qs << 1 << QString() << u"Coppie"_qs << 1;
        QTest::newRow("another typed title") << u"Option4"_qs << u"Ambo"_qs << 0 << QString() << u"Prova"_qs << 3;
    }

    void theOptionsChooseTheRows()
    {
        QFETCH(QString, option);
        QFETCH(QString, sorte);
        QFETCH(int, countItem);
        QFETCH(QString, typedCount);
        QFETCH(QString, title);
        QFETCH(int, rows);
        TablesFixture fx;
        TabelleWindow *w = fx.open();
        w->findChild<QRadioButton *>(option)->setChecked(true);
        w->findChild<QComboBox *>(QStringLiteral("Combos"))->setCurrentText(sorte);
        auto *counts = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
        counts->setCurrentIndex(countItem);
        emit counts->activated(countItem);
        const auto type = [](QComboBox *box, const QString &text) {
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), text);
            QCOMPARE(box->currentText(), text);
        };
        if (!typedCount.isEmpty())
            type(counts, typedCount);
        if (!title.isEmpty())
            type(w->findChild<QComboBox *>(QStringLiteral("ComboT")), title);
        press(w, "Command4");
        QCOMPARE(w->resultGrid()->grid()->rows(), 1 + rows);
    }

    void aRowGoesToTheNumberBoardAndToThePrinterByItsName()
    {
        TablesFixture fx;
        TabelleWindow *w = fx.open();
        press(w, "Command4");
        press(w, "Command1");  // no row chosen: nothing
        QCOMPARE(fx.board()->markedCount(), 0);

        fx.board()->clickNumber(90);
        FlexGrid *g = w->resultGrid();
        g->setCurrentCell(1, Numeri);
        emit g->cellClicked(1, Numeri);
        QCOMPARE(g->grid()->backColor(1, Numeri), Palette::Orange);
        QCOMPARE(g->grid()->backColor(2, Numeri), Palette::White);
        g->grid()->setText(1, Numeri, QStringLiteral("01-02-03"));  // the row, not what its cell shows
        press(w, "Command1");
        QCOMPARE(fx.board()->markedNumbers(), (std::vector<int>{7, 12, 45}));
        g->setCurrentCell(3, Title);
        press(w, "Command1");
        QCOMPARE(fx.board()->markedNumbers(), (std::vector<int>{33, 50, 51}));

        fx.prompter.answerPrint(false);
        press(w, "Command37");
        QCOMPARE(fx.prompter.shown().back().kind, FakePrompter::Shown::Print);
        QCOMPARE(fx.prompter.shown().back().text, QStringLiteral("Combinazione: Prova per Ambo"));
    }

    void opensBesideTheSpyWindowAndClosesWithIt()
    {
        TestSpyContext ctx;
        QMdiArea area;
        auto *page = new Simpa90SelezionePage(ctx);
        QMdiSubWindow *spy = area.addSubWindow(page);
        area.show();
        page->findChild<QPushButton *>(QStringLiteral("Command21"))->click();
        QPointer<TabelleWindow> tables = area.findChild<TabelleWindow *>();
        QVERIFY(tables);
        QCOMPARE(area.subWindowList().size(), 2);
        QCOMPARE(area.activeSubWindow()->widget(), tables.data());
        QVERIFY(!(area.activeSubWindow()->windowFlags() & Qt::WindowMaximizeButtonHint));

        // It reads the spy window's cases and board, so it cannot outlive them.
        delete spy;
        QVERIFY(!tables);
        QCOMPARE(area.subWindowList().size(), 0);
    }
};

QTEST_MAIN(TabelleWindowTest)
#include "TabelleWindowTest.moc"
