#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace qv::test {

// A small HTTP server on the loopback address, answering every request one way:
// Good sends the body whole, Cut half of it, NotFound a 404, Silent nothing;
// LongerThanSent declares declaredLength but sends the body and then waits; Encoded
// sends the body as content of the given encoding ("gzip", "deflate"); Redirect answers
// "302 Found" pointing at location.
class LoopbackServer {
public:
    enum Mode { Good, Cut, NotFound, Silent, LongerThanSent, Encoded, Redirect };

    LoopbackServer(Mode mode, QByteArray body) : m_mode(mode), m_body(std::move(body))
    {
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            qFatal("no loopback port");
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                serve(s);
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    int requests = 0;
    QByteArray lastRequest;
    qint64 declaredLength = 0;
    QByteArray encoding = "deflate";
    QByteArray location;

private:
    void serve(QTcpSocket *s)
    {
        auto received = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, received] {
            if (received->contains("\r\n\r\n"))
                return;
            received->append(s->readAll());
            if (!received->contains("\r\n\r\n"))
                return;
            ++requests;
            lastRequest = *received;
            answer(s);
        });
    }
    void answer(QTcpSocket *s)
    {
        if (m_mode == Silent)
            return;
        QByteArray status = "200 OK";
        QByteArray body = m_body;
        QByteArray extra;
        if (m_mode == NotFound) {
            status = "404 Not Found";
            body = "pagina non trovata";
        } else if (m_mode == Redirect) {
            status = "302 Found";
            body.clear();
            extra = "Location: " + location + "\r\n";
        } else if (m_mode == Encoded) {
            extra = "Content-Encoding: " + encoding + "\r\n";
        }
        const qint64 length = m_mode == LongerThanSent ? declaredLength : body.size();
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\n" + extra +
                 "Connection: close\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n");
        s->write(m_mode == Cut ? body.left(body.size() / 2) : body);
        if (m_mode != LongerThanSent)
            s->disconnectFromHost();
    }

    Mode m_mode;
    QByteArray m_body;
    QTcpServer m_server;
};

}  // namespace qv::test
