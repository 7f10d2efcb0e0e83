#include "archive/gui/UpdateDownload.h"

#include "archive/ArchiveTexts.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace qv {

UpdateDownload::UpdateDownload(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // What already arrived is read first: an answer past the limit is told as too
        // large, not as slow.
        readArrived();
        stop(true, false);
    });
}

UpdateDownload::~UpdateDownload()
{
    // Nobody is left to hear the answer: drop the request without reporting it.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

bool UpdateDownload::start(const QUrl &url)
{
    if (m_reply)
        return false;
    m_timedOut = false;
    m_tooLarge = false;
    m_answered = false;
    m_body.clear();
    m_mostHeld = 0;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // Asked for by hand, the encoding also keeps the network layer from unpacking an answer
    // itself: a compressed one then shows as such and is refused.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = m_manager->get(request);
    // Without a bound the network layer takes in all the site sends while the page waits
    // for its turn to read, so a huge answer would fill the memory before the limit is met.
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownload::replyFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownload::readArrived);
    // A declared length above the limit is refused with the headers, before any of the
    // body is waited for.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        m_answered = true;
        if (m_reply && m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxBytes)
            stop(false, true);
    });
    m_deadline.start(m_timeoutMs);
    return true;
}

void UpdateDownload::noteHeld(const QNetworkReply *reply)
{
    m_mostHeld = qMax(m_mostHeld, m_body.size() + reply->bytesAvailable());
}

void UpdateDownload::readArrived()
{
    if (!m_reply || !m_reply->isOpen())
        return;
    noteHeld(m_reply);
    const QByteArray arrived = m_reply->read(kMaxBytes + 1 - m_body.size());
    m_answered = m_answered || !arrived.isEmpty();
    m_body += arrived;
    if (m_body.size() > kMaxBytes)
        stop(false, true);
}

void UpdateDownload::stop(bool timedOut, bool tooLarge)
{
    if (!m_reply || m_reply->isFinished())
        return;
    m_timedOut = timedOut;
    m_tooLarge = tooLarge;
    m_reply->abort();  // finishes the reply, which reports through replyFinished
}

namespace {
// Why the fetch failed, in the program's words: the network layer's texts are English.
QString networkReason(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("il server ha rifiutato la connessione");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("il server ha chiuso la connessione prima della fine");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("server non trovato");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("il server non ha risposto in tempo");
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("collegamento interrotto");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("la connessione sicura non è riuscita");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("la rete non è disponibile");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("il proxy non permette il collegamento");
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::AuthenticationRequiredError:
        return QStringLiteral("accesso negato dal server");
    case QNetworkReply::ContentNotFoundError:
        return QStringLiteral("file non trovato sul server");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolFailure:
        return QStringLiteral("risposta del server non valida");
    default:
        return QStringLiteral("errore di rete numero %1").arg(int(error));
    }
}
}  // namespace

QString UpdateDownload::failureOf(QNetworkReply *reply, const QByteArray &body) const
{
    const int seconds = (m_timeoutMs + 999) / 1000;
    if (m_timedOut)
        return m_answered ? archivetext::fetchStillSending(seconds, body.size()) : archivetext::fetchTimedOut(seconds);
    if (m_tooLarge || body.size() > kMaxBytes)
        return archivetext::fetchTooLarge(kMaxBytes);
    // A redirect the network layer would not follow leaves its own status (302 ...): the
    // reason is what matters.
    const QString target = QString::fromUtf8(reply->rawHeader("Location").trimmed());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool redirect = status.toInt() >= 300 && status.toInt() <= 399;
    if (reply->error() == QNetworkReply::TooManyRedirectsError)
        return archivetext::fetchTooManyRedirects(kMaxRedirects);
    if (reply->error() == QNetworkReply::InsecureRedirectError)
        return archivetext::fetchRedirectInsecure(target);
    if (redirect && reply->error() == QNetworkReply::ProtocolUnknownError)
        return target.isEmpty() ? archivetext::fetchRedirectNowhere(status.toInt())
                                : archivetext::fetchRedirectNotWeb(target);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return archivetext::fetchHttpStatus(status.toInt(),
                                            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed();
    if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0)
        return archivetext::fetchCompressed(QString::fromLatin1(encoding));
    const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
    if (declared.isValid() && body.size() < declared.toLongLong())
        return archivetext::fetchIncomplete(body.size(), declared.toLongLong());
    if (reply->error() != QNetworkReply::NoError)
        return archivetext::fetchNetworkError(networkReason(reply->error()));
    return QString();
}

void UpdateDownload::replyFinished()
{
    m_deadline.stop();
    QNetworkReply *reply = m_reply;
    m_reply.clear();
    if (!reply)
        return;
    reply->deleteLater();

    // The rest of a whole answer is read under the same limit; an aborted reply is closed
    // and has nothing left to read.
    if (reply->isOpen()) {
        noteHeld(reply);
        m_body += reply->read(kMaxBytes + 1 - m_body.size());
    }
    const QByteArray body = std::exchange(m_body, QByteArray());
    const QString error = failureOf(reply, body);
    if (!error.isEmpty()) {
        emit finished(false, QByteArray(), error);
        return;
    }
    emit finished(true, body, QString());
}

}  // namespace qv
