#pragma once

#include "archive/UpdateCheck.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace qv {

class ArchivioWindowContext;
class FlexGrid;
class UpdateDownload;

// The archive window's page "Aggiornamenti": obtains a text of recent draws (from the
// update address or from a file), checks it against the archive and shows the result
// in the grid FgImporta and the list List4, then adds the missing draws and, when
// asked, corrects the differing ones. The check itself is kept with the page; the
// grid's colours are drawn from it.
class ArchivioAggiornamentiPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 600;
    static constexpr int kEmptyRows = 49;  // rows shown under the title before any check

    ArchivioAggiornamentiPage(ArchivioWindowContext &context, QWidget *parent = nullptr);
    ~ArchivioAggiornamentiPage() override;

    // The file in the data folder that keeps the last downloaded text.
    static QString keptTextPath(const QString &dataFolder);

    // The time allowed to a download (15 s unless set).
    void setFetchTimeout(int ms);
    bool isFetching() const;

    // The result of the last check shown (empty before one and after an update).
    const UpdateCheck &lastCheck() const { return m_check; }

public slots:
    // "CONTROLLO AGGIORNAMENTI": downloads the text, keeps it and checks it. Returns at
    // once; the check follows when the download ends. Does nothing while one runs.
    void onCheckForUpdates();
    // "AGGIORNA DA FILE": checks a text file the user chooses.
    void onImportUpdateFile();
    // "AGGIORNAMENTO": writes what the last check found, then reloads the draws.
    void onApplyUpdate();
    // Cuts the update list to its title row and forgets the check: a draw written in
    // the editor makes its marks stale.
    void clearUpdateList();

signals:
    // A download started by CheckForUpdates has been handled (whatever its outcome).
    void fetchFinished();

private:
    void buildControls();
    void downloaded(bool ok, const QByteArray &body, const QString &error);
    // Keeps a downloaded text in the data folder, reads it back and checks it.
    void keepAndCheck(const QByteArray &body);
    void checkText(const QString &text);
    void showCheck(const UpdateCheck &check);
    void showFailure(const QString &step, const QString &detail);
    void setFetching(bool fetching);

    ArchivioWindowContext &m_context;
    UpdateDownload *m_download;
    FlexGrid *m_grid = nullptr;
    QListWidget *m_list = nullptr;
    QCheckBox *m_correct = nullptr;
    QPushButton *m_checkButton = nullptr;
    QPushButton *m_fileButton = nullptr;
    QPushButton *m_applyButton = nullptr;
    UpdateCheck m_check;
};

}  // namespace qv
