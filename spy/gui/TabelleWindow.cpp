/*
 * Lists the stored tables of the program database, fetches their rows under one of four filter
 * options, evaluates them on the draws and cases for the chosen sorte and play wheels, and shows
 * them in the result grid. The constructor lays out and wires the controls, then load() fills the
 * count and title lists, and setPlayWheels hides the wheel columns not in play. A query goes from
 * filter() through the evaluation to showRows, which shares m_rows with the grid's row source.
 * onCopyRowToNumberBoard reads m_rows again, taking grid row r from entry r - 1.
 */
#include "spy/gui/TabelleWindow.h"

#include "core/AppState.h"
#include "core/ProgramDatabase.h"
#include "core/Tables.h"
#include "core/gui/NumberBoard.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridOutput.h"
#include "platform/gui/Help.h"
#include "platform/gui/Prompter.h"
#include "platform/gui/WindowFrame.h"
#include "spy/StoredTableEvaluation.h"
#include "spy/gui/SpyPageControls.h"
#include "spy/gui/SpyWindowContext.h"
#include "spy/gui/StoredTableRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace qv {

namespace {
// The grid's columns are the model's.
using enum StoredTableRows::Col;

// The column-count list opens on its tenth entry, or on its last when it has fewer.
constexpr int kCountChosenAtLoad = 9;

// Used both as the window title and as the caption of the warning shown when the database cannot
// be read.
const QString kCaption = QStringLiteral("Analisi formazioni tabellari");

// The first header is empty, for the grid's fixed column. One abbreviation follows per wheel, and
// setPlayWheels reaches those columns as FirstWheel + w.
QStringList headers()
{
    QStringList h{QString(), QStringLiteral("NC"), QStringLiteral("Denominazione"), QStringLiteral("Riga"),
                  QStringLiteral("Numeri")};
    for (int w = 0; w < kWheelCount; ++w)
        h << wheelAbbrev(w);
    h << QStringLiteral("CC") << QStringLiteral("TOT") << QStringLiteral("RIT");
    return h;
}

// The four options end up as children of the window through its layout, so as sibling radio
// buttons they exclude one another.
QRadioButton *option(const QString &name, const QString &caption)
{
    auto *b = new QRadioButton(caption);
    b->setObjectName(name);
    return b;
}
constexpr int kTabelleHelpContext = 110;
}  // namespace

TabelleWindow::TabelleWindow(SpyWindowContext &context, NumberBoard *board, QWidget *parent)
    : QWidget(parent), m_context(context), m_board(board), m_wheels(context.playWheels())
{
    setObjectName(QStringLiteral("Tabelle"));
    setWindowTitle(kCaption);
    setHelpContext(this, kTabelleHelpContext);

    auto *countLabel = new QLabel(QStringLiteral("N° col"));
    countLabel->setObjectName(QStringLiteral("Label2"));
    m_counts = new QComboBox;
    m_counts->setObjectName(QStringLiteral("Combo1"));
    // Editable so a count can be typed. NoInsert keeps typed text out of the list, and
    // leadingNumber reads the number from whatever text is shown.
    m_counts->setEditable(true);
    m_counts->setInsertPolicy(QComboBox::NoInsert);
    countLabel->setBuddy(m_counts);
    m_titles = new QComboBox;
    m_titles->setObjectName(QStringLiteral("ComboT"));
    // No caption stands by the list of titles; the printed grid calls its choice so.
    m_titles->setAccessibleName(QStringLiteral("Combinazione"));
    m_titles->setEditable(true);
    m_titles->setInsertPolicy(QComboBox::NoInsert);
    auto *allTitles = pageButton(QStringLiteral("Command85"), QString(), QStringLiteral("Elenco completo"),
                                 QStyle::SP_FileDialogListView);
    auto *sorteLabel = new QLabel(QStringLiteral("Sorte"));
    sorteLabel->setObjectName(QStringLiteral("Label3"));
    m_sorteList = pickList(QStringLiteral("Combos"),
                           {QStringLiteral("Ambata"), QStringLiteral("Ambo"), QStringLiteral("Terno"),
                            QStringLiteral("Quaterna"), QStringLiteral("Cinquina")},
                           1);
    sorteLabel->setBuddy(m_sorteList);
    m_uncoveredOnly = new QCheckBox(QStringLiteral("Elabora solo casi scoperti"));
    m_uncoveredOnly->setObjectName(QStringLiteral("Check1"));
    auto *print = pageButton(QStringLiteral("Command37"), QString(), QStringLiteral("Stampa grid"), kPrintPicture);
    auto *copy = pageButton(QStringLiteral("Command24"), QString(), QStringLiteral("Copia tabella"), kCopyPicture);
    auto *toBoard = pageButton(QStringLiteral("Command1"), QString(), QStringLiteral("Copia numeri riga selezionata"),
                               QStyle::SP_ArrowLeft);
    m_all = option(QStringLiteral("Option1"), QStringLiteral("Elabora tutte"));
    m_selected = option(QStringLiteral("Option2"), QStringLiteral("Elabora colonne selezione"));
    m_atLeast = option(QStringLiteral("Option3"), QStringLiteral("Elabora colonne maggiori di.."));
    m_title = option(QStringLiteral("Option4"), QStringLiteral("Elabora formazione"));
    // With this option checked at start, filter() falls through to selectedColumns until another
    // option is picked.
    m_selected->setChecked(true);
    auto *run = pageButton(QStringLiteral("Command4"), QStringLiteral("ELABORA"), QStringLiteral("Elabora"));
    m_grid = qv::resultGrid(QStringLiteral("Fg20"), headers(), 1, this);

    auto *top = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{countLabel, m_counts, m_titles, allTitles, sorteLabel,
                                                       m_sorteList, m_uncoveredOnly})
        top->addWidget(w);
    top->addStretch(1);
    for (QWidget *w : std::initializer_list<QWidget *>{print, copy, toBoard})
        top->addWidget(w);
    auto *options = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{m_all, m_selected, m_atLeast, m_title})
        options->addWidget(w);
    options->addStretch(1);
    options->addWidget(run);
    auto *layout = new QGridLayout(this);
    layout->addLayout(top, 0, 0);
    layout->addLayout(options, 1, 0);
    layout->addWidget(m_grid, 2, 0);
    layout->setRowStretch(2, 1);
    setFixedSize(1000, 560);
    setFixedBorder(this);

    connect(allTitles, &QPushButton::clicked, this, &TabelleWindow::onListAllTables);
    connect(print, &QPushButton::clicked, this, &TabelleWindow::printResults);
    connect(copy, &QPushButton::clicked, this, &TabelleWindow::copyResults);
    connect(toBoard, &QPushButton::clicked, this, &TabelleWindow::onCopyRowToNumberBoard);
    connect(run, &QPushButton::clicked, this, &TabelleWindow::onQueryStoredTables);
    // A click on any cell of a row marks that row's numbers.
    connect(m_grid, &FlexGrid::cellClicked, this, [this](int r, int) { highlightNumbers(r); });
    // load() connects the count list itself, after filling it, and lists the titles of its initial
    // choice.
    load();
    // Needs the grid built above; hides the wheel columns the context's wheels leave out.
    setPlayWheels(m_wheels);
}

void TabelleWindow::load()
{
    std::vector<ColumnCount> counts;
    try {
        // May throw db::DbError when the stored tables cannot be read.
        counts = storedColumnCounts(m_context.appState().programDb);
    } catch (const db::DbError &) {
        // No stored tables to offer: the lists stay empty and "ELABORA" finds no row.
    }
    for (const ColumnCount &c : counts)
        m_counts->addItem(c.label());
    // Leaves no count chosen, so an empty list shows no text.
    m_counts->setCurrentIndex(-1);
    // Every pick lists the titles once, the count already shown included (from the first
    // title again); the load lists its choice itself.
    connect(m_counts, &QComboBox::activated, this, &TabelleWindow::onListTablesByColumnCount);
    if (m_counts->count() > 0) {
        // Picks the tenth count, or the last when there are fewer: with 4 counts, index 3; with
        // 20, index 9. setCurrentIndex does not emit activated, so the titles are listed by the
        // direct call below.
        m_counts->setCurrentIndex(std::min(kCountChosenAtLoad, m_counts->count() - 1));
        onListTablesByColumnCount();
    }
}

void TabelleWindow::setPlayWheels(const PlayWheels &wheels)
{
    m_wheels = wheels;
    FlexGridModel *m = m_grid->grid();
    // A wheel set to false in wheels hides its column; a true one shows it again.
    for (int w = 0; w < kWheelCount; ++w)
        m->setColHidden(FirstWheel + w, !wheels[static_cast<std::size_t>(w)]);
}

int TabelleWindow::sorte() const
{
    // Index 0 "Ambata" gives 1 and index 4 "Cinquina" gives 5. With no entry chosen the index is
    // -1, which gives 0.
    return m_sorteList->currentIndex() + 1;
}

void TabelleWindow::setTitles(const QStringList &titles)
{
    m_titles->clear();
    m_titles->addItems(titles);
    // With no titles the index is -1, so currentText, which filter() and printResults read, is
    // empty.
    m_titles->setCurrentIndex(titles.isEmpty() ? -1 : 0);
}

void TabelleWindow::onListTablesByColumnCount()
{
    QStringList titles;
    try {
        // Only the titles whose column count is the number leading the shown count text.
        titles = storedTitles(m_context.appState().programDb, leadingNumber(m_counts->currentText()));
    } catch (const db::DbError &) {
        // The title list is a convenience: an unreadable table leaves it empty.
    }
    setTitles(titles);
}

void TabelleWindow::onListAllTables()
{
    QStringList titles;
    try {
        titles = storedTitles(m_context.appState().programDb);
    } catch (const db::DbError &) {
        // As for the titles of one column count: an empty list.
    }
    setTitles(titles);
}

// The options are tested in order: all, then at least, then title. Anything else, Option2
// included, selects the columns of the shown count. Only "all" carries the sorte.
StoredTableFilter TabelleWindow::filter() const
{
    const int count = leadingNumber(m_counts->currentText());
    if (m_all->isChecked())
        return StoredTableFilter::all(sorte());
    if (m_atLeast->isChecked())
        return StoredTableFilter::columnsAtLeast(count);
    // The shown title text, which may have been typed rather than chosen.
    if (m_title->isChecked())
        return StoredTableFilter::withTitle(m_titles->currentText());
    return StoredTableFilter::selectedColumns(count);
}

void TabelleWindow::onQueryStoredTables()
{
    std::vector<StoredRow> rows;
    try {
        // filter() is read here, so the option checked at the click decides the rows.
        rows = qv::QueryStoredTables(m_context.appState().programDb, filter());
    } catch (const db::DbError &e) {
        // An unreadable program database is not an empty answer: say so.
        showRows({});
        Prompter::instance().message(e.message(), kCaption, MsgIcon::Warning);
        return;
    }
    // The rows reach the grid once, with their outcomes: one reset of the grid, not two.
    if (rows.empty())
        showRows(rows);
    else
        onEvaluateStoredTables(rows);
    // Sizes the columns to whatever showRows left, rows or header only.
    m_grid->autoSizeColumns();
}

void TabelleWindow::showRows(const std::vector<StoredRow> &rows, std::optional<std::vector<StoredRowOutcome>> outcomes)
{
    // Thousands of rows: the grid reads them from the list as it shows them.
    FlexGridModel *m = m_grid->grid();
    // The batch spans the clearing and the new source, so the grid updates once when it ends.
    FlexGridModel::Batch batch(*m);
    keepHeaderOnly(m_grid);
    // m_rows gets a fresh shared copy. The source holds the same pointer, so the rows live as long
    // as either holds them.
    m_rows = std::make_shared<const std::vector<StoredRow>>(rows);
    m->setSource(outcomes ? std::make_shared<StoredTableRows>(m_rows, std::move(*outcomes))
                          : std::make_shared<StoredTableRows>(m_rows));
}

void TabelleWindow::onEvaluateStoredTables(const std::vector<StoredRow> &rows)
{
    AppState &state = m_context.appState();
    // The sorte and the "uncovered only" check are read at evaluation time.
    const StoredTableSettings settings{sorte(), m_uncoveredOnly->isChecked()};
    QString refusal;
    std::vector<StoredRowOutcome> outcomes =
        qv::EvaluateStoredTables(state.draws(), m_context.cases(), m_wheels, rows, settings, &state.pb1(), &refusal);
    // When the case list is refused, the grid is emptied rather than showing rows without
    // outcomes.
    if (tellCaseListRefusal(refusal)) {
        showRows({});
        return;
    }
    // The rows with their outcomes and colours ("CC" bold on yellow, the wheels on light
    // green, "RIT" on cyan) come from the rows' source.
    showRows(rows, std::move(outcomes));
}

void TabelleWindow::highlightNumbers(int row)
{
    FlexGridModel *m = m_grid->grid();
    // Row 0 is the header; clicks there or past the last row change nothing.
    if (row < 1 || row >= m->rows())
        return;
    FlexGridModel::Batch batch(*m);
    // Every data row's Numeri cell goes back to white first, so only the clicked row stays orange.
    m->setBackColor(1, Numeri, m->rows() - 1, Numeri, Palette::White);
    m->setBackColor(row, Numeri, Palette::Orange);
}

void TabelleWindow::onCopyRowToNumberBoard()
{
    const int r = m_grid->row();
    // The grid's current row r must be 1..size of m_rows. For example, row 3 copies entry 2.
    // m_board is null when no board was given or it has been destroyed.
    if (r < 1 || r > static_cast<int>(m_rows->size()) || !m_board)
        return;
    m_board->showNumbers(boardNumbersOf((*m_rows)[static_cast<std::size_t>(r - 1)].composition));
}

void TabelleWindow::copyResults()
{
    CopyGridToClipboard(*m_grid);
}

void TabelleWindow::printResults()
{
    // For example, "Combinazione: X per Ambo". The title is read whichever option produced the
    // rows.
    const QString name = QStringLiteral("Combinazione: ") + m_titles->currentText() + QStringLiteral(" per ") +
                         m_sorteList->currentText();
    PrintGrid(*m_grid, name, true, Orientation::Landscape);
}

}  // namespace qv
