/*
 * Builds the ambata window and keeps its formula and reference-draw grids in step with the data it
 * holds. The constructor runs buildLayout and then load. buildLayout creates every widget before
 * it connects any signal, and load fills the choice lists those widgets show. showReferenceDraw
 * paints the reference draw into "fga" and keeps a copy in m_shownDraw, which onShowFiveDrawWindow
 * reads to accept only a double-click on a 90. m_formula is written to "FgX" by showFormula and
 * changed back by formulaCellEdited. onEvaluateFormula reads its two numbers from the five-draw
 * grid.
 */
#include "ambata/gui/MetodinoWindow.h"

#include "ambata/gui/MetodinoGrids.h"
#include "platform/gui/NamedControls.h"
#include "analysis/CaseViews.h"
#include "analysis/MethodReport.h"
#include "analysis/SelectionBits.h"
#include "analysis/gui/PageControls.h"
#include "analysis/gui/CaseColours.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/ColorLabel.h"
#include "ambata/gui/AmbataPresets.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/ColumnsInSight.h"
#include "platform/gui/FlexGrid.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {

namespace {
// Handed to fillCaseCounts when load fills the "Presenze" list.
constexpr int kMostCases = 100;

// Both Text and ButtonText are set because a combo box draws its text with one role or the other,
// depending on whether it is editable and on the style.
void boldBlue(QComboBox *c)
{
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
    QPalette p = c->palette();
    p.setColor(QPalette::Text, CaseColours::Blue);
    p.setColor(QPalette::ButtonText, CaseColours::Blue);
    c->setPalette(p);
}

// The button is parented to parent, so Qt owns it. Background auto-fill is turned on so the face
// colour set in the palette is painted behind the text.
QPushButton *boldButton(const QString &name, const QString &text, const QColor &face, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, face);
    b->setPalette(p);
    return b;
}
}  // namespace

// load must come after buildLayout: it fills the lists, toggles and grids that buildLayout
// creates, and ends by painting the reference draw.
MetodinoWindow::MetodinoWindow(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("Metodino"));
    setWindowTitle(QStringLiteral("Ambata Magica"));
    setHelpContext(this, HelpTopic::AmbataMethod);
    setFixedBorder(this);
    buildLayout();
    load();
}

MetodinoWindow::~MetodinoWindow() = default;

// Every connect comes after all three builders have run, so m_bar, m_elenco, m_drawGrid,
// m_companions, m_formulaList and m_fixedList are already set when they are used.
void MetodinoWindow::buildLayout()
{
    m_caseGrid = new FlexGrid(this, QStringLiteral("Fg1"));
    MetodinoGrids::setUpCaseGrid(*m_caseGrid->grid());

    auto *lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(buildFormulaArea());
    lower->addWidget(buildSearchArea());
    lower->setChildrenCollapsible(false);

    // buildSettings runs only inside this call, after the lower splitter has been built. Each
    // builder sets different members, so the order in which the arguments are evaluated does not
    // matter.
    layOutCaseWindow(this, buildSettings(), m_caseGrid, lower);
    openAtLeastAtLayoutSize(this, 1200, 720);

    // Each change of the reference draw repaints "fga", the strip marks and the caption through
    // showReferenceDraw.
    connect(m_bar, &ReferenceDrawBar::drawChanged, this, &MetodinoWindow::showReferenceDraw);
    connect(m_elenco, &QPushButton::clicked, this, &MetodinoWindow::onListAmbataCases);
    connect(m_drawGrid, &FlexGrid::cellDoubleClicked, this, &MetodinoWindow::onShowFiveDrawWindow);
    // Only the row is needed: onCompanionMarks maps it to a companion through the ranked order,
    // and the column is dropped.
    connect(m_companions, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { onCompanionMarks(row); });
    connect(m_formulaList, &FlexGrid::cellDoubleClicked, this, [this](int row, int) { loadFormula(row); });
    connect(m_fixedList, &FlexGrid::cellClicked, this, [this](int row, int) { selectFixedNumber(row); });
}

// The reference bar, the case-count, play-count and detection-wheel choices, the position toggles,
// the "ELENCO" button with its counter, and the play-wheel strip, laid out in two rows.
QWidget *MetodinoWindow::buildSettings()
{
    auto *box = new QWidget(this);
    m_bar = new ReferenceDrawBar(m_state, NavPresets::metodinoReferenceBar(), box);
    m_bar->setMinimumWidth(240);
    m_bar->label()->setAutoFillBackground(true);
    m_bar->label()->setMinimumWidth(150);
    QFont bold = m_bar->label()->font();
    bold.setBold(true);
    m_bar->label()->setFont(bold);
    // Starts ticked. onListAmbataCases passes its state as endAtReference.
    m_fine = new QCheckBox(QStringLiteral("Fine ricerca"), box);
    m_fine->setObjectName(QStringLiteral("Ch_Fine"));
    m_fine->setChecked(true);
    m_presenze = namedList(QStringLiteral("ComboPresenze"), box);
    m_presenze->setMaxVisibleItems(20);
    m_colpi = new PlayCountCombo(m_state, SelectionPresets::metodinoColpi(), box);
    m_wheel = namedList(QStringLiteral("ComboR"), box);
    boldBlue(m_wheel);
    m_positions = new PositionToggles(SelectionPresets::positionBoxes(), box);
    m_elenco = boldButton(QStringLiteral("Command3"), QStringLiteral("ELENCO"), CaseColours::Yellow, box);
    m_count = namedLabel(QStringLiteral("LBL_NC"), QString(), box);
    m_count->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    m_count->setMinimumWidth(30);
    m_wheels = new WheelSelectionGrid(m_state, SelectionPresets::metodinoWheels(), box);

    auto *first = new QHBoxLayout;
    first->addWidget(m_bar->label());
    first->addWidget(m_bar, 1);
    // The bar may lack a date search or an index choice, so each one is added only when it exists.
    if (m_bar->dateSearch())
        first->addWidget(m_bar->dateSearch());
    if (m_bar->indexChoice())
        first->addWidget(m_bar->indexChoice());
    first->addWidget(m_bar->lastButton());
    first->addWidget(m_fine);
    first->addSpacing(8);
    first->addWidget(namedLabel(QStringLiteral("Label1"), QStringLiteral("Presenze"), box));
    first->addWidget(m_presenze);
    first->addWidget(namedLabel(QStringLiteral("Label2"), QStringLiteral("Colpi"), box));
    first->addWidget(m_colpi);
    first->addWidget(namedLabel(QStringLiteral("Label3"), QStringLiteral("Rilevaz"), box));
    first->addWidget(m_wheel);

    auto *second = new QHBoxLayout;
    second->addWidget(namedLabel(QStringLiteral("Label4"), QStringLiteral("POSIZIONI RILEVAZIONE "), box));
    // The toggles are numbered from 1 to kPositions, the same numbering the formula cells use for
    // P1 and P2.
    for (int p = 1; p <= kPositions; ++p)
        second->addWidget(m_positions->control(p));
    second->addSpacing(8);
    second->addWidget(m_elenco);
    second->addWidget(m_count);
    second->addStretch(1);
    second->addWidget(namedLabel(QStringLiteral("Label5"), QStringLiteral("Ruote gioco"), box));
    second->addWidget(m_wheels);
    auto *allNone = new QVBoxLayout;
    allNone->setSpacing(2);
    allNone->addWidget(m_wheels->selectAllLabel());
    allNone->addWidget(m_wheels->clearLabel());
    second->addLayout(allNone);

    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addLayout(first);
    v->addLayout(second);
    return box;
}

// The formula row "FgX", the fixed-number choice, the five-draw window, and the verification
// button with its totals and companion grids.
QWidget *MetodinoWindow::buildFormulaArea()
{
    auto *box = new QWidget(this);
    m_formulaGrid = new FlexGrid(box, QStringLiteral("FgX"));
    MetodinoGrids::setUpFormulaGrid(*m_formulaGrid->grid());
    // showFormula runs before cellEdited is connected, so this first fill of "FgX" cannot reach
    // formulaCellEdited.
    showFormula();
    connect(m_formulaGrid->grid(), &FlexGridModel::cellEdited, this, &MetodinoWindow::formulaCellEdited);
    m_formulaGrid->setFixedHeight(64);
    keepColumnsInSight(m_formulaGrid);
    m_fixed = namedList(QStringLiteral("ComboFix"), box);
    boldBlue(m_fixed);
    m_fixed->setMaxVisibleItems(20);
    auto *compute = commandButton(QStringLiteral("Command1"), QString(), QStringLiteral("Esegue calcolo"),
                                  QStyle::SP_MediaPlay, box);
    connect(compute, &QPushButton::clicked, this, &MetodinoWindow::onEvaluateFormula);
    // Stays empty until a 90 of the reference draw is double-clicked; onEvaluateFormula later
    // reads its cells.
    m_fiveDraws = new FlexGrid(box, QStringLiteral("Fg5"));
    MetodinoGrids::setUpFiveDrawGrid(*m_fiveDraws->grid());
    keepColumnsInSight(m_fiveDraws);

    auto *verify = boldButton(QStringLiteral("Command4"), QStringLiteral("PREVISIONI"), Palette::Green, box);
    connect(verify, &QPushButton::clicked, this, &MetodinoWindow::onForecastAndVerify);
    m_totals = new FlexGrid(box, QStringLiteral("FgStat"));
    MetodinoGrids::setUpTotalsGrid(*m_totals->grid());
    m_totals->setFixedHeight(80);
    keepColumnsInSight(m_totals);
    m_companions = new FlexGrid(box, QStringLiteral("FgAmbi"));
    MetodinoGrids::setUpCompanionGrid(*m_companions->grid());
    auto *describe =
        commandButton(QStringLiteral("Command30"), QString(), QStringLiteral("Crea descrizione nrgli appunti"),
                      QStyle::SP_FileDialogDetailedView, box);
    connect(describe, &QPushButton::clicked, this, &MetodinoWindow::onDescribeAmbataMethod);

    auto *fixedRow = new QHBoxLayout;
    fixedRow->addWidget(namedLabel(QStringLiteral("Label6"), QStringLiteral("Fisso"), box));
    fixedRow->addWidget(m_fixed);
    fixedRow->addWidget(compute);
    fixedRow->addStretch(1);

    auto *left = new QVBoxLayout;
    left->addWidget(m_formulaGrid);
    left->addLayout(fixedRow);
    left->addWidget(m_fiveDraws, 1);

    auto *verifyRow = new QHBoxLayout;
    verifyRow->addWidget(verify);
    verifyRow->addWidget(describe);
    auto *middle = new QVBoxLayout;
    middle->addLayout(verifyRow);
    middle->addWidget(m_totals);
    middle->addWidget(namedLabel(QStringLiteral("Label7"), QStringLiteral("Abbinamenti"), box));
    middle->addWidget(m_companions, 1);

    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addLayout(left, 3);
    h->addLayout(middle, 2);
    return box;
}

// The "Estrazione" tab holds the reference draw, the "Elenco" tab holds the ranked formulas, and
// beside the tabs sit the search buttons, the append box, the fixed-number ranking and a hidden
// time log.
QWidget *MetodinoWindow::buildSearchArea()
{
    auto *box = new QWidget(this);
    m_tabs = new QTabWidget(box);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    auto *drawPage = new QWidget(m_tabs);
    m_drawCaption = namedLabel(QStringLiteral("Label44"), QString(), drawPage);
    m_drawCaption->setStyleSheet(QStringLiteral("color: red; background: rgb(255,224,192); font: bold 12pt"));
    m_drawGrid = new FlexGrid(drawPage, QStringLiteral("fga"));
    m_drawGrid->setAccessibleName(QStringLiteral("Estrazione"));
    FlexGridModel *g = m_drawGrid->grid();
    // One row per wheel, counted from 0, with no header row. Column 0 holds the wheel name and
    // columns 1..kPositions hold the numbers. showReferenceDraw and onShowFiveDrawWindow both use
    // this layout.
    g->setCols(kPositions + 1);
    g->setRows(kWheelCount);
    g->setFixedRows(0);
    g->setFixedCols(1);
    for (int c = 0; c <= kPositions; ++c)
        g->setColAlignment(c, Qt::AlignCenter);
    auto *drawLayout = new QVBoxLayout(drawPage);
    drawLayout->addWidget(m_drawCaption);
    drawLayout->addWidget(m_drawGrid, 1);
    m_formulaList = new FlexGrid(m_tabs, QStringLiteral("Fg8"));
    MetodinoGrids::setUpFormulaList(*m_formulaList->grid());
    m_tabs->addTab(drawPage, QStringLiteral("Estrazione"));
    m_tabs->addTab(m_formulaList, QStringLiteral("Elenco"));

    // One entry per search button: object name, sign, tooltip and the operator it searches with.
    const struct {
        const char16_t *name;
        const char16_t *caption;
        const char16_t *tip;
        FormulaOperator op;
    } searches[] = {{u"Command7", u"+", u"Ricerca formule con somma", FormulaOperator::Plus},
                    {u"Command8", u"-", u"Ricerca formule con differenza", FormulaOperator::Minus},
                    {u"Command9", u"X", u"Ricerca formule con prodotto", FormulaOperator::Times}};
    auto *buttons = new QVBoxLayout;
    for (const auto &s : searches) {
        auto *b = new QPushButton(QString::fromUtf16(s.caption), box);
        b->setObjectName(QString::fromUtf16(s.name));
        b->setToolTip(QString::fromUtf16(s.tip));
        // A sign read aloud says nothing of the search; the tooltip does.
        b->setAccessibleName(QString::fromUtf16(s.tip));
        // The operator is copied into the lambda because s refers to an array element that ends
        // with this function.
        const FormulaOperator op = s.op;
        connect(b, &QPushButton::clicked, this, [this, op] { onSearchFormulas(op); });
        buttons->addWidget(b);
    }
    m_append = new QCheckBox(QStringLiteral("Aggiunge"), box);
    m_append->setObjectName(QStringLiteral("Check1"));
    buttons->addWidget(m_append);
    auto *rank = new QPushButton(QStringLiteral("ELABORA FISSI"), box);
    rank->setObjectName(QStringLiteral("Command5"));
    connect(rank, &QPushButton::clicked, this, &MetodinoWindow::onRankFixedNumbers);
    buttons->addWidget(rank);
    m_fixedList = new FlexGrid(box, QStringLiteral("FgFix"));
    MetodinoGrids::setUpFixedList(*m_fixedList->grid());
    buttons->addWidget(m_fixedList, 1);
    // Stays hidden. logTime writes into it before and after each formula search.
    m_timeLog = new QListWidget(box);
    m_timeLog->setObjectName(QStringLiteral("List1"));
    m_timeLog->hide();

    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(m_tabs, 3);
    h->addLayout(buttons, 1);
    return box;
}

// Each list's index equals its value: fixed numbers run from 0 to kFixedNumbers - 1, and wheels
// from 0 to kWheelCount - 1. fixedNumber, detectionWheel, loadFormula and selectFixedNumber rely
// on this.
void MetodinoWindow::load()
{
    m_bar->load();
    fillCaseCounts(m_presenze, kMostCases);
    m_wheels->load();
    m_colpi->load();
    m_fixed->clear();
    for (int f = 0; f < kFixedNumbers; ++f)
        m_fixed->addItem(QString::number(f));
    m_fixed->setCurrentIndex(0);
    m_wheel->clear();
    for (int w = 0; w < kWheelCount; ++w)
        m_wheel->addItem(wheelAbbrev(w));
    m_wheel->setCurrentIndex(0);
    m_positions->load();
    // Index 1 is the "Elenco" tab, the ranked formula list.
    m_tabs->setCurrentIndex(1);
    // The marks of the reference draw read the position boxes, ticked only now.
    showReferenceDraw(m_bar->value());
}

// An empty combo box has current index -1; the clamp turns that into wheel 0.
int MetodinoWindow::detectionWheel() const
{
    return std::max(0, m_wheel->currentIndex());
}

int MetodinoWindow::fixedNumber() const
{
    // Clamped the same way, so an empty list gives fixed number 0.
    return std::max(0, m_fixed->currentIndex());
}

// Only row 1 holds the formula. A value that is not a number, or is out of range, leaves m_formula
// as it was. For example, typing kPositions + 1 in P1 fails within(1, kPositions), so p1 is kept.
void MetodinoWindow::formulaCellEdited(int row, int col)
{
    using namespace MetodinoGrids::FormulaCol;
    if (row != 1)
        return;
    const QString text = m_formulaGrid->grid()->text(1, col);
    bool ok = false;
    const int v = text.toInt(&ok);
    const auto within = [&](int low, int high) { return ok && v >= low && v <= high; };
    if (col == E1 && within(0, kFormulaOffsets - 1))
        m_formula.e1 = v;
    else if (col == P1 && within(1, kPositions))
        m_formula.p1 = v;
    else if (col == E2 && within(0, kFormulaOffsets - 1))
        m_formula.e2 = v;
    else if (col == P2 && within(1, kPositions))
        m_formula.p2 = v;
    else if (col == Oper)
        m_formula.op = parseOperator(text).value_or(m_formula.op);
}

// Writes the five formula cells of row 1 under one Batch. The computed cells N1, N2 and Ris are
// left untouched.
void MetodinoWindow::showFormula()
{
    using namespace MetodinoGrids::FormulaCol;
    FlexGridModel *f = m_formulaGrid->grid();
    FlexGridModel::Batch batch(*f);
    f->setNumber(1, E1, m_formula.e1);
    f->setNumber(1, P1, m_formula.p1);
    f->setNumber(1, E2, m_formula.e2);
    f->setNumber(1, P2, m_formula.p2);
    f->setText(1, Oper, operatorText(m_formula.op));
}

// The display is built from the draw table, the chosen draw and the ticked positions. Its marks
// colour both the play-wheel strip and "fga", and m_shownDraw keeps the view for the later
// double-click check.
void MetodinoWindow::showReferenceDraw(int draw)
{
    const ReferenceDisplay display = referenceDrawDisplay(m_state.draws(), draw, positionBits(m_positions->used()));
    markStripNinety(*m_wheels->grid(), display);
    m_shownDraw = display.view;
    FlexGridModel *g = m_drawGrid->grid();
    {
        FlexGridModel::Batch batch(*g);
        for (int w = 0; w < kWheelCount; ++w) {
            g->setText(w, 0, wheelAbbrev(w));
            for (int p = 1; p <= kPositions; ++p) {
                // Grid columns start at position 1, but the view arrays start at 0: column p = 1
                // reads numbers[w][0].
                const auto wi = static_cast<std::size_t>(w);
                const auto pi = static_cast<std::size_t>(p - 1);
                g->setNumber(w, p, display.view.numbers[wi][pi]);
                g->setBackColor(w, p, CaseColours::drawCellColor(display.view.marks[wi][pi]));
            }
        }
    }
    QLabel *label = m_bar->label();
    QPalette pal = label->palette();
    // The bar label turns yellow only when the display holds a 90; otherwise it gets the
    // button-face colour back.
    pal.setColor(QPalette::Window, display.holdsNinety ? CaseColours::Yellow : CaseColours::buttonFace());
    label->setPalette(pal);
    m_drawCaption->setText(referenceCaption(m_state.draws(), draw));
}

// Acts only on a number cell of "fga" whose shown number is 90. The row is the wheel. The five
// draws end at m_state.rangeEnd, and the detection-wheel choice is moved to that wheel.
void MetodinoWindow::onShowFiveDrawWindow(int row, int col)
{
    if (row < 0 || row >= kWheelCount || col < 1 || col > kPositions ||
        m_shownDraw.numbers[static_cast<std::size_t>(row)][static_cast<std::size_t>(col - 1)] != 90)
        return;
    m_fiveDrawWheel = row;
    MetodinoGrids::drawFiveDraws(*m_fiveDraws->grid(), m_state.draws(), m_state.rangeEnd, row);
    m_wheel->setCurrentIndex(row);
}

// Row 5 - e is the draw e steps back, since rows 1..5 run oldest first and row 5 is the last draw.
// Column p + 2 is position p, since the numbers start at column 3. Example: e1 = 2 and p1 = 3 give
// row 3, column 5.
void MetodinoWindow::onEvaluateFormula()
{
    using namespace MetodinoGrids::FormulaCol;
    const AmbataFormula f = formula();
    FlexGridModel *five = m_fiveDraws->grid();
    const int first = 5 - f.e1, firstCol = f.p1 + 2;
    const int second = 5 - f.e2, secondCol = f.p2 + 2;
    {
        FlexGridModel::Batch batch(*five);
        // Clears the previous marks across rows 1..5 and columns 1..7. When both operands fall on
        // the same cell, the cyan paint written second is what stays.
        five->setBackColor(1, 1, 5, 7, Palette::White);
        five->setBackColor(first, firstCol, CaseColours::Green);
        five->setBackColor(second, secondCol, CaseColours::Cyan);
    }
    // The two operands are read back from the five-draw cells, not from the draw table, so they
    // are whatever onShowFiveDrawWindow last drew.
    const FormulaEvaluation e = evaluateFormula(f.op, static_cast<int>(five->value(first, firstCol)),
                                                static_cast<int>(five->value(second, secondCol)), fixedNumber());
    FlexGridModel *g = m_formulaGrid->grid();
    g->setNumber(1, N1, e.n1);
    g->setNumber(1, N2, e.n2);
    // Here "Ris" is the ambata itself, the fixed number included.
    g->setNumber(1, Ris, e.ambata);
    // Index 0 is the "Estrazione" tab.
    m_tabs->setCurrentIndex(0);
}

}  // namespace qv
