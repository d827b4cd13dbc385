/*
 * Checks the built-in German TextTable line by line, reading out of range, the numbering of the
 * languages that settings store, and what UiText serves once a table is installed. A TextTable
 * holds the German defaults until setLines replaces its lines; UiText::install makes a table the
 * program's current one, and UiText::line falls back to the German default for lines the installed
 * table leaves empty or lacks. The last test puts the default table back, because UiText state
 * stays in place for any test that runs later.
 */
#include "text/Languages.h"
#include "text/TextLine.h"
#include "text/TextTable.h"
#include "text/UiText.h"

#include <QSet>
#include <QTest>

class TestTextTable : public QObject {
    Q_OBJECT
private slots:
    void defaults_data();
    void defaults();
    void readsBeyondTheEndAsEmpty();
    void languageNumbers();
    void installedTableWordsTheMessages();
};

void TestTextTable::defaults_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("first") << 0 << "Zahlenverteilung";
    // Some lines end in a blank that the text after them relies on; the comparison keeps that
    // blank.
    QTest::newRow("trailing blank 12") << 12 << "Schein Nr ";
    QTest::newRow("trailing blank 17") << 17 << "Berechnung der ";
    QTest::newRow("tip word") << 24 << "Tipp";
    QTest::newRow("umlaut") << 25 << u"Ändern Sie die Parameter um 12 Tipps zuberechnen"_qs;
    // Rows named "after unread" check that the index just past those lines still lands on the
    // expected text, so the numbering does not shift there.
    QTest::newRow("after unread 27") << 28
        << u"Welche Zahl ist überfällig, wurde also seit wie vielen Ziehungen nicht gezogen?"_qs;
    QTest::newRow("trailing blank 32") << 32 << u"Ihre Glückzahl ist jetzt die "_qs;
    QTest::newRow("after unread 35") << 36 << u"Zahlen für Berechnung wählen"_qs;
    QTest::newRow("after unread 52, 53") << 54 << "Scheinnummer?";
    QTest::newRow("last") << 55
        << u"die Datei für die Tippübergabe konnte nicht angelegt werden. Überprüfen Sie die "
           "Zugriffsrechte des Programmes oder starten Sie als Administrator"_qs;
    // Indexes from 56 on are lines added after the last one at 55.
    QTest::newRow("appended, trailing blank 56") << 56 << "QS: ";
    QTest::newRow("appended, with places") << 62 << "Durchgang %1: %2 (%3 %)";
    // TextLine::End and -1 are both out of range and read as an empty string.
    QTest::newRow("past the end") << int(TextLine::End) << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestTextTable::defaults()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    const TextTable table;
    // A default table holds exactly TextLine::End lines.
    QCOMPARE(table.size(), TextLine::End);
    QCOMPARE(table.line(index), text);
}

void TestTextTable::readsBeyondTheEndAsEmpty()
{
    TextTable table;
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty << QStringLiteral("line %1").arg(i);
    // setLines replaces the lines, so the table now has only thirty.
    table.setLines(thirty);
    QCOMPARE(table.line(29), "line 29");
    QCOMPARE(table.line(30), QString());
    // Index 55 held a German line by default, yet it reads as empty once the table is shorter.
    QCOMPARE(table.line(55), QString());
}

void TestTextTable::languageNumbers()
{
    // Settings store the number: each of 0..8 must name exactly one language.
    QSet<int> numbers;
    QSet<QString> codes;
    for (const Language& language : Languages::all()) {
        numbers.insert(language.number);
        codes.insert(language.code);
        // byNumber and byMenuItem return pointers into all(), so the addresses, not copies, must
        // match.
        QCOMPARE(Languages::byNumber(language.number), &language);
        QCOMPARE(Languages::byMenuItem(language.menuItem), &language);
    }
    QCOMPARE(numbers, QSet<int>({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(codes.size(), 9);
    QCOMPARE(Languages::byNumber(9), nullptr);
    // Position in the list and stored number differ: Polish sits at position 6 with number 8 and
    // Dutch at 8 with number 6, so code must look a language up by its number and not by its
    // index.
    QCOMPARE(Languages::all()[6].code, "pl");
    QCOMPARE(Languages::all()[6].number, 8);
    QCOMPARE(Languages::all()[8].code, "nl");
    QCOMPARE(Languages::all()[8].number, 6);
}

void TestTextTable::installedTableWordsTheMessages()
{
    TextTable english;
    QStringList lines = english.lines();
    lines[TextLine::CannotOpen] = QStringLiteral("Cannot open “%1”: %2");
    // An empty line in the installed table is served as the German default, as the next check
    // shows.
    lines[TextLine::CannotRead] = QString(); // a line left empty
    english.setLines(lines);
    UiText::install(english);
    QCOMPARE(UiText::line(TextLine::CannotOpen), QStringLiteral("Cannot open “%1”: %2"));
    // The program's own messages never lose their words to an older or
    // shorter message file; the original lines read as the file has them.
    QCOMPARE(UiText::line(TextLine::CannotRead), QStringLiteral("Lesefehler: %1"));
    // With only thirty lines, CannotOpen lies beyond the table and is served from the German
    // default.
    english.setLines(lines.mid(0, 30));
    UiText::install(english);
    QCOMPARE(UiText::line(TextLine::CannotOpen), TextTable().line(TextLine::CannotOpen));
    QCOMPARE(UiText::line(40), QString());
    QCOMPARE(UiText::line(-1), QString());
    // Puts the German table back so later tests see the default text.
    UiText::install(TextTable());
}

QTEST_GUILESS_MAIN(TestTextTable)
#include "tst_texttable.moc"
