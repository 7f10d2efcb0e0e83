#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace qv {

// The plain controls of the windows, each known by its control name (its objectName),
// by which tests and screen readers find it.

// A label with a text.
QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent);
// A drop-down list the user picks from without typing.
QComboBox *namedList(const QString &name, QWidget *parent);
// A check box with its caption, ticked or not.
QCheckBox *namedCheck(const QString &name, const QString &caption, bool checked, QWidget *parent);

}  // namespace qv
