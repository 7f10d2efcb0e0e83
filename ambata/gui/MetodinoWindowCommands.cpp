// The commands of the ambata window: the case list, the verification and its views, the
// method description, the formula search and the fixed-number ranking.
#include "ambata/gui/MetodinoWindow.h"

#include "ambata/AmbataFixedNumbers.h"
#include "ambata/AmbataMethodReport.h"
#include "ambata/gui/MetodinoGrids.h"
#include "analysis/CaseSearch.h"
#include "analysis/SelectionBits.h"
#include "analysis/gui/PageControls.h"
#include "core/AppState.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "core/gui/WheelSelectionGrid.h"
#include "platform/gui/FlexGrid.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTime>

namespace qv {

// Builds the play wheels from the strip's current selection. onListAmbataCases calls it and drops
// the result.
PlayWheels MetodinoWindow::takePlayWheels()
{
    return takeStripWheels(m_wheels->selection(), m_state);
}

// Passes a null verification when none is held, so the case grid shows only the listing and its
// marks.
void MetodinoWindow::drawCases()
{
    MetodinoGrids::drawCases(*m_caseGrid->grid(), m_cases, m_state.draws(), m_verification ? &*m_verification : nullptr,
                             m_drawColumnRepainted);
}

void MetodinoWindow::onListAmbataCases()
{
    // The play count is stored in the shared state before the search, which reads it back through
    // s.playCount.
    m_state.playCount = m_colpi->colpi();
    takePlayWheels();
    CaseSearchSettings s;
    s.referenceDraw = m_state.rangeEnd;
    s.endAtReference = m_fine->isChecked();
    s.detectionWheel = detectionWheel();
    s.playWheels = 0;
    s.positions = positionBits(m_positions->used());
    s.requestedCases = m_presenze->currentText().toInt();
    s.playCount = m_state.playCount;
    // A new list drops the old verification and clears the repaint flag, so the red marks of cases
    // on the search end come back.
    m_cases = listAmbataCases(m_state.draws(), s);
    m_verification.reset();
    m_drawColumnRepainted = false;
    drawCases();
    // An empty list says so in the counter instead of keeping the last list's count.
    m_count->setText(QString::number(m_cases.size()));
}

// Builds the method from the current formula, the given fixed number, the detection wheel and the
// play wheels, and replaces m_verification. The repaint flag is set so the next drawCases drops
// the red search-end marks.
void MetodinoWindow::runVerification(int fixed)
{
    AmbataMethod method;
    method.formula = formula();
    method.fixedNumber = fixed;
    method.detectionWheel = detectionWheel();
    method.playWheels = takePlayWheels();
    m_verification = qv::ForecastAndVerify(m_state.draws(), m_cases, method);
    m_drawColumnRepainted = true;
}

void MetodinoWindow::onForecastAndVerify()
{
    // With no cases, nothing runs and every grid keeps what it showed.
    if (m_cases.empty())
        return;
    runVerification(fixedNumber());
    using namespace MetodinoGrids::FormulaCol;
    FlexGridModel *f = m_formulaGrid->grid();
    // runVerification has just filled m_verification, so the dereference has a value. Here Ris
    // gets the result field of the last evaluation.
    const FormulaEvaluation &last = m_verification->lastEvaluation;
    f->setNumber(1, N1, last.n1);
    f->setNumber(1, N2, last.n2);
    f->setNumber(1, Ris, last.result);
    drawCases();
    MetodinoGrids::drawTotals(*m_totals->grid(), m_verification->totals);
    MetodinoGrids::drawCompanions(*m_companions->grid(), m_verification->companions);
}

void MetodinoWindow::onCompanionMarks(int row)
{
    // Row 0 is the header, so companions start at row 1. Without a verification there is nothing
    // to rank.
    if (!m_verification || row < 1)
        return;
    // The rows as the grid ranks them.
    const std::vector<std::pair<int, int>> ranked = rankCompanions(m_verification->companions);
    // A row below the last ranked companion is ignored.
    if (row > static_cast<int>(ranked.size()))
        return;
    const int companion = ranked[static_cast<std::size_t>(row - 1)].first;
    // The play wheels as the strip's last click left them, not as the run took them.
    const std::vector<unsigned> marks =
        companionMarks(m_state.draws(), m_cases, *m_verification, playWheelsOf(m_state.wheelSelected), companion);
    MetodinoGrids::markCompanion(*m_caseGrid->grid(), marks);
}

// Collects the visible choices and the formula as text and replaces the clipboard contents with
// the method description.
void MetodinoWindow::onDescribeAmbataMethod()
{
    MethodReport report;
    report.referenceCaption = referenceCaption(m_state.draws(), m_bar->draw());
    report.casesText = m_presenze->currentText();
    report.wheelText = m_wheel->currentText();
    report.colpiText = m_colpi->currentText();
    report.positions = positionBits(m_positions->used());
    report.playWheels = wheelBits(m_wheels->selection());
    const AmbataFormulaTexts texts{QString::number(m_formula.e1), QString::number(m_formula.p1),
                                   operatorText(m_formula.op),    QString::number(m_formula.e2),
                                   QString::number(m_formula.p2), m_fixed->currentText()};
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(describeAmbataMethod(report, texts));
}

// With clear set, the list is emptied before the current time is added.
void MetodinoWindow::logTime(bool clear)
{
    if (clear)
        m_timeLog->clear();
    m_timeLog->addItem(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void MetodinoWindow::onSearchFormulas(FormulaOperator op)
{
    if (m_cases.empty())
        return;
    // The log is cleared only for the product search. This runs before the append check, so a
    // refused append still logs a time.
    logTime(op == FormulaOperator::Times);
    const bool append = m_append->isChecked();
    // Adding needs a list to add to: before the first search there is none.
    if (append && !m_formulaListStarted)
        return;
    const PlayWheels wheels = takePlayWheels();
    // The verification is dropped and the case grid redrawn before the search, so the grid no
    // longer shows outcomes for a formula that the list will replace.
    m_verification.reset();
    m_drawColumnRepainted = true;
    drawCases();
    // When appending, the previous ranked rows are handed to the search as a copy. Otherwise it
    // starts from an empty list.
    const std::vector<FormulaRow> kept = append ? m_formulas : std::vector<FormulaRow>{};
    m_formulas = qv::SearchFormulas(m_state.draws(), m_cases, detectionWheel(), wheels, op, kept, &m_state.pb1());
    m_formulaListStarted = true;
    MetodinoGrids::drawFormulaList(*m_formulaList->grid(), m_formulas);
    m_tabs->setCurrentWidget(m_formulaList);
    logTime(false);
}

// Ranks the fixed numbers for the current formula, detection wheel and play wheels. It does not
// check for an empty case list; the verification called at the end does.
void MetodinoWindow::onRankFixedNumbers()
{
    AmbataMethod method;
    method.formula = formula();
    method.detectionWheel = detectionWheel();
    method.playWheels = takePlayWheels();
    m_fixedRows = qv::RankFixedNumbers(m_state.draws(), m_cases, method);
    MetodinoGrids::drawFixedList(*m_fixedList->grid(), m_fixedRows);
    // The case grid and the totals then show the run of the fixed number the list
    // holds, so that what they show matches the formula and "Fisso" beside them.
    onForecastAndVerify();
}

void MetodinoWindow::loadFormula(int row)
{
    // Row 0 is the header, so row r is m_formulas[r - 1]. Rows past the list, which stay empty in
    // the 200-row grid, are ignored.
    if (row < 1 || row > static_cast<int>(m_formulas.size()))
        return;
    const FormulaRow &r = m_formulas[static_cast<std::size_t>(row - 1)];
    m_formula = r.formula;
    showFormula();
    // The fixed-number list's index equals the number, so this selects r.fixedNumber.
    m_fixed->setCurrentIndex(r.fixedNumber);
    FlexGridModel *list = m_formulaList->grid();
    FlexGridModel::Batch batch(*list);
    // Only the chosen row becomes bold; every other row from 1 on loses its bold. Column 0 is not
    // touched.
    for (int i = 1; i < list->rows(); ++i)
        for (int c = 1; c < list->cols(); ++c)
            list->setBold(i, c, i == row);
}

void MetodinoWindow::selectFixedNumber(int row)
{
    if (row < 1 || row > static_cast<int>(m_fixedRows.size()))
        return;
    const int n = m_fixedRows[static_cast<std::size_t>(row - 1)].fixedNumber;
    // Selects the ranked number in "Fisso" only when it lies within the list's range.
    if (n >= 0 && n < kFixedNumbers)
        m_fixed->setCurrentIndex(n);
}

}  // namespace qv
