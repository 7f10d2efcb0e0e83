/*
 * Brings a text of recent draws to the page either by download or from a file the user chooses,
 * and both routes meet in checkText. The download route runs onCheckForUpdates, then
 * UpdateDownload, then downloaded, then keepAndCheck. checkText parses the text against today's
 * date and has ArchiveStore compare it with the archive. showCheck keeps the result in m_check,
 * gives its rows to the grid as a source, and replaces the list lines when the check asks for it.
 * onApplyUpdate writes from m_check, with the state of the correction box, then forgets the check
 * and asks the context to reload. While a download runs, setFetching disables the three buttons
 * and marks the context busy, and each button slot also returns early through isFetching.
 */
#include "archive/gui/ArchivioAggiornamentiPage.h"

#include "archive/ArchiveParameters.h"
#include "archive/ArchiveStore.h"
#include "archive/ArchiveTexts.h"
#include "archive/UpdateText.h"
#include "archive/gui/ArchivePageControls.h"
#include "archive/gui/ArchivioWindowContext.h"
#include "archive/gui/UpdateCheckRows.h"
#include "archive/gui/UpdateDownload.h"
#include "core/AppState.h"
#include "core/Tables.h"
#include "platform/files/FileWriter.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Prompter.h"

#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

// m_download is built in the initializer, before buildControls and the connect, so isFetching can
// answer from the first click.
ArchivioAggiornamentiPage::ArchivioAggiornamentiPage(ArchivioWindowContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_download(new UpdateDownload(this))
{
    setObjectName(QStringLiteral("Aggiornamenti"));
    buildControls();
    // Connected once here: every download that ends, whether it succeeded or failed, reaches
    // downloaded.
    connect(m_download, &UpdateDownload::finished, this, &ArchivioAggiornamentiPage::downloaded);
}

ArchivioAggiornamentiPage::~ArchivioAggiornamentiPage() = default;

QString ArchivioAggiornamentiPage::keptTextPath(const QString &dataFolder)
{
    // keepAndCheck writes the downloaded body to this path and reads it back from there.
    return QDir(dataFolder).filePath(QStringLiteral("Estr_Agg.txt"));
}

void ArchivioAggiornamentiPage::setFetchTimeout(int ms)
{
    m_download->setTimeout(ms);
}

bool ArchivioAggiornamentiPage::isFetching() const
{
    return m_download->running();
}

void ArchivioAggiornamentiPage::buildControls()
{
    m_checkButton = archiveButton(QStringLiteral("Command18"), QStringLiteral("CONTROLLO AGGIORNAMENTI"));
    m_fileButton = archiveButton(QStringLiteral("Command21"), QStringLiteral("AGGIORNA DA FILE"));
    m_applyButton = archiveButton(QStringLiteral("Command28"), QStringLiteral("AGGIORNAMENTO"));
    m_correct = new QCheckBox(QStringLiteral("Corregge estrazioni errate"));
    m_correct->setObjectName(QStringLiteral("Check3"));
    m_correct->setChecked(false);
    QPushButton *help = archiveHelpButton(QStringLiteral("Command25"), kHelpContext);

    auto *title =
        archiveLabel(QStringLiteral("Label19"), QStringLiteral("Elenco estrazioni mancanti"), QColor(), QColor(), true);
    m_grid = new FlexGrid(this, QStringLiteral("FgImporta"));
    m_grid->setAccessibleName(title->text());
    FlexGridModel *g = m_grid->grid();
    g->setFormatString(archivetext::updateGridHeader());
    g->setFixedRows(1);
    g->setFixedCols(1);
    // Before any check the grid has the title row plus kEmptyRows (49) blank rows, 50 rows in all.
    // showCheck and clearUpdateList later cut it back to the title row.
    g->setRows(1 + kEmptyRows);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("List4"));
    m_list->setAccessibleName(QStringLiteral("Esito dell'aggiornamento"));
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->setMinimumWidth(320);
    // A refusal line is read whole: long lines wrap instead of being cut.
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);

    connect(m_checkButton, &QPushButton::clicked, this, &ArchivioAggiornamentiPage::onCheckForUpdates);
    connect(m_fileButton, &QPushButton::clicked, this, &ArchivioAggiornamentiPage::onImportUpdateFile);
    connect(m_applyButton, &QPushButton::clicked, this, &ArchivioAggiornamentiPage::onApplyUpdate);

    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch(1);
    top->addWidget(m_fileButton);
    top->addWidget(m_checkButton);
    top->addWidget(help);

    auto *side = new QVBoxLayout;
    side->addWidget(m_list, 1);
    side->addWidget(m_correct);
    side->addWidget(m_applyButton);

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_grid, 3);
    middle->addLayout(side, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(archiveLabel(
        QStringLiteral("Label24"),
        QStringLiteral("Lo sfondo arancione nella colonna della data identifica le estrazioni da importare"), QColor(),
        Palette::Orange));
    layout->addWidget(archiveLabel(QStringLiteral("Label25"),
                                   QStringLiteral("La data in rosso e lo sfondo di una ruota bianco identifica una "
                                                  "estrazione  con errori in quella ruota"),
                                   Palette::Red));
    layout->addWidget(archiveLabel(QStringLiteral("Label20"),
                                   QStringLiteral("L'aggiornamento automatico non è un servizio garantito"),
                                   Palette::Red, QColor(), true));
    layout->addWidget(archiveLabel(QStringLiteral("Label21"),
                                   QStringLiteral("Inoltre la disponibilità non è immediata ma potrebbe richiedere "
                                                  "qualche giorno dopo l'ultima estrazione effettuata."),
                                   Palette::DarkBlue));
    layout->addWidget(archiveLabel(QStringLiteral("Label22"),
                                   QStringLiteral("Di norma, se non ci sono impedimenti, l'aggiornamento dovrebbe "
                                                  "essere disponibile il giorno successivo all'ultima estrazione"),
                                   Palette::DarkGreen));
    layout->addWidget(archiveLabel(QStringLiteral("Label23"),
                                   QStringLiteral("Il controllo viene effettuato nelle ultime 100 estrazioni. Per "
                                                  "l'archivio completo contattare il programmatore"),
                                   QColor(), Palette::LightRed));
}

void ArchivioAggiornamentiPage::setFetching(bool fetching)
{
    // All three buttons are disabled, not only the check button, so a file import or an apply
    // cannot start while a download is running.
    for (QPushButton *b : {m_checkButton, m_fileButton, m_applyButton})
        b->setEnabled(!fetching);
    m_context.setBusy(fetching);
}

void ArchivioAggiornamentiPage::showFailure(const QString &step, const QString &detail)
{
    // The detail goes on its own line only when it is non-empty. A cancelled file choice passes an
    // empty step and an empty detail.
    QString text = archivetext::stepFailed(step);
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    Prompter::instance().message(text, archivetext::noticeTitle(), MsgIcon::Critical);
}

void ArchivioAggiornamentiPage::onCheckForUpdates()
{
    if (isFetching())
        return;
    AppState &state = m_context.appState();
    // The settings are read from programDb on every click, so a changed update host is used on the
    // next check.
    const ArchiveSettings settings = readArchiveSettings(state.programDb, QDir::homePath());
    const UpdateAddress address = defaultUpdateAddress(settings.updateHost);
    // When no usable address can be built, the failure is shown under the fetch step and nothing
    // starts, so the buttons stay enabled.
    if (!address.ok) {
        showFailure(archivetext::stepFetch(), address.message);
        return;
    }
    // The page is marked busy only if the download really started. A start that fails leaves the
    // page enabled and emits no fetchFinished, which comes only from downloaded.
    if (m_download->start(address.url))
        setFetching(true);
}

void ArchivioAggiornamentiPage::downloaded(bool ok, const QByteArray &body, const QString &error)
{
    // The page is usable again before any message: the check below runs at once.
    setFetching(false);
    if (ok)
        keepAndCheck(body);
    else
        showFailure(archivetext::stepFetch(), error);
    // Emitted last, after keepAndCheck or the failure message, whatever the outcome.
    emit fetchFinished();
}

void ArchivioAggiornamentiPage::keepAndCheck(const QByteArray &body)
{
    // Only a text with a draw in it replaces the last one kept: a web page or an error text
    // is refused, and so is an answer with no text at all, which would otherwise pass for
    // an archive with nothing to update. The old copy and the last check stay either way.
    const QString text = decodeUpdateBytes(body);
    // The text is parsed here only to see whether it holds any draw rows. The real check later
    // parses the kept file again.
    const UpdateText fetched = readUpdateText(text, m_context.appState().today());
    if (fetched.rows.empty()) {
        // A refusal the reader can name is reported under the read step. Otherwise the empty
        // answer is reported as a fetch with no text.
        if (const QString refusal = fetchedTextRefusal(text, fetched); !refusal.isEmpty())
            showFailure(archivetext::stepRead(), refusal);
        else
            showFailure(archivetext::stepFetch(), archivetext::fetchNoText());
        return;
    }
    // The text is kept whole before it is read, so a failed write leaves the old copy.
    const QString path = keptTextPath(m_context.appState().dataFolder());
    // What is written is the raw body followed by a CRLF, not the decoded text.
    const FileWriteResult kept = writeWholeFile(path, body + QByteArrayLiteral("\r\n"));
    if (!kept.ok) {
        showFailure(archivetext::stepFetch(), kept.message);
        return;
    }
    // The check runs on the file read back from disk, through the same reader the file import
    // uses.
    const UpdateFileText read = readUpdateFile(path);
    if (!read.ok)
        showFailure(archivetext::stepRead(), read.message);
    else
        checkText(read.text);
}

void ArchivioAggiornamentiPage::onImportUpdateFile()
{
    if (isFetching())
        return;
    const std::optional<QString> chosen = Prompter::instance().openFile(
        archivetext::updateFileTitle(), m_context.appState().dataFolder(), archivetext::updateFileFilter());
    // A cancelled dialog and an empty path are treated the same way: a failure message with no
    // step or detail, and nothing is checked.
    if (!chosen || chosen->isEmpty()) {
        showFailure(QString(), QString());
        return;
    }
    const UpdateFileText read = readUpdateFile(*chosen);
    if (!read.ok) {
        showFailure(QString(), read.message);
        return;
    }
    // Only the file route tests the format. A download is screened instead by whether it has any
    // draw rows.
    if (!isUpdateFileFormat(read.text)) {
        Prompter::instance().message(archivetext::wrongFileFormat(), archivetext::noticeTitle(), MsgIcon::Critical);
        return;
    }
    checkText(read.text);
}

void ArchivioAggiornamentiPage::checkText(const QString &text)
{
    AppState &state = m_context.appState();
    const UpdateText parsed = readUpdateText(text, state.today());
    // The check is made against the archive database and also receives the address of state.pb1().
    const UpdateCheck check = ArchiveStore(state.archiveDb).checkUpdate(parsed, &state.pb1());
    // A failed check clears the grid and m_check, so a later apply cannot act on the rows of an
    // earlier check.
    if (!check.ok) {
        clearUpdateList();
        Prompter::instance().message(check.message, check.title, MsgIcon::Critical);
        return;
    }
    showCheck(check);
}

void ArchivioAggiornamentiPage::showCheck(const UpdateCheck &check)
{
    // The check is stored before the grid is rebuilt; onApplyUpdate later reads this copy.
    m_check = check;
    const int n = static_cast<int>(check.rows.size());
    FlexGridModel *g = m_grid->grid();
    {
        // The closing brace ends the batch, so the columns are sized only after the new source is
        // in place.
        FlexGridModel::Batch batch(*g);
        // Cutting to the title row drops every mark of the previous check; the rows are
        // then read from the check as the grid shows them.
        g->setRows(1);
        g->setSource(std::make_shared<UpdateCheckRows>(check.rows));
    }
    m_grid->autoSizeColumns();
    // Data rows start under the title row, so with n rows the last one is row n. For example, 5
    // missing draws scroll to row 5.
    if (n > 0)
        m_grid->setTopRow(n);
    // When the check does not replace the list, List4 keeps the lines it already shows.
    if (check.listReplaced) {
        m_list->clear();
        m_list->addItems(check.lines);
    }
}

void ArchivioAggiornamentiPage::clearUpdateList()
{
    // Only m_check and the grid are reset; List4 keeps its lines.
    m_check = UpdateCheck();
    m_grid->grid()->setRows(1);
}

void ArchivioAggiornamentiPage::onApplyUpdate()
{
    if (isFetching())
        return;
    AppState &state = m_context.appState();
    // m_check may be the empty default if there was no check, or if it was cleared or failed; the
    // store decides and reports this through nothingToApply.
    const UpdateApplyResult result = ArchiveStore(state.archiveDb).applyUpdate(m_check, m_correct->isChecked());
    // In this case the list is cleared and tab 0 is shown, but m_check is kept as it is.
    if (result.nothingToApply) {
        m_list->clear();
        Prompter::instance().message(result.message, result.title, MsgIcon::Information);
        m_context.showTab(0);
        return;
    }
    if (!result.ok) {
        // Nothing was written: the check stays, so the update can be tried again.
        Prompter::instance().message(result.message, result.title, MsgIcon::Critical);
        return;
    }
    m_list->clear();
    m_list->addItems(result.lines);
    // An information box appears only when the result has a message; the result lines go to List4
    // in any case.
    if (!result.message.isEmpty())
        Prompter::instance().message(result.message, result.title, MsgIcon::Information);
    if (result.showFirstTab)
        m_context.showTab(0);
    // The check is forgotten before the reload, so the grid does not keep marks of draws that are
    // now written.
    clearUpdateList();
    m_context.reloadAfterWrite();
}

}  // namespace qv
