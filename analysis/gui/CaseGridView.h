#pragma once

#include "analysis/CaseRecord.h"

#include <QWidget>

class QLabel;

namespace qv {

class DrawTable;
class FlexGrid;

// The tab "Visione tabellare" of the spy window: the case grid "Fg1", drawn from the
// case list (never read back), its two labels and the buttons of the case views.
class CaseGridView : public QWidget {
    Q_OBJECT
public:
    explicit CaseGridView(QWidget *parent);

    // The load: the format, the columns hidden for good, the wheel columns hidden
    // until a list shows the play wheels, the header row alone.
    void load();

    // Draws every case row from the list: texts, state colours and cell styles.
    void draw(const CaseList &cases, const DrawTable &table);
    // Shows the wheel columns of the play wheels (bit w), hides the others.
    void showWheelColumns(unsigned wheelBits);
    // After a verification: the outcome columns fit their texts.
    void fitOutcomeColumns();

    void setDrawsInvolved(const QString &text);   // Label15
    void setDetectionWheel(const QString &text);  // Label16

    FlexGrid *grid() const { return m_grid; }

signals:
    void hitsAfterReferenceRequested();  // Command9
    void showSelectedRequested();        // Command26
    void periodsRequested();             // Command28
    // A click on a case cell (row 1.. = case index + 1).
    void caseClicked(int row, int col);

private:
    FlexGrid *m_grid = nullptr;
    QLabel *m_drawsInvolved = nullptr;  // Label15
    QLabel *m_wheel = nullptr;          // Label16
};

}  // namespace qv
