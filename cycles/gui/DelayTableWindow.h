#pragma once

#include <QWidget>

namespace qv {

class FlexGrid;

// "Ritardo dei numeri": a table of the numbers with a column per wheel, which shows every
// row or only the rows whose number cell is green, and copies itself. No window of the
// program opens or fills it; it is reachable through the window registry only.
class DelayTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit DelayTableWindow(QWidget *parent = nullptr);

    FlexGrid *table() const { return m_table; }

public slots:
    // "T": every row.
    void showAllRows();
    // Only the rows whose number cell is green.
    void showMarkedRows();

private:
    FlexGrid *m_table = nullptr;  // Fgg1
};

}  // namespace qv
