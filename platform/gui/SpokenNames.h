#pragma once

#include <QString>

class QWidget;

namespace qv {

// What a person reads beside control w of window: the text of the label that is its
// buddy, else of the label before it in its row of the layout (or heading its column of
// a grid layout), else the title of the group box it stands in, else the caption of the tab page it stands on, else the
// title of window. Empty when there is none of them.
QString textBeside(const QWidget *w, const QWidget *window);

// Gives every control of window that takes the focus, and every grid, that has no
// accessible name yet the text a person reads beside it (textBeside), so that a screen
// reader says what the user sees rather than nothing or a control name. A button, check
// box or label with a caption is said by its caption already and is left alone. Names
// again whenever one of the window's tab controls turns to another page, because a page
// may build its controls when it is first shown.
void nameControlsByTheirLabels(QWidget *window);

}  // namespace qv
