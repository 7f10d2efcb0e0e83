/*
 * Registers factories for the side windows in the window registry, and runs the two workbench
 * commands whose results appear in those windows. Each command does its counting, then brings its
 * target window forward through the registry, and reports any refusal text only at the end.
 */
#include "workbench/gui/WorkbenchSideWindows.h"

#include "analysis/gui/PageControls.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "workbench/gui/NovantaWindow.h"
#include "workbench/gui/SimpaticiWindow.h"
#include "workbench/gui/UnaRuotaWindow.h"

namespace qv {

void registerWorkbenchSideWindows(WindowRegistry &windows)
{
    using Context = WindowRegistry::Context;
    windows.add(WindowName::Classes, [](const Context &) { return new FormazioniWindow; });
    windows.add(WindowName::Companions, [](const Context &) { return new SimpaticiWindow; });
    // The one-wheel and multi-wheel windows receive the context's state and a pointer to the
    // registry, while the other two windows are built without arguments.
    windows.add(WindowName::OneWheel, [](const Context &c) { return new UnaRuotaWindow(c.state, &c.windows); });
    // No control of the program opens this one; it is reached through the registry.
    windows.add(WindowName::ManyWheels, [](const Context &c) { return new NovantaWindow(c.state, &c.windows); });
}

void showCaseDrawCompanions(WindowRegistry &windows, const DrawTable &table, const CaseList &cases, int wheel)
{
    QString refusal;
    const CaseDrawCompanions companions = countCaseDrawCompanions(table, cases, wheel, &refusal);
    // The companions are counted before the window is fetched, and the refusal is reported even if
    // the window cannot be cast.
    if (auto *w = qobject_cast<SimpaticiWindow *>(windows.show(WindowName::Companions)))
        w->showCompanions(companions);
    tellCaseListRefusal(refusal);
}

void RunClassAnalyses(WindowRegistry &windows, const DrawTable &table, const CaseList &cases, int wheel,
                      int referenceDraw, int playCount, FormazioniWindow::BoardMarker marker)
{
    auto *w = qobject_cast<FormazioniWindow *>(windows.show(WindowName::Classes));
    // If the registry gives no classes window, nothing is counted and no refusal is reported.
    if (!w)
        return;
    QString refusal;
    // The same refusal string is passed for all three families. Each family's counts per case and
    // its counts for the current window are shown next to its expected count for playCount.
    for (NumberClass family : {NumberClass::Decade, NumberClass::Cadence, NumberClass::Figure})
        w->showCounts(table, family, CountClassesPerCase(table, cases, wheel, family, &refusal),
                      CountClassesNow(table, wheel, referenceDraw, playCount, family),
                      expectedClassCount(family, playCount));
    // The marker is set after all three families are shown.
    w->setBoardMarker(std::move(marker));
    tellCaseListRefusal(refusal);
}

}  // namespace qv
