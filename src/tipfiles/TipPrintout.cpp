/*
 * Builds and saves the printable tip text. nextDrawDate finds the draw day the header names,
 * lines() turns each filled board row into a line of padded numbers, and write() stores them
 * through AtomicFile. A cell that is not a whole number stops the build with a message, so no
 * partial printout is produced.
 */
#include "tipfiles/TipPrintout.h"

#include "text/AtomicFile.h"
#include "draws/DateSerial.h"
#include "text/TextLine.h"
#include "text/UiText.h"


namespace TipPrintout {

QDate nextDrawDate(const QDate& from, bool saturdayDraws, bool wednesdayDraws)
{
    // With neither day ticked, Saturday is used. Starting on a Thursday with only Wednesday
    // ticked, the loop returns the Wednesday six days later.
    const bool saturdays = saturdayDraws || !wednesdayDraws;
    for (QDate day = from; day < from.addDays(7); day = day.addDays(1)) {
        if ((saturdays && day.dayOfWeek() == Qt::Saturday) || (wednesdayDraws && day.dayOfWeek() == Qt::Wednesday))
            return day;
    }
    return from;
}

std::optional<QStringList> lines(const TipRows& rows, const QDate& nextDraw,
                                 const QString& rowLabel, const QLocale& locale, QString* error)
{
    QStringList out;
    out << UiText::line(TextLine::PrintoutHeading)
               .arg(QStringLiteral("Numerant"),
                    locale.dayName(nextDraw.dayOfWeek(), QLocale::LongFormat) + QLatin1Char(' ')
                        + nextDraw.toString(QStringLiteral("dd.MM.yy")))
        << QString(46, QLatin1Char('~')) << QString();

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row[0].isEmpty())
            continue;
        // The row number is padded to width two, so row 3 with "Tip %1" gives "Tip  3: ".
        QString line = rowLabel.arg(r + 1, 2) + QStringLiteral(": ");
        for (std::size_t k = 0; k < row.size(); ++k) {
            bool ok = false;
            // Trimming lets " 7 " read as 7, while "7a" fails the whole printout.
            const int number = row[k].trimmed().toInt(&ok);
            if (!ok) {
                if (error)
                    *error = UiText::line(TextLine::PrintoutBadNumber)
                                 .arg(row[k], QString::number(r + 1), QString::number(k + 1));
                return std::nullopt;
            }
            if (k > 0)
                line += QStringLiteral("   ");
            // Each number is padded to two places, so 5 becomes " 5", and numbers are separated by
            // three spaces.
            line += QStringLiteral("%1").arg(number, 2);
        }
        out << line;
    }
    return out;
}

QString write(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    const AtomicFile::Result written = AtomicFile::write(path, bytes);
    if (!written.ok())
        return UiText::line(TextLine::CannotWrite).arg(path, written.reason);
    return {};
}

} // namespace TipPrintout
