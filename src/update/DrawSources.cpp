#include "update/DrawSources.h"

namespace DrawSources {

Kind kindOf(int stored)
{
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
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    return url;
}

} // namespace DrawSources
