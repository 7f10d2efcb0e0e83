/*
 * Checks a draw's numbers and date before they are stored. checkDrawNumbers walks the wheels in
 * order and returns the first fault as a DrawCheck built by refuseBox, which names the wheel, its
 * entry box and the position. isDrawDate bounds the date from kFirstDrawYear to
 * lastDrawDateAllowed.
 */
#include "archive/DrawValidation.h"

#include "core/Tables.h"

namespace qv {

DrawCheck refuseBox(int wheel, int position, const QString &what)
{
    DrawCheck c;
    c.ok = false;
    c.wheel = wheel;
    c.box = entryBoxIndex(wheel, position);
    c.message = QStringLiteral("Ruota di %1, casella %2 (posizione %3): %4")
                    .arg(wheelName(wheel))
                    .arg(c.box)
                    .arg(position)
                    .arg(what);
    return c;
}

DrawCheck checkDrawNumbers(const DrawNumbers &numbers)
{
    bool anyWheel = false;
    for (int w = 0; w < kWheelCount; ++w) {
        const auto &wheel = numbers[w];
        int filled = 0;
        for (int n : wheel)
            filled += n != 0 ? 1 : 0;
        // A wheel of only zeros is skipped, so a draw may leave wheels undrawn. A negative number
        // still counts as filled and is refused below.
        if (filled == 0)
            continue;
        anyWheel = true;
        for (int p = 1; p <= kPositions; ++p) {
            const int n = wheel[p - 1];
            // Example: wheel 2 holding 12, 0, 34, 0, 0 is refused at position 2, box 12, as
            // incomplete.
            if (n == 0)
                return refuseBox(w, p, QStringLiteral("la ruota è incompleta, servono 5 numeri oppure nessuno."));
            if (n < 1 || n > 90)
                return refuseBox(w, p, QStringLiteral("il numero %1 non è compreso tra 1 e 90.").arg(n));
            for (int q = 1; q < p; ++q)
                if (wheel[q - 1] == n)
                    return refuseBox(
                        w, p, QStringLiteral("il numero %1 è già nella casella %2.").arg(n).arg(entryBoxIndex(w, q)));
        }
    }
    if (!anyWheel) {
        DrawCheck c;
        c.ok = false;
        c.message = QStringLiteral("Nessuna ruota compilata: l'estrazione è vuota.");
        return c;
    }
    return {};
}

QDate lastDrawDateAllowed(const QDate &today)
{
    return today.addYears(1);
}

bool isDrawDate(const QDate &date, const QDate &today)
{
    return date.isValid() && date >= QDate(kFirstDrawYear, 1, 1) && date <= lastDrawDateAllowed(today);
}

}  // namespace qv
