/*
 * Small helpers the analysis windows share to build their pages and to move results into grids.
 * fillCaseCounts and chooseCaseCount depend on each other: an entry's index is its count minus
 * five, so chooseCaseCount picks the right entry only in a list that fillCaseCounts filled. The
 * wheel helpers carry play-wheel flags between a window's strip and the shared AppState. The
 * refusal helpers turn a non-empty refusal text into a warning.
 */
#include "analysis/gui/PageControls.h"

#include "analysis/gui/CaseColours.h"
#include "core/AppState.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Prompter.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace qv {

QComboBox *pickList(const QString &name, const QStringList &items, int chosen)
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(false);
    c->addItems(items);
    c->setCurrentIndex(chosen);
    return c;
}

QStringList numberItems(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::number(n);
    return out;
}

namespace {
// The first entry of the case-count list, which sits at index 0.
constexpr int kFewestCases = 5;
// The count chosen whenever the list is refilled.
constexpr int kCasesAtLoad = 12;
}  // namespace

void fillCaseCounts(QComboBox *list, int most)
{
    list->clear();
    list->addItems(numberItems(kFewestCases, most));
    chooseCaseCount(list, kCasesAtLoad);
}

void chooseCaseCount(QComboBox *list, int cases)
{
    // The index is the count minus five: with entries 5 to 30, choosing 12 selects index 7, which
    // is the entry "12".
    list->setCurrentIndex(cases - kFewestCases);
}

void layOutCaseWindow(QWidget *window, QWidget *settings, QWidget *cases, QWidget *lower)
{
    auto *split = new QSplitter(Qt::Vertical, window);
    split->addWidget(cases);
    split->addWidget(lower);
    // Equal stretch factors split the height evenly, and setChildrenCollapsible(false) keeps
    // either area from being dragged down to nothing.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);

    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(settings);
    // Only the splitter stretches, so the settings band keeps its natural height.
    layout->addWidget(split, 1);
}

FlexGrid *resultGrid(const QString &name, const QStringList &headers, int fixedCols, QWidget *parent)
{
    auto *g = new FlexGrid(parent, name);
    FlexGridModel *m = g->grid();
    FlexGridModel::Batch batch(*m);
    // The column count is taken from the header list, so each header text gets exactly one column.
    m->setCols(static_cast<int>(headers.size()));
    m->setRows(1);
    m->setFixedRows(1);
    m->setFixedCols(fixedCols);
    m->setRowTexts(0, headers);
    for (int c = 0; c < m->cols(); ++c)
        m->setColAlignment(c, Qt::AlignCenter);
    return g;
}

void keepHeaderOnly(FlexGrid *grid)
{
    // The grid is cut to however many fixed rows it has, not to a fixed count of one.
    grid->grid()->setRows(grid->grid()->fixedRows());
    // An emptied list has nothing to scroll: a list refilled in the same repaint would
    // otherwise open where the old one was left.
    grid->scrollToTop();
}

PlayWheels takeStripWheels(const PlayWheels &wheels, AppState &state)
{
    // Every wheel flag is copied over, so cleared wheels are cleared in the shared state as well.
    for (int w = 0; w < kWheelCount; ++w)
        state.wheelSelected[static_cast<std::size_t>(w)] = wheels[static_cast<std::size_t>(w)];
    return wheels;
}

void markStripNinety(FlexGridModel &strip, const ReferenceDisplay &display)
{
    FlexGridModel::Batch batch(strip);
    for (int w = 0; w < kWheelCount; ++w) {
        const WheelNinetyMark mark = display.wheels[static_cast<std::size_t>(w)];
        // Any mark other than None makes the caption bold, and the colour then tells Ticked from
        // Unticked.
        strip.setBold(0, w, mark != WheelNinetyMark::None);
        strip.setForeColor(0, w,
                           mark == WheelNinetyMark::Ticked     ? CaseColours::Red
                           : mark == WheelNinetyMark::Unticked ? CaseColours::Blue
                                                               : CaseColours::Black);
    }
}

PlayWheels sharedPlayWheels(const AppState &state)
{
    return playWheelsOf(state.wheelSelected);
}

bool tellCaseListRefusal(const QString &refusal)
{
    // An empty text means the computation ran, so nothing is shown.
    if (refusal.isEmpty())
        return false;
    Prompter::instance().message(refusal, QStringLiteral("Calcolo non eseguito"), MsgIcon::Warning);
    return true;
}

void tellAddRefusal(AddRefusal refusal)
{
    // Only CasesRefused is told, with the text from windowDrawsRefusal; whether a message was
    // shown is not passed on.
    if (refusal == AddRefusal::CasesRefused)
        tellCaseListRefusal(windowDrawsRefusal());
}

}  // namespace qv
