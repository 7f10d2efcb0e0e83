#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace qv::test {

class WindowTour;

// The forecast workbench worked from a tour that follows another window (the classes
// or the companions window it fills): what the user does there is done here, and the
// tour records what the followed window shows after it.
class WorkbenchDriver {
public:
    // Opens the workbench in the tour's program (the followed window stays followed).
    explicit WorkbenchDriver(WindowTour &tour);

    bool ready() const { return m_workbench != nullptr; }
    // The reference bar set to draw, the wheel chosen and "CERCA 90" pressed.
    void listCases(int draw, const QString &wheel);
    // Numbers marked on the board of "Selezione libera" and added as a forecast.
    void addBoardForecast(std::initializer_list<int> numbers);
    // A choice in one of the workbench's lists, by its text.
    void choose(const QString &list, const QString &item);
    // A button of the workbench, or of another window, pressed by its name.
    void press(const QString &button);
    static void press(QWidget *window, const QString &button);

private:
    QWidget *m_workbench = nullptr;
};

}  // namespace qv::test
