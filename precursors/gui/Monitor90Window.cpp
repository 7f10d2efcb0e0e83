/*
 * Builds the "Monitor spaziometrico" window and shows whatever a feeder passes in. The window has
 * a header of legends, a delay box, marker boxes, a five-number row and a wheel strip, plus the
 * case strip table backed by MonitorStripModel and a per-wheel draw grid that is hidden at first.
 * feed() is the only entry for data: it keeps markers and play wheels, clamps the monitor wheel,
 * builds a MonitorStrip from the app's draw table and hands it to the model. Moving the current
 * cell fills the caption and the number row. "Visualizza estrazione" fills the draw grid and
 * narrows the strip, and "Ripristina videata" widens the strip again and hides the grid.
 */
#include "precursors/gui/Monitor90Window.h"

#include "core/AppState.h"
#include "core/Tables.h"
#include "core/gui/SelectionStrip.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/GridView.h"
#include "platform/gui/Prompter.h"
#include "precursors/gui/MonitorStripDelegate.h"
#include "precursors/gui/MonitorStripModel.h"
#include "precursors/gui/PrecursorColours.h"
#include "core/gui/HelpTopics.h"
#include "platform/gui/Help.h"
#include "platform/gui/WindowFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QToolButton>

namespace qv {

namespace {

// Both widths are in twips and are converted with FlexGrid::twipsToPixels; setStripWidth treats
// any width other than kFullWidth as narrow.
constexpr int kFullWidth = 13635;    // twips
constexpr int kNarrowWidth = 10965;  // twips, leaving room for the case draw
// Each strip column gets this width in twips, both in load and again after every model reset.
constexpr int kStripColumnWidth = 100;

// An empty style skips setStyleSheet, so the label keeps the look it inherits.
QLabel *label(const QString &name, const QString &text, const QString &style, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    if (!style.isEmpty())
        l->setStyleSheet(style);
    return l;
}

// A boxed, centred label with no text, kept at least 48 pixels wide even while it is empty.
QLabel *box(const QString &name, const QString &style, QWidget *parent)
{
    QLabel *l = label(name, QString(), style, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setMinimumWidth(48);
    return l;
}

}  // namespace

// buildLayout has to run before load, because load writes into m_wheels and m_draw and sets column
// widths on m_view, all of which buildLayout creates.
Monitor90Window::Monitor90Window(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("Monitor90"));
    setWindowTitle(QStringLiteral("Monitor spaziometrico"));
    setHelpContext(this, HelpTopic::Monitor);
    setFixedBorder(this);
    buildLayout();
    load();
}

Monitor90Window::~Monitor90Window() = default;

void Monitor90Window::buildLayout()
{
    // Holds the draw, date and distance of the pointed strip cell; feed and every cell change
    // clear it first.
    m_cellCaption = label(QStringLiteral("Label1"), QString(),
                          QStringLiteral("background: rgb(255,255,128); color: rgb(0,0,255); font-weight: bold; "
                                         "font-size: 13pt;"),
                          this);
    m_cellCaption->setMinimumWidth(420);
    auto *windowLegend =
        label(QStringLiteral("Label2"), QStringLiteral("Estrazioni antecedenti alla sortita del numero90"),
              QStringLiteral("background: rgb(128,255,128);"), this);
    auto *gapLegend =
        label(QStringLiteral("Label3"), QStringLiteral("Ritardo del numero 90 rispetto alla precedente sortita"),
              QStringLiteral("background: rgb(0,255,255);"), this);
    // A single row of kPositions cells; a case-row cell fills it with that draw's numbers on the
    // monitor wheel.
    m_numbers = new FlexGrid(this, QStringLiteral("Fg2"));
    shapeStrip(m_numbers, kPositions);
    m_delay = box(
        QStringLiteral("Label5"),
        QStringLiteral("background: rgb(255,192,128); color: rgb(0,0,255); font-weight: bold; font-size: 18pt;"), this);
    const QString markerStyle = QStringLiteral("background: rgb(255,255,192); color: rgb(255,0,0); font-weight: bold;");
    m_marker1 = box(QStringLiteral("LblN1"), markerStyle, this);
    m_marker2 = box(QStringLiteral("LblN2"), markerStyle, this);
    m_wheelName =
        box(QStringLiteral("Label11"), QStringLiteral("background: rgb(192,255,192); font-weight: bold;"), this);
    // Kept hidden; feed writes the monitor wheel's index into it as text.
    m_wheelIndex = label(QStringLiteral("Label10"), QStringLiteral("Label10"), QString(), this);
    m_wheelIndex->hide();
    // A single row with one cell per wheel, coloured green by feed for the play wheels.
    m_wheels = new FlexGrid(this, QStringLiteral("FgRG"));
    shapeStrip(m_wheels, kWheelCount);

    auto *showDraw = commandButton(QStringLiteral("Command2"), QString(), QStringLiteral("Visualizza estrazione"),
                                   QStyle::SP_FileDialogContentsView, this);
    auto *restore = commandButton(QStringLiteral("Command37"), QString(), QStringLiteral("Ripristina videata"),
                                  QStyle::SP_BrowserReload, this);
    connect(showDraw, &QPushButton::clicked, this, &Monitor90Window::onShowCaseDraw);
    connect(restore, &QPushButton::clicked, this, &Monitor90Window::restoreView);

    m_model = new MonitorStripModel(this);
    m_view = new GridView(this);
    m_view->setObjectName(QStringLiteral("Fg1"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(new MonitorStripDelegate(m_view));
    m_view->horizontalHeader()->hide();
    m_view->horizontalHeader()->setMinimumSectionSize(4);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(18);
    // With NoSelection the view still moves its current index on clicks and keys, so
    // currentChanged below keeps firing.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The connection is made after setModel, because setting a model gives the view a new
    // selection model; a connection made earlier would stay on the discarded one.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &Monitor90Window::onShowStripCellDetail);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // A reset model forgets the view's widths: the strip keeps its narrow columns.
        for (int c = MonitorStripModel::kFirstStripColumn; c < MonitorStripModel::kColumns; ++c)
            m_view->setColumnWidth(c, FlexGrid::twipsToPixels(kStripColumnWidth));
    });

    // One row per wheel, with fixed column 0 for the wheel abbreviation and columns 1..kPositions
    // for the numbers; the braces end the Batch as soon as the shape is set.
    m_draw = new FlexGrid(this, QStringLiteral("fga"));
    {
        FlexGridModel *m = m_draw->grid();
        FlexGridModel::Batch batch(*m);
        m->setCols(kPositions + 1);
        m->setRows(kWheelCount);
        m->setFixedRows(0);
        m->setFixedCols(1);
        for (int c = 0; c <= kPositions; ++c)
            m->setColAlignment(c, Qt::AlignCenter);
    }
    m_drawCaption =
        label(QStringLiteral("Label44"), QStringLiteral("Label4"),
              QStringLiteral("background: rgb(255,224,192); color: rgb(255,0,0); font-weight: bold;"), this);
    auto *drawPanel = new QVBoxLayout;
    drawPanel->addWidget(m_drawCaption);
    drawPanel->addWidget(m_draw, 1);

    auto *top = new QGridLayout;
    top->addWidget(m_cellCaption, 0, 0, 1, 2);
    top->addWidget(windowLegend, 1, 0);
    top->addWidget(gapLegend, 2, 0);
    top->addWidget(m_numbers, 1, 1, 2, 1);
    top->addWidget(label(QStringLiteral("Label4_1"), QStringLiteral("Ritardo attuale"), QString(), this), 0, 2);
    top->addWidget(m_delay, 1, 2, 2, 1);
    auto *markers = new QHBoxLayout;
    markers->addWidget(label(QStringLiteral("Label7"), QStringLiteral("Precursori selezionati:"), QString(), this));
    markers->addWidget(m_marker1);
    markers->addWidget(m_marker2);
    markers->addWidget(label(QStringLiteral("Label9"), QStringLiteral("Ruota"), QString(), this));
    markers->addWidget(m_wheelName);
    markers->addWidget(m_wheelIndex);
    top->addLayout(markers, 0, 3);
    auto *wheels = new QHBoxLayout;
    wheels->addWidget(label(QStringLiteral("Label4_0"), QStringLiteral("Ruote gioco"), QString(), this));
    wheels->addWidget(m_wheels);
    wheels->addStretch(1);
    top->addLayout(wheels, 1, 3, 2, 1);

    auto *title = label(QStringLiteral("Label6"),
                        QStringLiteral("Distribuzione degli elementi segnalatori nelle estrazioni antecedenti la "
                                       "sortita del 90"),
                        QStringLiteral("color: rgb(0,0,255);"), this);
    title->setAlignment(Qt::AlignCenter);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(title, 1);
    titleRow->addWidget(showDraw);
    titleRow->addWidget(restore);
    titleRow->addWidget(helpButton(this, HelpTopic::Monitor));
    auto *strip = new QHBoxLayout;
    strip->addWidget(m_view);
    strip->addLayout(drawPanel);
    strip->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addLayout(titleRow);
    layout->addLayout(strip, 1);
    // The window is fixed at 1060×640 pixels whatever the layout's own size hints are.
    setFixedSize(1060, 640);
}

// Writes the wheel abbreviations into FgRG by column and into fga by row, then sets the widths of
// the case columns: 64 px for ProgDelay, 80 px for Date and 48 px for the other three.
void Monitor90Window::load()
{
    FlexGridModel *wheels = m_wheels->grid();
    FlexGridModel *draw = m_draw->grid();
    for (int w = 0; w < kWheelCount; ++w) {
        wheels->setText(0, w, wheelAbbrev(w));
        draw->setText(w, 0, wheelAbbrev(w));
    }
    m_view->setColumnWidth(MonitorStripModel::ProgDelay, 64);
    m_view->setColumnWidth(MonitorStripModel::Date, 80);
    for (int c : {MonitorStripModel::CaseDraw, MonitorStripModel::Start, MonitorStripModel::End})
        m_view->setColumnWidth(c, 48);
    // The strip columns are set here as well as on reset, so the empty model shows narrow cells
    // before the first feed.
    for (int c = MonitorStripModel::kFirstStripColumn; c < MonitorStripModel::kColumns; ++c)
        m_view->setColumnWidth(c, FlexGrid::twipsToPixels(kStripColumnWidth));
    // Starts at full width, which keeps the draw grid and its caption hidden.
    restoreView();
}

// Fixes the strip view's pixel width. Only a non-full width shows fga and its caption:
// kNarrowWidth (10965) leaves room for them, while kFullWidth (13635) hides both.
void Monitor90Window::setStripWidth(int twips)
{
    m_view->setFixedWidth(FlexGrid::twipsToPixels(twips));
    const bool narrow = twips != kFullWidth;
    m_draw->setVisible(narrow);
    m_drawCaption->setVisible(narrow);
}

bool Monitor90Window::narrowed() const
{
    // Because setStripWidth fixes the width, comparing pixel widths is enough to tell which of the
    // two states is active.
    return m_view->width() != FlexGrid::twipsToPixels(kFullWidth);
}

// Each optional part of the feed replaces the window's state only when it is present; a feed
// without markers or play wheels keeps the previous ones.
void Monitor90Window::feed(const MonitorFeed &f)
{
    if (f.shownMarkers) {
        // What only the precursor window hands over: the numbers of the pointed draw start afresh,
        // with its wheels and its precursor.
        FlexGridModel *numbers = m_numbers->grid();
        for (int p = 0; p < kPositions; ++p) {
            numbers->setText(0, p, QString());
            numbers->setBackColor(0, p, Palette::White);
        }
        // A marker of 0 means none, and its box is left blank.
        m_markers = *f.shownMarkers;
        m_marker1->setText(m_markers[0] ? QString::number(m_markers[0]) : QString());
        m_marker2->setText(m_markers[1] ? QString::number(m_markers[1]) : QString());
    }
    if (f.playWheels) {
        m_playWheels = *f.playWheels;
        FlexGridModel *wheels = m_wheels->grid();
        for (int w = 0; w < kWheelCount; ++w)
            wheels->setBackColor(0, w,
                                 m_playWheels[static_cast<std::size_t>(w)] ? PrecursorColours::Green : Palette::White);
    }
    // An out-of-range wheel is clamped: -1 becomes 0, and any value above kWheelCount - 1 becomes
    // the last wheel.
    m_wheel = std::clamp(f.wheel, 0, kWheelCount - 1);
    m_wheelName->setText(wheelAbbrev(m_wheel));
    m_wheelIndex->setText(QString::number(m_wheel));

    // The strip is built from the current draw table and both pb sets. The model is given shared
    // ownership of the table, so its Date column keeps reading the table this strip was built
    // from.
    MonitorStrip strip = buildMonitorStrip(m_state.draws(), f, &m_state.pb1(), &m_state.pb2());
    const bool none = strip.rows.empty();
    // With no case rows the delay box goes blank instead of showing a delay.
    m_delay->setText(none ? QString() : QString::number(strip.currentDelay));
    m_model->setStrip(std::move(strip), m_state.drawsPtr());
    // Cleared because the old caption described a cell of the previous strip.
    m_cellCaption->clear();
    // The message comes after setStrip, so the emptied strip is already on screen when it appears.
    if (none)
        Prompter::instance().message(QStringLiteral("Nessun caso da mostrare: il monitor resta vuoto."),
                                     QStringLiteral("Monitor spaziometrico"), MsgIcon::Information);
}

// Columns 0..4 and empty cells leave the caption cleared. Otherwise the caption shows the cell's
// draw, that draw's date and its distance.
void Monitor90Window::onShowStripCellDetail()
{
    m_cellCaption->clear();
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid() || current.column() < MonitorStripModel::kFirstStripColumn)
        return;
    const int row = current.row();
    const int draw = m_model->cellDraw(row, current.column());
    if (draw == 0)
        return;
    const DrawTable &table = m_state.draws();
    // The header measures from the feed's reference draw, a case row from its case draw.
    const int distance = (row == 0 ? m_model->strip().referenceDraw : m_model->caseDraw(row)) - draw;
    m_cellCaption->setText(
        QStringLiteral("%1 del %2     < N° Estrazioni > %3").arg(draw).arg(table.date(draw)).arg(distance));
    // The header row belongs to no case, so the number row keeps what it showed before.
    if (row == 0)
        return;
    FlexGridModel *numbers = m_numbers->grid();
    FlexGridModel::Batch batch(*numbers);
    // The table counts positions from 1 and the grid counts columns from 0, hence p - 1.
    for (int p = 1; p <= kPositions; ++p) {
        const int n = table.number(draw, m_wheel, p);
        numbers->setText(0, p - 1, QString::number(n));
        // The n >= 1 test stops an unset marker (0) from matching a zero number.
        const bool marker = n >= 1 && (n == m_markers[0] || n == m_markers[1]);
        numbers->setBackColor(0, p - 1, marker ? Palette::DarkOrange : Palette::White);
    }
}

// Takes the current row's case draw, which is 0 on the header row or when there is no current
// index. It fills every wheel's numbers, marks a 90 on a play wheel in green, then narrows the
// strip so the grid is visible.
void Monitor90Window::onShowCaseDraw()
{
    const QModelIndex current = m_view->currentIndex();
    const int draw = current.isValid() ? m_model->caseDraw(current.row()) : 0;
    const DrawTable &table = m_state.draws();
    FlexGridModel *g = m_draw->grid();
    {
        FlexGridModel::Batch batch(*g);
        for (int w = 0; w < kWheelCount; ++w)
            for (int p = 1; p <= kPositions; ++p) {
                const int n = table.number(draw, w, p);
                g->setText(w, p, QString::number(n));
                const bool playedNinety = n == 90 && m_playWheels[static_cast<std::size_t>(w)];
                g->setBackColor(w, p, playedNinety ? PrecursorColours::Green : Palette::White);
            }
    }
    m_drawCaption->setText(QStringLiteral("%1 del %2").arg(draw).arg(table.date(draw)));
    setStripWidth(kNarrowWidth);
}

// A full-width strip hides fga and its caption through setStripWidth.
void Monitor90Window::restoreView()
{
    setStripWidth(kFullWidth);
}

}  // namespace qv
