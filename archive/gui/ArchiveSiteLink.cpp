/*
 * A one-line strip on the archive editor page showing the update address stored in AppState, with
 * a button that opens it. The label is filled once at construction, and OpenSite passes the
 * label's text to the static openSiteAddress. openSiteAddress checks the text, opens it and
 * reports any failure in a warning box; it needs no widget, so other code can call it directly.
 */
#include "archive/gui/ArchiveSiteLink.h"

#include "archive/ArchiveTexts.h"
#include "archive/gui/ArchivePageControls.h"
#include "archive/gui/ArchiveWindowContext.h"
#include "core/AppState.h"
#include "platform/gui/Prompter.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace qv
{

ArchiveSiteLink::ArchiveSiteLink(ArchiveWindowContext &context, QWidget *parent) : QWidget(parent)
{
    auto *caption = archiveLabel(QStringLiteral("Label6"), QStringLiteral("Indirizzo Internet"));
    // This turns off the wrap archiveLabel sets, keeping the caption on one line.
    caption->setWordWrap(false);
    // The address of the start-up: storing a new one takes effect at the next start.
    m_address = archiveLabel(QStringLiteral("Label5"), context.appState().updateAddress);
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton *open = archiveButton(QStringLiteral("Command5"), QStringLiteral("COLLEGA AL SITO"));
    connect(open, &QPushButton::clicked, this, &ArchiveSiteLink::OpenSite);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    // Stretch 1 gives the address label all the spare width between caption and button.
    layout->addWidget(m_address, 1);
    layout->addWidget(open);
}

QString ArchiveSiteLink::address() const
{
    return m_address->text();
}

void ArchiveSiteLink::OpenSite()
{
    openSiteAddress(address());
}

bool ArchiveSiteLink::openSiteAddress(const QString &address)
{
    // Trimming makes an address of only spaces count as empty.
    const QString text = address.trimmed();
    if (text.isEmpty()) {
        Prompter::instance().message(archivetext::siteEmpty(), archivetext::siteTitle(), MsgIcon::Warning);
        return false;
    }
    // A stored address is handed to the desktop only as a web page, never as a file or
    // a program to run.
    const QUrl url = QUrl::fromUserInput(text);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        Prompter::instance().message(archivetext::siteNotWeb(text), archivetext::siteTitle(), MsgIcon::Warning);
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        // The message shows the URL as fromUserInput normalised it, not the text as typed.
        Prompter::instance().message(archivetext::siteNotOpened(url.toString()), archivetext::siteTitle(),
                                     MsgIcon::Warning);
        return false;
    }
    // True means only that the desktop accepted the request, not that the page loaded.
    return true;
}

} // namespace qv
