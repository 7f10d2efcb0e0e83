#include "core/gui/WindowRegistry.h"

#include "platform/gui/Prompter.h"
#include "platform/gui/ReadingOrder.h"
#include "platform/gui/SpokenNames.h"
#include "platform/gui/WindowFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>
#include <exception>

namespace qv {

WindowRegistry::WindowRegistry(AppState &state, QObject *parent) : QObject(parent), m_state(state) {}

WindowRegistry::~WindowRegistry() = default;

void WindowRegistry::add(const QString &name, Factory factory)
{
    m_factories[name] = std::move(factory);
    emit registered(name);
}

QWidget *WindowRegistry::find(const QString &name) const
{
    const auto it = m_open.find(name);
    return it == m_open.end() ? nullptr : it->second.widget.data();
}

namespace {
// Called once the frame is shown and laid out: its title bar and borders come on top
// of the window's own size.
void openAtDesignedSize(QMdiSubWindow *frame, QSize designed)
{
    frame->resize(designed + (frame->size() - frame->widget()->size()));
    // Its top left corner stays in the area, where the title bar can be reached.
    const QSize area = frame->parentWidget() ? frame->parentWidget()->size() : frame->size();
    const int x = std::clamp(frame->x(), 0, std::max(0, area.width() - frame->width()));
    const int y = std::clamp(frame->y(), 0, std::max(0, area.height() - frame->height()));
    frame->move(x, y);
}
}  // namespace

QWidget *WindowRegistry::show(const QString &name)
{
    QWidget *w = find(name);
    QSize designed;
    const bool opening = !w;
    if (!w) {
        const auto f = m_factories.find(name);
        if (f == m_factories.end())
            return nullptr;
        try {
            w = f->second(Context{m_state, *this});
        } catch (const std::exception &e) {
            // A window whose load cannot complete is not shown; the program goes on.
            Prompter::instance().message(QString::fromUtf8(e.what()), QStringLiteral("Avviso"), MsgIcon::Critical);
            return nullptr;
        }
        if (!w)
            return nullptr;
        if (w->objectName().isEmpty())
            w->setObjectName(name);
        w->setAttribute(Qt::WA_DeleteOnClose);
        Open entry{w, nullptr};
        // A window that gave itself a size opens at it, not at its size hint.
        if (w->testAttribute(Qt::WA_Resized))
            designed = w->size();
        if (m_area) {
            QMdiSubWindow *frame = m_area->addSubWindow(w, frameHintsOf(w));
            frame->setAttribute(Qt::WA_DeleteOnClose);
            // A window that closes itself takes its frame along (queued: when the frame
            // itself is closing, the call is dropped with it).
            connect(
                w, &QObject::destroyed, frame, [frame] { frame->close(); }, Qt::QueuedConnection);
            entry.frame = frame;
        }
        m_open[name] = entry;
    }
    const Open &entry = m_open[name];
    if (entry.frame && m_area) {
        entry.frame->show();
        w->show();
        if (designed.isValid())
            openAtDesignedSize(entry.frame, designed);
        m_area->setActiveSubWindow(entry.frame);
        entry.frame->raise();
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    if (opening) {
        // A fixed border keeps the size the window opens at, which shows its columns whole.
        keepOpeningSize(w, entry.frame);
        followReadingOrder(w);
        nameControlsByTheirLabels(w);
    }
    return w;
}

}  // namespace qv
