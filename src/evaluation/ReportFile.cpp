#include "evaluation/ReportFile.h"

#include "text/AtomicFile.h"
#include "text/TextLine.h"
#include "text/UiText.h"

#include <QFileInfo>

namespace ReportFile {

QString save(const QString& path, const QByteArray& bytes)
{
    const AtomicFile::Result written = AtomicFile::write(path, bytes);
    // What failed, by the name the user knows the report by, then why.
    return written.ok() ? QString()
                        : UiText::line(TextLine::FileNotSaved).arg(QFileInfo(path).fileName(), written.reason);
}

QByteArray textLines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

} // namespace ReportFile
