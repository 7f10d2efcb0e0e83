/*
 * Works the forecast workbench by direct calls on its named controls (a slider, a list, the tabs,
 * the number board, buttons) in the same program the tour drives. It records no step of its own:
 * the tour's next step shows what the followed window made of it.
 */
#include "tests/tours/support/WorkbenchDriver.h"

#include "core/gui/NumberBoard.h"
#include "core/gui/WindowNames.h"
#include "tests/tours/support/WindowTour.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>

namespace qv::test {

WorkbenchDriver::WorkbenchDriver(WindowTour &tour) : m_workbench(tour.program().windows.show(WindowName::Workbench)) {}

void WorkbenchDriver::listCases(int draw, const QString &wheel)
{
    // The bar and the wheel are both set before Command1 is pressed, so the search starts with
    // both in place; the bar is set by value, not dragged.
    if (auto *bar = m_workbench->findChild<QAbstractSlider *>(QStringLiteral("hFine")))
        bar->setValue(draw);
    choose(QStringLiteral("ComboR1"), wheel);
    press(QStringLiteral("Command1"));
}

void WorkbenchDriver::addBoardForecast(std::initializer_list<int> numbers)
{
    if (auto *tabs = m_workbench->findChild<QTabWidget *>(QStringLiteral("SSTab1")))
        tabs->setCurrentIndex(0);  // "Selezione libera", where the board stands
    if (auto *board = m_workbench->findChild<NumberBoard *>(QStringLiteral("Fg90")))
        for (int n : numbers)
            board->clickNumber(n);
    press(QStringLiteral("Command2"));
}

void WorkbenchDriver::choose(const QString &list, const QString &item)
{
    if (auto *c = m_workbench->findChild<QComboBox *>(list)) {
        // activated is emitted by hand because setCurrentIndex does not emit it.
        c->setCurrentIndex(c->findText(item));
        emit c->activated(c->currentIndex());
    }
}

void WorkbenchDriver::press(const QString &button)
{
    press(m_workbench, button);
}

void WorkbenchDriver::press(QWidget *window, const QString &button)
{
    // A missing window or button makes the press do nothing, and nothing is written into the tour.
    if (auto *b = window ? window->findChild<QAbstractButton *>(button) : nullptr)
        QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace qv::test
