#pragma once

#include "analysis/MonitorFeed.h"
#include "analysis/gui/CaseColours.h"
#include "core/Tables.h"

#include <QColor>

#include <optional>

// The exact colours by which the precursor window and the monitor show the state their
// data carries.
namespace qv::PrecursorColours {

using namespace CaseColours;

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
