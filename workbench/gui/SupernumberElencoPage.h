#pragma once

#include "workbench/SignalChecks.h"
#include "workbench/gui/WorkbenchContext.h"

#include <QWidget>

#include <vector>

namespace qv {

class FlexGrid;
class SupernumberSommePage;

// Tab "Elenco" of the right-hand tabs: every case with its precursor draws, the forecast
// numbers each draw holds and the pairs of the chosen sum and distance ("VERIFICA"),
// and the case headers alone on the "Riepilogo" tab ("Filtra presenza 90"). The rows'
// kinds are kept as data; the grid's colours are drawn from them.
class SupernumberElencoPage : public QWidget, public WorkbenchPage {
    Q_OBJECT
public:
    // Columns of the listing and its summary.
    enum Col { Case, Draw, Date, Nu, Back, Found, Sum, Dist, ColCount };

    SupernumberElencoPage(WorkbenchContext &context, const SupernumberSommePage &sums, QWidget *parent = nullptr);

    // The "Riepilogo" tab, which holds the summary grid.
    QWidget *summaryPage() const { return m_summaryPage; }

    // A removal that left the listing behind rebuilds it.
    void checksOutdated() override { onListSignalChecks(); }

public slots:
    void onListSignalChecks();   // "VERIFICA"
    void onFilterCaseHeaders();  // "Filtra presenza 90"

private:
    WorkbenchContext &m_context;
    const SupernumberSommePage &m_sums;
    FlexGrid *m_listing = nullptr;
    FlexGrid *m_summary = nullptr;
    QWidget *m_summaryPage = nullptr;
    std::vector<SignalRow> m_rows;
};

}  // namespace qv
