/*
 * Shows the followers window through the registry and hands it the cases only if that window
 * implements CaseHandOverTarget.
 */
#include "analysis/gui/CaseHandOverTarget.h"

#include "core/gui/WindowNames.h"
#include "core/gui/WindowRegistry.h"

namespace qv {

bool handCasesToFollowers(WindowRegistry &windows, const CaseHandOver &handOver)
{
    auto *target = dynamic_cast<CaseHandOverTarget *>(windows.show(WindowName::Followers));
    if (!target)
        return false;
    target->receiveCases(handOver);
    return true;
}

}  // namespace qv
