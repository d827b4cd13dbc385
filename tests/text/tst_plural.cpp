/*
 * Checks plural wording. Plural::ruleNamed turns a language's rule line into a Plural::Rule,
 * Plural::apply picks one form from each "{%n:a|b|c}" group by the count given for that place, and
 * Plural::formIndex gives the form number for a count. shippedLine supplies the text: German from
 * TextTable::defaults(), other languages from their .tsv source under NUMERANT_SOURCE_DIR, each
 * read at most once and cached. The tests compare whole phrases for six counts, make sure every
 * group in every shipped line has as many forms as its language's rule needs, and check that
 * groups in one line take separate counts.
 */
#include "text/Plural.h"
#include "text/TextLine.h"
#include "text/TextTable.h"
#include "text/TranslationSource.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// A language's text table line: German from the program, the others from
// their shipped sources.
QString shippedLine(const QString& language, int index)
{
    // Built once and shared by every call, so the German table is not rebuilt for each index.
    static const QStringList german = TextTable::defaults();
    if (language == QLatin1String("de"))
        return german.value(index);
    // The cache is keyed by language code, then by line index, and lives for the whole test run.
    static QMap<QString, QMap<int, QString>> read;
    if (!read.contains(language)) {
        const std::optional<TranslationSource> source = TranslationSource::read(
            qEnvironmentVariable("NUMERANT_SOURCE_DIR") + QStringLiteral("/data/translations/") + language
            + QStringLiteral(".tsv"));
        // A source that cannot be read is cached as an empty map, so every line of that language
        // reads as an empty string and the comparisons fail instead of the source being read
        // again.
        read[language] = source ? source->texts() : QMap<int, QString>();
    }
    // QMap::value gives an empty string for an index the source does not hold.
    return read[language].value(index);
}

// The number of '|'-separated forms a group must carry under a rule: one for Single, two for
// OneOther and ZeroOneOther, three for every other rule, such as Polish and EastSlavic.
int formsOf(Plural::Rule rule)
{
    switch (rule) {
    case Plural::Rule::Single: return 1;
    case Plural::Rule::OneOther:
    case Plural::Rule::ZeroOneOther: return 2;
    default: return 3;
    }
}

} // namespace

class TestPlural : public QObject {
    Q_OBJECT
private slots:
    void countsInTheShippedLanguages_data();
    void countsInTheShippedLanguages();
    void everyCountedNounHasItsLanguagesForms_data();
    void everyCountedNounHasItsLanguagesForms();
    void groupsPickTheirOwnCount();
};

void TestPlural::countsInTheShippedLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("line");
    // These counts separate the rules: 0 and 1 test the singular, 2 and 22 the Slavic "few", 5 the
    // "many", and 21 ends in 1, which EastSlavic treats like 1 but Polish does not.
    QTest::addColumn<QStringList>("expected"); // for 0, 1, 2, 5, 21, 22

    QTest::newRow("de") << "de" << int(TextLine::BacktestPasses) << QStringList{"0 Durchgänge", "1 Durchgang", "2 Durchgänge", "5 Durchgänge",
                                               "21 Durchgänge", "22 Durchgänge"};
    QTest::newRow("en") << "en" << int(TextLine::BacktestPasses) << QStringList{"0 passes", "1 pass", "2 passes", "5 passes", "21 passes", "22 passes"};
    // Polish: 21 takes the "many" form and 22 the "few" form, unlike Russian, where 21 reads like
    // 1.
    QTest::newRow("pl") << "pl" << int(TextLine::BacktestPasses) << QStringList{"0 przebiegów", "1 przebieg", "2 przebiegi", "5 przebiegów",
                                               "21 przebiegów", "22 przebiegi"};
    QTest::newRow("ru") << "ru" << int(TextLine::BacktestPasses) << QStringList{"0 проходов", "1 проход", "2 прохода", "5 проходов", "21 проход",
                                               "22 прохода"};
    QTest::newRow("cz") << "cz" << int(TextLine::BacktestPasses) << QStringList{"0 průchodů", "1 průchod", "2 průchody", "5 průchodů",
                                               "21 průchodů", "22 průchodů"};
    // The draws the property charts count, after "… pro Tipp bei" and its
    // siblings ("w 5 losowaniach", "за 21 тираж", "za 22 tahů").
    const int draws = TextLine::PropertyDraws;
    QTest::newRow("de draws") << "de" << draws << QStringList{"0 Ziehungen", "1 Ziehung", "2 Ziehungen", "5 Ziehungen",
                                                              "21 Ziehungen", "22 Ziehungen"};
    QTest::newRow("en draws") << "en" << draws << QStringList{"0 draws", "1 draw", "2 draws", "5 draws", "21 draws", "22 draws"};
    // The Polish draw line has different words for 1 and for the other counts here, so its "few"
    // and "many" forms may be spelled alike.
    QTest::newRow("pl draws") << "pl" << draws << QStringList{"0 losowaniach", "1 losowaniu", "2 losowaniach",
                                                              "5 losowaniach", "21 losowaniach", "22 losowaniach"};
    QTest::newRow("ru draws") << "ru" << draws << QStringList{"0 тиражей", "1 тираж", "2 тиража", "5 тиражей", "21 тираж",
                                                              "22 тиража"};
    QTest::newRow("cz draws") << "cz" << draws << QStringList{"0 tahů", "1 tah", "2 tahy", "5 tahů", "21 tahů", "22 tahů"};
}

void TestPlural::countsInTheShippedLanguages()
{
    QFETCH(QString, language);
    QFETCH(int, line);
    QFETCH(QStringList, expected);
    // The rule comes from the language's own PluralRule line, so a wrong rule name in a source
    // shows up here as wrong forms.
    const Plural::Rule rule = Plural::ruleNamed(shippedLine(language, TextLine::PluralRule));
    const QString text = shippedLine(language, line);
    QStringList got;
    for (qint64 n : {0, 1, 2, 5, 21, 22})
        got << Plural::apply(text, {n}, rule).arg(n);
    QCOMPARE(got, expected);
}

void TestPlural::everyCountedNounHasItsLanguagesForms_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"de", "en", "fr", "sp", "tr", "ru", "pl", "cz", "nl"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// A noun with too few forms would read wrongly for some counts only; one
// naming a count its line does not have would never change.
void TestPlural::everyCountedNounHasItsLanguagesForms()
{
    QFETCH(QString, language);
    const Plural::Rule rule = Plural::ruleNamed(shippedLine(language, TextLine::PluralRule));
    // The PluralRule line holds the language code itself, and ruleNamed maps that code to a rule.
    QCOMPARE(shippedLine(language, TextLine::PluralRule), language);
    // captured(1) is the place digit and captured(2) the forms, with no braces inside;
    // "{%1:pass|passes}" gives "1" and "pass|passes", which split into two forms.
    static const QRegularExpression group(QStringLiteral("\\{%(\\d):([^{}]*)\\}"));
    int groups = 0;
    // Every index of the table is checked, appended lines included.
    for (int index = 0; index < TextLine::End; ++index) {
        const QString line = shippedLine(language, index);
        for (auto it = group.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            ++groups;
            // Too few forms would show up only for some counts, too many would never be picked, so
            // the count must match the rule exactly.
            QVERIFY2(match.captured(2).split(QLatin1Char('|')).size() == formsOf(rule),
                     qPrintable(QStringLiteral("%1: %2").arg(index).arg(line)));
            QVERIFY2(line.contains(QLatin1Char('%') + match.captured(1)),
                     qPrintable(QStringLiteral("%1: %2").arg(index).arg(line)));
        }
        // Every '{' in a line must start a well-formed group; a nested, unclosed or colon-less
        // brace makes the counts differ.
        QVERIFY2(!line.contains(QLatin1Char('{')) || line.count(QLatin1Char('{')) == line.count(group),
                 qPrintable(QStringLiteral("%1: %2").arg(index).arg(line)));
    }
    // A language with more than one form must use groups somewhere; a Single-rule language may
    // have none.
    if (rule != Plural::Rule::Single)
        QVERIFY(groups > 0);
}

void TestPlural::groupsPickTheirOwnCount()
{
    // Two places in one line, each with a group tied to its own place number.
    const QString line = QStringLiteral("%1 {%1:Ziehung|Ziehungen} hinzugefügt, %2 {%2:blieb|blieben}");
    // Counts {1, 3}: the first group reads count 1 and takes form 0 ("Ziehung"), the second reads
    // 3 and takes form 1 ("blieben").
    QCOMPARE(Plural::apply(line, {1, 3}, Plural::Rule::OneOther).arg(1).arg(3),
             QStringLiteral("1 Ziehung hinzugefügt, 3 blieben"));
    QCOMPARE(Plural::apply(line, {4, 1}, Plural::Rule::OneOther).arg(4).arg(1),
             QStringLiteral("4 Ziehungen hinzugefügt, 1 blieb"));
    // French: 0 and 1 take the singular.
    QCOMPARE(Plural::apply(QStringLiteral("{%1:passe|passes}"), {0}, Plural::Rule::ZeroOneOther),
             QStringLiteral("passe"));
    // Polish 12 to 14 are no "few", unlike 22 to 24.
    QCOMPARE(Plural::formIndex(Plural::Rule::Polish, 12), 2);
    // 24 ends in 4 but not in 14, so it is "few" (form 1), while 12 falls in the teens and is
    // "many" (form 2).
    QCOMPARE(Plural::formIndex(Plural::Rule::Polish, 24), 1);
    // 111 ends in 11, so it is "many" even though its last digit is 1; 101 ends in 1 but not in
    // 11, so it takes form 0.
    QCOMPARE(Plural::formIndex(Plural::Rule::EastSlavic, 111), 2);
    QCOMPARE(Plural::formIndex(Plural::Rule::EastSlavic, 101), 0);
}

// The tests need no application object, so none is created.
QTEST_APPLESS_MAIN(TestPlural)
#include "tst_plural.moc"
