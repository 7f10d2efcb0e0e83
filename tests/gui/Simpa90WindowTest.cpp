#include "spy/gui/SpyWindows.h"
#include "archive/gui/ArchiveWindows.h"
#include "archive/gui/EstrazioniMinielencoWindow.h"
#include "core/AppState.h"
#include "core/DrawLoader.h"
#include "core/Tables.h"
#include "core/gui/MainWindow.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Help.h"
#include "platform/gui/HelpViewer.h"
#include "platform/testing/FakePrompter.h"
#include "analysis/CaseGrid.h"
#include "analysis/FormationCoverage.h"
#include "analysis/gui/ForecastArea.h"
#include "spy/gui/Simpa90Window.h"
#include "spy/gui/SpaziogrammaView.h"
#include "spy/gui/SpySettingsBar.h"
#include "spy/gui/VerificationPeriodsModel.h"
#include "spy/gui/DistribuzioneWindow.h"
#include "tests/support/ArchiveFixture.h"
#include "tests/support/ControlsInSight.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SpyFixtures.h"
#include "tests/support/MainWindowRoad.h"
#include "tests/support/SearchFixtures.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTabWidget>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace qv;

namespace {

const QColor kGreen{0, 255, 0};
const QColor kYellow{255, 255, 0};
const QColor kRed{255, 0, 0};
const QColor kBlue{0, 0, 255};
const QColor kCyan{0, 255, 255};

// The hand-worked archive: the 90 on Bari at draws 60, 57, 50, 40, 30 and 10; the
// window is opened from the main window's toolbar and set to reference 60, Colpi 5,
// play wheels Bari, Napoli, Roma and Venezia.
struct SpyRoad : test::MainWindowRoad {
    Simpa90Window *spy = nullptr;

    explicit SpyRoad(DrawTable table = test::makeHandWorkedSpy().table)
    {
        state.setDraws(std::make_shared<DrawTable>(std::move(table)));
        registerSpyWindows(windows);
        registerArchiveWindows(windows);
        openMain();
        main->findChild<QToolButton *>(QStringLiteral("Command8"))->click();
        spy = qobject_cast<Simpa90Window *>(windows.find(WindowName::Spy));
        if (!spy)
            return;
        spy->findChild<SpySettingsBar *>()->bar()->setValue(60);
        find<QComboBox>("ComboC")->setCurrentIndex(4);  // Colpi 5
        for (int w : {5, 7, 9})
            spy->findChild<SpySettingsBar *>()->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))->clickWheel(w);
    }
    template <class T> T *find(const char *name) const { return spy->findChild<T *>(QLatin1String(name)); }
    FlexGridModel *grid(const char *name) const { return find<FlexGrid>(name)->grid(); }
    void elenco() const { QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton); }
    bool addForecast(std::array<int, kForecastNumbers> numbers, int sorte) const
    {
        ForecastCandidate c;
        c.numbers = numbers;
        return static_cast<SpyWindowContext *>(spy)->addCandidate(c, sorte);
    }
};

// A case row of the clipboard text: the listing writes columns 0..5 and leaves the rest empty.
QString caseLine(int n, int d, int start, int fine, int end)
{
    QStringList cells{QString::number(n),     QString::number(d),    test::fixtureDate(d),
                      QString::number(start), QString::number(fine), QString::number(end)};
    for (int c = 6; c < 23; ++c)
        cells << QString();
    return cells.join(QLatin1Char('\t'));
}

}  // namespace

class Simpa90WindowTest : public QObject {
    Q_OBJECT
private slots:
    void elencoListsTheCasesWithTheirMarks()
    {
        SpyRoad r;
        QVERIFY(r.spy);
        QCOMPARE(r.spy->windowTitle(), QStringLiteral("Modulo spia 90"));
        // Before any verification the Spaziogramma's corner already heads its number column.
        QCOMPARE(
            r.spy->findChild<SpaziogrammaView *>()->findChild<FlexGrid *>(QStringLiteral("Fg0"))->grid()->text(0, 0),
            QStringLiteral("Num"));
        r.elenco();

        QStringList lines{QStringLiteral("N°   |Estr     |Data Estraz    |Inizio   |Fine    |End    |Pr   |"
                                         "BA|CA|FI|GE|MI|NA|PA|RO|TO|VE|NZ|C  |N° Est  |Data Esito     |S |NP")
                              .replace(QLatin1Char('|'), QLatin1Char('\t'))};
        lines << caseLine(1, 60, 61, 60, 60) << caseLine(2, 57, 58, 60, 60) << caseLine(3, 50, 51, 55, 55)
              << caseLine(4, 40, 41, 45, 45) << caseLine(5, 30, 31, 35, 35) << caseLine(6, 10, 11, 15, 15);
        QTest::mouseClick(r.find<QToolButton>("Command25"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));

        FlexGridModel *g = r.grid("Fg1");
        QCOMPARE(g->backColor(1, CaseColumn::Draw), kRed);       // the newest case stands on the search end
        QCOMPARE(g->backColor(1, CaseColumn::Number), kYellow);  // pending windows
        QCOMPARE(g->backColor(2, CaseColumn::Number), kYellow);
        QVERIFY(g->backColor(3, CaseColumn::Number) != kYellow);
        QVERIFY(g->colHidden(4) && g->colHidden(6));
        QVERIFY(!g->colHidden(7) && g->colHidden(8) && !g->colHidden(12) && !g->colHidden(14));
        QCOMPARE(r.find<QLabel>("LBL_NC")->text(), QStringLiteral("6"));
        QCOMPARE(r.find<QLabel>("Label15")->text(), QStringLiteral("51"));
        QCOMPARE(r.find<QLabel>("Label16")->text(), QStringLiteral("BA"));
    }

    // The settings band stands at its own height; the cases and the lower pages share
    // the rest of the window.
    void theCasesTakeTheHeightTheSettingsLeave()
    {
        SpyRoad r;
        QWidget *band = r.spy->findChild<SpySettingsBar *>();
        auto *split = r.spy->findChild<QSplitter *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(band && split);
        r.spy->layout()->activate();
        QCOMPARE(band->height(), band->sizeHint().height());
        QCOMPARE(split->geometry().bottom(), r.spy->height() - 1 - 4);  // above the 4-pixel margin
    }

    void noCaseClearsTheOldList()
    {
        SpyRoad r;
        r.elenco();
        for (int p = 1; p <= 5; ++p)
            r.find<QCheckBox>(QStringLiteral("Ch_P_%1").arg(p).toLatin1().constData())->setChecked(false);
        r.elenco();
        QCOMPARE(r.grid("Fg1")->rows(), 1);
        QCOMPARE(r.find<QLabel>("LBL_NC")->text(), QStringLiteral("0"));
    }

    // The settings bar's controls reach the case search: the shared Colpi, the overlap
    // box and the search end as each command reads them.
    void controlsReachTheCaseSearch()
    {
        SpyRoad r;
        QVERIFY(r.spy);
        // Another window left Colpi 10; the list reads the shared value, not its own list (5).
        r.state.playCount = 10;
        r.find<QCheckBox>("Ch_S")->setChecked(true);
        r.elenco();
        FlexGridModel *g = r.grid("Fg1");
        // Case 3 (draw 50): window 51..60, cut at the newer case 57.
        QCOMPARE(g->text(3, CaseColumn::Draw), QStringLiteral("50"));
        QCOMPARE(g->text(3, CaseColumn::Fine), QStringLiteral("60"));
        QCOMPARE(g->text(3, CaseColumn::End), QStringLiteral("57"));
        // Without "Evita sovrapposizioni" the window keeps its whole length.
        r.find<QCheckBox>("Ch_S")->setChecked(false);
        r.elenco();
        QCOMPARE(g->text(3, CaseColumn::End), QStringLiteral("60"));

        // "AMBI" and "TERNI" work out the search end again as the list does.
        auto *context = static_cast<SpyWindowContext *>(r.spy);
        QCOMPARE(context->searchEnd(), 60);
        r.find<QCheckBox>("Ch_Fine")->setChecked(false);
        QTest::mouseClick(r.find<QPushButton>("Command13"), Qt::LeftButton);
        QCOMPARE(context->searchEnd(), 65);
        r.find<QCheckBox>("Ch_Fine")->setChecked(true);
        QTest::mouseClick(r.find<QPushButton>("Command18"), Qt::LeftButton);
        QCOMPARE(context->searchEnd(), 60);
    }

    // Each list control, moved off the hand-worked settings, changes the case list; a
    // second list shows the same rows.
    void elencoFollowsEveryListControl()
    {
        const QStringList all{u"60"_qs, u"57"_qs, u"50"_qs, u"40"_qs, u"30"_qs, u"10"_qs};
        const struct {
            const char *change;
            std::function<void(const SpyRoad &)> apply;
            QStringList caseDraws;
            QString firstFine, thirdFine, wheel;
        } rows[] = {
            {"as worked", [](const SpyRoad &) {}, all, u"60"_qs, u"55"_qs, u"BA"_qs},
            {"5 cases", [](const SpyRoad &r) { r.find<QComboBox>("ComboPresenze")->setCurrentIndex(0); }, all.mid(0, 5),
             u"60"_qs, u"55"_qs, u"BA"_qs},
            {"position 1 off",
             [](const SpyRoad &r) { r.find<QCheckBox>("Ch_P_1")->setChecked(false); },
             {},
             {},
             {},
             u"BA"_qs},
            {"Cagliari detects",
             [](const SpyRoad &r) { r.find<QComboBox>("ComboR")->setCurrentIndex(1); },
             {},
             {},
             {},
             u"CA"_qs},
            {"reference 45", [](const SpyRoad &r) { r.spy->findChild<SpySettingsBar *>()->bar()->setValue(45); },
             all.mid(3), u"45"_qs, u"15"_qs, u"BA"_qs},
            {"Colpi 3", [](const SpyRoad &r) { r.find<QComboBox>("ComboC")->setCurrentIndex(2); }, all, u"60"_qs,
             u"53"_qs, u"BA"_qs},
            // Case 60's window runs on to draw 65 when the search does not end at the reference.
            {"search to the last draw", [](const SpyRoad &r) { r.find<QCheckBox>("Ch_Fine")->setChecked(false); }, all,
             u"65"_qs, u"55"_qs, u"BA"_qs},
        };
        for (const auto &row : rows) {
            SpyRoad r;
            row.apply(r);
            for (int pass = 0; pass < 2; ++pass) {
                r.elenco();
                FlexGridModel *g = r.grid("Fg1");
                const QStringList draws = test::columnTexts(*g, CaseColumn::Draw);
                QVERIFY2(draws == row.caseDraws, row.change);
                QVERIFY2(r.find<QLabel>("LBL_NC")->text() == QString::number(draws.size()), row.change);
                QVERIFY2(r.find<QLabel>("Label16")->text() == row.wheel, row.change);
                if (!draws.isEmpty())
                    QVERIFY2(g->text(1, CaseColumn::Fine) == row.firstFine, row.change);
                if (draws.size() >= 3)
                    QVERIFY2(g->text(3, CaseColumn::Fine) == row.thirdFine, row.change);
            }
        }
    }

    // "2" counts on the play wheels as the list or another window last wrote them, not on
    // the strip as it stands.
    void pairCountReadsTheSharedPlayWheels()
    {
        SpyRoad r;
        r.elenco();
        auto *context = static_cast<SpyWindowContext *>(r.spy);
        FlexGridModel *cc = r.grid("Fg_CC");
        // Every row as the count gives it on the shared wheels: first as the list wrote
        // them (the strip's), then as another window left them, Cagliari and Milano.
        const auto rowsOf = [&](const PlayWheels &wheels) {
            std::vector<QStringList> out;
            for (const FormationCandidate &c :
                 CountAllPairs(r.state.draws(), context->cases(), wheels, 60, context->searchEnd()).candidates) {
                QStringList row{QString::number(c.covered)};
                for (int n : c.numbers)
                    row << QString::number(n);
                out.push_back(row);
            }
            return out;
        };
        const auto shown = [cc](std::size_t rows) {
            std::vector<QStringList> out;
            for (int r = 1; r <= static_cast<int>(rows); ++r)
                out.push_back(test::rowTexts(*cc, r).mid(0, 3));
            return out;
        };
        PlayWheels strip{}, other{};
        for (int w : {0, 5, 7, 9})
            strip[static_cast<std::size_t>(w)] = true;
        other[1] = other[4] = true;
        QVERIFY(rowsOf(strip) != rowsOf(other));
        for (const PlayWheels &wheels : {strip, other}) {
            if (wheels == other)
                for (int w = 0; w < kWheelCount; ++w)
                    r.state.wheelSelected[static_cast<std::size_t>(w)] = wheels[static_cast<std::size_t>(w)];
            QTest::mouseClick(r.find<QPushButton>("Command20"), Qt::LeftButton);
            const std::vector<QStringList> want = rowsOf(wheels);
            QCOMPARE(cc->rows(), 1 + static_cast<int>(want.size()));
            QCOMPARE(shown(want.size()), want);
        }
    }

    void addedForecastIsVerifiedOnEveryCase()
    {
        SpyRoad r;
        r.elenco();
        QVERIFY(r.addForecast({7, 45}, 2));

        FlexGridModel *g = r.grid("Fg1");
        // Covered: case 50 (draw 52) and case 30 (draw 33); the pending marks are gone.
        for (int row = 1; row <= 6; ++row)
            QCOMPARE(g->backColor(row, CaseColumn::Number) == kGreen, row == 3 || row == 5);
        QVERIFY(g->backColor(1, CaseColumn::Number) != kYellow);
        QCOMPARE(g->text(3, CaseColumn::Colpo), QStringLiteral("2"));
        QCOMPARE(g->text(3, CaseColumn::HitDraw), QStringLiteral("52"));
        QCOMPARE(g->text(3, CaseColumn::FirstWheel + 0), QStringLiteral("7-45"));  // Bari
        QCOMPARE(g->text(3, CaseColumn::FirstWheel + 7), QStringLiteral("7-45"));  // Roma
        QCOMPARE(g->text(3, CaseColumn::HitCount), QStringLiteral("22"));
        QCOMPARE(g->text(5, CaseColumn::Colpo), QStringLiteral("3"));

        FlexGridModel *zz = r.grid("Fg_ZZ");
        QCOMPARE(zz->text(1, 2), QStringLiteral("2"));  // Coperti
        QCOMPARE(zz->text(1, 3), QStringLiteral("3"));  // Totali: Bari and Roma in 52, Roma in 33
        QCOMPARE(zz->backColor(1, 0), kGreen);

        FlexGridModel *e = r.grid("FgEsiti");
        const QStringList counts{e->text(1, 1), e->text(2, 1), e->text(3, 1)};
        QCOMPARE(counts, (QStringList{u"2"_qs, u"3"_qs, u"1"_qs}));
        QCOMPARE(e->text(1, 2), QStringLiteral("16,7"));  // of the 12 cases asked for
        QCOMPARE(e->floodColor(2, 2), kRed);
        QCOMPARE(r.grid("Fg10")->text(2, 2), QStringLiteral("3"));

        FlexGridModel *s = r.grid("Fg0");
        QCOMPARE(s->cols(), 13);
        QCOMPARE(s->backColor(0, 1), kRed);
        QCOMPARE(s->backColor(0, 3), kGreen);
        QCOMPARE(s->backColor(0, 4), kYellow);
        QCOMPARE(s->text(1, 3), QStringLiteral("2"));
        QCOMPARE(s->backColor(1, 3), kBlue);
        QCOMPARE(r.spy->findChild<SpaziogrammaView *>()->columnWidth(), 540);
        QCOMPARE(r.find<QScrollBar>("HsX")->value(), 540);
    }

    // Without the automatic verification a group row shows what its last "ELABORA"
    // counted, or nothing before one; the verification then fills both rows.
    void groupAddShowsItsOwnCountsUntilVerified()
    {
        SpyRoad r;
        r.elenco();
        r.find<QCheckBox>("Ch_verificaPrev")->setChecked(false);
        FlexGrid *groups = r.find<FlexGrid>("FgF");
        groups->setCurrentCell(1, 4);
        QTest::mouseClick(r.find<QPushButton>("Command17"), Qt::LeftButton);
        QTest::mouseClick(r.find<QPushButton>("Command16"), Qt::LeftButton);
        groups->setCurrentCell(1, 4);
        QTest::mouseClick(r.find<QPushButton>("Command17"), Qt::LeftButton);

        FlexGridModel *zz = r.grid("Fg_ZZ");
        QCOMPARE(zz->rows(), 3);
        QCOMPARE(zz->text(1, 2), QString());
        QCOMPARE(zz->text(1, 3), QString());
        QCOMPARE(zz->text(2, 2), groups->grid()->text(1, 3));
        QCOMPARE(zz->text(2, 3), groups->grid()->text(1, 2));
        QVERIFY(!zz->text(2, 3).isEmpty());
        for (int row = 1; row <= 6; ++row)
            QVERIFY(r.grid("Fg1")->text(row, CaseColumn::Pr).isEmpty());  // a group add marks no case

        QTest::mouseClick(r.find<QToolButton>("Cmd_VerificaPrevisioni"), Qt::LeftButton);
        for (int row = 1; row <= 2; ++row) {
            QVERIFY(!zz->text(row, 2).isEmpty());
            QVERIFY(!zz->text(row, 3).isEmpty());
        }
    }

    void hitsAfterReferenceAndMethodReport()
    {
        SpyRoad r;
        r.elenco();
        r.addForecast({7, 45}, 2);
        QTest::mouseClick(r.find<QToolButton>("Command9"), Qt::LeftButton);
        QTabWidget *tabs = r.spy->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Estrazione"));
        FlexGridModel *s = r.grid("FgS");
        QCOMPARE(s->rows(), 2);
        const QStringList row{s->text(1, 0), s->text(1, 1), s->text(1, 2), s->text(1, 3), s->text(1, 4)};
        QCOMPARE(row, (QStringList{u"1"_qs, u"3"_qs, u"2"_qs, u"RO"_qs, u"45-7"_qs}));

        QTest::mouseClick(r.find<QToolButton>("Command30"), Qt::LeftButton);
        const QStringList report = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(report.value(0), QStringLiteral("Estrazione di riferimento: 60 del ") + test::fixtureDate(60));
        QVERIFY(report.contains(QStringLiteral("Ruote gioco:  BA NA RO VE")));
        QVERIFY(report.contains(QStringLiteral("Sorte: 2 :  07 45")));
    }

    // "Copia descrizione metodo" tells every setting as the controls hold it: each row
    // moves one off the hand-worked settings and finds its own line.
    void methodReportTellsEverySetting()
    {
        const struct {
            const char *change;
            std::function<void(const SpyRoad &)> apply;
            QString line;
        } rows[] = {
            {"reference 45", [](const SpyRoad &r) { r.spy->findChild<SpySettingsBar *>()->bar()->setValue(45); },
             QStringLiteral("Estrazione di riferimento: 45 del ") + test::fixtureDate(45)},
            {"5 cases", [](const SpyRoad &r) { r.find<QComboBox>("ComboPresenze")->setCurrentIndex(0); },
             u"Numero casistiche: 5"_qs},
            {"Cagliari detects", [](const SpyRoad &r) { r.find<QComboBox>("ComboR")->setCurrentIndex(1); },
             u"Ruota rilevazione: CA"_qs},
            {"Colpi 3", [](const SpyRoad &r) { r.find<QComboBox>("ComboC")->setCurrentIndex(2); },
             u"Colpi di gioco: 3"_qs},
            {"position 2 off", [](const SpyRoad &r) { r.find<QCheckBox>("Ch_P_2")->setChecked(false); },
             u"Posizioni:  1 3 4 5"_qs},
            {"Napoli not played",
             [](const SpyRoad &r) {
                 r.spy->findChild<SpySettingsBar *>()
                     ->findChild<WheelSelectionGrid *>(QStringLiteral("FgRG"))
                     ->clickWheel(5);
             },
             u"Ruote gioco:  BA RO VE"_qs},
        };
        for (const auto &row : rows) {
            SpyRoad r;
            row.apply(r);
            QTest::mouseClick(r.find<QToolButton>("Command30"), Qt::LeftButton);
            const QStringList report = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
            QVERIFY2(report.contains(row.line), row.change);
        }
    }

    // Without the automatic verification an added forecast shows the cases it covers on
    // the play wheels: 20 21 22 23 came out together only on Torino, which is not played.
    void addedForecastCountsOnThePlayWheelsOnly()
    {
        SpyRoad r;
        r.elenco();
        r.find<QCheckBox>("Ch_verificaPrev")->setChecked(false);
        QVERIFY(r.addForecast({20, 21, 22, 23}, 4));
        QVERIFY(r.addForecast({20, 21, 22}, 3));
        FlexGridModel *zz = r.grid("Fg_ZZ");
        QCOMPARE(zz->text(1, 2), QStringLiteral("0"));  // Coperti
        QCOMPARE(zz->text(2, 2), QStringLiteral("1"));  // Venezia in draw 14
    }

    // A click on a forecast's number switches it off and on; the green square switches
    // every one on at once, and again changes nothing.
    void forecastsSwitchOffOneByOneAndOnAllAtOnce()
    {
        SpyRoad r;
        r.elenco();
        QVERIFY(r.addForecast({7, 45}, 2));
        QVERIFY(r.addForecast({20, 21}, 2));
        QVERIFY(r.addForecast({30, 31}, 2));
        FlexGrid *zz = r.find<FlexGrid>("Fg_ZZ");
        const auto on = [zz] {
            QList<bool> out;
            for (int row = 1; row < zz->grid()->rows(); ++row)
                out << (zz->grid()->backColor(row, 0) == kGreen);
            return out;
        };
        QCOMPARE(on(), (QList<bool>{true, true, true}));
        emit zz->cellClicked(1, 0);
        emit zz->cellClicked(3, 0);
        QCOMPARE(on(), (QList<bool>{false, true, false}));
        emit zz->cellClicked(3, 0);
        QCOMPARE(on(), (QList<bool>{false, true, true}));
        emit zz->cellClicked(2, 0);
        emit zz->cellClicked(3, 0);
        QCOMPARE(on(), (QList<bool>{false, false, false}));
        for (int twice = 0; twice < 2; ++twice) {
            QTest::mouseClick(r.find<QWidget>("Lbl_ET"), Qt::LeftButton);
            QCOMPARE(on(), (QList<bool>{true, true, true}));
        }
    }

    void forecastListRefusesAndRemoves()
    {
        SpyRoad r;
        r.elenco();
        for (int i = 1; i <= 9; ++i)
            QVERIFY(r.addForecast({i}, 1));
        QVERIFY(!r.addForecast({10}, 1));
        QCOMPARE(r.grid("Fg_ZZ")->rows(), 10);

        FlexGrid *zz = r.find<FlexGrid>("Fg_ZZ");
        zz->setCurrentCell(2, 4);
        QTest::mouseClick(r.find<QToolButton>("Cmd_Rimuove"), Qt::LeftButton);
        QCOMPARE(zz->grid()->rows(), 9);
        QCOMPARE(zz->grid()->text(2, 0), QStringLiteral("2"));
        QCOMPARE(zz->grid()->text(2, 4), QStringLiteral("3"));

        // A new list empties the forecasts and the outcome summary.
        r.elenco();
        QCOMPARE(zz->grid()->rows(), 1);
        QCOMPARE(r.grid("FgEsiti")->text(1, 1), QString());
    }

    // A forecast to count on a list of cases past what any window asks for is not added, and
    // the window says why; one that brings its own count is.
    void anAddOnAListPastTheBoundIsTold()
    {
        SpyRoad r;
        r.elenco();
        r.spy->cases() = test::casesPastTheBound(r.state.draws(), 0);
        r.prompter.clear();
        QVERIFY(!r.addForecast({7, 12}, 2));
        QCOMPARE(r.prompter.messageTexts(), QStringList{windowDrawsRefusal()});
        QCOMPARE(r.grid("Fg_ZZ")->rows(), 1);
    }

    void referenceDrawShowsItsNinety_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("90 at a ticked position") << true;
        QTest::newRow("90 at an unticked position") << false;
    }
    void referenceDrawShowsItsNinety()
    {
        QFETCH(bool, ticked);
        SpyRoad r;
        r.find<QCheckBox>("Ch_P_1")->setChecked(ticked);
        r.spy->findChild<SpySettingsBar *>()->bar()->setValue(59);
        r.spy->findChild<SpySettingsBar *>()->bar()->setValue(60);  // the 90 on Bari, position 1

        const auto elencoColor = [&r] { return r.find<QPushButton>("Command1")->palette().color(QPalette::Button); };
        const auto labelColor = [&r] { return r.find<QLabel>("labend")->palette().color(QPalette::Window); };
        QCOMPARE(elencoColor(), ticked ? Palette::DarkOrange : Palette::Yellow);
        QCOMPARE(labelColor(), kYellow);
        FlexGridModel *strip = r.grid("FgRG");
        QVERIFY(strip->bold(0, 0));
        QVERIFY(!strip->bold(0, 1));
        QCOMPARE(strip->foreColor(0, 0), ticked ? kRed : kBlue);
        QCOMPARE(r.grid("fga")->backColor(0, 1), ticked ? kYellow : kCyan);
        QCOMPARE(r.find<QLabel>("Label44")->text(), QStringLiteral("60  ") + test::fixtureDate(60));

        r.spy->findChild<SpySettingsBar *>()->bar()->setValue(59);
        QCOMPARE(elencoColor(), Palette::Yellow);
        QVERIFY(labelColor() != kYellow);
        QVERIFY(!strip->bold(0, 0));
    }

    void casePresets()
    {
        SpyRoad r;
        auto *combo = r.find<QComboBox>("ComboPresenze");
        QCOMPARE(combo->currentText(), QStringLiteral("12"));
        const std::pair<const char *, const char *> presets[] = {
            {"Label10", "200"}, {"Label17", "50"}, {"Label18", "100"}, {"Label19", "150"}};
        for (const auto &[label, cases] : presets) {
            QTest::mouseClick(r.find<QLabel>(label), Qt::LeftButton);
            QCOMPARE(combo->currentText(), QLatin1String(cases));
        }
    }

    void caseViewsShowTheDraw()
    {
        SpyRoad r;
        r.elenco();
        r.addForecast({7, 45}, 2);
        FlexGrid *fg1 = r.find<FlexGrid>("Fg1");

        emit fg1->cellClicked(3, 19);  // the hit draw of case 50
        QCOMPARE(r.find<QLabel>("Label44")->text(), QStringLiteral("Esito: 52 del ") + test::fixtureDate(52));
        FlexGridModel *fga = r.grid("fga");
        QCOMPARE(fga->text(0, 1), QStringLiteral("7"));
        QCOMPARE(fga->backColor(0, 1), kGreen);
        QCOMPARE(fga->backColor(0, 3), kGreen);
        QCOMPARE(fga->backColor(0, 2), Palette::White);

        fg1->setCurrentCell(4, 1);  // case 40
        QTest::mouseClick(r.find<QToolButton>("Command26"), Qt::LeftButton);
        auto *mini = qobject_cast<EstrazioniMinielencoWindow *>(r.windows.find(WindowName::MiniDrawList));
        QVERIFY(mini);
        QVERIFY(mini->isVisible());
        QCOMPARE(mini->shownDraw(), 40);
        QCOMPARE(mini->findChild<QLabel *>(QStringLiteral("Label1"))->text(), test::fixtureDate(40));
    }

    void verificationPeriodsDrawEveryCase()
    {
        SpyRoad r;
        r.elenco();
        QTest::mouseClick(r.find<QToolButton>("Command28"), Qt::LeftButton);
        auto *w = qobject_cast<DistribuzioneWindow *>(r.windows.find(WindowName::VerificationPeriods));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->model()->rowCount(), 6);
        QCOMPARE(w->cornerText(), QStringLiteral("BA"));
        // It opens at its designed size, and its corner shows the wheel's name whole.
        QCOMPARE(w->size(), QSize(1000, 554));
        QCOMPARE(test::controlsOutOfSight(w), QStringList());
        auto *corner = w->findChild<QLabel *>(QStringLiteral("Fg1_corner"));
        QVERIFY(corner->width() >= corner->fontMetrics().horizontalAdvance(corner->text()));
        auto *view = w->findChild<QTableView *>(QStringLiteral("Fg1"));
        QCOMPARE(corner->geometry(), QRect(view->frameWidth(), view->frameWidth(), view->verticalHeader()->width(),
                                           view->horizontalHeader()->height()));
        // Its strip of every draw is one named table to a screen reader, not its cells.
        QAccessibleInterface *strip =
            QAccessible::queryAccessibleInterface(w->findChild<QTableView *>(QStringLiteral("Fg1")));
        QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Controllo periodi di verifica"));
        QCOMPARE(strip->childCount(), 0);
        const VerificationPeriods &p = w->model()->periods();
        // Every case row heads with its number and shows its draw and date, and every strip
        // column heads with its draw, as the computation gives them for the listed cases.
        const VerificationPeriods expected(static_cast<SpyWindowContext *>(r.spy)->cases(), r.state.draws(), 5);
        QCOMPARE(expected.text(1, 1), QStringLiteral("60"));
        QAbstractItemModel *model = w->model();
        for (int row = 1; row <= expected.caseRows(); ++row) {
            QCOMPARE(model->headerData(row - 1, Qt::Vertical).toString(), expected.text(row, 0));
            for (int c = 1; c < VerificationPeriods::kFirstStripColumn; ++c)
                QCOMPARE(model->index(row - 1, c - 1).data().toString(), expected.text(row, c));
        }
        for (int c = 1; c < expected.columnCount(); ++c)
            QCOMPARE(model->headerData(c - 1, Qt::Horizontal).toString(), expected.text(0, c));
        QCOMPARE(model->headerData(VerificationPeriods::kFirstStripColumn - 1, Qt::Horizontal).toString(),
                 QString::number(p.drawOfColumn(VerificationPeriods::kFirstStripColumn)));
        QCOMPARE(w->model()->backColor(1, p.columnOfDraw(60)), kRed);
        // Case 57's window 58..62 shares 61 and 62 with case 60's window.
        QCOMPARE(w->model()->backColor(2, p.columnOfDraw(58)), kGreen);
        QCOMPARE(w->model()->backColor(2, p.columnOfDraw(61)), Palette::Blue);

        // Wider columns than the strip's, so that it scrolls in the fixture's few draws.
        w->findChild<QTableView *>(QStringLiteral("Fg1"))->horizontalHeader()->setDefaultSectionSize(40);
        QCoreApplication::processEvents();
        w->scrollToCaseDraw(4);  // case 40: its draw at the left edge of the strip
        QCOMPARE(w->findChild<QTableView *>(QStringLiteral("Fg1"))->horizontalScrollBar()->value(),
                 p.columnOfDraw(40) - 1);
        w->scrollToCaseDraw(0);  // the header row moves nothing
        QCOMPARE(w->findChild<QTableView *>(QStringLiteral("Fg1"))->horizontalScrollBar()->value(),
                 p.columnOfDraw(40) - 1);
    }

    // Four-digit draw numbers head the Spaziogramma's columns whole, even at its
    // narrowest column width.
    void spaziogrammaHeadsItsColumnsWhole()
    {
        test::SpyArchiveBuilder b(1100);
        for (int d : {1010, 1040, 1070, 1095})
            b.ninety(d, 0);
        SpyRoad r(b.build());
        r.spy->findChild<SpySettingsBar *>()->bar()->setValue(1100);
        r.elenco();
        QVERIFY(r.addForecast({7, 45}, 2));  // the verification draws the Spaziogramma
        r.find<QScrollBar>("HsX")->setValue(100);
        QCoreApplication::processEvents();
        FlexGrid *space = r.spy->findChild<SpaziogrammaView *>()->findChild<FlexGrid *>(QStringLiteral("Fg0"));
        QFont bold = space->font();
        bold.setBold(true);
        int heads = 0;
        for (int c = 1; c < space->grid()->cols(); ++c) {
            const QString head = space->grid()->text(0, c);
            if (head.isEmpty())
                continue;
            ++heads;
            QVERIFY2(space->columnWidth(c) > QFontMetrics(bold).horizontalAdvance(head), qPrintable(head));
        }
        QCOMPARE(heads, 4);
    }

    // The newest draw deleted from the archive: the reload takes the reference to the
    // new last draw, and the reference display shows that draw.
    void reloadMovesTheReferenceOffADeletedDraw()
    {
        SpyRoad r;
        ReferenceDrawBar *bar = r.spy->findChild<SpySettingsBar *>()->bar();
        bar->setValue(65);
        r.state.setDraws(std::make_shared<DrawTable>(test::SpyArchiveBuilder(64).build()));
        r.state.notifyDrawsReloaded();
        QCOMPARE(bar->value(), 64);
        QCOMPARE(bar->maximum(), 64);
        QCOMPARE(r.find<QLabel>("Label44")->text(), QStringLiteral("64  ") + test::fixtureDate(64));
    }

    // At the size it opens with in the main window of a 1280x800 screen, every named
    // control lies whole inside the window, no two of them overlap, and a grid that
    // cannot scroll sideways shows all its columns.
    void everyControlIsInSightAtTheOpeningSize()
    {
        SpyRoad r;
        r.main->resize(1280, 800);
        QWidget *spy = r.spy;
        QCOMPARE(spy->size(), QSize(1240, 680));
        QVERIFY(spy->findChildren<QWidget *>().size() > 40);
        // Every page of every tab set, one at a time.
        for (QTabWidget *tabs : spy->findChildren<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                QCOMPARE(test::controlsOutOfSight(spy), QStringList());
            }
        // The forecast list shows all ten numbers of a forecast without scrolling.
        auto *list = r.find<FlexGrid>("Fg_ZZ");
        QVERIFY(list->columnViewportPosition(list->grid()->cols() - 1) + list->columnWidth(list->grid()->cols() - 1) <=
                list->viewport()->width());
        // Counts of the whole history stay whole and in sight in the outcome summary.
        OutcomeTable big = blankOutcomeTable();
        for (OutcomeRow &row : big.rows) {
            row.countText = QStringLiteral("12345");
            row.percentText = QStringLiteral("100,0");
        }
        r.spy->findChild<ForecastArea *>()->drawOutcomes(big);
        QCoreApplication::processEvents();
        auto *outcomes = r.find<FlexGrid>("FgEsiti");
        QVERIFY(outcomes->columnWidth(1) > outcomes->fontMetrics().horizontalAdvance(QStringLiteral("12345")));
        QVERIFY(outcomes->columnViewportPosition(2) + outcomes->columnWidth(2) <= outcomes->viewport()->width());
        // The board's clear button says what it does.
        auto *clear = r.find<QPushButton>("Command3");
        QVERIFY(!clear->icon().isNull());
        QCOMPARE(clear->toolTip(), QStringLiteral("Deseleziona numeri"));
    }

    // F1 opens each window's own page of the help book before any help button was
    // pressed; the main window's page stays the one of its own strip.
    void f1OpensTheWindowsPageFromTheStart()
    {
        setHelpBookFolder(test::sourceDir() + QStringLiteral("/data/help"));
        SpyRoad r;
        r.elenco();
        QTest::mouseClick(r.find<QToolButton>("Command28"), Qt::LeftButton);
        QVERIFY(r.windows.show(WindowName::MiniDrawList));
        const std::pair<QWidget *, int> presses[] = {
            {r.find<QComboBox>("ComboC"), 100},
            {r.windows.find(WindowName::VerificationPeriods)->findChild<QWidget *>(QStringLiteral("Fg1")), 120},
            {r.windows.find(WindowName::MiniDrawList)->findChild<QScrollBar *>(QStringLiteral("hs1")), 610},
            {r.main->findChild<QToolButton *>(QStringLiteral("Command8")), 550},
        };
        for (const auto &[widget, context] : presses) {
            QVERIFY(widget);
            openHelp(9999);  // any other page first
            QTest::keyClick(widget, Qt::Key_F1);
            QCOMPARE(HelpViewer::existing()->source(), QUrl::fromLocalFile(helpPagePath(context)));
        }
    }

    // Not a check: with QV_SCREENSHOT naming a .png, run under a display server
    // (xvfb-run), it photographs the window on the demo archive for the docs.
    void screenshotOnTheDemoArchive()
    {
        const QString out = qEnvironmentVariable("QV_SCREENSHOT");
        if (out.isEmpty())
            QSKIP("QV_SCREENSHOT names no picture to take");
        QTemporaryDir dir;
        AppState state(dir.path());
        state.archivePath = qEnvironmentVariable("QV_BUILD_DIR") + QStringLiteral("/app/ArchivioDemo.db");
        state.firstModelDraw = 1;
        NullProgress progress;
        LoadDrawTableAtStart(state, progress);
        WindowRegistry windows(state);
        registerSpyWindows(windows);
        registerArchiveWindows(windows);
        MainWindow main(state, windows);
        // No window manager maximises under a bare display server: take the whole screen.
        main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        main.show();
        main.findChild<QToolButton *>(QStringLiteral("Command8"))->click();
        auto *spy = qobject_cast<Simpa90Window *>(windows.find(WindowName::Spy));
        QVERIFY(spy);
        spy->parentWidget()->showMaximized();
        spy->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        ForecastCandidate c;
        c.numbers = {45, 18, 7};
        static_cast<SpyWindowContext *>(spy)->addCandidate(c, 1);
        auto *tabs = spy->findChild<QWidget *>(QStringLiteral("TabAmbi"));
        if (auto *page = tabs ? tabs : nullptr) {
            if (auto *set = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
                set->setCurrentWidget(page);
            page->findChild<QPushButton *>(QStringLiteral("Command13"))->click();
        }
        QTest::qWait(800);
        QCOMPARE(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), out}),
                 0);
    }
};

QTEST_MAIN(Simpa90WindowTest)
#include "Simpa90WindowTest.moc"
