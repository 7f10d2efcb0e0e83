#pragma once

#include "core/DrawLoader.h"

namespace qv::test {

// The archive window's partial re-read done at once: dates, numbers and drawCount are
// read anew, while lastDrawIndex, the model list and rangeEnd stay as they were.
inline void CaricaTabellaArchivio(AppState &state)
{
    ArchiveReread reread(state);
    reread.install();
}

}  // namespace qv::test
