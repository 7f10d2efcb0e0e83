/*
 * Reads a draw count N from a line edit and, when the button is clicked, moves the start scroll
 * bar so that the range spans N draws ending at the end bar's current value. The constructor
 * styles the box and, for digits-only setups, adds the validator, the double-click filter and the
 * Enter search. It then wires the button to apply and fills the box through load. apply relies on
 * leadingNumber to turn free text into N.
 */
#include "core/gui/LastNDraws.h"

#include "core/Tables.h"
#include "core/gui/DateSearch.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace qv {

LastNDraws::LastNDraws(QScrollBar *start, QScrollBar *end, const LastNSetup &setup, DateSearch *enterSearch,
                       QWidget *parent)
    : QObject(parent), m_start(start), m_end(end), m_setup(setup), m_box(new QLineEdit(parent)),
      m_button(new QToolButton(parent))
{
    m_box->setObjectName(setup.boxName);
    m_box->setMaxLength(4);
    m_box->setAlignment(Qt::AlignCenter);
    QFont f = m_box->font();
    f.setBold(true);
    m_box->setFont(f);
    QPalette pal = m_box->palette();
    pal.setColor(QPalette::Text, Palette::Red);
    m_box->setPalette(pal);
    if (setup.digitsOnly) {
        m_box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), m_box));
        m_box->installEventFilter(this);
        if (enterSearch)
            connect(m_box, &QLineEdit::returnPressed, enterSearch, &DateSearch::search);
    }
    setUpNavButton(m_button, setup.button, QStyle::SP_ArrowLeft, QStringLiteral("Ultime estrazioni"));
    connect(m_button, &QToolButton::clicked, this, &LastNDraws::apply);
    load();
}

void LastNDraws::load()
{
    m_box->setText(m_setup.initial);
}

int LastNDraws::leadingNumber(const QString &text)
{
    QString kept;
    bool point = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t'))
            continue;
        if ((ch == QLatin1Char('+') || ch == QLatin1Char('-')) && kept.isEmpty()) {
            kept += ch;
        } else if (ch.isDigit() && ch.unicode() < 128) {
            kept += ch;
        } else if (ch == QLatin1Char('.') && !point) {
            point = true;
            kept += ch;
        } else {
            break;
        }
    }
    bool ok = false;
    const double v = kept.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return 0;
    // Ten thousand is already far beyond any archive; the clamp keeps the int sound.
    return static_cast<int>(roundHalfEven(std::clamp(v, -1e6, 1e6)));
}

void LastNDraws::apply()
{
    const int n = leadingNumber(m_box->text());
    const int end = m_end->value();
    // N below 1 would ask for a start after the end; it is ignored like a short range.
    if (n < 1 || end - n <= 100)
        return;
    // Example: with end 1000 and N 360, 1000 - 360 = 640 exceeds 100, so the start becomes 641 and
    // the range 641..1000 holds 360 draws; N 950 gives 50, so nothing moves.
    m_start->setValue(end - n + 1);
}

bool LastNDraws::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::MouseButtonDblClick) {
        m_box->clear();
        // Returning true stops the double-click here, so the edit's own handling of it does not
        // run after the clear.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace qv
