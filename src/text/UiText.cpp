/*
 * Keeps one process-wide list of interface text lines behind a read-write lock, filled with the
 * table defaults until install() replaces it. line() reads under the shared lock and falls back to
 * the defaults for appended lines; counted() picks plural forms by the rule named in the installed
 * table.
 */
#include "text/UiText.h"

#include "text/Plural.h"
#include "text/TextLine.h"
#include "text/TextTable.h"

#include <QReadWriteLock>
#include <QStringList>

namespace {

// Lines from this index on were added after the first message files.
constexpr int kFirstAppendedLine = 56;

struct Installed {
    QReadWriteLock lock;
    QStringList lines = TextTable::defaults();
};

Installed& installed()
{
    static Installed instance;
    return instance;
}

} // namespace

namespace UiText {

QString line(int index)
{
    if (index < 0)
        return {};
    Installed& current = installed();
    QString text;
    {
        QReadLocker locker(&current.lock);
        if (index < current.lines.size())
            text = current.lines[index];
    }
    if (text.isEmpty() && index >= kFirstAppendedLine) {
        static const QStringList german = TextTable::defaults();
        text = german.value(index);
    }
    return text;
}

QString counted(int index, std::initializer_list<qint64> counts)
{
    return counted(line(index), counts);
}

QString counted(const QString& text, std::initializer_list<qint64> counts)
{
    return Plural::apply(text, counts, Plural::ruleNamed(line(TextLine::PluralRule)));
}

void install(const TextTable& table)
{
    Installed& current = installed();
    // The lines are taken before the write lock, so readers wait only for the assignment.
    const QStringList lines = table.lines();
    QWriteLocker locker(&current.lock);
    current.lines = lines;
}

} // namespace UiText
