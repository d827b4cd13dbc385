#pragma once

#include "tipfiles/TipFile.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <optional>

// The printable tip text "Tipp.txt": a header with the next draw date, a
// tilde line, an empty line, then one line per filled row of the board.
namespace TipPrintout {

// The first draw day from `from` on (that day itself when it is one): a
// Saturday or Wednesday as the draw days are ticked; Saturday when neither is.
// The printout is for the draw the user can still play, however old the
// database is.
QDate nextDrawDate(const QDate& from, bool saturdayDraws, bool wednesdayDraws);

// Builds the lines. `rowLabel` names a row in the interface language, with
// %1 for its number ("%1. Tipp", "Tip %1"), and `locale` gives the full
// weekday name of the header in the interface language. A row is listed when its first cell is not empty; such a row with
// a cell that is not a whole number makes the whole printout fail: nullopt,
// with the reason in *error.
std::optional<QStringList> lines(const TipRows& rows, const QDate& nextDraw,
                                 const QString& rowLabel, const QLocale& locale,
                                 QString* error = nullptr);

// Writes the lines with CR LF in UTF-8, replacing the file only when all was
// written. Returns the system's error text, empty on success.
QString write(const QString& path, const QStringList& lines);

} // namespace TipPrintout
