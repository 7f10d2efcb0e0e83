#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace qv::test {

// A small HTTP server on the loopback address, answering every request one way.
class LoopbackServer {
public:
    enum Mode { Good, Cut, NotFound, Silent };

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
        const QByteArray status = m_mode == NotFound ? "404 Not Found" : "200 OK";
        const QByteArray body = m_mode == NotFound ? QByteArray("pagina non trovata") : m_body;
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n");
        s->write(m_mode == Cut ? body.left(body.size() / 2) : body);
        s->disconnectFromHost();
    }

    Mode m_mode;
    QByteArray m_body;
    QTcpServer m_server;
};

}  // namespace qv::test
