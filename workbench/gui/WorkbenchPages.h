#pragma once

#include <vector>

class QWidget;

namespace qv {

class WorkbenchContext;
class WorkbenchPage;

// The pages of the workbench's listings, sums and distances, companion counts and
// the small command buttons beside the forecast list. The window asks for them once,
// lays them out in their tabs and tells every WorkbenchPage of its events.
struct WorkbenchPageSet {
    QWidget *sums = nullptr;           // lower tabs: "Somme e Distanze"
    QWidget *companions = nullptr;     // lower tabs: "Simpatici"
    QWidget *listing = nullptr;        // right tabs: "Elenco"
    QWidget *summary = nullptr;        // right tabs: "Riepilogo"
    QWidget *situation = nullptr;      // right tabs: "Situazione"
    QWidget *centreButtons = nullptr;  // beside the forecast list: "ABB", "AF"
    std::vector<WorkbenchPage *> pages;
};

// Builds the pages as children of parent; every field is set (an empty page where a
// page has nothing yet).
WorkbenchPageSet makeWorkbenchPages(WorkbenchContext &context, QWidget *parent);

}  // namespace qv
