#pragma once

#include <QString>

#include <initializer_list>

// Counted nouns in the languages' own plural forms. A text line names the
// forms of a noun beside the count they follow: "{%1:Reihe|Reihen}" in
// German, "{%1:zakład|zakłady|zakładów}" in Polish; the text table's
// PluralRule line says which rule picks among them. Forms beyond those a
// line gives fall back to its last one.
namespace Plural {

enum class Rule {
    OneOther,     // 1 / everything else (German, English, Spanish, Dutch)
    ZeroOneOther, // 0 and 1 / everything else (French)
    Single,       // one form after every count (Turkish)
    EastSlavic,   // 1, 21, 31… / 2–4, 22–24… / others (Russian)
    Polish,       // 1 / 2–4, 22–24… but not 12–14 / others
    Czech,        // 1 / 2–4 / others
};

// The rule of a PluralRule line ("de", "en", "fr", "tr", "ru", "pl", "cz",
// …); OneOther for anything else.
Rule ruleNamed(const QString& name);

// Which of a noun's forms follows the count n.
int formIndex(Rule rule, qint64 n);

// The text with every "{%k:forms}" replaced by the form for counts[k-1]; the
// %k themselves stay for QString::arg. A group naming no given count keeps
// its first form.
QString apply(const QString& text, std::initializer_list<qint64> counts, Rule rule);

} // namespace Plural
