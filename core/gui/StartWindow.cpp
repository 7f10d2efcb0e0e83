/*
 * Builds the start window and runs its load from the constructor. The load reads the archive path
 * and opens the archive, or lets the user choose one when that fails, then reads the update
 * address and the initial parameters. "PROCEDI" loads the draw table with the progress bar as
 * sink, emits drawsLoaded and closes. Database errors during the load are caught so the window
 * always opens; a failed draw load shows its fault and leaves the window open for another choice
 * or "FINE".
 */
#include "core/gui/StartWindow.h"

#include "core/DrawLoader.h"
#include "core/StartUp.h"
#include "core/Tables.h"
#include "core/gui/ProgressBarSink.h"
#include "platform/gui/Buttons.h"
#include "platform/gui/Help.h"
#include "platform/gui/Prompter.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int kStartHelpContext = 530;

// The large command buttons: bold 8.25 pt text, at least 150 x 34. A style sheet paints the face
// colour and a darker pressed face (darker(115)).
QPushButton *button(const QString &name, const QString &text, const QColor &face)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    QFont f = b->font();
    f.setBold(true);
    f.setPointSizeF(8.25);
    b->setFont(f);
    b->setMinimumSize(150, 34);
    b->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid #707070; padding: 4px 10px; }"
                       "QPushButton:pressed { background-color: %2; }")
            .arg(face.name(), face.darker(115).name()));
    return b;
}

}  // namespace

StartWindow::StartWindow(AppState &state, QWidget *parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("INIZIO"));
    setHelpContext(this, kStartHelpContext);
    // A fixed-size dialog with only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // 11985 by 9030 twips.
    setFixedSize(799, 602);
    // Controls first: load writes into m_archive and may open the archive choice, which writes
    // into it too.
    buildControls();
    load();
}

void StartWindow::buildControls()
{
    auto *caption = new QLabel(QStringLiteral("Percorso archivio:"));
    caption->setObjectName(QStringLiteral("Label5"));
    m_archive = new QLabel;
    m_archive->setObjectName(QStringLiteral("Lbl_Archivio"));
    QFont bold = m_archive->font();
    bold.setBold(true);
    m_archive->setFont(bold);
    m_archive->setWordWrap(true);
    m_archive->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Range 0..100 with no text; the ProgressBarSink created in proceed drives it during the draw
    // load.
    m_pb1 = new QProgressBar;
    m_pb1->setObjectName(QStringLiteral("pb1"));
    m_pb1->setRange(0, 100);
    m_pb1->setValue(0);
    m_pb1->setTextVisible(false);

    QPushButton *choose =
        button(QStringLiteral("Command4"), QStringLiteral("SELEZIONE ARCHIVIO"), Palette::SelectYellow);
    auto *note = new QLabel(
        QStringLiteral("Da utilizzare solamente al primo utilizzo del programma. Consultare l'help in linea ------->"));
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; background-color: %1; padding: 2px; }")
                            .arg(Palette::LightYellow.name()));
    QPushButton *help = commandButton(QStringLiteral("CmDHelp"), QStringLiteral("?"), QStringLiteral("Help in linea"));
    help->setFixedSize(34, 34);
    help->setStyleSheet(QStringLiteral("QPushButton { background-color: red; color: white; font-weight: bold;"
                                       " border: 1px solid #800000; }"));
    QPushButton *end = button(QStringLiteral("Command3"), QStringLiteral("FINE"), Palette::LightYellow);
    QPushButton *proceed = button(QStringLiteral("Command2"), QStringLiteral("PROCEDI"), Palette::LightYellow);
    end->setMinimumWidth(100);
    proceed->setMinimumWidth(100);

    connect(choose, &QPushButton::clicked, this, &StartWindow::SelectArchiveFile);
    connect(proceed, &QPushButton::clicked, this, &StartWindow::proceed);
    // "FINE" quits the whole application, not only this window.
    connect(end, &QPushButton::clicked, this, [] { QCoreApplication::quit(); });
    connect(help, &QPushButton::clicked, this, [this] { HelpButton(this, kStartHelpContext); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(choose);
    // The note takes the spare width between the archive button and the help button.
    buttons->addWidget(note, 1);
    buttons->addWidget(help);
    buttons->addSpacing(24);
    buttons->addWidget(end);
    buttons->addWidget(proceed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->addWidget(caption);
    layout->addWidget(m_archive);
    // The stretch pushes the progress bar and the button row to the bottom of the window.
    layout->addStretch(1);
    layout->addWidget(m_pb1);
    layout->addLayout(buttons);
}

void StartWindow::load()
{
    // Set first, so the help button already works during the archive prompt that may follow.
    setHelpBookFolder(m_state.helpBookFolder());
    try {
        readArchivePath(m_state);
    } catch (const db::DbError &) {
        // An unreadable parameter leaves the path empty, which leads to the archive choice.
    }
    // Shows the path as read, which is empty after a DbError.
    m_archive->setText(m_state.archivePath);

    // From here on a failing step is passed over: the user can still choose an archive.
    if (!OpenArchiveDatabase(m_state)) {
        Prompter::instance().message(
            QStringLiteral("Attenzione, la prima volta è necessario configurare l'origine dell'archivio"),
            QStringLiteral("Selezionare Archivio"), MsgIcon::Warning);
        SelectArchiveFile();
    }
    try {
        readUpdateAddress(m_state);
    } catch (const db::DbError &) {
    }
    setWindowTitle(QStringLiteral("Quirvale: Versione ") + QStringLiteral(QV_VERSION_TEXT));
    try {
        // Reads the initial parameters, among them firstModelDraw.
        ImpostaInizialix(m_state);
    } catch (const db::DbError &) {
        // firstModelDraw stays 0 and "PROCEDI" reports it.
    }
}

void StartWindow::SelectArchiveFile()
{
    // The dialog starts in the data folder and lists only .db files.
    const std::optional<QString> chosen =
        Prompter::instance().openFile(QString(), m_state.dataFolder(), QStringLiteral("File di archivio (*.db)"));
    // A cancelled dialog, or an empty name, leaves both the archive and the label as they were.
    if (!chosen || chosen->isEmpty())
        return;
    // selectArchive reports problems as a list instead of failing. The file is shown and used even
    // when the list is not empty, and the problems appear one per line in the warning.
    const QStringList problems = selectArchive(m_state, *chosen);
    m_archive->setText(QStringLiteral("Database: ") + *chosen);
    if (!problems.isEmpty())
        Prompter::instance().message(problems.join(QLatin1Char('\n')) +
                                         QStringLiteral("\nL'archivio scelto sarà comunque usato in questa sessione."),
                                     QStringLiteral("Avviso"), MsgIcon::Warning);
}

void StartWindow::proceed()
{
    // The sink lives only for this load and reports into m_pb1.
    ProgressBarSink progress(m_pb1);
    try {
        LoadDrawTableAtStart(m_state, progress);
    } catch (const std::exception &e) {
        // The fixed warning, then the file and what is wrong with it.
        const auto *dbError = dynamic_cast<const db::DbError *>(&e);
        const QString fault = dbError ? dbError->message() : QString::fromLocal8Bit(e.what());
        Prompter::instance().message(QStringLiteral("Attenzione, probabilmente è stato selezionato un altro archivio. "
                                                    "Chiudere il programma e riavviarlo") +
                                         QStringLiteral("\n\nFile: ") + m_state.archivePath + QStringLiteral("\n") +
                                         fault,
                                     QStringLiteral("Avviso"), MsgIcon::Critical);
        // Without close(), the user can still choose another archive or quit.
        return;
    }
    // Emitted before close(), so the receiver's window exists by the time this one is gone.
    emit drawsLoaded();
    close();
}

void StartWindow::paintEvent(QPaintEvent *)
{
    // The background: a soft gradient with the program's number faintly across it.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(240, 246, 252));
    g.setColorAt(1, QColor(120, 170, 215));
    p.fillRect(rect(), g);
    QFont f = font();
    f.setPixelSize(260);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(20, 60, 110, 35));
    // Alpha 35 keeps the large text faint behind the controls. The name below uses alpha 200 and
    // sits 170 pixels above the bottom edge.
    p.drawText(rect().adjusted(0, 40, 0, -40), Qt::AlignCenter, QStringLiteral("90"));
    f.setPixelSize(34);
    p.setFont(f);
    p.setPen(QColor(20, 60, 110, 200));
    p.drawText(rect().adjusted(0, 0, 0, -170), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Quirvale"));
}

}  // namespace qv
