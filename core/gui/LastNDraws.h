#pragma once

#include "core/gui/DrawNavigation.h"

#include <QObject>

class QLineEdit;
class QScrollBar;
class QToolButton;
class QWidget;

namespace qv {

class DateSearch;

struct LastNSetup {
    QString boxName = QStringLiteral("Txt_Ultime");
    QString initial;  // the box text at load; empty = no such control
    ButtonSetup button;
    // The keyboard-friendly box: only digits, "," and control keys get through, a
    // double-click empties it and Enter runs the end bar's date search.
    bool digitsOnly = false;
    bool present() const { return button.present(); }
};

// The box of N and its button beside a range pair: the button moves the start bar so
// that the range holds the last N draws up to the current end, but only when more
// than 100 draws lie before the new start.
class LastNDraws : public QObject {
    Q_OBJECT
public:
    // enterSearch (may be null) is the date search that Enter runs in the digits-only box.
    LastNDraws(QScrollBar *start, QScrollBar *end, const LastNSetup &setup, DateSearch *enterSearch, QWidget *parent);

    QLineEdit *box() const { return m_box; }
    QToolButton *button() const { return m_button; }

    // The box's leading number: blanks are skipped, "." is the decimal point, reading
    // stops at the first character that cannot continue the number; 0 when there is
    // none. Rounded half to even.
    static int leadingNumber(const QString &text);

public slots:
    // Resets the box to its initial text.
    void load();
    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollBar *m_start;
    QScrollBar *m_end;
    LastNSetup m_setup;
    QLineEdit *m_box;
    QToolButton *m_button;
};

}  // namespace qv
