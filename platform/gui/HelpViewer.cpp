/*
 * Keeps one parentless help window, made on the first call to instance() and held through a
 * QPointer, so that instance() and existing() see nullptr once it has been deleted. showContext
 * and showIndex both go through showFile, which either loads the page into the browser or writes a
 * message in its place. It then shows the window and brings it to the front. m_missing records
 * which of the two is on screen, so that source() gives an empty URL for the message. The
 * browser's navigation signals enable the back and forward buttons and clear m_missing when a real
 * page is loaded.
 */
#include "platform/gui/HelpViewer.h"

#include "platform/gui/Help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qv {

namespace {
// Goes null by itself if the window is deleted, so a later instance() builds a new one instead of
// returning a dangling pointer.
QPointer<HelpViewer> g_viewer;

// The window has no parent, so it is deleted when the application goes down,
// while widgets can still be deleted.
void deleteViewer()
{
    delete g_viewer.data();
}
}  // namespace

HelpViewer *HelpViewer::instance()
{
    if (!g_viewer) {
        g_viewer = new HelpViewer;
        // Registered only when a window is created, so there is one routine for each window made.
        qAddPostRoutine(deleteViewer);
    }
    return g_viewer;
}

HelpViewer *HelpViewer::existing()
{
    return g_viewer;
}

HelpViewer::HelpViewer() : QWidget(nullptr), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Guida di Quirvale"));
    // Closing the program's own window ends the run even while the guide stays open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(720, 560);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(QStringLiteral("Pagina della guida"));
    m_browser->setOpenExternalLinks(true);

    auto *back = new QPushButton(QStringLiteral("Indietro"), this);
    auto *forward = new QPushButton(QStringLiteral("Avanti"), this);
    auto *contents = new QPushButton(QStringLiteral("Indice"), this);
    // Both start disabled; the backwardAvailable and forwardAvailable connections below turn them
    // on as the history grows.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this, &HelpViewer::showIndex);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    // Following a link or going back leaves the message of a missing page.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        // Only a valid URL clears the flag; an empty one leaves the message still counted as a
        // missing page.
        if (url.isValid())
            m_missing = false;
    });

    // The guide closes like a dialog, with Esc, and like a child window, with Ctrl+W.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto *shortcut = new QShortcut(keys, this);
        // With a window context the keys work wherever the focus is inside the guide, not only in
        // the browser.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
}

void HelpViewer::showContext(int context)
{
    showFile(helpPagePath(context), QStringLiteral("dell'argomento %1").arg(context));
}

void HelpViewer::showIndex()
{
    showFile(QDir(helpBookFolder()).filePath(QStringLiteral("index.html")), QStringLiteral("dell'indice"));
}

void HelpViewer::showFile(const QString &path, const QString &missingWhat)
{
    // A path that names a folder, or nothing at all, counts as missing. The flag is set before
    // either branch, so source() always matches what is shown.
    m_missing = !QFileInfo(path).isFile();
    if (!m_missing) {
        m_browser->setSource(QUrl::fromLocalFile(path));
    } else {
        // The path is escaped so that characters such as < or & show as they are; missingWhat goes
        // in unescaped, for example "dell'argomento 42" for context 42.
        m_browser->setHtml(QStringLiteral("<h2>Pagina della guida non trovata</h2>"
                                          "<p>La pagina %1 non è presente nella guida del programma.</p>"
                                          "<p>File cercato: <code>%2</code></p>")
                               .arg(missingWhat, path.toHtmlEscaped()));
    }
    // Also reached for a missing page, so the user always sees the message.
    bringToFront();
}

void HelpViewer::bringToFront()
{
    // show() alone leaves a minimized window minimized, so it is restored first.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

QUrl HelpViewer::source() const
{
    return m_missing ? QUrl() : m_browser->source();
}
QString HelpViewer::shownText() const
{
    // The plain text of whatever is shown: the loaded page or the missing-page message.
    return m_browser->toPlainText();
}

}  // namespace qv
