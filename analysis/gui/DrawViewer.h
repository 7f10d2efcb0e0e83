#pragma once

namespace qv {

// A window that shows one draw on request (the mini draw list). Windows of other
// subsystems reach it through the window registry and this interface, never by
// including its class.
class DrawViewer {
public:
    virtual ~DrawViewer() = default;
    // Shows draw d (1..drawCount); other values are ignored.
    virtual void showDraw(int draw) = 0;
};

}  // namespace qv
