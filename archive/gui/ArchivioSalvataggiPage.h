#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace qv {

class ArchivioWindowContext;

// The archive window's page "Salvataggi": the three exports of the draw table (the
// *.iii records, "DATI32.III" and the Nazionale text) and the stored Internet
// address. Every export file is written whole or not at all, and a failure is shown.
class ArchivioSalvataggiPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 590;

    ArchivioSalvataggiPage(ArchivioWindowContext &context, QWidget *parent = nullptr);

public slots:
    // "SALVA IN FORMATO CARTAVELA 3 (Dati.iii)": the *.iii file the user chooses.
    void onExportCartavela();
    // "SALVA IN FORMATO RAPIDESTRO": "DATI32.III" in the folder of the settings.
    void onExportRapidestro();
    // "SALVA NAZIONALE FORMATO TESTO": the Nazionale text file the user chooses.
    void onExportNational();
    // "RENDE PREDEFINITA": stores the *.iii path shown as the default.
    void onStoreExportPath();
    // The Internet address box: paste, clear (double-click) and "RENDE PREDEFINITO".
    void onPasteUpdateAddress();
    void onClearUpdateAddress();
    void onStoreUpdateAddress();
    // The address the update text is downloaded from: "RENDE PREDEFINITO" beside it.
    void storeUpdateHost();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QString dati32Folder() const;
    void showStored(const QString &key, const QString &value);

    ArchivioWindowContext &m_context;
    QLabel *m_iiiPath = nullptr;        // Label13
    QLabel *m_dati32Note = nullptr;     // Label14
    QLineEdit *m_address = nullptr;     // Text2
    QLineEdit *m_updateHost = nullptr;  // TxtAggiornamenti
};

}  // namespace qv
