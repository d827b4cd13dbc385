#pragma once

#include <QByteArray>
#include <QNetworkReply>

// Qt reads a reply's body on its own thread into the reply as fast as it
// comes; without a bound, an endless answer streamed on for tens of megabytes
// while the signals that refuse it waited in the queue. With a small read
// buffer that is emptied on every readyRead, Qt reads only as fast as the
// body is taken, and taking stops at the limit: the rest waits in the socket
// until the abort closes it. Both downloads of the update use this.
namespace BoundedBody {

constexpr qint64 kReadAhead = 64 * 1024;

inline void limitReadAhead(QNetworkReply& reply)
{
    reply.setReadBufferSize(kReadAhead);
}

// Appends what has arrived; false once the body is past maxBytes.
inline bool take(QNetworkReply& reply, QByteArray& body, qint64 maxBytes)
{
    body += reply.readAll();
    return body.size() <= maxBytes;
}

} // namespace BoundedBody
