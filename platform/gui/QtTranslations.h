#pragma once

class QCoreApplication;

namespace qv {

// Loads Qt's own Italian texts (standard buttons, file and print dialogs) from the
// folder where Qt keeps its translations, so that every standard dialog speaks
// Italian. False when they are not installed; the program then goes on in English.
bool installQtItalianTranslations(QCoreApplication &app);

}  // namespace qv
