#pragma once

#include "workbench/gui/WorkbenchContext.h"

#include <QWidget>

class QCheckBox;

namespace qv {

class FlexGrid;
class ReferenceDrawBar;

// Tab "Situazione": any draw of the archive, the test draw, on every wheel with its 90s
// marked, and on request ("Auto") the test draw and the Colpi draws before it with the
// forecast numbers they hold on the detection wheel, to see whether the signals stand now.
class SupernumberSituazionePage : public QWidget, public WorkbenchPage {
    Q_OBJECT
public:
    // Columns of the current signals "FgAA".
    struct SignalCol {
        enum : int { Blank, Draw, Date, Numbers, Sum, Distance };
    };

    explicit SupernumberSituazionePage(WorkbenchContext &context, QWidget *parent = nullptr);

    // A new case search: the bar follows an archive that grew since the window opened.
    void casesListed() override;

public slots:
    void onShowTestDraw(int draw);
    void onListCurrentSignals();

private:
    WorkbenchContext &m_context;
    ReferenceDrawBar *m_bar = nullptr;
    FlexGrid *m_test = nullptr;
    FlexGrid *m_signals = nullptr;
    QCheckBox *m_auto = nullptr;
};

}  // namespace qv
