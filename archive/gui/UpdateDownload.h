#pragma once

#include "archive/UpdateText.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace qv {

// One HTTP GET of the update text at a time, bounded in time and size. The text is asked
// for uncompressed, as the network layer takes a compressed stream cut short for a whole
// one. The body is read as it arrives, through a small buffer of the network layer, and
// refused as soon as it passes kMaxBytes, whatever the headers announce. It counts only
// when the whole answer arrived with a 2xx status, as plain text of the length the site
// announced; anything else comes back as an Italian reason.
class UpdateDownload : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 15000;
    // Far above any text of recent draws (about 180 bytes a draw), and small enough that
    // the text kept with its line break is still read back.
    static constexpr qint64 kMaxBytes = kMaxFetchedBytes;
    // What the network layer may hold for us before it waits for a read.
    static constexpr qint64 kReadBufferBytes = 64 * 1024;
    // Redirects followed in a row before the download is given up as a loop.
    static constexpr int kMaxRedirects = 10;

    explicit UpdateDownload(QObject *parent = nullptr);
    ~UpdateDownload() override;

    // The time the whole download may take, from the request to the last byte.
    void setTimeout(int ms) { m_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs; }

    // Starts the download; false (and nothing started) while another one runs.
    bool start(const QUrl &url);
    bool running() const { return !m_reply.isNull(); }

    // The most bytes of the answer's body held at once by the last download (or the one
    // running): those read so far and those the network layer still held for reading.
    qint64 mostHeld() const { return m_mostHeld; }

signals:
    // Exactly once per successful start, never from inside start().
    void finished(bool ok, const QByteArray &body, const QString &error);

private:
    // Reads what arrived, never past one byte above the limit, and refuses the answer there.
    void readArrived();
    void noteHeld(const QNetworkReply *reply);
    void replyFinished();
    void stop(bool timedOut, bool tooLarge);
    QString failureOf(QNetworkReply *reply, const QByteArray &body) const;

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    int m_timeoutMs = kDefaultTimeoutMs;
    bool m_timedOut = false;
    bool m_tooLarge = false;
    bool m_answered = false;  // headers or bytes came: a timeout then cut a sending site
    QByteArray m_body;        // read so far
    qint64 m_mostHeld = 0;
};

}  // namespace qv
