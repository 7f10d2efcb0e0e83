/*
 * The "Selezione" tab holds a number board whose marked numbers, with the sorte from ComboS2,
 * become one forecast. It is also the door to a TabelleWindow that shares the window context and
 * the board. The tables window is made once and held in QPointers, which turn null when Qt deletes
 * the window or its frame; later clicks reuse the same window and bring it forward. When the page
 * is destroyed, it deletes the frame, or the bare window when there is no frame.
 */
#include "spy/gui/Simpa90SelezionePage.h"

#include "core/AppState.h"
#include "core/gui/NumberBoard.h"
#include "platform/gui/ReadingOrder.h"
#include "platform/gui/SpokenNames.h"
#include "platform/gui/WindowFrame.h"
#include "spy/gui/SpyPresets.h"
#include "spy/BoardForecast.h"
#include "spy/gui/SpyPageControls.h"
#include "spy/gui/TabelleWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace qv {

namespace {
// The area the spy window lives in, so the tables window opens beside it.
QMdiArea *areaOf(QWidget *w)
{
    // The loop walks up the parents to the first MDI subwindow. It gives nullptr when the page is
    // not inside one, and the tables window then opens as a top-level window.
    for (QWidget *p = w; p; p = p->parentWidget())
        if (auto *frame = qobject_cast<QMdiSubWindow *>(p))
            return frame->mdiArea();
    return nullptr;
}
}  // namespace

Simpa90SelezionePage::Simpa90SelezionePage(SpyWindowContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("TabSelezione"));
    m_board = new NumberBoard(SelectionPresets::simpa90Board(), this);
    // Every board column is centred before the board loads.
    for (int c = 0; c < m_board->grid()->cols(); ++c)
        m_board->grid()->setColAlignment(c, Qt::AlignCenter);
    m_board->load();
    auto *sorteLabel = new QLabel(QStringLiteral("Sorte"));
    m_sorte = pickList(QStringLiteral("ComboS2"), numberItems(1, 5), 0);
    sorteLabel->setBuddy(m_sorte);
    auto *add = pageButton(QStringLiteral("Command2"), QString(), QStringLiteral("Aggiunge previsione"));
    m_keep = new QCheckBox(QStringLiteral("Mantiene selezione"));
    m_keep->setObjectName(QStringLiteral("Check3"));
    // The box starts ticked, so by default the board keeps its picks across listings.
    m_keep->setChecked(true);
    auto *tables = pageButton(QStringLiteral("Command21"), QString(), QStringLiteral("Esamina tutte le tabelle"),
                              QStyle::SP_FileDialogContentsView);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_board, 0, 0, 6, 1);
    layout->addWidget(m_board->clearButton(), 0, 1);
    layout->addWidget(sorteLabel, 1, 1);
    layout->addWidget(m_sorte, 2, 1);
    layout->addWidget(add, 3, 1);
    layout->addWidget(m_keep, 4, 1);
    layout->addWidget(tables, 5, 1);
    layout->setColumnStretch(0, 1);

    connect(add, &QPushButton::clicked, this, &Simpa90SelezionePage::onAddBoardNumbersForecast);
    connect(tables, &QPushButton::clicked, this, &Simpa90SelezionePage::onExamineAllTables);
}

Simpa90SelezionePage::~Simpa90SelezionePage()
{
    // The tables window reads this window's cases and board: it goes with them.
    if (m_tablesFrame)
        delete m_tablesFrame.data();
    else if (m_tables)
        delete m_tables.data();
}

bool Simpa90SelezionePage::keepsSelection() const
{
    return m_keep->isChecked();
}

void Simpa90SelezionePage::casesListed()
{
    // The board is cleared only when the listing found cases and the box is unticked.
    if (!m_context.cases().empty() && !keepsSelection())
        m_board->clear();
}

void Simpa90SelezionePage::onAddBoardNumbersForecast()
{
    const AppState &state = m_context.appState();
    QString refusal;
    const std::optional<ForecastCandidate> candidate =
        qv::AddBoardNumbersForecast(state.draws(), m_context.cases(), sharedPlayWheels(state), m_board->markedNumbers(),
                                    m_sorte->currentText().toInt(), &refusal);
    // The refusal text is handed on whether or not a candidate came back. Only a returned
    // candidate is added, with its own sorte.
    tellCaseListRefusal(refusal);
    if (candidate)
        m_context.addCandidate(*candidate, candidate->sorte);
}

void Simpa90SelezionePage::onExamineAllTables()
{
    // m_tables is null before first use and again after a close has deleted the window
    // (WA_DeleteOnClose), so a closed window is built anew.
    const bool opening = !m_tables;
    if (opening) {
        m_tables = new TabelleWindow(m_context, m_board);
        m_tables->setAttribute(Qt::WA_DeleteOnClose);
        followReadingOrder(m_tables);
        nameControlsByTheirLabels(m_tables);
        if (QMdiArea *area = areaOf(this)) {
            m_tablesFrame = area->addSubWindow(m_tables, frameHintsOf(m_tables));
            m_tablesFrame->setAttribute(Qt::WA_DeleteOnClose);
            // A window that closes itself takes its frame along.
            QMdiSubWindow *frame = m_tablesFrame;
            // The frame is the receiver, so if it is already gone the connection is dropped. The
            // queued call closes it from the event loop, after the window's destruction has ended.
            connect(
                m_tables, &QObject::destroyed, frame, [frame] { frame->close(); }, Qt::QueuedConnection);
        } else {
            // With no MDI area, the window gets its own top-level frame.
            m_tables->setWindowFlags(m_tables->windowFlags() | Qt::Window);
        }
    }
    // The wheels are handed over on every click, so a reused window sees the strip as it is now.
    m_tables->setPlayWheels(m_context.playWheels());
    if (m_tablesFrame) {
        m_tablesFrame->show();
        if (QMdiArea *area = m_tablesFrame->mdiArea())
            area->setActiveSubWindow(m_tablesFrame);
        m_tablesFrame->raise();
    } else {
        m_tables->show();
        m_tables->raise();
        m_tables->activateWindow();
    }
    // The opening size is kept only when the window was just made.
    if (opening)
        keepOpeningSize(m_tables, m_tablesFrame);
}

}  // namespace qv
