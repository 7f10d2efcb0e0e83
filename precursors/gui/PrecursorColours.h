#pragma once

#include "analysis/MonitorFeed.h"
#include "core/Tables.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <optional>

// The exact colours by which the precursor window and the monitor show the state their
// data carries.
namespace qv::PrecursorColours {

inline const QColor Yellow{255, 255, 0};  // &HFFFF
inline const QColor Green{0, 255, 0};     // &HFF00
inline const QColor Red{255, 0, 0};       // &HFF
inline const QColor Blue{0, 0, 255};      // &HFF0000
inline const QColor Black{0, 0, 0};

inline QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// The "N°" cell of a case; nullopt keeps the grid's own colour.
inline std::optional<QColor> caseMarkColor(MonitorCaseMark m)
{
    switch (m) {
    case MonitorCaseMark::Pending:
        return Yellow;
    case MonitorCaseMark::Marked:
        return Green;
    case MonitorCaseMark::Cleared:
        return buttonFace();
    case MonitorCaseMark::None:
        break;
    }
    return std::nullopt;
}

}  // namespace qv::PrecursorColours
