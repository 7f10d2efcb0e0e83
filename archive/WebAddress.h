#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace qv {

// A web page address typed or stored by the user, as the program accepts it: http or
// https with a host, read strictly (a port of 0 or above 65535, a port written with a
// leading zero or left empty, a blank or a line break inside make it invalid instead of
// being rewritten). A bare "www.example.it" counts as http.
// nullopt when the text is not such an address.
std::optional<QUrl> checkedWebAddress(const QString &text);

}  // namespace qv
