/*
 * Counted nouns are chosen in three steps: ruleNamed turns a language code into a Rule, formIndex
 * maps a count to a form position under that Rule, and apply swaps each "{%k:a|b|…}" group for the
 * chosen form. The %k placeholders outside groups are left alone, so apply must run before
 * QString::arg fills them in.
 */
#include "text/Plural.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace Plural {

Rule ruleNamed(const QString& name)
{
    // Input is trimmed and lowercased, so " PL " picks Polish.
    const QString code = name.trimmed().toLower();
    if (code == QLatin1String("fr"))
        return Rule::ZeroOneOther;
    if (code == QLatin1String("tr"))
        return Rule::Single;
    if (code == QLatin1String("ru"))
        return Rule::EastSlavic;
    if (code == QLatin1String("pl"))
        return Rule::Polish;
    if (code == QLatin1String("cz") || code == QLatin1String("cs"))
        return Rule::Czech;
    return Rule::OneOther;
}

int formIndex(Rule rule, qint64 n)
{
    // Only the absolute value counts: -21 is treated as 21.
    const qint64 a = n < 0 ? -n : n;
    const qint64 last = a % 10;
    const qint64 lastTwo = a % 100;
    // 22 ends in 2 with 22 as its last two digits, so it takes the "few" form; 12 does not,
    // because 12–14 are excluded.
    const bool fewEnding = last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
    switch (rule) {
    case Rule::OneOther: return a == 1 ? 0 : 1;
    case Rule::ZeroOneOther: return a <= 1 ? 0 : 1;
    case Rule::Single: return 0;
    case Rule::EastSlavic:
        // 21 takes form 0, but 11 falls through to form 2.
        if (last == 1 && lastTwo != 11)
            return 0;
        return fewEnding ? 1 : 2;
    case Rule::Polish:
        if (a == 1)
            return 0;
        return fewEnding ? 1 : 2;
    case Rule::Czech:
        if (a == 1)
            return 0;
        // The whole count is tested here, not its last digit, so 22 takes form 2.
        return a >= 2 && a <= 4 ? 1 : 2;
    }
    return 0;
}

QString apply(const QString& text, std::initializer_list<qint64> counts, Rule rule)
{
    static const QRegularExpression group(QStringLiteral("\\{%(\\d):([^{}]*)\\}"));
    const std::vector<qint64> given(counts);
    QString out;
    qsizetype done = 0;
    for (auto it = group.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(done, match.capturedStart() - done);
        const QStringList forms = match.captured(2).split(QLatin1Char('|'));
        // "%0" wraps to the largest size_t, so it matches no given count and gets form 0.
        const std::size_t which = std::size_t(match.captured(1).toInt() - 1);
        const int index = which < given.size() ? formIndex(rule, given[which]) : 0;
        // The index is clamped to the forms present: index 2 with two forms picks the second.
        out += forms.value(std::min<qsizetype>(index, forms.size() - 1));
        done = match.capturedEnd();
    }
    // Text after the last group is copied unchanged.
    out += QStringView(text).mid(done);
    return out;
}

} // namespace Plural
