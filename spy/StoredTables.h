#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qv {

// The stored tables of formations in the program database (Matrix and
// Matrix_composizione), read only. Every value reaches the SQL as a bound parameter.

// One entry of the column-count list: a row size and how many tables have it.
struct ColumnCount {
    int columns = 0;  // COLONNE
    int tables = 0;
    // "05 - 12": the count in at least two digits, " - ", the tables.
    QString label() const;
    friend bool operator==(const ColumnCount &, const ColumnCount &) = default;
};

// Every distinct COLONNE of Matrix, ascending, with its number of tables.
std::vector<ColumnCount> storedColumnCounts(const db::Database &db);

// The titles of every stored table ("Elenco completo"), alphabetical, case ignored.
QStringList storedTitles(const db::Database &db);
// The titles of the tables whose rows hold `columns` numbers, alphabetical.
QStringList storedTitles(const db::Database &db, int columns);

// Which rows "ELABORA" reads: one per option of the window.
struct StoredTableFilter {
    enum class Kind {
        SelectedColumns,  // "Elabora colonne selezione": COLONNE equal to a count
        All,              // "Elabora tutte": COLONNE at least the sorte
        ColumnsAtLeast,   // "Elabora colonne maggiori di..": COLONNE at least a count
        Title,            // "Elabora formazione": the table of one title
    };
    Kind kind = Kind::SelectedColumns;
    int value = 0;
    QString title;

    static StoredTableFilter selectedColumns(int columns) { return {Kind::SelectedColumns, columns, {}}; }
    static StoredTableFilter all(int sorte) { return {Kind::All, sorte, {}}; }
    static StoredTableFilter columnsAtLeast(int columns) { return {Kind::ColumnsAtLeast, columns, {}}; }
    static StoredTableFilter withTitle(const QString &title) { return {Kind::Title, 0, title}; }
};

// One row of a stored table as the result grid lists it.
struct StoredRow {
    int columns = 0;      // "NC"
    QString title;        // "Denominazione"
    int row = 0;          // "Riga"
    QString composition;  // "Numeri", as stored
    friend bool operator==(const StoredRow &, const StoredRow &) = default;
};

// The rows that pass the filter, joined to their table, ordered by COLONNE, TITOLO and
// RIGA (two tables of one title each keep their rows together). Throws db::DbError when
// the tables cannot be read.
std::vector<StoredRow> QueryStoredTables(const db::Database &db, const StoredTableFilter &filter);

// The numbers of a stored row: two characters at characters 1, 4, 7, .. each read as a
// number (leading blanks skipped, digits up to the first other character); values
// outside 1..90 and text that holds no number are dropped. Never fails.
std::vector<int> parseComposition(const QString &text);

// The numbers "Copia numeri riga selezionata" picks on the board: the row's numbers in
// order, at most 10.
std::vector<int> boardNumbersOf(const QString &composition);

}  // namespace qv
