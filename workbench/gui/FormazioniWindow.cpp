/*
 * Shows, for decades, cadences and figures, how many numbers of each class came out in every case
 * window and in the current window, one column of two grids per family. The constructor builds the
 * three columns from one table of names; showCounts fills one family's grids through writeRow,
 * colouring each count by its band around the expected value. The copy button above a column turns
 * the current column of that family's case grid into a class and hands its members to the marker
 * the workbench installed; without a marker the click does nothing.
 */
#include "workbench/gui/FormazioniWindow.h"

#include "analysis/gui/PageControls.h"
#include "core/DrawTable.h"
#include "core/Tables.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {

using ClassCol = FormazioniWindow::ClassCol;

// Header columns match ClassCol: case, draw, date, then one count column per class, 0..8 for
// decades and 0..9 for the other families.
const QString kDecadeFormat = QStringLiteral("  |N° Estr|Data Estraz  |0|1|2|3|4|5|6|7|8");
const QString kTenFormat = QStringLiteral("  |N° Estr|Data Estraz  |0|1|2|3|4|5|6|7|8|9");

// Both grids of a family are built here, so they share headers and column widths.
FlexGrid *classGrid(const QString &name, NumberClass family, QWidget *parent)
{
    auto *g = new FlexGrid(parent, name);
    g->setToolTip(QStringLiteral("sc"));
    FlexGridModel *m = g->grid();
    // Decades get nine count columns, cadences and figures ten; figures later hide the column of
    // class 0.
    m->setHeaderFormat(family == NumberClass::Decade ? kDecadeFormat : kTenFormat, 1);
    for (int c = 0; c < m->cols(); ++c)
        m->setColAlignment(c, Qt::AlignCenter);
    // Narrow count columns, so that every class of a family shows beside the others.
    m->setColWidthTwips(ClassCol::Case, 375);
    for (int c = ClassCol::FirstCount; c < m->cols(); ++c)
        m->setColWidthTwips(c, 330);
    return g;
}

// Inside the band, and any value the switch does not name, gives light yellow.
QColor bandColour(ClassBand band)
{
    switch (band) {
    case ClassBand::Above:
        return Palette::Green;
    case ClassBand::Below:
        return Palette::Orange;
    case ClassBand::Inside:
        break;
    }
    return Palette::LightYellow;
}

void writeRow(FlexGridModel *m, int r, const DrawTable &table, NumberClass family, const ClassCountRow &row,
              double expected)
{
    // A case number of 0 or less leaves the case cell empty and uncoloured; only a numbered
    // positive case turns green.
    if (row.caseNumber > 0) {
        m->setNumber(r, ClassCol::Case, row.caseNumber);
        if (row.positive)
            m->setBackColor(r, ClassCol::Case, Palette::SelectGreen);
    }
    m->setNumber(r, ClassCol::Draw, row.draw);
    m->setText(r, ClassCol::Date, table.date(row.draw));
    // Only the family's own classes are written; column FirstCount + k holds class k, so class 4
    // lands in column 7.
    for (int k = firstClass(family); k <= lastClass(family); ++k) {
        const int c = ClassCol::FirstCount + k;
        const int count = row.counts[static_cast<std::size_t>(k)];
        m->setNumber(r, c, count);
        m->setBold(r, c, true);
        // Every count is compared with the same expected value, and bandOf decides which of the
        // three colours it gets.
        m->setBackColor(r, c, bandColour(bandOf(count, expected)));
    }
}

QLabel *legend(const QString &name, const QString &text, const QColor &back, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    l->setFont(f);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background-color: %1;").arg(back.name()));
    return l;
}

}  // namespace

FormazioniWindow::FormazioniWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Formazioni"));
    setWindowTitle(QStringLiteral("Analisi formazioni classiche"));
    setHelpContext(this, HelpTopic::Classes);
    setFixedBorder(this);

    struct Column {
        NumberClass family;
        const char *title, *titleName, *caseName, *nowName, *button, *perClass;
    };
    // Each entry gives a family's caption, the object names of its widgets and the word used in
    // the screen-reader descriptions; entry i goes to layout column i.
    const Column columns[] = {
        {NumberClass::Decade, "Presenze Decine", "Label4", "FGD", "Fg1", "Command30", "decina"},
        {NumberClass::Cadence, "Presenze Cadenze", "Label5", "FgC", "Fg2", "Command1", "cadenza"},
        {NumberClass::Figure, "Presenze Figure", "Label6", "FgF", "Fg3", "Command2", "figura"},
    };
    auto *layout = new QGridLayout(this);
    for (int i = 0; i < 3; ++i) {
        const Column &col = columns[i];
        auto *title = new QLabel(QString::fromUtf8(col.title), this);
        title->setObjectName(QLatin1String(col.titleName));
        title->setStyleSheet(QStringLiteral("color: #0000ff; font-weight: bold;"));
        QPushButton *copy = commandButton(QLatin1String(col.button), QString(),
                                          QStringLiteral("Copia numeri colonna selezionata"), QStyle::SP_ArrowDown);
        // Grids are stored by family rather than by loop position, so caseGrid and nowGrid find
        // them whatever the order of this table.
        const std::size_t k = index(col.family);
        m_caseGrids[k] = classGrid(QLatin1String(col.caseName), col.family, this);
        m_nowGrids[k] = classGrid(QLatin1String(col.nowName), col.family, this);
        // The current grid holds one data row under its header, so it is kept short.
        m_nowGrids[k]->setMaximumHeight(64);
        // The caption above a column names its upper grid; the grid under it, the button beside
        // it and what both grids show are told to a screen reader, rather than their tooltips'
        // code.
        const QString caption = title->text();
        const QString perClass = QString::fromUtf8(col.perClass);
        m_nowGrids[k]->setAccessibleName(caption + QStringLiteral(" attuali"));
        m_caseGrids[k]->setAccessibleDescription(QStringLiteral("Numeri estratti per %1 in ogni caso").arg(perClass));
        m_nowGrids[k]->setAccessibleDescription(
            QStringLiteral("Numeri estratti per %1 nelle estrazioni fino a quella di riferimento").arg(perClass));
        copy->setAccessibleName(QStringLiteral("Copia numeri colonna selezionata (%1)").arg(caption));
        if (col.family == NumberClass::Figure) {
            // Figures run 1..9: the column of class 0 is never shown.
            m_caseGrids[k]->grid()->setColHidden(ClassCol::FirstCount, true);
            m_nowGrids[k]->grid()->setColHidden(ClassCol::FirstCount, true);
        }
        // Layout rows: caption and button, then the case grid, then the current grid; the legends
        // take row 3 across all three columns.
        auto *head = new QHBoxLayout;
        head->addWidget(title, 1);
        head->addWidget(copy);
        layout->addLayout(head, 0, i);
        layout->addWidget(m_caseGrids[k], 1, i);
        layout->addWidget(m_nowGrids[k], 2, i);
        const NumberClass family = col.family;
        // The family is captured by value, so each button still marks its own family after the
        // loop has moved on.
        connect(copy, &QPushButton::clicked, this, [this, family] { onMarkClassOnBoard(family); });
    }
    auto *legends = new QHBoxLayout;
    legends->addWidget(legend(QStringLiteral("Label2"), QStringLiteral("SOTTO PRESENZE"), Palette::Orange, this));
    legends->addWidget(
        legend(QStringLiteral("Label1"), QStringLiteral("NORMO PRESENZE +- 15%"), Palette::Yellow, this));
    legends->addWidget(legend(QStringLiteral("Label3"), QStringLiteral("SUPER PRESENZE"), Palette::Green, this));
    layout->addLayout(legends, 3, 0, 1, 3);
    // Only the case-grid row grows when the window is resized.
    layout->setRowStretch(1, 1);
    resize(1320, 560);
}

void FormazioniWindow::showCounts(const DrawTable &table, NumberClass family, const std::vector<ClassCountRow> &perCase,
                                  const ClassCountRow &now, double expected)
{
    // One grid row per case, each written by writeRow with the same expected count.
    fillRows(caseGrid(family), perCase,
             [&](FlexGridModel &m, int r, const ClassCountRow &row) { writeRow(&m, r, table, family, row, expected); });
    FlexGridModel *n = nowGrid(family)->grid();
    // setRows(1) drops the previous data row and setRows(2) adds one empty row, so row 1 is
    // written afresh every time.
    FlexGridModel::Batch batch(*n);
    n->setRows(1);
    n->setRows(2);
    writeRow(n, 1, table, family, now, expected);
}

void FormazioniWindow::onMarkClassOnBoard(NumberClass family)
{
    const FlexGrid *g = caseGrid(family);
    // The count columns hold the classes 0, 1, .. in order; other columns stand for class 0.
    const int col = g->col();
    // With Case, Draw and Date at 0, 1 and 2, column 5 gives class 2, while any of those three
    // columns gives class 0.
    const int cls = col >= ClassCol::FirstCount ? col - ClassCol::FirstCount : 0;
    if (m_marker)
        m_marker(classMembers(family, cls));
}

}  // namespace qv
