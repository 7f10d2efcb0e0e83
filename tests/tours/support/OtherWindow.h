#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include "platform/gui/FlexGrid.h"

namespace qv::test {

// A window the tour does not follow (the one that fills the followed window, say), worked
// as a user works it; nothing is recorded until the tour's next step.
struct OtherWindow {
    QWidget *window;

    template <class T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    void click(const char *name) const
    {
        auto *b = find<QAbstractButton>(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    void choose(const char *name, const QString &item) const
    {
        auto *c = find<QComboBox>(name);
        c->setCurrentIndex(c->findText(item));
        emit c->activated(c->currentIndex());
    }
    void clickCell(const char *grid, int r, int c) const
    {
        auto *g = find<FlexGrid>(grid);
        g->scrollTo(g->grid()->index(r, c));
        emit g->cellClicked(r, c);
    }
};

}  // namespace qv::test
