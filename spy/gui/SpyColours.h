#pragma once

#include "core/Tables.h"
#include "spy/CaseViews.h"
#include "spy/Outcomes.h"
#include "spy/Spaziogramma.h"
#include "spy/SpyCaseGrid.h"
#include "spy/VerificationPeriods.h"

#include <QColor>

#include <optional>

// The exact colours by which the spy window's grids show the state their data carries.
namespace qv::SpyColours {

inline const QColor Yellow{255, 255, 0};  // &HFFFF
inline const QColor Green{0, 255, 0};     // &HFF00
inline const QColor Red{255, 0, 0};       // &HFF
inline const QColor Blue{0, 0, 255};      // &HFF0000
inline const QColor Cyan{0, 255, 255};    // &HFFFF00
inline const QColor Black{0, 0, 0};

// A case cell's back colour; nullopt keeps the grid's own colour.
inline std::optional<QColor> caseMarkColor(CaseCellMark m)
{
    switch (m) {
    case CaseCellMark::Pending:
    case CaseCellMark::Cut:
        return Yellow;
    case CaseCellMark::Covered:
    case CaseCellMark::StartsInOlder:
        return Green;
    case CaseCellMark::InPlay:
        return Red;
    case CaseCellMark::None:
        break;
    }
    return std::nullopt;
}

inline QColor drawCellColor(DrawCellMark m)
{
    switch (m) {
    case DrawCellMark::Ninety:
        return Yellow;
    case DrawCellMark::NinetyUnticked:
        return Cyan;
    case DrawCellMark::Hit:
        return Green;
    case DrawCellMark::Plain:
        break;
    }
    return Palette::White;
}

inline QColor spaceHeaderColor(SpaceHeader h)
{
    switch (h) {
    case SpaceHeader::Hit:
        return Green;
    case SpaceHeader::InPlay:
        return Red;
    case SpaceHeader::Case:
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

inline QColor floodColor(FloodColour f)
{
    switch (f) {
    case FloodColour::Red:
        return Red;
    case FloodColour::Cyan:
        return Cyan;
    case FloodColour::Green:
        break;
    }
    return Green;
}

}  // namespace qv::SpyColours
