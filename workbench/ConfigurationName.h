#pragma once

#include <QString>

namespace qv {

// Why a configuration name cannot be stored because of a character in it, as the
// whole sentence for the message box; empty when every character may stand in a name.
// A name is shown on one row of a list and told apart from the others by what is seen,
// so it refuses a line break, any other control character, half of a character and
// every invisible character: the format characters (a zero-width space, a byte-order
// mark, a soft hyphen) and the other code points that Unicode marks as ignorable when
// drawn (a Hangul filler, a variation selector, a tag). An emoji sequence keeps its
// joiners and its emoji presentation selector: they join what is seen into one picture.
// `name` is the name as stored (trimmed, in normal form C); a character's place is
// counted in characters from 1.
QString configurationNameCharacterFault(const QString &name);

}  // namespace qv
