#pragma once

#include "core/Tables.h"
#include "analysis/CaseViews.h"
#include "analysis/Outcomes.h"
#include "analysis/CaseGrid.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <optional>

// The exact colours by which the case grids, draw views and outcome bars show the state
// their data carries.
namespace qv::CaseColours {

inline const QColor &Yellow = Palette::SelectYellow;  // &HFFFF
inline const QColor &Green = Palette::SelectGreen;    // &HFF00
inline const QColor &Red = Palette::Red;              // &HFF
inline const QColor &Blue = Palette::BrightBlue;      // &HFF0000
inline const QColor &Cyan = Palette::BrightCyan;      // &HFFFF00
inline const QColor Black{0, 0, 0};

// The face of a plain button in the current style: what a cleared mark shows.
inline QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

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

}  // namespace qv::CaseColours
