#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace qv
{

class ArchiveWindowContext;

// The stored Internet address on the archive window's editor page: the caption
// "Indirizzo Internet" (Label6), the address read at start-up (Label5) and
// "COLLEGA AL SITO" (Command5), which opens it in the browser.
class ArchiveSiteLink : public QWidget
{
    Q_OBJECT
public:
    ArchiveSiteLink(ArchiveWindowContext &context, QWidget *parent = nullptr);

    QString address() const;

    // Opens a web address in the system's browser. Only http and https addresses are
    // handed on (a bare "www.example.it" counts as http); anything else, an empty
    // text included, is refused with a message. Returns whether the browser was asked.
    static bool openSiteAddress(const QString &address);

public slots:
    // "COLLEGA AL SITO".
    void OpenSite();

private:
    QLabel *m_address; // Label5
};

} // namespace qv
