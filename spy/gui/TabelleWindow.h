#pragma once

#include "analysis/CaseWindows.h"
#include "spy/StoredTableEvaluation.h"
#include "spy/StoredTables.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace qv {

class FlexGrid;
class NumberBoard;
class SpyWindowContext;

// "Analisi formazioni tabellari": evaluates the rows of the stored tables of the program
// database on the spy window's cases, with the sorte chosen here and the play wheels the
// spy window handed over, and puts a row's numbers on the spy window's number board.
// The spy window's "Selezione" page makes it and keeps it while it is open.
class TabelleWindow : public QWidget {
    Q_OBJECT
public:
    // The board is the spy window's Fg90, which "Copia numeri riga selezionata" writes.
    TabelleWindow(SpyWindowContext &context, NumberBoard *board, QWidget *parent = nullptr);

    // The frame of a child window of fixed size without maximise and minimise buttons
    // (title and close button only), for a sub-window or a top-level window.

    // The play wheels of the evaluation, handed over at every "Esamina tutte le
    // tabelle"; the wheel columns of the result grid follow them.
    void setPlayWheels(const PlayWheels &wheels);
    const PlayWheels &playWheels() const { return m_wheels; }

    FlexGrid *resultGrid() const { return m_grid; }  // Fg20
    // 1 "Ambata" .. 5 "Cinquina".
    int sorte() const;

public slots:
    void onListTablesByColumnCount();  // a choice in Combo1
    void onListAllTables();            // "Elenco completo"
    void onQueryStoredTables();        // "ELABORA": the rows of the chosen option, then their evaluation
    void onCopyRowToNumberBoard();     // "Copia numeri riga selezionata"
    void copyResults();                // Command24
    void printResults();               // Command37

private:
    void load();
    StoredTableFilter filter() const;
    // Puts the rows below the header, with their outcomes once evaluated.
    void showRows(const std::vector<StoredRow> &rows,
                  std::optional<std::vector<StoredRowOutcome>> outcomes = std::nullopt);
    void onEvaluateStoredTables(const std::vector<StoredRow> &rows);
    void highlightNumbers(int row);
    void setTitles(const QStringList &titles);

    SpyWindowContext &m_context;
    QPointer<NumberBoard> m_board;
    PlayWheels m_wheels{};
    // The rows the grid shows, row i + 1 of the grid being row i here.
    std::shared_ptr<const std::vector<StoredRow>> m_rows = std::make_shared<const std::vector<StoredRow>>();
    FlexGrid *m_grid = nullptr;
    QComboBox *m_counts = nullptr;
    QComboBox *m_titles = nullptr;
    QComboBox *m_sorteList = nullptr;
    QCheckBox *m_uncoveredOnly = nullptr;  // Check1
    QRadioButton *m_all = nullptr;         // Option1
    QRadioButton *m_selected = nullptr;    // Option2
    QRadioButton *m_atLeast = nullptr;     // Option3
    QRadioButton *m_title = nullptr;       // Option4
};

}  // namespace qv
