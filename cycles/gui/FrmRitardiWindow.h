#pragma once

#include <QWidget>

#include <vector>

namespace qv {

class FlexGrid;

// "Ritardo dei numeri": a table of the numbers with a column per wheel, which shows every
// row or only the rows whose number cell is green, and copies itself. No window of the
// program opens or fills it; it is reachable through the window registry only.
class FrmRitardiWindow : public QWidget {
    Q_OBJECT
public:
    explicit FrmRitardiWindow(QWidget *parent = nullptr);

    // Marks a row of numbers (1..) for the filter and paints its number cell green;
    // rows out of the table are ignored.
    void setRowMarked(int row, bool marked);
    bool rowMarked(int row) const;

public slots:
    // "T": every row.
    void showAllRows();
    // Only the marked rows, whose number cell is green.
    void showMarkedRows();

private:
    FlexGrid *m_table = nullptr;  // Fgg1
    std::vector<bool> m_marked;   // by row; the header row is never marked
};

}  // namespace qv
