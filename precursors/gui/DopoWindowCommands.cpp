// The commands of the followers window that work on its case list: the follower map,
// the pair counts, the list of the 90, the ranking and the verification.
#include "precursors/gui/DopoWindow.h"

#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/PlayCountCombo.h"
#include "core/gui/PositionToggles.h"
#include "core/gui/ReferenceDrawBar.h"
#include "platform/gui/FlexGrid.h"
#include "analysis/ForecastVerification.h"
#include "analysis/NinetyPresenceList.h"
#include "analysis/OccurrenceIndex.h"
#include "analysis/gui/CaseColours.h"
#include "analysis/gui/NinetyCaseGridView.h"
#include "analysis/gui/NinetyPresenceGrid.h"
#include "analysis/gui/PageControls.h"
#include "precursors/FollowerForecasts.h"
#include "precursors/gui/DopoForecastBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
constexpr int kMapColumnTwips = 80;
// Command2's width is kept within what the map can show: a column from 1 pixel to a
// few numbers wide.
constexpr int kNarrowestColumn = 15;
constexpr int kWidestColumn = 1500;

void logTime(QListWidget *log, const QDateTime &now)
{
    log->addItem(now.time().toString(QStringLiteral("HH:mm:ss")));
}
}  // namespace

void DopoWindow::shapeMap()
{
    const int n = m_caseCount->currentText().toInt();
    FlexGridModel *g = m_map->grid();
    FlexGridModel::Batch batch(*g);
    g->setCols(n + 1);
    int width = -1;
    if (n <= 24)
        width = 500;
    else if (n <= 47)
        width = 250;
    else if (n <= 67)
        width = 125;
    // From 68 cases on the columns keep the widths they have.
    if (width > 0)
        for (int c = 1; c <= n; ++c)
            g->setColWidthTwips(c, width);
}

void DopoWindow::setMapColumnWidth()
{
    bool ok = false;
    const double typed = m_widthText->text().trimmed().toDouble(&ok);
    // A text that is no positive number would hide the map's columns: it changes nothing.
    // A huge one is held to the widest column before it is rounded, so it never overflows.
    if (!ok || !(typed > 0))
        return;
    const double held = std::clamp(typed, double{kNarrowestColumn}, double{kWidestColumn});
    const int twips = static_cast<int>(std::lround(held));
    FlexGridModel *g = m_map->grid();
    const int last = std::min(m_caseCount->currentText().toInt(), g->cols() - 1);
    FlexGridModel::Batch batch(*g);
    for (int c = 1; c <= last; ++c)
        g->setColWidthTwips(c, twips);
}

void DopoWindow::rebuildFollowerMap()
{
    const unsigned wheels = playWheelBits();
    setWindowValue("detectionWheel", m_wheel->currentIndex());
    m_state.playCount = m_colpi->colpi();
    m_followers = FollowerMap(m_state.draws(), m_cases, m_state.playCount, wheels);

    // One map column per listed case, whatever "N° Casi" says now.
    FlexGridModel *g = m_map->grid();
    FlexGridModel::Batch batch(*g);
    const int cases = m_followers.caseCount();
    g->setCols(cases + 1);
    for (int c = 1; c <= cases; ++c)
        g->setColWidthTwips(c, kMapColumnTwips);
    for (int n = 1; n <= 90; ++n)
        for (int c = 1; c <= cases; ++c)
            g->setBackColor(n, c, m_followers.followed(n, c - 1) ? CaseColours::Red : Palette::White);
}

void DopoWindow::onMapFollowerSingles()
{
    logTime(m_log, m_state.now());
    rebuildFollowerMap();
    FlexGridModel *sim = m_sim->grid();
    {
        FlexGridModel::Batch batch(*sim);
        sim->setRows(1);
        sim->setRows(91);
        for (int n = 1; n <= 90; ++n)
            if (const int k = m_followers.cases(n).value_or(0); k > 0) {
                sim->setNumber(n, SimFirst, n);
                sim->setNumber(n, SimCases, k);
            }
    }
    logTime(m_log, m_state.now());
}

void DopoWindow::onCountFollowerPairs()
{
    rebuildFollowerMap();
    const std::vector<FollowerPairCount> pairs = countFollowerPairs(m_followers, &m_state.pb1());
    fillRows(m_sim, pairs, [](FlexGridModel &sim, int r, const FollowerPairCount &p) {
        sim.setNumber(r, SimFirst, p.first);
        sim.setNumber(r, SimSecond, p.second);
        sim.setNumber(r, SimCases, p.cases);
    });
}

void DopoWindow::onListNinetyPresences()
{
    m_presences->fill(ListNinetyPresences(m_state.draws(), occurrenceIndex(), positionBits()), m_state.draws());
}

void DopoWindow::onRankFollowers()
{
    m_searchEnd = followerSearchEnd(m_endAtReference->isChecked(), m_bar->draw(), m_state.draws());
    QString refusal;
    const std::vector<FollowerRankRow> rows = qv::RankFollowers(m_state.draws(), m_cases, playWheelBits(), &refusal);
    fillRows(m_ranking, rows, [](FlexGridModel &g, int r, const FollowerRankRow &row) {
        g.setNumber(r, RankCases, row.cases);
        g.setNumber(r, RankNumber, row.number);
    });
    tellCaseListRefusal(refusal);
}

void DopoWindow::onVerifyFollowerForecasts()
{
    const auto coverage =
        qv::VerifyFollowerForecasts(m_cases, m_forecasts, m_state.draws(), m_searchEnd, playWheelBits());
    if (!coverage)
        return;
    m_caseGrid->draw(m_cases, m_state.draws());
    m_forecastBox->drawForecasts(m_forecasts);
    m_forecastBox->showCoverage(coverage->covered, coverage->uncovered, coverage->allCovered);
}

void DopoWindow::onRemoveForecast()
{
    if (!qv::RemoveForecast(m_forecasts, m_cases, m_forecastBox->currentForecast()))
        return;
    m_forecastBox->drawForecasts(m_forecasts);
    m_caseGrid->draw(m_cases, m_state.draws());
}

}  // namespace qv
