#pragma once

#include <QNetworkProxy>
#include <QString>
#include <QUrl>

// Where the update takes its draws from: nothing, the draw service (one
// request a day, see DrawUpdater), or a whole history file on the web (see
// HistoryDownload), either one of the two public archives or a file at an
// address of the user's. The numbers are stored in the settings.
namespace DrawSources {

enum class Kind { None = 0, Service = 1, ArchiveCsv = 2, ArchiveJson = 3, FileAddress = 4 };
constexpr int kKinds = 5;

// The public archives. Their data come from public result pages and stay
// subject to those sites' terms (personal use); the program fetches them on
// the user's request only.
inline const QString kArchiveCsvUrl =
    QStringLiteral("https://raw.githubusercontent.com/daowa89/lottery-archive/main/de/lotto_6aus49/results.csv");
inline const QString kArchiveJsonUrl =
    QStringLiteral("https://raw.githubusercontent.com/JohannesFriedrich/LottoNumberArchive/master/Lottonumbers_complete.json");

// A stored number as a kind; an unknown number is no source.
Kind kindOf(int stored);
bool isFile(Kind kind);

// The file address of a file source: the archive's own, or the user's.
QString fileAddress(Kind kind, const QString& ownAddress);

// An http or https address with a host, or an invalid URL.
QUrl webAddress(const QString& text);

// The proxy of the "Verbindung" fields: none for an empty host, else an HTTP
// proxy on the port typed. A message when the port is no port number.
QString proxyFor(const QString& host, const QString& port, QNetworkProxy& chosen);

} // namespace DrawSources
