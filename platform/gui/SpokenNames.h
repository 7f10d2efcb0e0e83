#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace qv {

// What a person reads beside control w of window: the text of the label that is its
// buddy, else of the label before it in its row of the layout (or heading its column of
// a grid layout), else of the caption just above it (the first label of the row above,
// or the label above the box or panel it opens), else the title of the group box it
// stands in, else the name of its kind the control was given (setNameOfItsKind), else
// the caption of the tab page it stands on, else the title of window. Empty when there
// is none of them.
QString textBeside(const QWidget *w, const QWidget *window);

// Gives every control of window that takes the focus, and every grid, that has no
// accessible name yet the text a person reads beside it (textBeside), so that a screen
// reader says what the user sees rather than nothing or a control name. A button, check
// box or label with a caption is said by its caption already and is left alone; a button
// or a clickable label without one, or whose caption is only signs ("?"), is said by its
// tooltip. A grid that nothing beside it names adds its first shown column captions to the
// tab's caption or the window's title it is said by ("Metodino: N°, Estr, Data Estraz"),
// so that two grids of one window are told apart. A drop-down list is said on Linux by its
// current entry, and its caption reaches a screen reader only as the label it is "labelled
// by": the label the list is named after becomes its buddy (a hidden one beside the list
// where that text stands in no label beside it). Controls that work on a bar or a grid say
// which where the window has more than one (setWorksOn). Names again whenever one of the
// window's tab controls turns to another page, because a page may build its controls when
// it is first shown.
void nameControlsByTheirLabels(QWidget *window);

// Tells that control works on target, a draw bar or a grid: where its window holds more
// than one bar (or more than one grid) that such controls work on, each of them adds the
// name of its own target to its name, "Prima estrazione (Inizio)", "Deseleziona (Ruote)",
// so that a screen reader tells apart the buttons of two bars and the labels that select
// or clear two strips. Bars and grids kept hidden do not count.
void setWorksOn(QWidget *control, QWidget *target);

// The name w is said by when no label or group box beside it names it, rather than by
// the caption of its tab page or its window's title: what the control is ("Inizio" for
// the bar choosing the first draw of a range).
void setNameOfItsKind(QWidget *w, const QString &name);

// Tells that label shows a value that changes (a draw, a count), not a caption: it
// names no control beside or below it.
void markAsValueLabel(QLabel *label);

// Keeps label, which shows a value that may be missing (a path, an address), away from a
// screen reader while it shows no text, since it would be heard as a nameless object; it
// is offered, said by its text, once it shows one.
void keepFromScreenReaderWhileEmpty(QLabel *label);

}  // namespace qv
