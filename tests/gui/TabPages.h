#pragma once

#include <QApplication>
#include <QList>
#include <QPair>
#include <QTabWidget>
#include <QWidget>

namespace qv::test {

// Brings forward every tab page that holds w, outermost first.
inline void reveal(QWidget *w)
{
    QList<QPair<QTabWidget *, QWidget *>> pages;
    for (QWidget *page = w; page; page = page->parentWidget())
        if (auto *tabs =
                page->parentWidget() ? qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()) : nullptr;
            tabs && tabs->indexOf(page) >= 0)
            pages.prepend({tabs, page});
    for (const auto &[tabs, page] : pages)
        if (tabs->currentWidget() != page) {
            tabs->setCurrentWidget(page);
            QApplication::processEvents();
        }
}

// Shows every page of every tab control of window once, nested ones too: a page may
// build its controls when it is first shown.
inline void showEveryPage(QWidget *window)
{
    QList<QTabWidget *> done;
    for (bool more = true; more;) {
        more = false;
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            if (done.contains(tabs))
                continue;
            done << tabs;
            more = true;
            reveal(tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
            }
        }
    }
}

}  // namespace qv::test
