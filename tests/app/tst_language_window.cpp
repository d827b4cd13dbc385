// The language menu, the shipped German master list and the window's web
// links, driven through the real window.
//
// The master list data/land/bezeich.txt is generated from the live window.
// After adding, renaming or re-captioning a control, regenerate it with
//   NUMERANT_WRITE_MASTER_LIST=1 NUMERANT_SOURCE_DIR=<source dir> QT_QPA_PLATFORM=offscreen
//     build/bin/tst_language_window shippedListMatchesWindow
// and commit the file with the change.
//
// The shipped list leaves out items that have neither caption nor hint in the
// design (hits labels, the draw line, the tip cells): their text is what the
// operations write, and a language switch must not blank it.

#include "WindowFixture.h"
#include "app/LanguageItems.h"
#include "app/dialogs/TForm3.h"
#include "app/dialogs/TForm6.h"
#include "app/pages/BerechnungPage.h"
#include "app/pages/FilterCountLine.h"
#include "app/pages/LottotippPage.h"
#include "app/pages/TipBoard.h"
#include "draws/DrawText.h"
#include "platform/Chart1.h"
#include "text/LanguageItem.h"
#include "text/TextLine.h"
#include "text/MasterList.h"
#include "text/MasterListWriter.h"
#include "text/TextLines.h"

#include <QAction>
#include <QLibraryInfo>
#include <QTranslator>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Writes each line as UTF-8 followed by CR LF; the tests build master lists, translations and
// message files below the land folder this way.
void writeLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    for (const QString& line : lines)
        file.write(line.toUtf8() + "\r\n");
}

// Collects the object names of the checked language actions in menu order; an empty list means no
// language has been applied, and a list of exactly one shows the check mark moved instead of being
// added.
QStringList checkedLanguages(const TForm1& window)
{
    QStringList checked;
    for (QAction* item : {window.Deutsch1, window.Englisch1, window.Franzsisch1, window.Spanisch1,
                          window.Trkisch1, window.Russisch1, window.Polnisch1, window.schechisch1,
                          window.Niederlndisch1})
        if (item->isChecked())
            checked << item->objectName();
    return checked;
}

// Chooses the items the shipped list carries: a caption counts for every kind but EntryField,
// whose caption is the field's own text, and any hint counts. So an entry field with text but no
// hint is left out, while an item with an empty caption and a hint stays in.
std::vector<LanguageItem*> itemsWithText(const LanguageItems& items)
{
    std::vector<LanguageItem*> withText;
    for (LanguageItem* item : items.items()) {
        const bool caption = item->kind() != LanguageItem::Kind::EntryField && !item->caption().isEmpty();
        if (caption || !item->hint().isEmpty())
            withText.push_back(item);
    }
    return withText;
}

} // namespace

// Each test function gets its own folders and window from WindowFixture through init and cleanup;
// window_, dir_ and shell_ come from the fixture.
class LanguageWindowTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void englishThenGermanKeepsEnglishTextTable();
    void memoHoldsOnlyTheLinesInUse();
    void missingMasterListStillMovesCheckMark_data();
    void missingMasterListStillMovesCheckMark();
    void recordBeyondReachOfPreviousMatch_data();
    void recordBeyondReachOfPreviousMatch();
    void shippedListMatchesWindow();
    void languageSwitchKeepsDrawAndQtTexts_data();
    void languageSwitchKeepsDrawAndQtTexts();

    void linkLabelOpensItsAddress_data();
    void linkLabelOpensItsAddress();
    void bannerOpensProductPage_data();
    void bannerOpensProductPage();

private:
    // Language files go in the land folder below the fixture's folder dir_, where the window reads
    // them on a language switch.
    QString landDir() const { return dir_->filePath(QStringLiteral("land")); }
    // The master list that writeMasterList fills and that a language switch applies, as
    // recordBeyondReachOfPreviousMatch shows.
    QString masterPath() const { return dir_->filePath(QStringLiteral("land/bezeich.txt")); }
    // Finds the page by object name and returns its caption on PageControl1; a name with no page
    // gives index -1 and so an empty string.
    QString tabText(const char* sheet) const;
    // The text of the hidden message box on the Lottotipp page, which follows the message table in
    // use.
    QString memoText() const { return window_->lottotippPage()->textTableMemo()->toPlainText(); }
};

void LanguageWindowTest::init()
{
    // A failed setUp ends init, and the test function is then not run.
    QVERIFY(setUp());
    window_ = makeWindow();
}

void LanguageWindowTest::cleanup()
{
    // Runs after every test function, so the next one starts over with setUp and a new window.
    tearDown();
}

QString LanguageWindowTest::tabText(const char* sheet) const
{
    QTabWidget* tabs = window_->PageControl1;
    return tabs->tabText(tabs->indexOf(window_->findChild<QWidget*>(QLatin1String(sheet))));
}

void LanguageWindowTest::englishThenGermanKeepsEnglishTextTable()
{
    // Master list from the window itself; an English translation that marks
    // every caption and hint; English messages, but no German ones.
    QVERIFY(QDir().mkpath(landDir()));
    // The items cover the main window and both dialogs, so the written master list holds the
    // captions and hints of all three.
    const LanguageItems items({window_.get(), window_->form3(), window_->form6()});
    // An empty string from writeMasterList means success; any other text fails the comparison and
    // is shown.
    QCOMPARE(items.writeMasterList(masterPath()), QString());
    const MasterList master(*TextLines::read(masterPath()));
    QStringList english;
    // Two lines per record, caption then hint, each prefixed with EN so every translated text is
    // recognisable after the switch; a record with an empty hint still gets the line "EN ".
    for (int k = 0; k < master.recordCount(); ++k)
        english << QStringLiteral("EN ") + master.caption(k) << QStringLiteral("EN ") + master.hint(k);
    writeLines(masterPath() + QStringLiteral(".en"), english);
    const QStringList messages{QStringLiteral("Number distribution"), QStringLiteral("Draws")};
    // Only two message lines, indices 0 and 1, so any index from 2 on lies beyond the English
    // table.
    writeLines(landDir() + QStringLiteral("/meldungen.txt.en"), messages);

    const QString germanTable = memoText();
    // Before any switch the memo shows the built-in default table joined by newlines.
    QCOMPARE(germanTable, TextTable::defaults().join(u'\n'));

    window_->Englisch1->trigger();
    QCOMPARE(window_->Sprache, 1);
    QCOMPARE(checkedLanguages(*window_), QStringList{QStringLiteral("Englisch1")});
    QCOMPARE(tabText("TabSheet1"), QStringLiteral("EN Lottotipp"));
    QCOMPARE(window_->Deutsch1->text(), QStringLiteral("EN Deutsch"));
    // Index 0 is the first line of meldungen.txt.en.
    QCOMPARE(window_->text(0), QStringLiteral("Number distribution"));
    QCOMPARE(window_->text(2), QString()); // beyond the shorter English table
    QCOMPARE(memoText(), messages.join(u'\n'));
    // The filter line's sentences are beyond it too: they stay German rather
    // than leaving bare numbers.
    const FilterCountLine* filterLine = window_->berechnungPage()->filterCountLine();
    // Polled until it holds or times out, so a refresh made later in the event loop is still seen.
    QTRY_VERIFY2(filterLine->text().startsWith(QStringLiteral("Die Filter lassen ")), qPrintable(filterLine->text()));

    // Back to German: the window takes its captions from the master list written above again.
    window_->Deutsch1->trigger();
    QCOMPARE(window_->Sprache, 0);
    QCOMPARE(checkedLanguages(*window_), QStringList{QStringLiteral("Deutsch1")});
    QCOMPARE(tabText("TabSheet1"), QStringLiteral("Lottotipp"));
    QCOMPARE(window_->Deutsch1->text(), QStringLiteral("Deutsch"));
    // The banner label shows its design text again, with no EN prefix.
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("Label43"))->text(),
             QStringLiteral("Vellhorns Numerant"));
    // No differences means the window's captions and hints equal the master list once more.
    QVERIFY(items.differences(masterPath()).isEmpty());
    // No German message file: the English table stays, and Memo2 with it.
    QCOMPARE(window_->text(0), QStringLiteral("Number distribution"));
    QCOMPARE(memoText(), messages.join(u'\n'));
}

// A message file far longer than the table would otherwise be laid out in
// full in the hidden box, which stalls every language switch.
void LanguageWindowTest::memoHoldsOnlyTheLinesInUse()
{
    QVERIFY(QDir().mkpath(landDir()));
    const LanguageItems items({window_.get(), window_->form3(), window_->form6()});
    QCOMPARE(items.writeMasterList(masterPath()), QString());
    QStringList messages;
    // 5000 lines, far more than the default table holds.
    for (int i = 0; i < 5000; ++i)
        messages << QStringLiteral("Meldung %1").arg(i);
    writeLines(landDir() + QStringLiteral("/meldungen.txt.en"), messages);

    window_->Englisch1->trigger();
    // The memo is cut to as many lines as the default table has.
    const qsizetype used = TextTable::defaults().size();
    QCOMPARE(memoText(), messages.mid(0, used).join(u'\n'));
    // A line ten past that cut is still served by text(): with n default lines it returns
    // "Meldung" followed by n+10.
    QCOMPARE(window_->text(int(used) + 10), messages[used + 10]); // the table itself is whole
}

void LanguageWindowTest::missingMasterListStillMovesCheckMark_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<int>("number");
    // Polish and Dutch are numbered out of menu order.
    QTest::newRow("Französisch") << "Franzsisch1" << 2;
    QTest::newRow("Polnisch") << "Polnisch1" << 8;
    QTest::newRow("Niederländisch") << "Niederlndisch1" << 6;
}

void LanguageWindowTest::missingMasterListStillMovesCheckMark()
{
    QFETCH(QString, menuItem);
    QFETCH(int, number);
    // Option items and messages without a master list change nothing either.
    QVERIFY(QDir().mkpath(landDir()));
    // A French message file exists while no master list does, so the French row checks that the
    // file is not applied on its own.
    writeLines(landDir() + QStringLiteral("/meldungen.txt.fr"), {QStringLiteral("Répartition")});
    // Nothing is checked before a language is chosen.
    QVERIFY(checkedLanguages(*window_).isEmpty());

    // English first, so the following trigger has to move the check mark off Englisch1.
    window_->Englisch1->trigger();
    window_->findChild<QAction*>(menuItem)->trigger();

    QCOMPARE(window_->Sprache, number);
    QCOMPARE(checkedLanguages(*window_), QStringList{menuItem});
    // With no master list the tab keeps its German design caption.
    QCOMPARE(tabText("TabSheet6"), QStringLiteral("Berechnung"));
    // Menu captions stay each in its own language.
    QCOMPARE(window_->Franzsisch1->text(), QStringLiteral("Français"));
    // Both the table and the memo stay at the defaults.
    QCOMPARE(window_->textTable.lines(), TextTable::defaults());
    QCOMPARE(memoText(), TextTable::defaults().join(u'\n'));
}

void LanguageWindowTest::recordBeyondReachOfPreviousMatch_data()
{
    // fillers is the number of empty records between the Aktualisieren1 and Berechnen1 records;
    // found says whether Berechnen1's record is still matched.
    QTest::addColumn<int>("fillers");
    QTest::addColumn<bool>("found");
    QTest::newRow("ten records later") << 9 << true;
    QTest::newRow("eleven records later") << 10 << false;
}

void LanguageWindowTest::recordBeyondReachOfPreviousMatch()
{
    QFETCH(int, fillers);
    QFETCH(bool, found);
    // Aktualisieren1 is visited before Berechnen1; its record sets the cursor.
    QVERIFY(QDir().mkpath(landDir()));
    // Each record is five lines: form, control name, caption, hint and a last field of 1, the
    // layout the loop below repeats.
    QStringList lines{QStringLiteral("Form1"), QStringLiteral("Aktualisieren1"),
                      QStringLiteral("Neu laden"), QString(), QStringLiteral("1")};
    for (int i = 0; i < fillers; ++i)
        lines << QStringLiteral("Form1") << QStringLiteral("Nothing%1").arg(i) << QString()
              << QString() << QStringLiteral("1");
    // With 9 fillers Berechnen1's record sits ten records after Aktualisieren1's and is found;
    // with 10 it sits eleven after and the item keeps its design caption &Berechnen.
    lines << QStringLiteral("Form1") << QStringLiteral("Berechnen1") << QStringLiteral("Rechnen")
          << QString() << QStringLiteral("1");
    writeLines(masterPath(), lines);

    // Deutsch1 applies the master list just written.
    window_->Deutsch1->trigger();

    QCOMPARE(window_->Aktualisieren1->text(), QStringLiteral("Neu laden"));
    QCOMPARE(window_->Berechnen1->text(), found ? QStringLiteral("Rechnen") : QStringLiteral("&Berechnen"));
}

void LanguageWindowTest::languageSwitchKeepsDrawAndQtTexts_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("qtCode"); // Qt's own catalogue for the language
    // English writes the typed 0,50 with a decimal point, the other languages keep the comma.
    QTest::addColumn<QString>("fee");    // the one-day fee field, 0,50 typed

    QTest::newRow("Deutsch") << "Deutsch1" << 0 << "de" << "0,50";
    // English needs no Qt catalogue, since Qt's own texts are English.
    QTest::newRow("Englisch") << "Englisch1" << 1 << "" << "0.50";
    QTest::newRow("Französisch") << "Franzsisch1" << 2 << "fr" << "0,50";
    QTest::newRow("Spanisch") << "Spanisch1" << 3 << "es" << "0,50";
    QTest::newRow("Tschechisch") << "schechisch1" << 7 << "cs" << "0,50";
    QTest::newRow("Polnisch") << "Polnisch1" << 8 << "pl" << "0,50";
}

void LanguageWindowTest::languageSwitchKeepsDrawAndQtTexts()
{
    QFETCH(QString, menuItem);
    QFETCH(int, sprache);
    QFETCH(QString, qtCode);
    QFETCH(QString, fee);

    // The master list puts the design captions back, "QS: " among them.
    QVERIFY(QDir().mkpath(landDir()));
    const LanguageItems items({window_.get(), window_->form3(), window_->form6()});
    QCOMPARE(items.writeMasterList(masterPath()), QString());
    // One draw whose six numbers add up to 3+11+17+25+38+44 = 138, the number Label13 must show
    // after "QS: ".
    const Draw draw = makeDraw(QDate(2020, 12, 5), {3, 11, 17, 25, 38, 44}, 7);
    QVERIFY(writeDraws({draw}));
    // With rating on, SpeedButton5Click rates the tip in row 1 against the draw.
    window_->session().ratingOn = true;
    // Row 1 holds 3, 4, 6, 8, 10 and 12; only 3 is drawn, so the hits text is 1.
    window_->tipBoard()->setCellText(1, 1, QStringLiteral("3"));
    for (int k = 2; k <= 6; ++k)
        window_->tipBoard()->setCellText(1, k, QString::number(k * 2));
    window_->SpeedButton5Click();
    QCOMPARE(window_->tipBoard()->hitsText(1), QStringLiteral("1"));
    // A chart goes on screen with titles x and y, which the switch must replace with the new
    // language's words.
    window_->SpeedButton2Click(); // a chart on screen
    window_->chart()->setAxisTitles(QStringLiteral("x"), QStringLiteral("y"));
    window_->PageControl1->findChild<QLineEdit*>(QStringLiteral("Edit81"))->setText(QStringLiteral("0,50"));
    // An empty title shows that the switch writes the entry dialog's title even though nothing had
    // set it.
    window_->form3()->setWindowTitle(QString());

    window_->findChild<QAction*>(menuItem)->trigger();

    // What was on screen before follows the switch: the chart's words, the
    // entry dialog's title, the amounts.
    QCOMPARE(window_->chart()->bottomTitle(), window_->text(TextLine::ChartNumber));
    QCOMPARE(window_->chart()->leftTitle(), window_->text(TextLine::ChartHowOften));
    QCOMPARE(window_->form3()->windowTitle(), window_->text(TextLine::EntryTitle));
    QCOMPARE(window_->PageControl1->findChild<QLineEdit*>(QStringLiteral("Edit81"))->text(), fee);

    QCOMPARE(window_->Sprache, sprache);
    auto label = [this](const char* name) {
        return window_->PageControl1->findChild<QLabel*>(QLatin1String(name))->text();
    };
    QCOMPARE(label("Label13"), QStringLiteral("QS: 138"));
    // The draw line is rebuilt with the short weekday names of the chosen language.
    QCOMPARE(label("Label35"), drawLine(draw, shortWeekdayNames(sprache), true));
    // The hits written by the rating survive the switch and are not blanked.
    QCOMPARE(window_->tipBoard()->hitsText(1), QStringLiteral("1"));

    // Qt's own buttons speak the chosen language.
    QString yes = QStringLiteral("&Yes");
    // For the other languages the expected Yes is read from Qt's own catalogue in Qt's
    // translations folder; loading fails when that catalogue is absent, and a text still equal to
    // &Yes fails too.
    if (!qtCode.isEmpty()) {
        QTranslator shipped;
        QVERIFY2(shipped.load(QStringLiteral("qt_") + qtCode,
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 "qt6-translations-l10n is not installed");
        yes = shipped.translate("QPlatformTheme", "&Yes");
        QVERIFY(!yes.isEmpty() && yes != QStringLiteral("&Yes"));
    }
    // The application's installed translators must give the same text; for English it stays &Yes.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
}

void LanguageWindowTest::shippedListMatchesWindow()
{
    // Without NUMERANT_SOURCE_DIR the shipped file cannot be located, so the test is skipped.
    const QString sourceDir = qEnvironmentVariable("NUMERANT_SOURCE_DIR");
    if (sourceDir.isEmpty())
        QSKIP("NUMERANT_SOURCE_DIR is not set (ctest sets it)");
    const QString shipped = sourceDir + QStringLiteral("/data/land/bezeich.txt");
    const LanguageItems items({window_.get(), window_->form3(), window_->form6()});
    const std::vector<LanguageItem*> listed = itemsWithText(items);
    // In write mode the list is regenerated first, and the comparison below then checks the file
    // just written.
    if (qEnvironmentVariableIsSet("NUMERANT_WRITE_MASTER_LIST"))
        QCOMPARE(MasterListWriter::write(shipped, listed), QString());

    // An empty optional means the file could not be read.
    const std::optional<QStringList> lines = TextLines::read(shipped);
    QVERIFY2(lines, qPrintable(shipped + QStringLiteral(" cannot be read")));
    // The file is compared with itemsWithText only, so items with no caption and no hint are not
    // expected in it.
    const QStringList differences = MasterListWriter::differences(*lines, listed);
    QVERIFY2(differences.isEmpty(),
             qPrintable(QStringLiteral("%1 differs from the window (regenerate it, see the top of this "
                                       "file):\n  %2")
                            .arg(shipped, differences.join(QStringLiteral("\n  ")))));
}

void LanguageWindowTest::linkLabelOpensItsAddress_data()
{
    // Each row sets a link label's text and lists the addresses the click must hand to the
    // desktop, at most one.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("opened");
    // Texts that name the partner, as an address or in words, all lead to this one address.
    const QString partner = QStringLiteral("https://www.lottoland.com/?partner=numerant");
    QTest::newRow("address") << "Label56" << "https://www.lotto.de" << QStringList{"https://www.lotto.de"};
    // A bare host gains the https scheme.
    QTest::newRow("bare host") << "Label52" << "www.vellhorn.de" << QStringList{"https://www.vellhorn.de"};
    QTest::newRow("partner address") << "Label54" << "https://www.lottoland.com/de/lotto" << QStringList{partner};
    QTest::newRow("partner named in text") << "Label52" << "Jetzt bei LottoLand spielen" << QStringList{partner};
    // Link texts come from language files: a local file or program is never opened.
    QTest::newRow("local file") << "Label52" << "file:///usr/bin/xterm" << QStringList{};
    QTest::newRow("script") << "Label52" << "javascript:alert(1)" << QStringList{};
    QTest::newRow("empty") << "Label54" << "" << QStringList{};
}

void LanguageWindowTest::linkLabelOpensItsAddress()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QStringList, opened);
    auto* link = window_->findChild<QLabel*>(label);
    QVERIFY(link);
    // The text is set directly, as a language file would set it.
    link->setText(text);

    QTest::mouseClick(link, Qt::LeftButton);

    // shell_ records each address the window asked to open; an empty list means nothing was
    // opened.
    QCOMPARE(shell_.openedUrls, opened);
}

void LanguageWindowTest::bannerOpensProductPage_data()
{
    // One row per banner widget, named by its object name.
    QTest::addColumn<QString>("banner");
    for (const char* name : {"Label43", "Label44", "Panel8", "Panel9"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void LanguageWindowTest::bannerOpensProductPage()
{
    QFETCH(QString, banner);
    auto* widget = window_->findChild<QWidget*>(banner);
    QVERIFY(widget);

    QTest::mouseClick(widget, Qt::LeftButton);

    // Each of the four opens the same product page, exactly once.
    QCOMPARE(shell_.openedUrls, QStringList{QStringLiteral("https://www.vellhorn.de/numerant")});
}

QTEST_MAIN(LanguageWindowTest)
#include "tst_language_window.moc"
