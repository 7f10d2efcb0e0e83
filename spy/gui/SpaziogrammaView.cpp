/*
 * Shows a Spaziogramma in the grid "Fg0" above a row of width controls. draw copies the
 * Spaziogramma into m_space and rebuilds the grid from it, colouring header cells by state and hit
 * cells blue with an optional flood bar. Width changes all go through applyWidth, which stores the
 * width and sets every column but the first. The preset labels call applyPreset, and the scroll
 * bar's valueChanged also calls applyWidth. showStatus reads m_space, so m_space must be kept in
 * step with what the grid shows.
 */
#include "spy/gui/SpaziogrammaView.h"

#include "core/gui/ColorLabel.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "spy/gui/SpyColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {
// One preset label per preset index 1..kPresets, captioned 10, 20 … 100.
constexpr int kPresets = 10;
constexpr int kMinWidth = 100;
// The width bar's range in twips. The bar starts at kMaxWidth, which matches m_width's default of
// 800.
constexpr int kMaxWidth = 800;
}  // namespace

SpaziogrammaView::SpaziogrammaView(QWidget *parent) : QWidget(parent)
{
    // The grid starts as a single fixed header cell; draw resizes it to the Spaziogramma.
    m_grid = new FlexGrid(this, QStringLiteral("Fg0"));
    FlexGridModel *g = m_grid->grid();
    g->setCols(1);
    g->setRows(1);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setText(0, 0, QStringLiteral("Num"));
    // The bars are drawn over the blue hit cells, so they take a light colour.
    g->setGridFloodColor(Palette::Cyan);
    connect(m_grid, &FlexGrid::currentCellChanged, this, &SpaziogrammaView::showStatus);

    auto *presets = new QHBoxLayout;
    presets->setSpacing(2);
    for (int i = 1; i <= kPresets; ++i) {
        auto *l = new ColorLabel(this);
        l->setObjectName(QStringLiteral("Labelw_") + QString::number(i));
        // The caption is only 10 * i. The width actually applied comes from
        // spaziogrammaPresetWidth(i) in applyPreset.
        l->setText(QString::number(10 * i));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setMinimumWidth(26);
        l->setBackColor(Palette::LightYellow);
        // i is captured by value, so each label applies its own preset.
        connect(l, &ColorLabel::clicked, this, [this, i] { applyPreset(i); });
        presets->addWidget(l);
    }
    m_widthBar = new QScrollBar(Qt::Horizontal, this);
    m_widthBar->setObjectName(QStringLiteral("HsX"));
    m_widthBar->setRange(kMinWidth, kMaxWidth);
    m_widthBar->setPageStep(20);
    m_widthBar->setValue(kMaxWidth);
    m_widthBar->setMinimumWidth(120);
    // valueChanged is emitted only when the value really changes, which is why applyPreset calls
    // applyWidth itself when the bar already holds the width.
    connect(m_widthBar, &QScrollBar::valueChanged, this, &SpaziogrammaView::applyWidth);
    m_widthLabel = new QLabel(QString::number(kMaxWidth), this);
    m_widthLabel->setObjectName(QStringLiteral("Labelx"));
    m_widthLabel->setMinimumWidth(30);
    auto *set = iconButton(this, QStringLiteral("Command15"), QStringLiteral("Setta dimensione selezionata"),
                           QStyle::SP_DialogApplyButton);
    // Reapplies the bar's current value to every column even when the bar has not moved.
    connect(set, &QToolButton::clicked, this, [this] { applyWidth(m_widthBar->value()); });
    m_percent = new QCheckBox(QStringLiteral("Mostra percentuale"), this);
    m_percent->setObjectName(QStringLiteral("Check2"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Label2"));

    auto *controls = new QHBoxLayout;
    controls->addLayout(presets);
    controls->addWidget(m_widthBar, 1);
    controls->addWidget(m_widthLabel);
    controls->addWidget(set);
    controls->addWidget(m_percent);
    controls->addWidget(m_status, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_grid, 1);
    layout->addLayout(controls);
}

bool SpaziogrammaView::showPercent() const
{
    return m_percent->isChecked();
}

void SpaziogrammaView::clearForListing()
{
    // The stored Spaziogramma is reset along with the grid, so showStatus no longer reports cells
    // from the previous verification.
    m_space = Spaziogramma();
    m_status->clear();
    FlexGridModel *g = m_grid->grid();
    // The batch lives until the function returns, so every change below falls inside it.
    FlexGridModel::Batch batch(*g);
    // Keeps the header row and the current column count; only the case headers are blanked and
    // turned yellow.
    g->setRows(1);
    for (int c = 1; c < g->cols(); ++c) {
        g->setText(0, c, QString());
        g->setBackColor(0, c, SpyColours::Yellow);
    }
    QPalette p = m_grid->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    m_grid->setPalette(p);
}

void SpaziogrammaView::draw(const Spaziogramma &space, int requestedCases)
{
    m_space = space;
    FlexGridModel *g = m_grid->grid();
    {
        FlexGridModel::Batch batch(*g);
        g->setRows(1);
        g->setCols(1);
        g->setRows(space.rowCount());
        g->setCols(space.columnCount());
        for (int r = 0; r < space.rowCount(); ++r)
            for (int c = 0; c < space.columnCount(); ++c) {
                g->setText(r, c, space.text(r, c));
                // Row 0 takes its colour from the header state: green for Hit, red for InPlay,
                // yellow otherwise.
                if (r == 0 && c > 0)
                    g->setBackColor(r, c, SpyColours::spaceHeaderColor(space.headerState(c)));
                else if (r > 0 && c > 0 && space.isHit(r, c)) {
                    g->setBackColor(r, c, SpyColours::Blue);
                    g->setForeColor(r, c, Palette::White);  // readable on the blue
                    // A hit cell gets a flood bar only when the Spaziogramma gives one for it.
                    if (const auto flood = space.flood(r, c))
                        g->setFlood(r, c, *flood);
                }
            }
        // Every column is centred, including the first.
        for (int c = 0; c < g->cols(); ++c)
            g->setColAlignment(c, Qt::AlignCenter);
    }
    // A preset follows from the number of cases requested. Without one, the last width applied
    // (m_width) is kept across redraws.
    if (const auto preset = spaziogrammaPresetFor(requestedCases))
        applyPreset(*preset);
    else
        applyWidth(m_width);
}

void SpaziogrammaView::applyPreset(int preset)
{
    const int w = spaziogrammaPresetWidth(preset);
    // A non-positive width means the preset has no width, and nothing changes.
    if (w <= 0)
        return;
    // When the bar already shows w, setValue would emit nothing, so the width is applied directly.
    // Otherwise the bar's valueChanged applies it exactly once.
    if (m_widthBar->value() == w)
        applyWidth(w);
    else
        m_widthBar->setValue(w);
}

void SpaziogrammaView::applyWidth(int twips)
{
    m_width = twips;
    m_widthLabel->setText(QString::number(twips));
    FlexGridModel *g = m_grid->grid();
    FlexGridModel::Batch batch(*g);
    // Starts at column 1, so the first column keeps its own width.
    for (int c = 1; c < g->cols(); ++c)
        g->setColWidthTwips(c, twips);
}

void SpaziogrammaView::showStatus(int row, int col)
{
    // Header cells are ignored, and the previous status text stays.
    if (row >= 1 && col >= 1)
        m_status->setText(m_space.statusText(row, col));
}

}  // namespace qv
