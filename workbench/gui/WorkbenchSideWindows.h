#pragma once

#include "analysis/CaseRecord.h"
#include "workbench/gui/FormazioniWindow.h"

namespace qv {

class DrawTable;
class WindowRegistry;

// Registers the windows that stand beside the workbench: the classes window, the
// companions window and the one-wheel and multi-wheel presence windows.
void registerWorkbenchSideWindows(WindowRegistry &windows);

// "ABB": the company of the 90 in the case draws on the wheel, into the companions
// window, which comes to the front. Called only with cases listed.
void showCaseDrawCompanions(WindowRegistry &windows, const DrawTable &table, const CaseList &cases, int wheel);

// "AF": the decades, cadences and figures of every case window and of the current
// window (the playCount draws up to the reference draw) into the classes window, which
// comes to the front; marker puts a class on the workbench's board. Called only with
// cases listed.
void RunClassAnalyses(WindowRegistry &windows, const DrawTable &table, const CaseList &cases, int wheel,
                      int referenceDraw, int playCount, FormazioniWindow::BoardMarker marker);

}  // namespace qv
