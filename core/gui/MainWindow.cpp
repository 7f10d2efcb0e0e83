#include "core/gui/MainWindow.h"

#include "core/Tables.h"
#include "core/gui/ToolbarIcons.h"
#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"
#include "platform/gui/AreaInSight.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/Help.h"
#include "platform/gui/ReadingOrder.h"
#include "platform/gui/ReturnKey.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace qv {

namespace {

constexpr int kStripHeight = 44;
constexpr int kButtonSize = 40;
constexpr int kMainHelpContext = 550;

QLabel *rangeLabel(const QString &name, const QString &tooltip, const QColor &back, bool bold)
{
    auto *l = new QLabel;
    l->setObjectName(name);
    l->setToolTip(tooltip);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(bold);
    const QFontMetrics fm(f);
    // Wide enough for a four-digit index or a whole date.
    const QString widest = name.endsWith(u"NE"_qs) || name == u"Lbl_Ev"_qs ? u"99999"_qs : u"00/00/0000"_qs;
    l->setMinimumWidth(fm.horizontalAdvance(widest) + 12);
    l->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: %1; border: 1px solid #404040;"
                                    " padding: 0 3px; font-weight: %2; }")
                         .arg(back.name(), bold ? QStringLiteral("bold") : QStringLiteral("normal")));
    return l;
}

QLabel *caption(const QString &name, const QString &text)
{
    auto *l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

}  // namespace

MainWindow::MainWindow(AppState &state, WindowRegistry &windows, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_windows(windows)
{
    setObjectName(QStringLiteral("Container"));
    setHelpContext(this, kMainHelpContext);
    setWindowTitle(QStringLiteral("Quirvale"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MdiArea"));
    m_area->setBackground(palette().brush(QPalette::Dark));
    // Some windows are larger than the area of a 1280 x 800 screen.
    keepWindowsInReach(m_area);
    setCentralWidget(m_area);
    m_strip = buildStrip();
    setMenuWidget(m_strip);
    m_windows.setArea(m_area);
    installWindowKeys();

    // Each bar is empty again once the work that moved it is over.
    m_pb1Sink = ProgressBarSink(m_pb1);
    m_pb2Sink = ProgressBarSink(m_pb2);
    m_state.setProgressBars(&m_pb1Sink, &m_pb2Sink);
    m_reloadListener = m_state.addDrawsReloadedListener([this] { ImpostazioniArchivioModello(); });
    connect(&m_windows, &WindowRegistry::registered, this, &MainWindow::updateButtons);

    // The load: the shared range ends at the last draw, the shared tables stand ready,
    // every window button whose window exists is enabled, and the range is shown.
    m_state.rangeEnd = m_state.draws().drawCount();
    SettaValoriBase();
    updateButtons();
    ImpostazioniArchivioModello();
}

MainWindow::~MainWindow()
{
    m_state.setProgressBars(nullptr, nullptr);
    m_state.removeDrawsReloadedListener(m_reloadListener);
    if (m_windows.area() == m_area)
        m_windows.setArea(nullptr);
}

void MainWindow::SettaValoriBase()
{
    // The palette and the name and number tables are constants of the core; only the
    // play-wheel selection is set here.
    for (int w = 0; w < kWheelCount - 1; ++w)
        m_state.wheelSelected[w] = true;
}

QWidget *MainWindow::buildRangeLabels()
{
    auto *box = new QWidget;
    // The range must stay readable when the window is narrow; the bars give way first.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(2, 1, 2, 1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    const QColor darkBlue = Palette::DarkBlue;
    m_inizioNE = rangeLabel(QStringLiteral("Lbl_inizioNE"), QStringLiteral("Indice inizio"), Qt::black, false);
    m_inizio = rangeLabel(QStringLiteral("LblInizio"), QStringLiteral("Data inizio"), Qt::black, false);
    m_fineNE = rangeLabel(QStringLiteral("Lbl_fineNE"), QStringLiteral("Indice fine"), darkBlue, true);
    m_fine = rangeLabel(QStringLiteral("LblFine"), QStringLiteral("Data fine"), darkBlue, true);
    m_ev =
        rangeLabel(QStringLiteral("Lbl_Ev"), QStringLiteral("Estrazioni archivio modello"), Palette::DarkGreen, false);
    grid->addWidget(caption(QStringLiteral("Label4_0"), QStringLiteral("Inizio")), 0, 0);
    grid->addWidget(m_inizioNE, 0, 1);
    grid->addWidget(m_inizio, 0, 2);
    grid->addWidget(caption(QStringLiteral("Label4_2"), QStringLiteral("N° estr")), 0, 3, Qt::AlignCenter);
    grid->addWidget(caption(QStringLiteral("Label4_1"), QStringLiteral("Fine")), 1, 0);
    grid->addWidget(m_fineNE, 1, 1);
    grid->addWidget(m_fine, 1, 2);
    grid->addWidget(m_ev, 1, 3);
    return box;
}

QToolButton *MainWindow::addWindowButton(const QString &name, const QString &window, const QString &tooltip)
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setToolTip(tooltip);
    b->setAccessibleName(tooltip);
    b->setFixedSize(kButtonSize, kButtonSize);
    b->setIconSize(QSize(26, 26));
    b->setAutoRaise(false);
    connect(b, &QToolButton::clicked, this, [this, window] { m_windows.show(window); });
    m_buttons.push_back({b, window, tooltip});
    return b;
}

QWidget *MainWindow::buildStrip()
{
    auto *strip = new QWidget;
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setAutoFillBackground(true);
    strip->setBackgroundRole(QPalette::Button);
    strip->setFixedHeight(kStripHeight);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    row->addWidget(buildRangeLabels());

    struct ToolbarButton {
        const char *name;
        const QString &window;
        const char *tooltip;
        std::optional<ToolbarIcon> icon;
    };
    const ToolbarButton buttons[] = {
        {"Command1", WindowName::Archive, "Gestione archivio", ToolbarIcon::Archive},
        {"Command8", WindowName::Spy, "Modulo spia", ToolbarIcon::Spy},
        {"Command10", WindowName::Cycles, "Modulo cicli", ToolbarIcon::Cycles},
        {"Command9", WindowName::Precursors, "Numeri precursori", std::nullopt},
        {"Command7", WindowName::Last360, "Ultime 360 estrazioni", ToolbarIcon::Last360},
        {"Command11", WindowName::AmbataMethod, "Ambata Magica", ToolbarIcon::AmbataMethod},
        {"Command12", WindowName::AllAbout90, "Tutto sul 90", ToolbarIcon::AllAbout90},
        {"Command5", WindowName::WheelCombinations, "Combinazioni di ruote", ToolbarIcon::WheelCombinations},
        {"Command14", WindowName::AbsentNumbers, "Numeri assenti", ToolbarIcon::AbsentNumbers},
        {"Command15", WindowName::PivotAmbo, "Ambo Cardine", ToolbarIcon::PivotAmbo},
        {"Command2", WindowName::MiniDrawList, "Mini elenco estrazioni", ToolbarIcon::MiniDrawList},
    };
    for (const ToolbarButton &s : buttons) {
        QToolButton *b = addWindowButton(QLatin1String(s.name), s.window, QString::fromUtf8(s.tooltip));
        if (!s.icon) {
            // The precursor button is known by its caption rather than an icon.
            b->setText(QStringLiteral("NP"));
            // Disabled, it is grey, so that the cyan face means it can be pressed.
            b->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; font-weight: bold; font-size: 13pt;"
                                            " border: 1px solid #808080; }"
                                            " QToolButton:disabled { background-color: #d8d8d8; color: #a0a0a0; }")
                                 .arg(Palette::BrightCyan.name()));
        } else {
            b->setIcon(toolbarIcon(*s.icon));
        }
        row->addWidget(b);
        m_stripOrder << b;
    }

    auto *bars = new QWidget;
    bars->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bars->setMaximumWidth(6 * kButtonSize + 4);
    auto *barsLayout = new QVBoxLayout(bars);
    barsLayout->setContentsMargins(2, 2, 2, 2);
    barsLayout->setSpacing(2);
    // A bar shows no text, so a screen reader knows each by its name: Pb1 follows every long
    // computation, Pb2 the outer round of the two that nest one loop in another.
    m_pb2 = new QProgressBar;
    m_pb2->setObjectName(QStringLiteral("Pb2"));
    m_pb2->setAccessibleName(QStringLiteral("Avanzamento complessivo"));
    m_pb1 = new QProgressBar;
    m_pb1->setObjectName(QStringLiteral("Pb1"));
    m_pb1->setAccessibleName(QStringLiteral("Avanzamento elaborazione"));
    for (QProgressBar *pb : {m_pb2, m_pb1}) {
        pb->setRange(0, 100);
        pb->setValue(0);
        pb->setTextVisible(false);
        pb->setMinimumWidth(kButtonSize);
        pb->setMaximumWidth(6 * kButtonSize);
        pb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        barsLayout->addWidget(pb);
    }
    row->addWidget(bars, 1);

    auto *fine = new QToolButton;
    fine->setObjectName(QStringLiteral("Command45"));
    fine->setText(QStringLiteral("FINE"));
    fine->setFixedSize(kButtonSize + 16, kButtonSize);
    fine->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; font-weight: bold;"
                                       " border: 1px solid #808080; }")
                            .arg(Palette::Yellow.name()));
    connect(fine, &QToolButton::clicked, this, &MainWindow::endProgram);
    row->addWidget(fine);

    QToolButton *help = helpButton(this, kMainHelpContext);
    help->setIconSize(QSize(16, 16));
    help->setFixedSize(24, 24);
    row->addWidget(help);
    row->addStretch(1);
    m_stripOrder << fine << help;

    // Buttons that stand on the strip but are never shown: their windows open only
    // from code of this kind, never from the user's toolbar.
    QToolButton *oneWheel = addWindowButton(QStringLiteral("Command3"), WindowName::OneWheel, QString());
    oneWheel->setText(QStringLiteral("R1"));
    QToolButton *followers = addWindowButton(QStringLiteral("Command4"), WindowName::Followers, QStringLiteral("Dopo"));
    QToolButton *workbench = addWindowButton(QStringLiteral("Command6"), WindowName::Workbench, QString());
    for (QToolButton *b : {oneWheel, followers, workbench}) {
        b->setParent(strip);
        b->hide();
    }
    return strip;
}

void MainWindow::updateButtons()
{
    for (const ToolButton &b : m_buttons) {
        const bool available = m_windows.has(b.window);
        b.button->setEnabled(available);
        const QString missing = QStringLiteral("finestra non ancora disponibile");
        b.button->setToolTip(available             ? b.tooltip
                             : b.tooltip.isEmpty() ? missing
                                                   : b.tooltip + QStringLiteral(" (") + missing + QLatin1Char(')'));
    }
}

void MainWindow::ImpostazioniArchivioModello()
{
    const DrawTable &t = m_state.draws();
    const int n = t.modelCount();
    if (n < 1) {
        // No model archive: nothing to show but its count.
        for (QLabel *l : {m_inizio, m_inizioNE, m_fine, m_fineNE})
            l->clear();
        m_ev->setText(QStringLiteral("0"));
        return;
    }
    const int first = t.modelOrder(1);
    const int last = t.modelOrder(n);
    m_inizio->setText(t.date(first));
    m_inizioNE->setText(QString::number(first));
    m_fine->setText(t.date(last));
    m_fineNE->setText(QString::number(last));
    m_ev->setText(QString::number(last - first + 1));
}

void MainWindow::installWindowKeys()
{
    const auto bind = [this](QKeyCombination keys, auto action) {
        auto *shortcut = new QShortcut(QKeySequence(keys), this);
        // Anywhere in the main window and its child windows, never in a dialog.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    const auto next = [this] { m_area->activateNextSubWindow(); };
    const auto previous = [this] { m_area->activatePreviousSubWindow(); };
    bind(Qt::Key_F6, [this] { toggleToolbarFocus(); });
    bind(Qt::Key_F10, [this] { toggleToolbarFocus(); });
    // The shortcuts come before the key reaches the control with the focus, so a grid
    // or a tab control does not keep Ctrl+Tab for itself.
    bind(Qt::CTRL | Qt::Key_Tab, next);
    bind(Qt::CTRL | Qt::Key_F6, next);
    // Shift+Tab comes as Backtab on most systems, as Tab with Shift on some.
    bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, previous);
    bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, previous);
    bind(Qt::CTRL | Qt::SHIFT | Qt::Key_F6, previous);
    // Inside a window its frame closes it; the toolbar belongs to no window, so there the
    // key closes the window in front.
    auto *close = new QShortcut(QKeySequence::Close, m_strip);
    close->setContext(Qt::WidgetWithChildrenShortcut);
    connect(close, &QShortcut::activated, this, &MainWindow::closeWindowInFront);
    for (QToolButton *b : std::as_const(m_stripOrder))
        b->installEventFilter(this);
    m_area->viewport()->installEventFilter(this);
    // A button of a child window takes Return as it takes Space.
    installReturnKey();
}

bool MainWindow::toolbarHasFocus() const
{
    const QWidget *f = QApplication::focusWidget();
    return f && m_strip->isAncestorOf(f);
}

void MainWindow::toggleToolbarFocus()
{
    if (toolbarHasFocus())
        focusWindowInFront();
    else
        focusToolbar();
}

void MainWindow::focusToolbar()
{
    if (QWidget *f = QApplication::focusWidget(); f && m_area->isAncestorOf(f))
        m_windowFocus = f;
    for (QToolButton *b : std::as_const(m_stripOrder))
        if (b->isVisible() && b->isEnabled()) {
            b->setFocus(Qt::ShortcutFocusReason);
            return;
        }
}

QMdiSubWindow *MainWindow::windowInFront() const
{
    if (QMdiSubWindow *frame = m_area->activeSubWindow() ? m_area->activeSubWindow() : m_area->currentSubWindow())
        return frame;
    const QList<QMdiSubWindow *> open = m_area->subWindowList(QMdiArea::StackingOrder);
    return open.isEmpty() ? nullptr : open.last();
}

void MainWindow::focusWindowInFront()
{
    QMdiSubWindow *frame = windowInFront();
    if (!frame)
        return;  // no window: the focus stays on the toolbar
    const auto takes = [frame](QWidget *w) { return w && frame->isAncestorOf(w) && w->isVisible() && w->isEnabled(); };
    QWidget *target = m_windowFocus.data();
    if (!takes(target) && frame->widget())
        target = frame->widget()->focusWidget();
    if (!takes(target) && frame->widget()) {
        target = nullptr;
        for (QWidget *stop : readingOrder(frame->widget()))
            if (takes(stop)) {
                target = stop;
                break;
            }
    }
    m_area->setActiveSubWindow(frame);
    (target ? target : static_cast<QWidget *>(frame))->setFocus(Qt::ShortcutFocusReason);
}

void MainWindow::closeWindowInFront()
{
    // The area brings the next window forward with its focus, as after any close.
    if (QMdiSubWindow *frame = windowInFront())
        frame->close();
}

void MainWindow::focusToolbarWhenNoWindow()
{
    // Only where the program is in use, and never moving a focus the user put on the toolbar.
    if (m_area->subWindowList().isEmpty() && isActiveWindow() && !toolbarHasFocus())
        focusToolbar();
}

void MainWindow::stepToolbarFocus(QWidget *from, int step)
{
    const qsizetype n = m_stripOrder.size();
    const qsizetype at = m_stripOrder.indexOf(from);
    for (qsizetype k = 1; k <= n; ++k) {
        QToolButton *b = m_stripOrder[((at + step * k) % n + n) % n];
        if (b->isVisible() && b->isEnabled()) {
            b->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A window leaves the area as it closes, by whatever way; the frames' own bookkeeping
    // is done once the events of the close are over.
    if (watched == m_area->viewport() && event->type() == QEvent::ChildRemoved) {
        QMetaObject::invokeMethod(this, &MainWindow::focusToolbarWhenNoWindow, Qt::QueuedConnection);
        return QMainWindow::eventFilter(watched, event);
    }
    auto *button = qobject_cast<QToolButton *>(watched);
    if (event->type() != QEvent::KeyPress || !button || !m_stripOrder.contains(button))
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (plain)
            stepToolbarFocus(button, -1);
        return plain;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (plain)
            stepToolbarFocus(button, +1);
        return plain;
    case Qt::Key_Tab:
        if (plain || modifiers == Qt::ShiftModifier)
            stepToolbarFocus(button, plain ? +1 : -1);
        return plain || modifiers == Qt::ShiftModifier;
    case Qt::Key_Backtab:
        if (plain || modifiers == Qt::ShiftModifier)
            stepToolbarFocus(button, -1);
        return plain || modifiers == Qt::ShiftModifier;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (plain)
            stepToolbarFocus(key->key() == Qt::Key_Home ? m_stripOrder.last() : m_stripOrder.first(),
                             key->key() == Qt::Key_Home ? +1 : -1);
        return plain;
    case Qt::Key_Escape:
        if (plain)
            focusWindowInFront();
        return plain;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void MainWindow::endProgram()
{
    // Ends at once, without a question: the databases close, the windows get no notice.
    m_state.archiveDb.close();
    m_state.programDb.close();
    QCoreApplication::quit();
}

}  // namespace qv
