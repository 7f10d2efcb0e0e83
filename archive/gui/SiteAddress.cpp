#include "archive/gui/SiteAddress.h"

#include "archive/ArchiveTexts.h"
#include "archive/WebAddress.h"
#include "platform/gui/Prompter.h"

#include <QDesktopServices>
#include <QUrl>

namespace qv {

bool openSiteAddress(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty()) {
        Prompter::instance().message(archivetext::siteEmpty(), archivetext::siteTitle(), MsgIcon::Warning);
        return false;
    }
    // A stored address is handed to the desktop only as a web page, never as a file or
    // a program to run, and never rewritten into another address.
    const WebAddressCheck checked = checkWebAddress(text);
    if (!checked.ok()) {
        Prompter::instance().message(archivetext::siteRefused(checked.fault, text), archivetext::siteTitle(),
                                     MsgIcon::Warning);
        return false;
    }
    const QUrl &url = checked.url;
    if (!QDesktopServices::openUrl(url)) {
        Prompter::instance().message(archivetext::siteNotOpened(url.toString()), archivetext::siteTitle(),
                                     MsgIcon::Warning);
        return false;
    }
    return true;
}

}  // namespace qv
