#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace qv {

// The program's one help window: pages of the help book in a text browser, with
// back, forward and contents buttons. It opens once and is brought to the front on
// every later request.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // The help window, created on first use.
    static HelpViewer *instance();
    // The help window if it was ever opened, else nullptr.
    static HelpViewer *existing();

    // Shows the page of context (or a message when the book has no such page),
    // then shows the window and brings it to the front.
    void showContext(int context);
    void showIndex();
    // The page shown; empty when a message stands in for a missing page.
    QUrl source() const;
    QString shownText() const;

private:
    HelpViewer();
    void showFile(const QString &path, const QString &missingWhat);
    void bringToFront();

    QTextBrowser *m_browser;
    bool m_missing = false;
};

}  // namespace qv
