#pragma once

#include "draws/Draw.h"
#include "draws/DrawCsv.h"
#include "draws/DrawImport.h"

#include <QByteArray>
#include <QString>
#include <vector>

class DrawFile;

// A whole history of draws in one file, as the draw-file sources on the web
// serve it. The format is told by the content, not by a name or a header of
// the server:
//   - the program's own CSV (see DrawCsv.h), with or without the columns
//     spiel77 and super6, with or without its header;
//   - the archive CSV: header "date,n1,n2,n3,n4,n5,n6,superzahl", ISO dates,
//     the super number empty before it was drawn, no bonus number;
//   - the archive JSON: {"data":[{"date":"dd.mm.yyyy","Lottozahl":[six
//     numbers],"Superzahl":digit}, ...]}, the super number absent before it
//     was drawn, no bonus number.
// Anything else is refused with the line where it stops being one of these.
enum class HistoryFormat { Own, ArchiveCsv, ArchiveJson };

struct HistoryRead {
    HistoryFormat format = HistoryFormat::Own;
    std::vector<Draw> draws;          // in file order; empty when any problem
    std::vector<CsvProblem> problems; // in file order
    // The archives hold no bonus number: a stored one is neither compared
    // nor taken from them.
    bool hasBonus() const { return format == HistoryFormat::Own; }
};

HistoryRead parseDrawHistory(const QByteArray& content);

// The two archive formats, as the draw service serves them for tests and
// trials.
QByteArray archiveCsv(const std::vector<Draw>& draws);
QByteArray archiveJson(const std::vector<Draw>& draws);

// What one history file did to the database.
struct HistoryMerge {
    QString error;     // empty when the file was read and merged
    MergeResult merge; // the counts; the draws are the new content
    QDate newest;      // the latest stored draw afterwards, invalid when none
};

// Reads the file's content and merges it into the database exactly as the
// import does (added, completed, differing listed, nothing replaced), in one
// atomic rewrite, and only when something was added or completed. `source`
// names the file in the message about bad lines.
HistoryMerge mergeHistory(const QByteArray& content, const DrawFile& database, const QString& source);

// The message about a file with bad lines: the first few, and how many more.
QString badLinesText(const QString& source, const std::vector<CsvProblem>& problems);

// The dates where a file differs from the stored draws, for a message: the
// first twenty, and how many more.
QString differingDatesText(const QList<QDate>& dates);
