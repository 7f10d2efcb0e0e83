#pragma once

#include <QString>

namespace qv {

// Opens a stored web address in the system's browser ("COLLEGA AL SITO"). Only http
// and https addresses are handed on (a bare "www.example.it" counts as http); anything
// else, an empty text included, is refused with a message. Returns whether the
// browser was asked.
bool openSiteAddress(const QString &address);

}  // namespace qv
