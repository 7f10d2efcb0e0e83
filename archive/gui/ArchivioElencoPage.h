#pragma once

#include <QWidget>

#include <memory>

class QLabel;

namespace qv {

class DrawTable;
class FlexGrid;
class FlexGridModel;

// The tab "Elenco estrazioni": every draw of the table in date order in the grid
// FgDB, row i being draw i (column 1 the date, columns 2..12 the wheels Bari ..
// Nazionale as stored), the count Label9, buttons to its first and last row, and
// "Selezione estrazione", which opens the highlighted row in the editor.
class ArchivioElencoPage : public QWidget {
    Q_OBJECT
public:
    explicit ArchivioElencoPage(QWidget *parent = nullptr);

    // Shows the draws of the table (which the list keeps while it shows them), their
    // count, and scrolls to the newest draw.
    void showDraws(std::shared_ptr<const DrawTable> table);
    // Sets up a grid model as the list of a table: header row 0, fixed column 0, then
    // one row per draw, read from the table as the grid shows it.
    static void fillDrawList(FlexGridModel &m, std::shared_ptr<const DrawTable> table);

    FlexGrid *grid() const { return m_grid; }

    // "Selezione estrazione": the current row of the list as a draw; nothing without
    // a current data row.
    void selectCurrentRow();

signals:
    // The user chose a row to open: its draw index and that draw's date.
    void drawSelected(int draw, const QString &date);

private:
    std::shared_ptr<const DrawTable> m_table;  // the draws listed
    FlexGrid *m_grid = nullptr;
    QLabel *m_count = nullptr;
};

}  // namespace qv
