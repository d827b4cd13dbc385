#pragma once

#include <QString>

#include <initializer_list>

class TextTable;

// The text table of the interface language for the whole process, like Qt's
// installed translators: the libraries word their messages (a file that
// cannot be read, a refused answer) through it, on any thread, without the
// window handing its table down every call chain. The window installs its
// table after every language switch.
namespace UiText {

// Appended lines missing from an older message file read as their German
// text, so a message never loses its words; lines 0 to 55 read as the table
// has them.
QString line(int index);

// Line `index` with each counted noun "{%k:forms}" in the form for the k-th
// count, by the plural rule of the installed table; the counts still go in
// with arg().
QString counted(int index, std::initializer_list<qint64> counts);
// The same for a text taken from the table earlier.
QString counted(const QString& text, std::initializer_list<qint64> counts);

void install(const TextTable& table);

} // namespace UiText
