#pragma once

#include "core/AppState.h"
#include "core/gui/ProgressBarSink.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class QToolButton;

namespace qv {

class WindowRegistry;

// The frame of the program: the child windows open in its area; its top strip shows
// the range of the model archive, one button per window, the two progress bars that
// long computations move, "FINE" and the help button. Made once the draw table is
// loaded; it installs its progress bars and its range-label refresh in the state.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(AppState &state, WindowRegistry &windows, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows the first and last entry of the model list, their indices and the count on
    // the range labels. A reload (CaricaArchivioExNovo) runs it through the state's hook.
    void ImpostazioniArchivioModello();

protected:
    // The keys of the toolbar's buttons: the arrows, Tab and Shift+Tab move along them,
    // Home and End go to the first and the last, Escape goes back to the window in front.
    // It also sees each window leave the area, to keep the focus somewhere once none is left.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ToolButton {
        QToolButton *button;
        QString window;
        QString tooltip;
    };

    QWidget *buildStrip();
    QWidget *buildRangeLabels();
    QToolButton *addWindowButton(const QString &name, const QString &window, const QString &tooltip);
    void SettaValoriBase();
    // Enables each window button whose window has a factory.
    void updateButtons();
    void endProgram();
    // The keyboard's way between the window in front and the toolbar: F6 and F10 take
    // the focus to the toolbar's first button and back to the control the window had it
    // on; Ctrl+Tab and Ctrl+F6 (with Shift, backwards) bring the next window forward;
    // Ctrl+W closes the window in front, from the toolbar as well.
    void installWindowKeys();
    void toggleToolbarFocus();
    void focusToolbar();
    // The window the keys act on: the active one, else the current one, else the one on top.
    QMdiSubWindow *windowInFront() const;
    void focusWindowInFront();
    // Ctrl+W on the toolbar: the window in front closes as by its own Ctrl+W.
    void closeWindowInFront();
    // Once the last window is gone the focus would be nowhere: it goes to the toolbar.
    void focusToolbarWhenNoWindow();
    // Moves the focus along the toolbar's buttons by step (+1 or -1), round the strip.
    void stepToolbarFocus(QWidget *from, int step);
    bool toolbarHasFocus() const;

    AppState &m_state;
    WindowRegistry &m_windows;
    QMdiArea *m_area = nullptr;
    QLabel *m_inizio = nullptr;
    QLabel *m_inizioNE = nullptr;
    QLabel *m_fine = nullptr;
    QLabel *m_fineNE = nullptr;
    QLabel *m_ev = nullptr;
    QProgressBar *m_pb1 = nullptr;
    QProgressBar *m_pb2 = nullptr;
    ProgressBarSink m_pb1Sink{nullptr};
    ProgressBarSink m_pb2Sink{nullptr};
    int m_reloadListener = 0;  // the range labels follow a reload
    std::vector<ToolButton> m_buttons;
    QWidget *m_strip = nullptr;
    QList<QToolButton *> m_stripOrder;  // the toolbar's buttons the user sees, left to right
    QPointer<QWidget> m_windowFocus;    // where the focus was in the window in front
};

}  // namespace qv
