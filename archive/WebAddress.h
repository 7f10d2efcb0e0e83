#pragma once

#include <QString>
#include <QUrl>

namespace qv {

// Why a web address was refused.
enum class WebAddressFault {
    None,
    NotWeb,  // not an http or https address of a host
    Host,    // a host of digits and dots only that is no IPv4 address
    Port,    // a port of 0 or above 65535, written with a leading zero or left empty
};

struct WebAddressCheck {
    QUrl url;  // the address as written; empty unless ok()
    WebAddressFault fault = WebAddressFault::NotWeb;
    bool ok() const { return fault == WebAddressFault::None; }
};

// A web page address typed or stored by the user, as the program accepts it: http or
// https with a host, read strictly (a bad port, a numeric host that is no four-part IPv4
// address, a blank or a line break inside make it invalid instead of being rewritten).
// A bare "www.example.it" counts as http.
WebAddressCheck checkWebAddress(const QString &text);

}  // namespace qv
