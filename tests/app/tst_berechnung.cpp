/*
 * Qt Test suite that builds a BerechnungPage and checks it only from outside, by finding its
 * widgets through their object names. It covers the sub-tab layout, each control's caption,
 * tooltip, default value and range, which GenerationParams field each control feeds, the coupling
 * between paired spin fields, and the runLimitChanging and chartRequested signals. Data-driven
 * tests pair a *_data slot that declares columns and adds rows with a body that QFETCHes them, and
 * QtTest runs the body once per row. Every test builds its own page, so no state carries from one
 * row or slot to the next.
 */
#include "app/pages/BerechnungPage.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

// QtTest runs each private slot as a test in declaration order, and a slot named X_data supplies
// the rows for the slot X.
class TestBerechnung : public QObject {
    Q_OBJECT
private slots:
    void subTabs();
    void defaultValues_data();
    void defaultValues();
    void paramsFollowTheirControls_data();
    void paramsFollowTheirControls();
    void paramsRoundTrip();
    void evenAndOddNeverExceedSix();
    void floorStaysAtOrBelowCeiling();
    void restoringInFieldOrderKeepsValues_data();
    void restoringInFieldOrderKeepsValues();
    void runLimitReportsPositionBefore();
    void chartControls_data();
    void chartControls();
};

namespace {

// These hints are shared by several rows and compared with QCOMPARE, so they must equal the page's
// tooltips character for character, including every doubled space.
const QString percentHint =
    QStringLiteral("Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen");
const QString lastDrawHint = QStringLiteral("Übereinstimmung mit Zahlen aus vorhergehender Ziehung");
const QString databaseHint = QStringLiteral(
    "Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus deer "
    "Diagrammübersicht");
const QString recentHitsHint =
    QStringLiteral("Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen");
const QString recentDrawsHint =
    QStringLiteral("Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen");

// Adds a defaultValues row for a check box. The checked state goes into the int value column as 0
// or 1, and minimum and maximum are -1 because check boxes have no range.
void check(const char* name, const QString& caption, const QString& hint, bool checked)
{
    QTest::newRow(name) << QString::fromLatin1(name) << caption << hint << int(checked) << -1 << -1;
}

// Adds a defaultValues row for an UpDown. The caption column carries the name of its edit, because
// defaultValues compares it with edit()->objectName(). The empty default hint means both tooltips
// must be empty.
void field(const char* upDown, const char* edit, int minimum, int maximum, int position,
           const QString& hint = {})
{
    QTest::newRow(upDown) << QString::fromLatin1(upDown) << QString::fromLatin1(edit) << hint
                          << position << minimum << maximum;
}

// Adds a label row, where only the caption is compared and the other columns are placeholders.
void label(const char* name, const QString& caption)
{
    QTest::newRow(name) << QString::fromLatin1(name) << caption << QString() << -1 << -1 << -1;
}

// Builds the object name from the number, so 15 looks up "UpDown15". findChild returns null when
// no such child exists.
UpDown* upDown(BerechnungPage& page, int number)
{
    return page.findChild<UpDown*>(QStringLiteral("UpDown%1").arg(number));
}

} // namespace

void TestBerechnung::subTabs()
{
    BerechnungPage page;
    // The page itself carries an object name, as its tab contents do, so callers can find it the
    // same way.
    QCOMPARE(page.objectName(), QStringLiteral("TabSheet6"));
    auto* tabs = page.findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    QVERIFY(tabs);
    const QStringList names = {"TabSheet8", "TabSheet9", "TabSheet7", "TabSheet10"};
    const QStringList captions = {"Statistisch", "Schein Optimierung", "Mathematisch", "Allgemein"};
    // Tabs are checked by index, so the order of the four lists must match the order in which the
    // page adds its tabs.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), names[i]);
        QCOMPARE(tabs->tabText(i), captions[i]);
        QVERIFY(tabs->isTabVisible(i));
    }
    // A count of five with the last tab hidden means exactly one extra tab holds the two option
    // groups.
    QCOMPARE(tabs->count(), 5);
    QVERIFY(!tabs->isTabVisible(4));
    auto* superNumber = tabs->widget(4)->findChild<RadioGroup*>(QStringLiteral("RadioGroup1"));
    auto* games = tabs->widget(4)->findChild<RadioGroup*>(QStringLiteral("RadioGroup2"));
    QVERIFY(superNumber && games);
    QCOMPARE(superNumber->title(), QStringLiteral("Superzahl Option"));
    QCOMPARE(superNumber->itemIndex(), 0);
    QCOMPARE(games->title(), QStringLiteral("Super6 und Spiel77 Option"));
    // The games group needs at least four items, so that the default itemIndex of 3 names an
    // existing entry.
    QVERIFY(games->items().size() >= 4);
    QCOMPARE(games->itemIndex(), 3);
}

// Check boxes: caption, hint, checked. Numeric fields: edit name in the
// caption column, hint, position, minimum, maximum. Labels: caption.
void TestBerechnung::defaultValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    // The value column is an int so one column can hold a check state as 0 or 1, a spin position,
    // or -1 for a label.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // Statistisch
    check("CheckBox2", "Zahlen die besonders oft gezogen wurden bevorzugen",
          "Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen", false);
    // Arguments go minimum, maximum, position, so UpDown12 runs from 5 to 75 and starts at 30.
    field("UpDown12", "Edit85", 5, 75, 30, percentHint);
    check("CheckBox14", "Zahlen die besonders selten gezogen wurden bevorzugen",
          "die ersten X% der am seltensten gezogenen Zahlen bevorzugen", true);
    field("UpDown14", "Edit87", 5, 75, 20, percentHint);
    check("CheckBox10", "Zahlen die am längsten überfällig sind",
          "die ersten X% der am längsten überfälligen Zahlen bevorzugen", true);
    field("UpDown13", "Edit86", 5, 75, 30, percentHint);
    check("CheckBox1", "Zahlen mit einer häufigen Paarebildung bevorzugen", {}, false);
    check("CheckBox11", "seltensten", {}, false);
    check("CheckBox6", "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", {}, false);
    check("CheckBox12", "seltensten", {}, false);
    check("CheckBox7", "Zahlen mit einer häufigen Viergruppenbildung bevorzugen", {}, false);
    check("CheckBox13", "seltensten", {}, false);
    check("CheckBox19", "benachbarte Zahlen der letzten Ziehung bevorzugen", {}, false);
    check("CheckBox29", "vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ", {},
          false);
    check("CheckBox30",
          "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten", {},
          false);
    // Schein Optimierung
    check("CheckBox3", "maximale Übereinstimmungen mit anderen Tipps", {}, true);
    // The ceiling starts at 2 and the floor (UpDown9) at 0. floorStaysAtOrBelowCeiling starts from
    // these defaults.
    field("UpDown3", "Edit39", 0, 5, 2);
    check("CheckBox24", "minimale Übereinstimmungen mit anderen Tipps", {}, true);
    field("UpDown9", "Edit88", 0, 5, 0);
    check("CheckBox27", "Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden", {},
          false);
    check("CheckBox4", "maximal zugelassene Anzahl von Zahlen der letzten Ziehung ", lastDrawHint,
          true);
    field("UpDown4", "Edit40", 0, 5, 0);
    check("CheckBox5", "maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung ",
          lastDrawHint, true);
    field("UpDown5", "Edit41", 0, 5, 1);
    check("CheckBox23", "maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung ",
          lastDrawHint, true);
    field("UpDown11", "Edit84", 0, 5, 2);
    check("CheckBox9", "Tipp entspricht noch keiner Ziehung der Datenbank mit ", databaseHint, true);
    // This field only accepts 4 to 6 and starts at 5, so paramsFollowTheirControls can move it to
    // 6.
    field("UpDown6", "Edit42", 4, 6, 5,
          "Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden");
    label("Label76", "Richtigen");
    check("CheckBox28", "Tipp ergibt keine", databaseHint, true);
    field("UpDown17", "Edit91", 2, 6, 3, recentHitsHint);
    label("Label77", "Richtigen in den letzten");
    field("UpDown18", "Edit92", 4, 500, 10, recentDrawsHint);
    label("Label79", "Ziehungen");
    check("CheckBox34", "Tipp ergibt keine ", databaseHint, true);
    field("UpDown20", "Edit94", 2, 6, 4, recentHitsHint);
    field("UpDown21", "Edit95", 4, 500, 100, recentDrawsHint);
    check("CheckBox35", "Zusatzzahl in die Berechnung der Richtigen mit einbeziehen ", {}, true);
    // Mathematisch
    label("Label86", "Diese Bedingungen werden in jeder Tippreihe berücksichtigt");
    // Both cross-sum bounds share the range 21 to 279, and paramsRoundTrip sets them to exactly
    // these ends.
    field("UpDown1", "Edit37", 21, 279, 50);
    field("UpDown2", "Edit38", 21, 279, 250);
    label("Label88",
          "Die Quersummenverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter QS  ");
    check("CheckBox22", "Mindestanzahl von Primzahlen in jedem Tipp", {}, false);
    field("UpDown10", "Edit83", 0, 6, 2);
    check("CheckBox25", "Mindestanzahl von geraden Zahlen in jedem Tipp", {}, false);
    // The even and odd fields both start at 2. The coupling tests rely on this, since 2 + 2 leaves
    // room under six.
    field("UpDown15", "Edit89", 0, 6, 2);
    check("CheckBox26", "Mindestanzahl von ungeraden Zahlen in jedem Tipp", {}, false);
    field("UpDown16", "Edit90", 0, 6, 2);
    check("CheckBox8", "eine Paarbildung pro Tipp erzwingen", {}, false);
    check("CheckBox18", "keine Dreier , Vierer... Paare", {}, true);
    // Allgemein
    check("CheckBox15", "für den Tipp nur bevorzugte Zahlen verwenden!", {}, false);
    check("CheckBox20", "Liste für Zahlenreihengenerierung anzeigen / bearbeiten", {}, false);
    label("Label85", "Max. Berechnungsläufe");
    // The run limit starts at 50. runLimitReportsPositionBefore expects this value as the first
    // reported position.
    field("UpDown7", "Edit55", 1, 30000, 50);
    label("Label87", "Tausend");
    label("Label78", "Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
                     "Einstellungen nicht alle Reihen berechnet werden konnten. ");
}

void TestBerechnung::defaultValues()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    BerechnungPage page;
    // One lookup by name serves all three row kinds, and the qobject_cast chain then decides which
    // columns apply.
    QWidget* control = page.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        QCOMPARE(box->text(), caption);
        QCOMPARE(box->toolTip(), hint);
        QCOMPARE(int(box->isChecked()), value);
    } else if (auto* spin = qobject_cast<UpDown*>(control)) {
        // An UpDown is paired with its own edit, and both must carry the same hint.
        QCOMPARE(spin->edit()->objectName(), caption);
        QCOMPARE(spin->edit()->toolTip(), hint);
        QCOMPARE(spin->toolTip(), hint);
        QCOMPARE(spin->position(), value);
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), maximum);
    } else if (auto* text = qobject_cast<QLabel*>(control)) {
        QCOMPARE(text->text(), caption);
    } else {
        // Any other widget type found under the name fails the row instead of passing unchecked.
        QFAIL("unexpected control kind");
    }
}

// Each control changed on its own must change exactly the parameter it feeds.
void TestBerechnung::paramsFollowTheirControls_data()
{
    // Check-box rows use -1 as value because the test toggles them instead of setting a position.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("field");

    const std::pair<const char*, const char*> checks[] = {
        {"CheckBox2", "preferFrequent"},     {"CheckBox14", "preferRare"},
        {"CheckBox10", "preferOverdue"},     {"CheckBox1", "preferFrequentPairs"},
        {"CheckBox11", "preferRarePairs"},   {"CheckBox6", "preferFrequentTriples"},
        {"CheckBox12", "preferRareTriples"}, {"CheckBox7", "preferFrequentQuads"},
        {"CheckBox13", "preferRareQuads"},   {"CheckBox19", "preferNeighbours"},
        {"CheckBox29", "avoidMonthNumbers"}, {"CheckBox30", "weakenDateNumbers"},
        {"CheckBox3", "overlapCeilingOn"},   {"CheckBox24", "overlapFloorOn"},
        {"CheckBox27", "overlapEachRow"},    {"CheckBox4", "limitLastDraw"},
        {"CheckBox5", "limitSecondLastDraw"}, {"CheckBox23", "limitThirdLastDraw"},
        {"CheckBox9", "rejectDatabaseHits"}, {"CheckBox28", "rejectRecentHits"},
        {"CheckBox34", "rejectRecentHits2"}, {"CheckBox35", "bonusCountsAsHit"},
        {"CheckBox22", "minPrimesOn"},       {"CheckBox25", "minEvenOn"},
        {"CheckBox26", "minOddOn"},          {"CheckBox8", "forcePair"},
        {"CheckBox18", "noTriples"},         {"CheckBox15", "onlyPreferred"},
        {"CheckBox20", "editPool"},
    };
    // Each row is named after its control, so a failure shows which control fed the wrong field.
    for (const auto& [control, name] : checks)
        QTest::newRow(control) << QString::fromLatin1(control) << -1 << QString::fromLatin1(name);

    // Each value lies inside the control's range and differs from its default. A value equal to
    // the default would change nothing, and the row would fail. For example, UpDown12 moves from
    // 30 to 70 within 5 to 75. The coupled fields stay legal against their partners' defaults:
    // minEven 3 plus the odd default 2 is 5, and a floor of 1 stays under the ceiling of 2.
    const std::tuple<const char*, int, const char*> fields[] = {
        {"UpDown12", 70, "frequentPercent"},    {"UpDown14", 71, "rarePercent"},
        {"UpDown13", 72, "overduePercent"},     {"UpDown3", 4, "overlapCeiling"},
        {"UpDown9", 1, "overlapFloor"},         {"UpDown4", 3, "lastDrawLimit"},
        {"UpDown5", 4, "secondLastDrawLimit"},  {"UpDown11", 5, "thirdLastDrawLimit"},
        {"UpDown6", 6, "databaseHitCount"},     {"UpDown17", 5, "recentHitCount"},
        {"UpDown18", 400, "recentDraws"},       {"UpDown20", 6, "recentHitCount2"},
        {"UpDown21", 401, "recentDraws2"},      {"UpDown1", 60, "crossSumMin"},
        {"UpDown2", 200, "crossSumMax"},        {"UpDown10", 5, "minPrimes"},
        {"UpDown15", 3, "minEven"},             {"UpDown16", 1, "minOdd"},
        {"UpDown7", 30000, "runLimitThousands"},
    };
    for (const auto& [control, value, name] : fields)
        QTest::newRow(control) << QString::fromLatin1(control) << value << QString::fromLatin1(name);
}

namespace {

// Flattens the params into a name-to-int map, with bools as 0 or 1, so the tests can compare
// structs field by field and report differences by name. rowCount has no control, so
// paramsFollowTheirControls requires it to stay unchanged. A field left out of this map is
// invisible to both tests.
QMap<QString, int> byName(const GenerationParams& p)
{
    return {
        {"preferFrequent", p.preferFrequent}, {"frequentPercent", p.frequentPercent},
        {"preferRare", p.preferRare}, {"rarePercent", p.rarePercent},
        {"preferOverdue", p.preferOverdue}, {"overduePercent", p.overduePercent},
        {"preferFrequentPairs", p.preferFrequentPairs}, {"preferRarePairs", p.preferRarePairs},
        {"preferFrequentTriples", p.preferFrequentTriples},
        {"preferRareTriples", p.preferRareTriples},
        {"preferFrequentQuads", p.preferFrequentQuads}, {"preferRareQuads", p.preferRareQuads},
        {"preferNeighbours", p.preferNeighbours}, {"avoidMonthNumbers", p.avoidMonthNumbers},
        {"weakenDateNumbers", p.weakenDateNumbers}, {"overlapCeilingOn", p.overlapCeilingOn},
        {"overlapCeiling", p.overlapCeiling}, {"overlapFloorOn", p.overlapFloorOn},
        {"overlapFloor", p.overlapFloor}, {"overlapEachRow", p.overlapEachRow},
        {"limitLastDraw", p.limitLastDraw}, {"lastDrawLimit", p.lastDrawLimit},
        {"limitSecondLastDraw", p.limitSecondLastDraw},
        {"secondLastDrawLimit", p.secondLastDrawLimit},
        {"limitThirdLastDraw", p.limitThirdLastDraw}, {"thirdLastDrawLimit", p.thirdLastDrawLimit},
        {"rejectDatabaseHits", p.rejectDatabaseHits}, {"databaseHitCount", p.databaseHitCount},
        {"rejectRecentHits", p.rejectRecentHits}, {"recentHitCount", p.recentHitCount},
        {"recentDraws", p.recentDraws}, {"rejectRecentHits2", p.rejectRecentHits2},
        {"recentHitCount2", p.recentHitCount2}, {"recentDraws2", p.recentDraws2},
        {"bonusCountsAsHit", p.bonusCountsAsHit}, {"crossSumMin", p.crossSumMin},
        {"crossSumMax", p.crossSumMax}, {"minPrimesOn", p.minPrimesOn}, {"minPrimes", p.minPrimes},
        {"minEvenOn", p.minEvenOn}, {"minEven", p.minEven}, {"minOddOn", p.minOddOn},
        {"minOdd", p.minOdd}, {"forcePair", p.forcePair}, {"noTriples", p.noTriples},
        {"onlyPreferred", p.onlyPreferred}, {"editPool", p.editPool},
        {"runLimitThousands", p.runLimitThousands}, {"rowCount", p.rowCount},
    };
}

} // namespace

void TestBerechnung::paramsFollowTheirControls()
{
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, field);

    BerechnungPage page;
    // Snapshots are taken before and after one change on a fresh page, so any difference comes
    // from that single control.
    const QMap<QString, int> before = byName(page.params());
    if (auto* box = page.findChild<QCheckBox*>(control))
        box->toggle();
    else
        page.findChild<UpDown*>(control)->setPosition(value);
    const QMap<QString, int> after = byName(page.params());

    QStringList changed;
    // Both maps come from byName and so share the same keys. QMap iterates in key order, which
    // keeps the changed list deterministic.
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            changed << it.key();
    // Comparing against a one-element list requires exactly one changed field, so both a missed
    // update and a stray side effect on another field fail.
    QCOMPARE(changed, QStringList{field});
}

void TestBerechnung::paramsRoundTrip()
{
    GenerationParams wanted;
    // Only some fields differ from the defaults. The values push the coupled pairs to their
    // limits: minEven 5 with minOdd 1 sums to six, and floor and ceiling are both 1.
    wanted.preferFrequent = true;
    wanted.frequentPercent = 75;
    wanted.preferRare = false;
    wanted.overlapCeiling = 1;
    wanted.overlapFloor = 1;
    wanted.minEven = 5;
    wanted.minOdd = 1;
    wanted.crossSumMin = 21;
    wanted.crossSumMax = 279;
    wanted.noTriples = false;
    wanted.runLimitThousands = 1;
    wanted.rowCount = 7;

    BerechnungPage page;
    QCOMPARE(page.params(), GenerationParams{}); // design values are the struct's defaults
    // Tighten the coupled bounds first, as a user would have.
    upDown(page, 15)->setPosition(1);
    upDown(page, 16)->setPosition(4);
    upDown(page, 9)->setPosition(2);
    page.setParams(wanted);
    // params(7) must report rowCount 7, or the rowCount entries of the two maps differ.
    QCOMPARE(byName(page.params(7)), byName(wanted));
}

void TestBerechnung::evenAndOddNeverExceedSix()
{
    BerechnungPage page;
    // Showing the page lets focus changes and mouse clicks reach the widgets, which the coupling
    // logic reacts to.
    page.show();
    UpDown* even = upDown(page, 15);
    UpDown* odd = upDown(page, 16);

    // Even's maximum follows six minus odd, so odd at 4 caps even at 2.
    odd->setPosition(4);
    QCOMPARE(even->maximum(), 2);
    even->setFocus();
    // Stepping by 3 from 2 would reach 5, but the cap holds the position at 2.
    even->stepBy(3);
    QCOMPARE(even->position(), 2);

    // Lowering odd makes room for even again, and the user's approach to a
    // field tightens it before the first change.
    odd->setPosition(1);
    // With odd at 1, even may rise to 5. Odd's own cap is six minus even's 2, which is 4.
    QCOMPARE(even->maximum(), 5);
    QCOMPARE(odd->maximum(), 4);
    QTest::mouseClick(odd->edit(), Qt::LeftButton);
    // Stepping by 6 from 1 is clamped at odd's cap of 4, and even + odd remains at most six.
    odd->stepBy(6);
    QCOMPARE(odd->position(), 4);
    QVERIFY(even->position() + odd->position() <= 6);
}

void TestBerechnung::floorStaysAtOrBelowCeiling()
{
    BerechnungPage page;
    page.show();
    UpDown* ceiling = upDown(page, 3);
    UpDown* floor = upDown(page, 9);

    // Clicking the floor's edit first gives it focus, as a user would, before the step.
    QTest::mouseClick(floor->edit(), Qt::LeftButton);
    // From 0, a step of 5 would give 5, but the floor is clamped at the ceiling's 2.
    floor->stepBy(5);
    QCOMPARE(floor->position(), 2); // not above the ceiling of 2
    // The clamp also works the other way: the ceiling cannot step below the floor's 2.
    ceiling->stepBy(-2);
    QCOMPARE(ceiling->position(), 2); // not below the floor of 2
    ceiling->setPosition(5);
    // With the ceiling raised to 5, the same step from 2 is clamped by the range maximum of 5.
    floor->stepBy(5);
    QCOMPARE(floor->position(), 5);
}

void TestBerechnung::restoringInFieldOrderKeepsValues_data()
{
    // The number is passed to upDown, so 15 means UpDown15. Each row pairs a field with its
    // coupled partner.
    QTest::addColumn<int>("first");  // UpDown3 or UpDown15, restored first
    QTest::addColumn<int>("second"); // UpDown9 or UpDown16
    QTest::addColumn<int>("firstValue");
    QTest::addColumn<int>("secondValue");
    QTest::newRow("even 5, odd 1") << 15 << 16 << 5 << 1;
    // Even 6 exceeds what odd's default of 2 allows, so this row passes only if the page keeps the
    // first value once the second is set to make room.
    QTest::newRow("even 6, odd 0") << 15 << 16 << 6 << 0;
    QTest::newRow("even 0, odd 6") << 15 << 16 << 0 << 6;
    QTest::newRow("ceiling 4, floor 3") << 3 << 9 << 4 << 3;
    // Floor equal to ceiling is the edge case allowed by the rule floor <= ceiling.
    QTest::newRow("ceiling 5, floor 5") << 3 << 9 << 5 << 5;
    QTest::newRow("ceiling 0, floor 0") << 3 << 9 << 0 << 0;
}

void TestBerechnung::restoringInFieldOrderKeepsValues()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, firstValue);
    QFETCH(int, secondValue);
    BerechnungPage page;
    upDown(page, first)->setPosition(firstValue);
    upDown(page, second)->setPosition(secondValue);
    // Both positions are read after both writes, so a first value that was clamped and never
    // brought back fails here.
    QCOMPARE(upDown(page, first)->position(), firstValue);
    QCOMPARE(upDown(page, second)->position(), secondValue);
}

void TestBerechnung::runLimitReportsPositionBefore()
{
    BerechnungPage page;
    // The spy is attached after construction, so it counts only the two changes below and no
    // emissions during setup.
    QSignalSpy spy(&page, &BerechnungPage::runLimitChanging);
    upDown(page, 7)->setPosition(30000);
    upDown(page, 7)->setPosition(1);
    QCOMPARE(spy.size(), 2);
    // The signal carries the position before each change: first the default 50, then 30000 from
    // the first call.
    QCOMPARE(spy.at(0).at(0).toInt(), 50);
    QCOMPARE(spy.at(1).at(0).toInt(), 30000);
    // The params still end on the new position 1, so the signal precedes the change rather than
    // replacing it.
    QCOMPARE(page.params().runLimitThousands, 1);
}

void TestBerechnung::chartControls_data()
{
    using Chart = BerechnungPage::Chart;
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    // Using the enum as a column type requires it to be known to Qt's meta-type system, as QFETCH
    // and QSignalSpy values need.
    QTest::addColumn<Chart>("chart");
    QTest::newRow("SpeedButton26") << "SpeedButton26" << "Verteilung der gezogenen Zahlen"
                                   << Chart::NumberDistribution;
    QTest::newRow("SpeedButton22") << "SpeedButton22" << "Ausstehende" << Chart::Overdue;
    QTest::newRow("SpeedButton23") << "SpeedButton23" << "Diagramm der Paare" << Chart::PairChart;
    QTest::newRow("SpeedButton24") << "SpeedButton24" << "Diagramm der Dreiergruppen"
                                   << Chart::TripleChart;
    QTest::newRow("SpeedButton25") << "SpeedButton25" << "Diagramm der Vierergruppen"
                                   << Chart::QuadChart;
    QTest::newRow("SpeedButton17") << "SpeedButton17" << "Quersummenverteilung" << Chart::CrossSums;
    QTest::newRow("SpeedButton21") << "SpeedButton21" << "Paare suchen" << Chart::PairCount;
    QTest::newRow("SpeedButton27") << "SpeedButton27" << "Dreier suchen" << Chart::TripleCount;
    QTest::newRow("SpeedButton28") << "SpeedButton28" << "Vierer suchen" << Chart::QuadCount;
    QTest::newRow("SpeedButton29") << "SpeedButton29" << "Diagramm der Primzahlen pro Tipp"
                                   << Chart::PrimesPerTip;
    QTest::newRow("SpeedButton31") << "SpeedButton31" << "Diagramm der geraden Zahlen pro Tipp"
                                   << Chart::EvenPerTip;
    QTest::newRow("SpeedButton32") << "SpeedButton32" << "Diagramm der ungeraden Zahlen pro Tipp"
                                   << Chart::OddPerTip;
    // These labels have no tooltip but still request a chart when clicked. Label88 is the same
    // cross-sum hint label as in defaultValues.
    QTest::newRow("Label88") << "Label88" << "" << Chart::CrossSums;
    QTest::newRow("Label89") << "Label89" << "" << Chart::PairChart;
    QTest::newRow("Label91") << "Label91" << "" << Chart::TripleChart;
    QTest::newRow("Label90") << "Label90" << "" << Chart::QuadChart;
}

void TestBerechnung::chartControls()
{
    using Chart = BerechnungPage::Chart;
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(Chart, chart);

    BerechnungPage page;
    page.show();
    QWidget* control = page.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->toolTip(), hint);
    // Making the control's parent the current tab keeps the control visible, so the click reaches
    // it. This requires the parent to be a page of pageControl().
    page.pageControl()->setCurrentWidget(control->parentWidget());
    QSignalSpy spy(&page, &BerechnungPage::chartRequested);
    // The click lands at (3, 3) near the control's top-left corner instead of QTest's default
    // centre point.
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(3, 3));
    // Exactly one emission is expected, so a click that requested two charts would also fail.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<Chart>(), chart);
}

// QTEST_MAIN supplies main() and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestBerechnung)
#include "tst_berechnung.moc"
