#pragma once

#include <QString>

namespace qv {

// What a selection control does after a click, beyond repainting itself.
enum class SelectionReaction {
    None,           // the window reads the colours when it computes
    RewriteShared,  // AppState::wheelSelected(0..10) is rewritten from the cells
    RebuildOwn,     // the control's own flags are rebuilt from the cells
};

// The two small labels beside a strip that paint every cell selected or clear.
struct SelectAllSetup {
    QString selectAllName;
    QString clearName;
    QString selectAllTip;
    QString clearTip;
    bool shown = true;
    bool present() const { return !selectAllName.isEmpty(); }
};

}  // namespace qv
