/*
 * Builds the export page's controls once, then fills them from the state's Internet address and a
 * single read of the stored archive settings. Each export takes the draw table and pb1 from
 * AppState, turns them into records or text (or hands them to writeDati32Export), writes them and
 * shows the ExportWriteResult through the Prompter. The store buttons all pass through showStored,
 * which writes one parameter to the program database and reports the outcome. The address box is
 * watched by this page's event filter, so a double-click empties it.
 */
#include "archive/gui/ArchivioSalvataggiPage.h"

#include "archive/UpdateText.h"
#include "archive/WebAddress.h"

#include "archive/ArchiveExport.h"
#include "archive/ArchiveParameters.h"
#include "archive/ArchiveTexts.h"
#include "archive/gui/ArchivePageControls.h"
#include "archive/gui/ArchivioWindowContext.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "platform/gui/Help.h"
#include "platform/gui/Prompter.h"
#include "platform/gui/SpokenNames.h"
#include "platform/gui/WaitCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// A chosen name without an extension gets the format's own.
QString withDefaultSuffix(const QString &path, const QString &suffix)
{
    // Only a name with no extension gets one: "C:/x/dati" becomes "C:/x/dati.iii", while
    // "dati.txt" keeps its own extension even in the *.iii export.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

// The note beside the button names the folder as the user would type it.
QString dati32NoteText(const QString &folder)
{
    // cleanPath drops doubled and trailing separators before exactly one is appended, so
    // "/home/u/KVEL3/" and "/home/u/KVEL3" both read "/home/u/KVEL3/"; on Windows the separators
    // become backslashes.
    return archivetext::dati32Note(QDir::toNativeSeparators(QDir::cleanPath(folder)) + QDir::separator());
}

// A written file is named, as the DATI32 export does, so the user knows where it went.
void reportWritten(const ExportWriteResult &r)
{
    // The text comes whole from the write result; only the title and the Information icon are
    // chosen here.
    Prompter::instance().message(r.message, archivetext::storedTitle(), MsgIcon::Information);
}

// Same title as a success, but with the Critical icon, so the two outcomes are told apart by the
// icon.
void reportFailure(const ExportWriteResult &r)
{
    Prompter::instance().message(r.message, archivetext::storedTitle(), MsgIcon::Critical);
}

}  // namespace

// buildControls must run first: the member pointers set below stay null until it has created the
// widgets.
ArchivioSalvataggiPage::ArchivioSalvataggiPage(ArchivioWindowContext &context, QWidget *parent)
    : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("Salvataggi"));
    setHelpContext(this, kHelpContext);
    buildControls();
    AppState &state = m_context.appState();
    // The Internet address comes from AppState, while the *.iii path, the update host and the
    // DATI32 folder come from the settings read just below.
    m_address->setText(state.updateAddress);
    // One read of the stored settings; a missing or unreadable row leaves its default
    // (no *.iii path, KVEL3 in the home folder).
    const ArchiveSettings settings = readArchiveSettings(state.programDb, QDir::homePath());
    // An empty stored path leaves Label13 empty until an export succeeds.
    m_iiiPath->setText(settings.iiiPath);
    m_updateHost->setText(settings.updateHost);
    m_dati32Note->setText(dati32NoteText(settings.dati32Folder));
}

// Every control is placed in nested layouts that all end in the QVBoxLayout given to this page at
// the end, which makes the page the parent of each one.
void ArchivioSalvataggiPage::buildControls()
{
    auto *warning = archiveLabel(QStringLiteral("Label8"),
                                 QStringLiteral("Attenzione: questi due formati non prevedono i dati della ruota "
                                                "nazionale. Vengono salvate le estrazioni delle 10 ruote classiche."),
                                 Palette::Red, QColor(), true);
    QPushButton *iii =
        archiveButton(QStringLiteral("Command10"), QStringLiteral("SALVA IN FORMATO CARTAVELA 3 (Dati.iii)"));
    m_iiiPath = archiveLabel(QStringLiteral("Label13"), QString(), QColor(), Palette::LightYellow);
    keepFromScreenReaderWhileEmpty(m_iiiPath);
    // Selectable so the user can copy the path shown.
    m_iiiPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton *storePath = archiveButton(QStringLiteral("Command35"), QStringLiteral("RENDE PREDEFINITA"));
    QPushButton *dati32 = archiveButton(QStringLiteral("Command7"), QStringLiteral("SALVA IN FORMATO RAPIDESTRO"));
    m_dati32Note = archiveLabel(QStringLiteral("Label14"), QString());
    QPushButton *national = archiveButton(QStringLiteral("Command34"), QStringLiteral("SALVA NAZIONALE FORMATO TESTO"));
    QPushButton *help = archiveHelpButton(QStringLiteral("Command23"), kHelpContext);

    auto *addressCaption = archiveLabel(QStringLiteral("Label15"), QStringLiteral("Indirizzo Internet"));
    m_address = new QLineEdit;
    m_address->setObjectName(QStringLiteral("Text2"));
    // Routes Text2's events through eventFilter, where a double-click clears the box.
    m_address->installEventFilter(this);
    QPushButton *paste = archiveButton(QStringLiteral("Command16"), QStringLiteral("Incolla"),
                                       QStringLiteral("Incolla contenuto appunti"));
    QPushButton *storeAddress = archiveButton(QStringLiteral("Command15"), QStringLiteral("RENDE PREDEFINITO"));
    auto *hostCaption = archiveLabel(QStringLiteral("LabelAggiornamenti"),
                                     QStringLiteral("Indirizzo per gli aggiornamenti (http o https)"));
    m_updateHost = new QLineEdit;
    m_updateHost->setObjectName(QStringLiteral("TxtAggiornamenti"));
    addressCaption->setBuddy(m_address);
    hostCaption->setBuddy(m_updateHost);
    QPushButton *storeHost = archiveButton(QStringLiteral("CmdAggiornamenti"), QStringLiteral("RENDE PREDEFINITO"));
    // The two buttons read alike: a screen reader hears which address each one keeps.
    storeAddress->setAccessibleName(QStringLiteral("RENDE PREDEFINITO (Indirizzo Internet)"));
    storeHost->setAccessibleName(QStringLiteral("RENDE PREDEFINITO (Indirizzo per gli aggiornamenti)"));
    connect(storeHost, &QPushButton::clicked, this, &ArchivioSalvataggiPage::storeUpdateHost);
    auto *addressNote = archiveLabel(
        QStringLiteral("Label12"),
        QStringLiteral("Per modificare l'indirizzo internet predefinito, copiare l'indirizzo desiderato ed incollarlo "
                       "in questa casella dopodichè usare il pulsante RENDE PREDEFINITO"));

    connect(iii, &QPushButton::clicked, this, &ArchivioSalvataggiPage::onExportCartavela);
    connect(storePath, &QPushButton::clicked, this, &ArchivioSalvataggiPage::onStoreExportPath);
    connect(dati32, &QPushButton::clicked, this, &ArchivioSalvataggiPage::onExportRapidestro);
    connect(national, &QPushButton::clicked, this, &ArchivioSalvataggiPage::onExportNational);
    connect(paste, &QPushButton::clicked, this, &ArchivioSalvataggiPage::onPasteUpdateAddress);
    connect(storeAddress, &QPushButton::clicked, this, &ArchivioSalvataggiPage::onStoreUpdateAddress);

    auto *exports = new QGridLayout;
    exports->addWidget(iii, 0, 0);
    exports->addWidget(m_iiiPath, 0, 1);
    exports->addWidget(storePath, 0, 2);
    exports->addWidget(dati32, 1, 0);
    // The note spans columns 1 and 2 because the Rapidestro row has no store button of its own.
    exports->addWidget(m_dati32Note, 1, 1, 1, 2);
    exports->addWidget(national, 2, 0);
    // Only the middle column stretches, so the path label and the note take any extra width while
    // the buttons keep their size.
    exports->setColumnStretch(1, 1);

    auto *addressRow = new QHBoxLayout;
    addressRow->addWidget(m_address, 1);
    addressRow->addWidget(paste);
    addressRow->addWidget(storeAddress);
    auto *address = new QVBoxLayout;
    address->addWidget(addressCaption);
    address->addLayout(addressRow);
    address->addWidget(addressNote);
    auto *hostRow = new QHBoxLayout;
    hostRow->addWidget(m_updateHost, 1);
    hostRow->addWidget(storeHost);
    address->addSpacing(12);
    address->addWidget(hostCaption);
    address->addLayout(hostRow);

    auto *top = new QHBoxLayout;
    top->addWidget(warning, 1);
    top->addWidget(help, 0, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(exports);
    layout->addSpacing(24);
    layout->addLayout(address);
    layout->addStretch(1);
}

// Read afresh on each call, so an export uses the folder stored now rather than the one read when
// the page opened.
QString ArchivioSalvataggiPage::dati32Folder() const
{
    return readArchiveSettings(m_context.appState().programDb, QDir::homePath()).dati32Folder;
}

void ArchivioSalvataggiPage::onExportCartavela()
{
    AppState &state = m_context.appState();
    // With no path shown, the dialog opens in the data folder; otherwise it opens at the last
    // written or stored path.
    const QString start = m_iiiPath->text().isEmpty() ? state.dataFolder() : m_iiiPath->text();
    const std::optional<QString> chosen =
        Prompter::instance().saveFile(archivetext::iiiSaveTitle(), start, archivetext::iiiFilter());
    // A cancelled dialog (nullopt) or an empty name writes nothing.
    if (!chosen || chosen->isEmpty())
        return;
    // The wait cursor lives to the end of the function, so it is still set while either message
    // below is on screen.
    WaitCursor wait;
    const ExportWriteResult r = writeExportFile(withDefaultSuffix(*chosen, QStringLiteral("iii")),
                                                exportIiiRecords(state.draws(), &state.pb1()));
    if (!r.ok) {
        reportFailure(r);
        return;
    }
    // Only a success replaces the label, with the final name including any added suffix, so RENDE
    // PREDEFINITA then stores what was actually written; a failure leaves the old path.
    m_iiiPath->setText(r.path);
    reportWritten(r);
}

void ArchivioSalvataggiPage::onExportRapidestro()
{
    AppState &state = m_context.appState();
    const QString folder = dati32Folder();
    // The note is refreshed before writing, so it names the folder this export really uses.
    m_dati32Note->setText(dati32NoteText(folder));
    ExportWriteResult r;
    {
        // The braces end the wait cursor before the message is shown.
        WaitCursor wait;
        r = writeDati32Export(state.draws(), folder, &state.pb1());
    }
    // Without a dialog the user would not know where the file went: the message names it.
    if (r.ok)
        reportWritten(r);
    else
        Prompter::instance().message(r.message, QString(), MsgIcon::None);
}

void ArchivioSalvataggiPage::onExportNational()
{
    AppState &state = m_context.appState();
    const std::optional<QString> chosen = Prompter::instance().saveFile(
        archivetext::nationalSaveTitle(), state.dataFolder(), archivetext::nationalFilter());
    if (!chosen || chosen->isEmpty())
        return;
    WaitCursor wait;
    // A name with no extension gets "Txt" here.
    const ExportWriteResult r = writeExportFile(withDefaultSuffix(*chosen, QStringLiteral("Txt")),
                                                exportNationalText(state.draws(), &state.pb1()));
    if (r.ok)
        reportWritten(r);
    else
        reportFailure(r);
}

// Used by all three store buttons. Only Status::Stored gets the Information icon; any other status
// is shown with a warning, and in both cases storeParameter's own message is displayed.
void ArchivioSalvataggiPage::showStored(const QString &key, const QString &value)
{
    const ParameterWriteResult r = storeParameter(m_context.appState().programDb, key, value);
    const bool stored = r.status == ParameterWriteResult::Status::Stored;
    Prompter::instance().message(r.message, archivetext::storedTitle(),
                                 stored ? MsgIcon::Information : MsgIcon::Warning);
}

void ArchivioSalvataggiPage::onStoreExportPath()
{
    // The label's text is passed as it stands; an empty label is stored as an empty value.
    showStored(Param::ExportPath, m_iiiPath->text());
}

void ArchivioSalvataggiPage::onPasteUpdateAddress()
{
    // Replaces the box's whole content; nothing is stored until RENDE PREDEFINITO is pressed.
    m_address->setText(QApplication::clipboard()->text());
}

void ArchivioSalvataggiPage::onClearUpdateAddress()
{
    // Reached from the double-click in eventFilter; it clears only the box, not the stored
    // setting.
    m_address->clear();
}

void ArchivioSalvataggiPage::onStoreUpdateAddress()
{
    // Stored only as the web page "COLLEGA AL SITO" will open.
    const QString text = m_address->text().trimmed();
    // An empty address skips the check and is stored empty; a non-empty one that fails
    // checkWebAddress is named in the warning and not stored.
    if (!text.isEmpty()) {
        const WebAddressCheck checked = checkWebAddress(text);
        if (!checked.ok()) {
            Prompter::instance().message(archivetext::siteRefused(checked.fault, text), archivetext::storedTitle(),
                                         MsgIcon::Warning);
            return;
        }
    }
    showStored(Param::UpdateAddress, text);
}

void ArchivioSalvataggiPage::storeUpdateHost()
{
    // Empty clears the setting; anything else must be a usable download address.
    const QString text = m_updateHost->text().trimmed();
    if (!text.isEmpty()) {
        // The refusal text comes from defaultUpdateAddress, so the user sees why the host is
        // unusable.
        const UpdateAddress address = defaultUpdateAddress(text);
        if (!address.ok) {
            Prompter::instance().message(address.message, archivetext::storedTitle(), MsgIcon::Warning);
            return;
        }
    }
    showStored(Param::UpdateHost, text);
}

// A double-click on Text2 is consumed (true), so the box's own double-click handling never runs;
// any other event or object goes to QWidget's filter.
bool ArchivioSalvataggiPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_address && event->type() == QEvent::MouseButtonDblClick) {
        onClearUpdateAddress();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qv
