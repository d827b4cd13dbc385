/*
 * Turns the stored source setting and the connection fields into usable values: a kind, a download
 * address, a checked web address and an HTTP proxy. Bad input yields no source, an empty or
 * invalid value, or a message.
 */
#include "update/DrawSources.h"

#include "text/TextLine.h"
#include "text/UiText.h"

namespace DrawSources {

Kind kindOf(int stored)
{
    // A stored 7 or -1 maps to None.
    return stored >= 0 && stored < kKinds ? Kind(stored) : Kind::None;
}

bool isFile(Kind kind)
{
    return kind == Kind::ArchiveCsv || kind == Kind::ArchiveJson || kind == Kind::FileAddress;
}

QString fileAddress(Kind kind, const QString& ownAddress)
{
    switch (kind) {
    case Kind::ArchiveCsv: return kArchiveCsvUrl;
    case Kind::ArchiveJson: return kArchiveJsonUrl;
    case Kind::FileAddress: return ownAddress.trimmed();
    case Kind::None:
    case Kind::Service: break;
    }
    return {};
}

QUrl webAddress(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme is lowercased, so "HTTPS" passes, but an ftp address or one without a host yields
    // an empty URL.
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    return url;
}

QString proxyFor(const QString& host, const QString& port, QNetworkProxy& chosen)
{
    const QString name = host.trimmed();
    if (name.isEmpty())
        return QString(); // no proxy
    bool ok = false;
    const uint number = port.trimmed().toUInt(&ok, 10);
    // Port 0, 70000 or "80a" is refused, and `chosen` is left unchanged.
    if (!ok || number == 0 || number > 65535)
        return UiText::line(TextLine::BadProxyPort).arg(port);
    chosen = QNetworkProxy(QNetworkProxy::HttpProxy, name, quint16(number));
    return QString();
}

} // namespace DrawSources
