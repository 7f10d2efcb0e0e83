#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qv::test {

// A small HTTP server on the loopback address, answering every request one way:
// Good sends the body whole, Cut half of it, NotFound a 404, Silent nothing;
// LongerThanSent declares declaredLength but sends the body and then waits; Encoded
// sends the body as content of the given encoding ("gzip", "deflate"); Redirect answers
// "302 Found" pointing at location (no Location header when it is empty); Chunked sends
// the body in chunks with no length; UntilClose sends it with no length and closes the
// connection at its end; LongerThanDeclared declares declaredLength and sends the whole
// body past it. Good, the last three and Encoded answer with the status line `status`.
// When streamedSize is above the body's size, the body goes on with `filler` up to that
// many bytes. The body is sent piece by piece as the socket drains, so an answer of
// hundreds of megabytes is never held here, and from a thread of its own, so the site
// keeps sending while the program under test is busy.
class LoopbackServer {
public:
    enum Mode {
        Good,
        Cut,
        NotFound,
        Silent,
        LongerThanSent,
        Encoded,
        Redirect,
        Chunked,
        UntilClose,
        LongerThanDeclared
    };

    LoopbackServer(Mode mode, QByteArray body) : m_mode(mode), m_body(std::move(body))
    {
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            qFatal("no loopback port");
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection())
                serve(s);
        });
    }
    ~LoopbackServer()
    {
        m_stop = true;
        for (std::thread &t : m_senders)
            t.join();
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    int requests = 0;
    QByteArray lastRequest;
    qint64 declaredLength = 0;
    QByteArray encoding = "deflate";
    QByteArray location;
    QByteArray status = "200 OK";
    qint64 streamedSize = 0;
    char filler = ' ';

private:
    static constexpr qint64 kPiece = 64 * 1024;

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
        QByteArray line = status;
        QByteArray extra;
        qint64 size = std::max<qint64>(m_body.size(), streamedSize);
        if (m_mode == NotFound) {
            line = "404 Not Found";
            extra = "Content-Length: 18\r\n";
        } else if (m_mode == Redirect) {
            line = "302 Found";
            size = 0;
            extra = "Content-Length: 0\r\n";
            if (!location.isEmpty())
                extra += "Location: " + location + "\r\n";
        } else if (m_mode == Chunked) {
            extra = "Transfer-Encoding: chunked\r\n";
        } else if (m_mode == LongerThanSent || m_mode == LongerThanDeclared) {
            extra = "Content-Length: " + QByteArray::number(declaredLength) + "\r\n";
        } else if (m_mode == Cut) {
            extra = "Content-Length: " + QByteArray::number(size) + "\r\n";
            size /= 2;
        } else if (m_mode != UntilClose) {
            extra = "Content-Length: " + QByteArray::number(size) + "\r\n";
        }
        if (m_mode == Encoded)
            extra += "Content-Encoding: " + encoding + "\r\n";
        const QByteArray head =
            "HTTP/1.1 " + line + "\r\nContent-Type: text/plain\r\n" + extra + "Connection: close\r\n\r\n";
        // The socket stays with this thread only to be read; the answer goes out through a
        // copy of its descriptor.
        const int fd = ::dup(static_cast<int>(s->socketDescriptor()));
        if (fd < 0)
            qFatal("cannot copy the socket");
        m_senders.emplace_back([this, fd, head, size] { send(fd, head, size); });
    }

    // Writes the whole of `bytes` unless the client goes or the server is stopped.
    bool sendAll(int fd, const char *bytes, qint64 n) const
    {
        while (n > 0) {
            if (m_stop)
                return false;
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t sent = ::send(fd, bytes, static_cast<size_t>(n), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (sent <= 0)
                return false;
            bytes += sent;
            n -= sent;
        }
        return true;
    }
    void send(int fd, const QByteArray &head, qint64 size) const
    {
        bool open = sendAll(fd, head.constData(), head.size());
        if (m_mode == NotFound)
            open = open && sendAll(fd, "pagina non trovata", 18);
        for (qint64 sent = 0; open && sent < size; sent += kPiece) {
            const qint64 n = std::min(kPiece, size - sent);
            QByteArray piece = m_body.mid(sent, n);
            piece.append(n - piece.size(), filler);
            if (m_mode == Chunked)
                piece = QByteArray::number(n, 16) + "\r\n" + piece + "\r\n";
            open = sendAll(fd, piece.constData(), piece.size());
        }
        if (open && m_mode == Chunked)
            open = sendAll(fd, "0\r\n\r\n", 5);
        if (open && m_mode != LongerThanSent)
            ::shutdown(fd, SHUT_WR);
        ::close(fd);
    }

    Mode m_mode;
    QByteArray m_body;
    QTcpServer m_server;
    std::vector<std::thread> m_senders;
    std::atomic<bool> m_stop = false;
};

}  // namespace qv::test
