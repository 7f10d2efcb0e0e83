/*
 * Maps spy window states to cell colours named in CaseColours. A Spaziogramma header is green for
 * a hit, red when in play and yellow otherwise. A strip cell is red for a case draw, green for a
 * window, blue when shared and white when empty.
 */
#pragma once

#include "analysis/gui/CaseColours.h"
#include "spy/Spaziogramma.h"
#include "spy/VerificationPeriods.h"

#include <QColor>

// The spy window's own grids: the Spaziogramma headers and the verification periods.
namespace qv::SpyColours {

using namespace CaseColours;

inline QColor spaceHeaderColor(SpaceHeader h)
{
    switch (h) {
    case SpaceHeader::Hit:
        return Green;
    case SpaceHeader::InPlay:
        return Red;
    case SpaceHeader::Case:
        // Case, and any value outside the listed ones, falls through to yellow.
        break;
    }
    return Yellow;
}

inline QColor stripColor(StripCell c)
{
    switch (c) {
    case StripCell::CaseDraw:
        return Red;
    case StripCell::Window:
        return Green;
    case StripCell::SharedWindow:
        return Palette::Blue;
    case StripCell::Empty:
        break;
    }
    return Palette::White;
}

}  // namespace qv::SpyColours
