#include "archive/gui/UpdateDownload.h"

#include "archive/ArchiveTexts.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace qv {

UpdateDownload::UpdateDownload(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { stop(true, false); });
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
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownload::replyFinished);
    // A declared length above the limit is refused with the headers, before any of the
    // body is waited for.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (m_reply && m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxBytes)
            stop(false, true);
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (received > kMaxBytes || total > kMaxBytes)
            stop(false, true);
    });
    m_deadline.start(m_timeoutMs);
    return true;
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

void UpdateDownload::replyFinished()
{
    m_deadline.stop();
    QNetworkReply *reply = m_reply;
    m_reply.clear();
    if (!reply)
        return;
    reply->deleteLater();

    QString error;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_timedOut)
        error = archivetext::fetchTimedOut((m_timeoutMs + 999) / 1000);
    else if (m_tooLarge)
        error = archivetext::fetchTooLarge(kMaxBytes);
    else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        error = archivetext::fetchHttpStatus(status.toInt(),
                                             reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    else if (reply->error() == QNetworkReply::UnknownContentError)
        // What the network layer reports when it stops unpacking a compressed answer.
        error = archivetext::fetchNotUnpacked(kMaxBytes);
    else if (reply->error() != QNetworkReply::NoError)
        error = archivetext::fetchNetworkError(networkReason(reply->error()));

    if (!error.isEmpty()) {
        emit finished(false, QByteArray(), error);
        return;
    }
    emit finished(true, reply->readAll(), QString());
}

}  // namespace qv
