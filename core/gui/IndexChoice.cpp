/*
 * A tool button that prompts for a model-archive index and parses it as a 16-bit whole number. It
 * checks the value against the lower bound, the table limit and the bar's maximum, then moves the
 * bar there. Every rejected answer ends the click silently.
 */
#include "core/gui/IndexChoice.h"

#include "core/AppState.h"
#include "platform/gui/Prompter.h"
#include "platform/gui/SpokenNames.h"

#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

namespace qv {

IndexChoice::IndexChoice(AppState &state, QScrollBar *bar, const IndexChoiceSetup &setup, QWidget *parent)
    : QToolButton(parent), m_state(state), m_bar(bar), m_lowerBound(setup.lowerBound), m_limit(setup.limit),
      m_raisesMaximum(setup.raisesMaximum)
{
    setUpNavButton(this, setup.button, QStyle::SP_FileDialogContentsView, QStringLiteral("Scelta per indice"));
    setWorksOn(this, bar);
    connect(this, &QToolButton::clicked, this, &IndexChoice::choose);
}

std::optional<int> IndexChoice::parseWhole16(const QString &text)
{
    // The whole and fraction digits may each be empty, so the check below rejects texts such as
    // "", "+" or ".".
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:[.,](\\d*))?$"));
    const QString t = text.trimmed();
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    const QString whole = m.captured(2);
    const QString digits = (whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.') +
                           (m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3));
    bool ok = false;
    double v = digits.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // The sign is applied before rounding, so "-2,5" gives -2.5, which rounds to -2 (floor -3 is
    // odd).
    if (m.captured(1) == QLatin1String("-"))
        v = -v;
    v = roundHalfEven(v);
    // The range is checked after rounding: "32767,4" gives 32767, while "32767,5" rounds to 32768
    // and is refused.
    if (v < -32768 || v > 32767)
        return std::nullopt;
    return static_cast<int>(v);
}

void IndexChoice::choose()
{
    const auto answer = Prompter::instance().input(QStringLiteral("Inserire il n° indice dell'archivio modello."),
                                                   QStringLiteral("Scelta estrazione"));
    if (!answer)
        return;
    const auto n = parseWhole16(*answer);
    if (!n)
        return;
    const int limit = limitOf(m_state.draws(), m_limit);
    // An index beyond the bar's own maximum would be clamped to another draw, so it
    // is dropped like any other out-of-range index, unless the bar follows the archive.
    if (*n < m_lowerBound || *n > limit || (*n > m_bar->maximum() && !m_raisesMaximum))
        return;
    moveBarTo(m_bar, *n);
}

}  // namespace qv
