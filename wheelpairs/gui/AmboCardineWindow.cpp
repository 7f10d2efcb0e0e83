/*
 * Builds and drives the "Ambo Cardine" window: a bar row (end of range, wheels, positions), an
 * option row (wheel relations, parity of the generating pair, isotopy, squaring) and a command row
 * (play count, case quota, verification checks, run, detail, copy, print), above the result grid
 * and the tallies. The constructor builds every control before load() reads the stored presets
 * into them. "ELABORA" gathers the controls through options(), runs FindPivotAmboCases up to
 * endDraw() and keeps the cases in m_cases. The result grid, the tallies and the detail view are
 * all drawn from those kept cases.
 */
#include "wheelpairs/gui/AmboCardineWindow.h"

#include "analysis/SelectionBits.h"
#include "analysis/gui/PageControls.h"
#include "core/Tables.h"
#include "platform/gui/NamedControls.h"
#include "core/AppState.h"
#include "core/gui/ColorLabel.h"
#include "wheelpairs/gui/WheelPairPresets.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "platform/gui/Prompter.h"
#include "wheelpairs/gui/PivotAmboGrids.h"
#include "wheelpairs/gui/SpiegaWindow.h"
#include "platform/gui/WaitCursor.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// Creates a radio button under parent with the given caption and object name; the names are the
// ones listed beside the fields in the header.
QRadioButton *option(const QString &name, const QString &caption, QWidget *parent)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

}  // namespace

// windows may be null; onShowCaseDetail then returns at once. load() runs last, once every control
// it fills exists.
AmboCardineWindow::AmboCardineWindow(AppState &state, WindowRegistry *windows, QWidget *parent)
    : QWidget(parent), m_state(state), m_windows(windows)
{
    setObjectName(QStringLiteral("AmboCardine"));
    setWindowTitle(QStringLiteral("Ambo Cardine"));
    setHelpContext(this, HelpTopic::PivotAmbo);
    setFixedBorder(this, MinimiseButton::With);

    // PivotAmboGrids sets up both grids, so their columns match what showCases and showTallies
    // later write.
    m_results = new FlexGrid(this, QStringLiteral("Fg1"));
    PivotAmboGrids::setUpResultGrid(*m_results->grid());
    m_tallies = new FlexGrid(this, QStringLiteral("FgK"));
    PivotAmboGrids::setUpTallyGrid(*m_tallies->grid());
    // No caption stands by the tallies: they are said by what they count.
    m_tallies->setAccessibleName(QStringLiteral("Riepilogo esiti"));
    keepColumnsInSight(m_tallies);
    // The case count label is large, bold and red; it stays empty until a run finds at least one
    // case.
    m_caseCount = new QLabel(this);
    m_caseCount->setObjectName(QStringLiteral("Label1"));
    m_caseCount->setAlignment(Qt::AlignCenter);
    QFont big = m_caseCount->font();
    big.setPointSizeF(13.5);
    big.setBold(true);
    m_caseCount->setFont(big);
    QPalette red = m_caseCount->palette();
    red.setColor(QPalette::WindowText, Palette::Red);
    m_caseCount->setPalette(red);

    auto *right = new QVBoxLayout;
    right->addWidget(m_caseCount);
    right->addWidget(m_tallies, 1);
    auto *lower = new QHBoxLayout;
    lower->addWidget(m_results, 1);
    lower->addLayout(right);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildBarRow());
    layout->addWidget(buildOptions());
    layout->addWidget(buildCommands());
    layout->addLayout(lower, 1);
    openAtLeastAtLayoutSize(this, 1073, 560);

    // A double-click on a result cell shows its column number; the row is ignored.
    connect(m_results, &FlexGrid::cellDoubleClicked, this, &AmboCardineWindow::resultDoubleClicked);
    load();
}

QWidget *AmboCardineWindow::buildBarRow()
{
    auto *row = new QWidget(this);
    // Only the end side of the range bars is placed in this row: the search runs backwards from
    // the end draw.
    m_range = new DrawRangeBars(m_state, NavPresets::amboCardineRange(), row);
    m_range->endLabel()->setMinimumWidth(180);
    QFont bold = m_range->endLabel()->font();
    bold.setBold(true);
    m_range->endLabel()->setFont(bold);
    m_wheels = new WheelSelectionGrid(m_state, SelectionPresets::amboCardineWheels(), row);
    m_positions = new PositionSelectionGrid(SelectionPresets::amboCardinePositionGrid(), row);

    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_range->endLabel());
    h->addWidget(m_range->endBar(), 1);
    // Index choice, date search, last draw, from left to right.
    for (QWidget *b :
         std::initializer_list<QWidget *>{m_range->endIndex(), m_range->endDate(), m_range->endButtons()->lastButton()})
        if (b)
            h->addWidget(b);
    h->addSpacing(12);
    h->addWidget(new QLabel(QStringLiteral("Ruote"), row));
    h->addWidget(m_wheels);
    h->addWidget(m_wheels->selectAllLabel());
    h->addWidget(m_wheels->clearLabel());
    h->addSpacing(12);
    h->addWidget(new QLabel(QStringLiteral("Posizioni"), row));
    h->addWidget(m_positions);
    h->addWidget(m_positions->selectAllLabel());
    h->addWidget(m_positions->clearLabel());
    return row;
}

QWidget *AmboCardineWindow::buildOptions()
{
    auto *row = new QWidget(this);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);

    auto *kinds = new QGroupBox(QStringLiteral("Ruote"), row);
    auto *kg = new QGridLayout(kinds);
    // The seven captions follow the order of PivotAmboOptions::relations that options() fills,
    // index for index; only "Tutte" (i == 0) starts checked.
    const char *captions[] = {"Tutte", "Adiacenti", "Diametrali", "Gemelle", "GMTV", "CFRZ", "BNP"};
    for (int i = 0; i < 7; ++i) {
        m_relations[static_cast<std::size_t>(i)] = namedCheck(QStringLiteral("Ch_RuoteTipo_") + QString::number(i),
                                                              QString::fromLatin1(captions[i]), i == 0, kinds);
        // The checks fill the group column by column, four rows high: row i % 4, column i / 4, so
        // "GMTV" (i = 4) opens the second column at row 0 and "BNP" (i = 6) lands in row 2 of it.
        kg->addWidget(m_relations[static_cast<std::size_t>(i)], i % 4, i / 4);
    }
    h->addWidget(kinds);

    auto *pairs = new QGroupBox(QStringLiteral("Ambo generatore"), row);
    auto *pg = new QGridLayout(pairs);
    // All three parity checks start on; onFindPivotAmboCases runs no search when
    // options().anyParity() is false.
    m_even = namedCheck(QStringLiteral("ChPP"), QStringLiteral("PP"), true, pairs);
    m_odd = namedCheck(QStringLiteral("ChDD"), QStringLiteral("DD"), true, pairs);
    m_mixed = namedCheck(QStringLiteral("ChPD"), QStringLiteral("PD"), true, pairs);
    m_consecutiveFirst = namedCheck(QStringLiteral("ChPosAdi"), QStringLiteral("Adiacenti 1° ruota"), false, pairs);
    m_consecutiveSecond = namedCheck(QStringLiteral("ChPosAdi2"), QStringLiteral("Adiacenti 2° ruota"), false, pairs);
    pg->addWidget(m_even, 0, 0);
    pg->addWidget(m_odd, 0, 1);
    pg->addWidget(m_mixed, 0, 2);
    pg->addWidget(m_consecutiveFirst, 1, 0, 1, 3);
    pg->addWidget(m_consecutiveSecond, 2, 0, 1, 3);
    h->addWidget(pairs);

    auto *iso = new QGroupBox(QStringLiteral("Isotopia      "), row);
    auto *ig = new QHBoxLayout(iso);
    // This check has no caption, so its tooltip and accessible name are what identify it.
    m_isotopy = namedCheck(QStringLiteral("ChPosIso"), QString(), false, iso);
    m_isotopy->setToolTip(QStringLiteral("Isotopia"));
    m_isotopy->setAccessibleName(QStringLiteral("Isotopia"));
    // The two radios choose isotopyPositions; "2" is the starting choice.
    m_isotopyOne = option(QStringLiteral("Option11"), QStringLiteral("1"), iso);
    m_isotopyTwo = option(QStringLiteral("Option22"), QStringLiteral("2"), iso);
    m_isotopyTwo->setChecked(true);
    ig->addWidget(m_isotopy);
    ig->addWidget(m_isotopyOne);
    ig->addWidget(m_isotopyTwo);
    h->addWidget(iso);

    auto *square = new QGroupBox(QStringLiteral("Quadratura"), row);
    auto *sg = new QVBoxLayout(square);
    m_majorMinor =
        namedCheck(QStringLiteral("ChMM"), QStringLiteral("Considera maggiore e minore ambo ricavo"), false, square);
    // "Distanza maggiore" starts checked; options() reads the choice from m_smaller alone.
    m_larger = option(QStringLiteral("Option1"), QStringLiteral("Distanza maggiore"), square);
    m_smaller = option(QStringLiteral("Option2"), QStringLiteral("Distanza minore"), square);
    m_larger->setChecked(true);
    sg->addWidget(m_majorMinor);
    auto *distances = new QHBoxLayout;
    distances->addWidget(m_larger);
    distances->addWidget(m_smaller);
    sg->addLayout(distances);
    h->addWidget(square);
    h->addStretch(1);
    return row;
}

QWidget *AmboCardineWindow::buildCommands()
{
    auto *row = new QWidget(this);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    m_colpi = new PlayCountCombo(m_state, SelectionPresets::amboCardineColpi(), row);
    // The quota list starts at index 19; options() turns its current text into a number, so its
    // items must be numeric text.
    m_quota = pickList(QStringLiteral("ComboNC"), numberItems(1, 500), 19);
    m_checkAmbata = namedCheck(QStringLiteral("Ch1"), QStringLiteral("Ambata"), true, row);
    m_checkAmbi = namedCheck(QStringLiteral("Ch2"), QStringLiteral("2 Ambi a tutte"), true, row);
    m_checkTerzina = namedCheck(QStringLiteral("Ch3"), QStringLiteral("Terzina a tutte"), true, row);
    m_allNumbers = namedCheck(QStringLiteral("Check1"), QStringLiteral("Visualizza tutti i numeri"), false, row);
    m_run = pageButton(QStringLiteral("Cmd_Ambiuguali"), QStringLiteral("ELABORA"));
    m_detail = iconButton(row, QStringLiteral("Command1"), QStringLiteral("Visualizza dettaglio"),
                          QStyle::SP_FileDialogInfoView);
    QToolButton *copy =
        iconButton(row, QStringLiteral("Cmd_Copia"), QStringLiteral("Copia negli appunti"), kCopyPicture);
    QToolButton *print = iconButton(row, QStringLiteral("Cmd_Stampa"), QStringLiteral("Stampa"), kPrintPicture);

    h->addWidget(new QLabel(QStringLiteral("Colpi"), row));
    h->addWidget(m_colpi);
    h->addWidget(new QLabel(QStringLiteral("N° Casi"), row));
    h->addWidget(m_quota);
    h->addSpacing(12);
    h->addWidget(m_checkAmbata);
    h->addWidget(m_checkAmbi);
    h->addWidget(m_checkTerzina);
    h->addWidget(m_allNumbers);
    h->addSpacing(12);
    h->addWidget(m_run);
    h->addWidget(m_detail);
    h->addWidget(copy);
    h->addWidget(print);
    h->addStretch(1);
    h->addWidget(helpButton(row, HelpTopic::PivotAmbo));

    connect(m_run, &QPushButton::clicked, this, &AmboCardineWindow::onFindPivotAmboCases);
    connect(m_detail, &QToolButton::clicked, this, &AmboCardineWindow::onShowCaseDetail);
    // Copy and print both work on the result grid only; the tallies are not included. The printout
    // is landscape.
    connect(copy, &QToolButton::clicked, this, [this] { CopyGridToClipboard(*m_results); });
    connect(print, &QToolButton::clicked, this,
            [this] { PrintGrid(*m_results, QStringLiteral("Ambo Cardine"), true, Orientation::Landscape); });
    return row;
}

void AmboCardineWindow::load()
{
    // Each control reads its stored state; the range bars come after the strips.
    m_colpi->load();
    m_wheels->load();
    m_positions->load();
    m_range->load();
    // The strip loads with Bari alone, then the select-all swatch takes every wheel.
    m_wheels->selectAll();
}

int AmboCardineWindow::endDraw() const
{
    return m_range->end();
}

PivotAmboOptions AmboCardineWindow::options() const
{
    // Each field is read straight from its control; no field depends on another.
    PivotAmboOptions o;
    auto on = [this](int i) { return m_relations[static_cast<std::size_t>(i)]->isChecked(); };
    o.relations = {on(0), on(1), on(2), on(3), on(4), on(5), on(6)};
    o.evenPairs = m_even->isChecked();
    o.oddPairs = m_odd->isChecked();
    o.mixedPairs = m_mixed->isChecked();
    o.consecutiveFirst = m_consecutiveFirst->isChecked();
    o.consecutiveSecond = m_consecutiveSecond->isChecked();
    o.isotopy = m_isotopy->isChecked();
    // Isotopy works on one position when "1" is checked and on two otherwise.
    o.isotopyPositions = m_isotopyOne->isChecked() ? 1 : 2;
    o.majorMinor = m_majorMinor->isChecked();
    // Taken as the negation of m_smaller, so the distance counts as larger unless "Distanza
    // minore" is checked.
    o.largerDistance = !m_smaller->isChecked();
    o.colpi = m_colpi->colpi();
    // Text that is not a number gives 0.
    o.quota = m_quota->currentText().toInt();
    // Wheels and positions go in as bit masks built from the strips' current selections.
    o.wheels = wheelBits(m_wheels->selection());
    o.positions = positionBits(m_positions->used());
    o.checkAmbata = m_checkAmbata->isChecked();
    o.checkAmbi = m_checkAmbi->isChecked();
    o.checkTerzina = m_checkTerzina->isChecked();
    return o;
}

void AmboCardineWindow::onFindPivotAmboCases()
{
    const PivotAmboOptions o = options();
    PivotAmboRun run;
    // Without any parity the search is skipped and run keeps its default values, so the empty-case
    // branch below clears the grid, the count and the tallies.
    if (o.anyParity()) {
        WaitCursor wait;
        // The progress bar gets its maximum, the last draw index, before the scan starts.
        m_state.pb1().setMaximum(m_state.draws().lastDrawIndex());
        run = qv::FindPivotAmboCases(m_state.draws(), o, endDraw());
    }
    // Only the cases are moved out; run.tallies stays intact for showTallies below.
    m_cases = std::move(run.cases);
    // The grid is rewritten even when there are no cases, which empties it; the last argument
    // shows every number when "Visualizza tutti i numeri" is checked.
    PivotAmboGrids::showCases(*m_results->grid(), m_cases, m_state.draws(), m_allNumbers->isChecked());
    // A run without cases leaves no tallies of an earlier run beside its empty grid.
    if (m_cases.empty()) {
        m_caseCount->clear();
        PivotAmboGrids::clearTallies(*m_tallies->grid());
        return;
    }
    // The count is the number of cases the run kept.
    m_caseCount->setText(QString::number(m_cases.size()));
    PivotAmboGrids::showTallies(*m_tallies->grid(), run.tallies);
}

void AmboCardineWindow::onShowCaseDetail()
{
    // With no cases from the last run, or no registry, there is nothing to show.
    if (m_cases.empty() || !m_windows)
        return;
    const int row = m_results->row();
    // Grid row 0 is the header, so row r shows case r - 1 (row 3 gives case 2); any row outside
    // 1..size, the header included, falls back to the first case.
    const int index = row >= 1 && row <= static_cast<int>(m_cases.size()) ? row - 1 : 0;
    // Every press builds the view afresh, so nothing of an earlier case survives.
    delete m_windows->find(WindowName::CaseDetail);
    // When the registry returns nothing, or a window that is not a SpiegaWindow, no case is shown.
    auto *view = qobject_cast<SpiegaWindow *>(m_windows->show(WindowName::CaseDetail));
    if (view)
        view->showCase(m_cases[static_cast<std::size_t>(index)]);
}

void AmboCardineWindow::resultDoubleClicked(int, int col)
{
    // The second argument is an empty string.
    Prompter::instance().message(QString::number(col), QString());
}

}  // namespace qv
