/*
 * Lists every draw of a shared DrawTable in a FlexGrid. The grid does not copy the texts:
 * DrawListSource reads them from the table as the grid asks for them, and grid row r, under title
 * row 0, is draw r. showDraws keeps the table pointer, calls fillDrawList to reset the model,
 * write the headers and install the source, then updates the count and scrolls. selectCurrentRow
 * turns the current row back into a draw index and its date and emits drawSelected.
 */
#include "archive/gui/ArchivioElencoPage.h"

#include "archive/gui/ArchivePageControls.h"
#include "platform/gui/Buttons.h"

#include "core/ArchiveSchema.h"
#include "core/DrawTable.h"
#include "core/WheelField.h"
#include "archive/gui/ArchivePresets.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Help.h"
#include "platform/gui/FlexGridSource.h"
#include "platform/gui/RowHighlight.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int kListHelpContext = 580;
// Thirteen columns: fixed column 0, the date at 1, and the wheels at 2 to 12.
constexpr int kListColumns = 13;

// The list rows read from the draw table as the grid shows them: column 1 the date,
// columns 2..12 the wheels as stored, column 0 empty.
class DrawListSource final : public FlexGridSource {
public:
    explicit DrawListSource(std::shared_ptr<const DrawTable> table) : m_table(std::move(table)) {}
    // A null table gives a list with no data rows.
    int rowCount() const override { return m_table ? m_table->drawCount() : 0; }
    QString text(int row, int col) const override
    {
        // Source rows count from 0 and draws from 1: source row 4 is draw 5.
        const int draw = row + 1;
        if (col == 1)
            return m_table->date(draw);
        // Columns 2 to 12 map to wheel indexes 0 to 10 of the draw.
        if (col >= 2 && col < kListColumns)
            return formatWheelField(m_table->wheel(draw, col - 2));
        return QString();
    }
    // These are sample texts used to size each column, not real values. Column 0 has none, and
    // every column from 2 up shares the wheel sample.
    QStringList widestTexts(int col) const override
    {
        if (col == 1)
            return {QStringLiteral("00/00/0000")};
        if (col >= 2)
            return {QStringLiteral("00-00-00-00-00")};
        return {};
    }

private:
    std::shared_ptr<const DrawTable> m_table;
};

}  // namespace

ArchivioElencoPage::ArchivioElencoPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ElencoEstrazioni"));
    setHelpContext(this, kListHelpContext);
    m_grid = new FlexGrid(this, QStringLiteral("FgDB"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new RowHighlight(m_grid, SelectionPresets::archivioDrawList());
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("Label9"));
    m_count->setToolTip(QStringLiteral("Numero delle estrazioni"));
    QFont f = m_count->font();
    f.setBold(true);
    m_count->setFont(f);

    auto *first = iconButton(this, QStringLiteral("Command14"), QStringLiteral("Vai alla prima estrazione"),
                             QStyle::SP_MediaSkipBackward);
    auto *last = iconButton(this, QStringLiteral("Command13"), QStringLiteral("Vai ultima estrazione"),
                            QStyle::SP_MediaSkipForward);
    auto *select = iconButton(this, QStringLiteral("Command11"), QStringLiteral("Selezione estrazione"),
                              QStyle::SP_DialogApplyButton);
    auto *help = helpButton(this, kListHelpContext, QStringLiteral("Command22"));
    connect(first, &QToolButton::clicked, this, [this] { m_grid->setTopRow(1); });
    // rows() counts the title row, so rows() - 1 is the last data row.
    connect(last, &QToolButton::clicked, this, [this] { m_grid->setTopRow(m_grid->grid()->rows() - 1); });
    connect(select, &QToolButton::clicked, this, &ArchivioElencoPage::selectCurrentRow);

    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Estrazioni in archivio:"), this));
    bar->addWidget(m_count);
    bar->addSpacing(16);
    bar->addWidget(first);
    bar->addWidget(last);
    bar->addWidget(select);
    bar->addStretch(1);
    bar->addWidget(help);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_grid, 1);
}

void ArchivioElencoPage::fillDrawList(FlexGridModel &m, std::shared_ptr<const DrawTable> table)
{
    // The batch covers the whole rebuild. The old source is removed before the model is cleared
    // and given its single header row.
    FlexGridModel::Batch batch(m);
    m.setSource(nullptr);
    m.clearAll();
    m.setCols(kListColumns);
    m.setRows(1);
    m.setFixedRows(1);
    m.setFixedCols(1);
    m.setText(0, 1, QStringLiteral("DataEstrazione"));
    // Wheel headers go one column right of their index, matching the source's col - 2.
    for (int w = 0; w < kWheelCount; ++w)
        m.setText(0, w + 2, QString::fromLatin1(kWheelColumns[static_cast<std::size_t>(w)]));
    // The source holds a share of the table, the same one showDraws keeps in m_table.
    m.setSource(std::make_shared<DrawListSource>(std::move(table)));
}

void ArchivioElencoPage::showDraws(std::shared_ptr<const DrawTable> table)
{
    FlexGridModel &m = *m_grid->grid();
    m_table = std::move(table);
    // A null table is shown as a count of 0.
    const int count = m_table ? m_table->drawCount() : 0;
    {
        FlexGridModel::Batch batch(m);
        fillDrawList(m, m_table);
        // The date and wheel columns widen to the widest texts the list names for them.
        m.setColWidthTwips(0, 12 * 15);
    }
    m_count->setText(QString::number(count));
    // With count draws the grid has count + 1 rows, so this scrolls to row count, the last draw.
    m_grid->setTopRow(m_grid->grid()->rows() - 1);
}

void ArchivioElencoPage::selectCurrentRow()
{
    const int r = m_grid->row();
    // Row 0 is the header, so only rows 1 to drawCount are draws. Without a table, or with no such
    // row, nothing is emitted.
    if (!m_table || r < 1 || r > m_table->drawCount())
        return;
    emit drawSelected(r, m_table->date(r));
}

}  // namespace qv
