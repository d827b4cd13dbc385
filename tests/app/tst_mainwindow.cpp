/*
 * Drives the main window built by WindowFixture through its page layout, control defaults, menus,
 * hints, scaling, status panels, keys and the manual and about commands. init builds a fresh
 * window for each test function; tests that need a home folder apart from the program folder call
 * setUp(Folders::Separate) again and build another window. What the window hands to the desktop
 * lands in shell_.openedFiles and shell_.openedUrls, and what it tells the user in dialogs_.errors
 * and dialogs_.messages, so results are read there. Tests on focus, hover and sizes show the
 * window first.
 */
#include "WindowFixture.h"
#include "app/dialogs/TForm3.h"
#include "app/pages/BerechnungPage.h"
#include "app/pages/LottotippPage.h"
#include "app/pages/SystemPage.h"
#include "app/pages/TipBoard.h"
#include "platform/RadioGroup.h"
#include "text/TextLine.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QDateEdit>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// Private inheritance gives the tests the fixture's window_, folders and recorders.
class MainWindowTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabsInOrder();
    void controlDefaults_data();
    void controlDefaults();
    void menuInOrder();
    void manualOpensFromHomeElseDelivered_data();
    void manualOpensFromHomeElseDelivered();
    void manualFollowsTheLanguage_data();
    void manualFollowsTheLanguage();
    void controlNamesAreUnique();
    void hintGoesToStatusPanel();
    void hintPanelClearedOverControlWithoutHint();
    void designSizeFitsEveryPage();
    void heightChangeScalesThePages();
    void closeMenuItemClosesTheWindow();
    void longStatusTextKeepsWindowSize();
    void statusPanelZeroWidensForAProgressLine();
    void dialogsAndMenusShareTheWindowFont();
    void dialogsHaveOwnTitleAndNoMaximize_data();
    void dialogsHaveOwnTitleAndNoMaximize();
    void unopenableFileIsNamedToUser_data();
    void unopenableFileIsNamedToUser();
    void keysWorkFromAnyField_data();
    void keysWorkFromAnyField();
    void updateKeysShownAtTheMenu();
    void aboutNamesVersionLicenceAndData();
    void ctrlTabWalksTheMainPages();
    void ctrlPageDownWalksTheSubTabs();
};

void MainWindowTest::init()
{
    // A failed setUp ends init, so the test function does not run without a window.
    QVERIFY(setUp());
    window_ = makeWindow();
}

void MainWindowTest::cleanup()
{
    tearDown();
}

void MainWindowTest::tabsInOrder()
{
    QTabWidget* tabs = window_->PageControl1;
    QCOMPARE(tabs->objectName(), QStringLiteral("PageControl1"));
    QCOMPARE(window_->objectName(), QStringLiteral("Form1"));
    // 13 pixels is the design font size the scaling test starts from.
    QCOMPARE(window_->font().pixelSize(), 13);

    // Only these six pages are shown, in this order; every other page must be hidden.
    const QList<QPair<QString, QString>> shown{
        {"TabSheet1", "Lottotipp"}, {"TabSheet6", "Berechnung"}, {"TabSheet5", "Diagramm"},
        {"TabSheet4", "Datenbank"}, {"TabSheet3", "Internet-Optionen"}, {"TabSheet13", "System"}};
    QList<QPair<QString, QString>> visible;
    QStringList hidden;
    // Splits the pages by tab visibility, keeping the object names of hidden ones for the radio
    // group check.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i))
            visible.append({tabs->widget(i)->objectName(), tabs->tabText(i)});
        else
            hidden << tabs->widget(i)->objectName();
    }
    QCOMPARE(visible, shown);
    QCOMPARE(tabs->currentIndex(), 0);

    // The option groups on the hidden pages take the same items from one file.
    for (RadioGroup* group : {window_->radioGroup3(), window_->radioGroup4()}) {
        QVERIFY(group);
        QVERIFY(hidden.contains(group->parentWidget()->objectName()));
        QCOMPARE(group->items().size(), 2);
        QCOMPARE(group->itemIndex(), 0);
    }
    // Equal item lists show both groups were filled alike.
    QCOMPARE(window_->radioGroup3()->items(), window_->radioGroup4()->items());
}

void MainWindowTest::controlDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    // Names each row name.property, e.g. UpDown8.maximum, so a failure names the control and the
    // property.
    const auto row = [](const char* name, const char* property, const QVariant& expected) {
        QTest::addRow("%s.%s", name, property)
            << QString::fromUtf8(name) << QByteArray(property) << expected;
    };
    const QString endDateHint = QStringLiteral(
        "Dieses Datum gilt als Enddatum für die Berechnung, Ziehungen danach werden nicht "
        "berücksichtigt");
    // Both date pickers refuse dates before this one.
    const QDate earliest(1994, 11, 19);

    // Lottotipp
    row("SpeedButton11", "toolTip", QStringLiteral("Löschen aller Tipps"));
    row("SpeedButton15", "toolTip", QStringLiteral("Speichern des Tipps"));
    row("SpeedButton16", "toolTip", QStringLiteral("Tipp laden aus Datei"));
    row("SpeedButton4", "text", QStringLiteral("Tipps in DB suchen"));
    row("SpeedButton4", "toolTip",
        QStringLiteral("Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"));
    row("Button6", "text", QStringLiteral("Tippverteilung"));
    row("BitBtn7", "text", QStringLiteral("Tipp"));
    row("SpeedButton13", "text", QStringLiteral("Glückszahl setzen"));
    row("BitBtn4", "text", QStringLiteral("Tipps &berechnen"));
    row("UpDown8", "value", 12);
    row("UpDown8", "minimum", 1);
    row("UpDown8", "maximum", 12);
    row("Edit80", "text", QStringLiteral("12"));
    row("SpeedButton6", "toolTip", QStringLiteral("vorhergehende Ziehung anzeigen"));
    row("SpeedButton7", "toolTip", QStringLiteral("nächste Ziehung anzeigen"));
    row("Label13", "text", QStringLiteral("QS: "));
    row("Label28", "text", QStringLiteral("1. Tipp"));
    row("Label64", "text", QStringLiteral("12. Tipp"));
    // hidden is no Qt property; controlDefaults checks it through isHidden instead.
    row("Memo2", "hidden", true);
    row("RichEdit1", "hidden", true);
    // Diagramm
    row("DateTimePicker2", "date", QDate(2015, 10, 7));
    row("DateTimePicker2", "minimumDate", earliest);
    row("DateTimePicker2", "displayFormat", QStringLiteral("dd.MM.yyyy"));
    row("DateTimePicker2", "calendarPopup", true);
    row("DateTimePicker2", "toolTip", endDateHint);
    row("SpeedButton200", "toolTip", QStringLiteral("Verteilung der gezogenen Zahlen"));
    row("SpeedButton9", "text", QStringLiteral("Ausstehende"));
    row("SpeedButton900", "text", QStringLiteral("QS"));
    row("SpeedButton1", "text", QStringLiteral("2er"));
    row("SpeedButton3", "text", QStringLiteral("3er"));
    row("SpeedButton2", "text", QStringLiteral("4er"));
    // Datenbank
    row("DateTimePicker1", "minimumDate", earliest);
    row("DateTimePicker1", "toolTip", endDateHint);
    row("BitBtn1", "text", QStringLiteral("&Datenbank aktualisieren"));
    row("SpeedButton8", "toolTip", QStringLiteral("Stoppt das Einlesen"));
    row("SpeedButton8", "hidden", true);
    row("SpeedButton5", "toolTip",
        QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"));
    row("BitBtn6", "text", QStringLiteral("Löschen"));
    row("BitBtn6", "toolTip", QStringLiteral("Löschen der aktuell angezeigten Ziehung"));
    row("BitBtn8", "text", QStringLiteral("Eingeben"));
    row("BitBtn8", "toolTip", QStringLiteral("manuelle eingaben der Ziehungsdaten."));
    row("BitBtn9", "text",
        QStringLiteral("Historische Analyse der Parameter beginnend mit dem oben gewählten Datum"));
    row("BitBtn19", "text",
        QStringLiteral("Historische Analyse beginnend mit dem oben gewählten Datum"));
    row("BitBtn19", "toolTip",
        QStringLiteral("Berechnung und Erfolg beginnend mit dem oben gewählten Datum"));
    row("Button5", "text", QStringLiteral("Ausstehende"));
    row("Button8", "text", QStringLiteral("Superzahl ausstehende"));
    row("Button2", "text", QStringLiteral("Paare suchen"));
    row("Button3", "text", QStringLiteral("Dreier suchen"));
    row("Button4", "text", QStringLiteral("Vierer suchen"));
    row("Button9", "text", QStringLiteral("Primzahlen pro Tipp"));
    row("Button10", "text", QStringLiteral("Ungerade pro Tipp"));
    row("Button11", "text", QStringLiteral("Gerade pro Tipp"));
    row("CheckBox31", "text", QStringLiteral("Neuberechnung  nur wenn ein 3er erzielt wurde"));
    row("CheckBox16", "text", QStringLiteral("Samstag Ziehungen"));
    row("CheckBox16", "toolTip", QStringLiteral("Ziehungsdaten der Samstags Ziehungen verwenden"));
    row("CheckBox16", "checked", true);
    row("CheckBox16", "hidden", true);
    row("CheckBox17", "text", QStringLiteral("Mittwoch Ziehungen"));
    row("CheckBox17", "toolTip", QStringLiteral("Ziehungsdaten der Mittwochs Ziehungen verwenden"));
    row("CheckBox17", "checked", true);
    row("CheckBox17", "hidden", true);
    row("Memo1", "hidden", true);
    // Internet-Optionen
    row("Label53", "text", QStringLiteral("Proxy-Server"));
    row("Label55", "text", QStringLiteral("Proxy-Port"));
    row("ProxyHostEdit", "text", QString());
    row("ProxyPortEdit", "text", QStringLiteral("80"));
    row("Label57", "text", QStringLiteral("Bearbeitunggebühr bei Ihrer Landeslotterie:"));
    row("Label58", "text", QStringLiteral("Für eine Ziehung:"));
    row("Edit81", "text", QStringLiteral("0,50"));
    row("Label59", "text", QStringLiteral("Für eine Sa und Mi. Ziehung:"));
    row("Edit82", "text", QStringLiteral("1,00"));
    row("CheckBox32", "text",
        QStringLiteral("Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)"));
    row("URLEdit", "hidden", true);
    row("CheckBox21", "hidden", true);
    // Menu
    row("Aktualisieren1", "text", QStringLiteral("&Aktualisieren"));
    // The shortcut is compared as a QKeySequence held in a QVariant, so no text form of the key is
    // involved.
    row("Aktualisieren1", "shortcut", QKeySequence(Qt::CTRL | Qt::Key_A));
    row("Berechnen1", "text", QStringLiteral("&Berechnen"));
    row("SpracheLanguageLangue1", "text", QStringLiteral("Sprache/Language/Langue"));
    row("Hilfe1", "text", QStringLiteral("Hilfe"));
    row("Dokumentationanzeigen1", "text", QStringLiteral("Dokumentation anzeigen"));
    row("Schlieen1", "text", QStringLiteral("S&chließen"));
}

void MainWindowTest::controlDefaults()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    // Searched as QObject, so menu actions, which are not widgets, are found too.
    QObject* object = window_->findChild<QObject*>(name);
    QVERIFY2(object, qPrintable(name));
    // isHidden reports only an explicit hide, so the check holds while the window itself is not
    // shown.
    if (property == "hidden") {
        QVERIFY(object->isWidgetType());
        QCOMPARE(static_cast<QWidget*>(object)->isHidden(), expected.toBool());
        return;
    }
    const QVariant actual = object->property(property.constData());
    // An invalid value means the object has no such property; the test fails here with the
    // property's name instead of at the comparison.
    QVERIFY2(actual.isValid(), property.constData());
    QCOMPARE(actual, expected);
}

void MainWindowTest::menuInOrder()
{
    QMenuBar* menu = window_->MainMenu1;
    QCOMPARE(menu->objectName(), QStringLiteral("MainMenu1"));
    QStringList top;
    // Top-level menu bar items by object name, in bar order.
    for (QAction* action : menu->actions())
        top << action->objectName();
    QCOMPARE(top, QStringList({"Aktualisieren1", "Berechnen1", "Tipps1", "SpracheLanguageLangue1",
                               "Hilfe1", "Schlieen1"}));
    // Items in a menu show their keys.
    QCOMPARE(window_->Tipps1->menu()->actions(),
             (QList<QAction*>{window_->Tippspeichern1, window_->Tippladen1}));
    QCOMPARE(window_->Tippspeichern1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(window_->Tippladen1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(window_->Dokumentationanzeigen1->shortcut(), QKeySequence(Qt::Key_F1));

    QStringList names, captions;
    // Each language item is collected in menu order and must be checkable and unchecked at start.
    for (QAction* action : window_->SpracheLanguageLangue1->menu()->actions()) {
        names << action->objectName();
        captions << action->text();
        QVERIFY(action->isCheckable());
        QVERIFY2(!action->isChecked(), "no language is checked before one is applied");
        // Owned by the window, so they are visited with its other controls.
        QCOMPARE(action->parent(), window_.get());
    }
    QCOMPARE(names, QStringList({"Deutsch1", "Englisch1", "Franzsisch1", "Spanisch1", "Trkisch1",
                                 "Russisch1", "Polnisch1", "schechisch1", "Niederlndisch1"}));
    // Each in its own language, so a user finds theirs from any other.
    QCOMPARE(captions, QStringList({"Deutsch", "English", "Français", "Español", "Türkçe", "Русский", "Polski",
                                    "Čeština", "Nederlands"}));
    // The help menu holds the manual item, then the about item.
    QCOMPARE(window_->Hilfe1->menu()->actions(), (QList<QAction*>{window_->Dokumentationanzeigen1, window_->UeberNumerant1}));
}

void MainWindowTest::manualOpensFromHomeElseDelivered_data()
{
    QTest::addColumn<bool>("inHome");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<QString>("opened"); // folder of the file the shell is asked to open

    // Rows say where a copy of the manual exists and in which folder below dir_, home or program,
    // the opened file must lie.
    QTest::newRow("copy in home") << true << false << "home";
    QTest::newRow("both: home wins") << true << true << "home";
    // After a system-wide install the per-user home never holds the manual.
    QTest::newRow("only delivered") << false << true << "program";
    QTest::newRow("none: named in home") << false << false << "home";
}

void MainWindowTest::manualOpensFromHomeElseDelivered()
{
    QFETCH(bool, inHome);
    QFETCH(bool, delivered);
    QFETCH(QString, opened);

    // Separate home and program folders: setUp runs again here and a new window replaces the one
    // from init.
    QVERIFY(setUp(Folders::Separate));
    window_ = makeWindow();
    const QString name = QStringLiteral("Numerant.pdf");
    // Creates an empty manual in each folder its row wants; the other folder gets none.
    for (auto [wanted, folder] : {std::pair{inHome, home_}, std::pair{delivered, programDir_}}) {
        QFile file(folder + name);
        QVERIFY(!wanted || file.open(QIODevice::WriteOnly));
    }

    window_->Dokumentationanzeigen1->trigger();
    // The expected path is built from dir_ and the folder word, so home_ and programDir_ must be
    // those folders below dir_.
    const QString path = dir_->filePath(opened + u'/' + name);
    if (inHome || delivered) {
        QCOMPARE(shell_.openedFiles, QStringList{path});
        QVERIFY(dialogs_.errors.isEmpty());
    } else {
        // Nothing to hand to the desktop: the user is told where it was looked for.
        QVERIFY(shell_.openedFiles.isEmpty());
        QCOMPARE(dialogs_.errors.size(), 1);
        // The error names the home path in native separators.
        QVERIFY(dialogs_.errors.first().contains(QDir::toNativeSeparators(path)));
    }
}

void MainWindowTest::manualFollowsTheLanguage_data()
{
    QTest::addColumn<int>("sprache");
    QTest::addColumn<bool>("englishDelivered");
    QTest::addColumn<QString>("opened");
    // opened is the file expected in the program folder; English falls back to the German manual
    // when no English one is delivered.
    QTest::newRow("German") << 0 << true << "Numerant.pdf";
    QTest::newRow("English") << 1 << true << "Numerant-en.pdf";
    QTest::newRow("English, not delivered") << 1 << false << "Numerant.pdf";
    // The other languages have no manual of their own yet.
    QTest::newRow("French") << 2 << true << "Numerant.pdf";
}

void MainWindowTest::manualFollowsTheLanguage()
{
    QFETCH(int, sprache);
    QFETCH(bool, englishDelivered);
    QFETCH(QString, opened);

    QVERIFY(setUp(Folders::Separate));
    window_ = makeWindow();
    // Only the program folder gets manuals, so the lookup falls through to it; the English one is
    // made only when its row delivers it.
    for (const QString& name : {QStringLiteral("Numerant.pdf"), QStringLiteral("Numerant-en.pdf")}) {
        if (name.contains(QLatin1String("-en")) && !englishDelivered)
            continue;
        QFile file(programDir_ + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Sprache is set directly, without a language switch, so only the manual's choice is
    // exercised.
    window_->Sprache = sprache;
    window_->Dokumentationanzeigen1->trigger();
    QCOMPARE(shell_.openedFiles, QStringList{programDir_ + opened});
    QVERIFY(dialogs_.errors.isEmpty());
}

void MainWindowTest::controlNamesAreUnique()
{
    // Settings and language files find a control by its name within the
    // window; two controls of one name would make one of them unreachable.
    QHash<QString, int> seen;
    // Walks the window's object tree depth first, counting every named object.
    std::function<void(QObject*)> visit = [&](QObject* parent) {
        for (QObject* child : parent->children()) {
            // A child that is a window of its own is skipped together with its whole subtree.
            if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow())
                continue; // a dialog has its own names
            // Children of any tab bar are skipped.
            if (qobject_cast<QTabBar*>(parent))
                continue; // Qt's own scroll buttons
            const QString name = child->objectName();
            // Empty names and names starting with qt_ are not counted.
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
                ++seen[name];
            visit(child);
        }
    };
    visit(window_.get());
    QStringList twice;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (it.value() > 1)
            twice << it.key();
    }
    twice.sort();
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("used twice: ") + twice.join(u' ')));
    // Edit79 must be reached by the walk and counted exactly once.
    QCOMPARE(seen.value(QStringLiteral("Edit79")), 1);
}

void MainWindowTest::hintGoesToStatusPanel()
{
    // Shown, so that mouse moves reach the controls.
    showWindow();
    QWidget* label = window_->findChild<QLabel*>(QStringLiteral("Label30"));
    QWidget* search = window_->findChild<QWidget*>(QStringLiteral("SpeedButton4"));
    QVERIFY(label && search);
    // Panel 0 is read first; hint handling must leave it as it was.
    const QString progress = window_->statusPanel(0); // the start-up's update note

    QTest::mouseMove(label);
    // Label30's hint reaches panel 1 once the hover is handled, hence the polling compare.
    QTRY_COMPARE(window_->statusPanel(1),
                 QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"));
    QTest::mouseMove(search);
    // For the button, panel 1 shows exactly its tooltip.
    QTRY_COMPARE(window_->statusPanel(1), search->toolTip());
    QCOMPARE(window_->statusPanel(0), progress);
}

void MainWindowTest::hintPanelClearedOverControlWithoutHint()
{
    showWindow();
    QWidget* search = window_->findChild<QWidget*>(QStringLiteral("SpeedButton4"));
    QWidget* cell = window_->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // Edit1 must have no tooltip for this test to mean anything.
    QVERIFY(search && cell && cell->toolTip().isEmpty());

    QTest::mouseMove(search);
    QTRY_VERIFY(!window_->statusPanel(1).isEmpty());
    QTest::mouseMove(cell);
    // Moving onto it empties panel 1 instead of leaving the button's hint.
    QTRY_COMPARE(window_->statusPanel(1), QString());
}

void MainWindowTest::designSizeFitsEveryPage()
{
    showWindow();
    // The design size is 560 by 460 pixels.
    QCOMPARE(window_->size(), QSize(560, 460));
    // The page stack sizes only the page in front; the others keep a stale
    // size until shown, so every page is measured against the front one.
    const QSize area = window_->PageControl1->currentWidget()->size();
    // Each page's minimum size must fit the front page's area in both directions.
    for (int i = 0; i < window_->PageControl1->count(); ++i) {
        QWidget* page = window_->PageControl1->widget(i);
        QVERIFY2(page->minimumSizeHint().width() <= area.width(), qPrintable(page->objectName()));
        QVERIFY2(page->minimumSizeHint().height() <= area.height(), qPrintable(page->objectName()));
    }
}

void MainWindowTest::heightChangeScalesThePages()
{
    showWindow();
    QCOMPARE(window_->height(), 460);
    // Before any resize scaledForHeight equals the design height 460.
    QCOMPARE(window_->scaledForHeight(), 460);
    QLineEdit* cell = window_->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QWidget* banner = window_->findChild<QLabel*>(QStringLiteral("Label43"));
    const int bannerPixels = banner->font().pixelSize();
    const int cellWidth = cell->width();

    const int width = window_->width();
    // 690 is 460 × 1.5, so the expected scale is exactly 1.5.
    window_->resize(width, 690);
    QTRY_COMPARE(window_->height(), 690);
    QCOMPARE(window_->scale(), 1.5);
    QCOMPARE(window_->scaledForHeight(), 690);
    QCOMPARE(window_->PageControl1->font().pixelSize(), 20); // 13 × 1.5, rounded
    // Controls with a font attribute of their own (bold, underlined) scale too.
    for (const char* name : {"Edit1", "Label35", "Label29", "Label52", "BitBtn9", "Label13"}) {
        auto* widget = window_->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(widget && widget->font().pixelSize() == 20, name);
    }
    // The banner keeps its own larger size, scaled by the same factor and rounded.
    QCOMPARE(banner->font().pixelSize(), qRound(bannerPixels * 1.5));
    // Widths follow the scale as well, polled until the layout has caught up.
    QTRY_VERIFY(cell->width() > cellWidth);

    // A width change alone leaves the scale at 1.5: it follows the height only.
    const int wider = window_->width() + 100;
    window_->resize(wider, 690);
    QTRY_COMPARE(window_->width(), wider);
    QCOMPARE(window_->scale(), 1.5);
    QCOMPARE(cell->font().pixelSize(), 20);

    // Back to the design height is back to the design size.
    window_->resize(wider, 460);
    QTRY_COMPARE(window_->height(), 460);
    // Scale 1.0 brings fonts back to 13 pixels.
    QCOMPARE(window_->scale(), 1.0);
    QCOMPARE(cell->font().pixelSize(), 13);
}

void MainWindowTest::closeMenuItemClosesTheWindow()
{
    showWindow();
    // Polled until the window is no longer visible.
    window_->Schlieen1->trigger();
    QTRY_VERIFY(!window_->isVisible());
}

void MainWindowTest::longStatusTextKeepsWindowSize()
{
    showWindow();
    const QSize before = window_->size();
    const QString hint = window_->findChild<QWidget*>(QStringLiteral("Tipp1Edit"))->toolTip();
    QVERIFY(!hint.isEmpty());
    // Panel 1 gets four copies of a long tooltip and panel 0 one copy; neither may widen the
    // window.
    window_->setStatusPanel(1, hint.repeated(4));
    window_->setStatusPanel(0, hint);
    // Gives the layouts 50 ms to react before measuring.
    QTest::qWait(50);
    QCOMPARE(window_->size(), before);
    // The window's minimum width must not grow past its current width either.
    QVERIFY(window_->minimumSizeHint().width() <= before.width());
    // The whole text is still there, for the tooltip and for readers.
    QCOMPARE(window_->statusPanel(1), hint.repeated(4));
}

void MainWindowTest::statusPanelZeroWidensForAProgressLine()
{
    showWindow();
    const QSize before = window_->size();
    auto* bar = window_->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    // The first direct child widget of the status bar is taken as panel 0; value(0) gives null
    // when there is none.
    QWidget* panel = bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).value(0);
    QVERIFY(panel);
    const auto settle = [] { QTest::qWait(50); };

    window_->setStatusPanel(0, QStringLiteral("OK"));
    settle();
    // A short text leaves panel 0 at its width of 150 pixels.
    QCOMPARE(panel->width(), 150);

    // A run's progress is read whole, not cut after the date.
    const QString progress = QStringLiteral("Durchgang 1234: 23.01.2021 (87 %)");
    window_->setStatusPanel(0, progress);
    settle();
    // The panel grows beyond the text's advance in its own font, so nothing is cut.
    QVERIFY2(panel->width() > panel->fontMetrics().horizontalAdvance(progress),
             qPrintable(QString::number(panel->width())));

    // A very long text takes at most three fifths of the bar (an update's
    // count and date fit at the design size); the window keeps its size.
    window_->setStatusPanel(0, progress.repeated(10));
    settle();
    // Integer arithmetic: a 560-pixel bar gives a cap of 560 * 3 / 5 = 336 pixels.
    QVERIFY(panel->width() <= bar->width() * 3 / 5);
    QCOMPARE(window_->size(), before);

    window_->setStatusPanel(0, QString());
    settle();
    // An empty text returns the panel to 150 pixels.
    QCOMPARE(panel->width(), 150);
}

void MainWindowTest::dialogsAndMenusShareTheWindowFont()
{
    // Menus and dialogs are windows of their own: they take the application font.
    const QString family = window_->font().family();
    // Application font and window font share a family, so dialogs and menus, which take the
    // application font, match the window.
    QCOMPARE(QApplication::font().family(), family);
    QCOMPARE(window_->form3()->font().family(), family);
    QCOMPARE(window_->SpracheLanguageLangue1->menu()->font().family(), family);
}

void MainWindowTest::dialogsHaveOwnTitleAndNoMaximize_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::newRow("draw entry") << "Form3" << "Zahlen der Ziehung eingeben";
    QTest::newRow("weighting") << "Form6" << "Welche Zahlen für die Berechnung";
}

void MainWindowTest::dialogsHaveOwnTitleAndNoMaximize()
{
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    auto* found = window_->findChild<QDialog*>(dialog);
    QVERIFY(found);
    QCOMPARE(found->windowTitle(), title);
    // Display name and application name must be equal.
    QVERIFY(QApplication::applicationDisplayName() == QApplication::applicationName());
    // Dialogs offer a close button but no maximize button.
    QVERIFY(!found->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(found->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void MainWindowTest::unopenableFileIsNamedToUser_data()
{
    // Rows give whether the manual exists, whether the desktop reports success and whether the
    // user must be told.
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<bool>("told");
    QTest::newRow("opened") << true << true << false;
    QTest::newRow("no program for it") << true << false << true;
}

void MainWindowTest::unopenableFileIsNamedToUser()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, desktopOpens);
    QFETCH(bool, told);
    const QString manual = programDir_ + QStringLiteral("Numerant.pdf");
    if (fileExists) {
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Sets whether shell_ reports the open as succeeded.
    shell_.succeeds = desktopOpens;

    window_->Dokumentationanzeigen1->trigger();

    // An error is shown only when the desktop could not open an existing manual.
    QCOMPARE(dialogs_.errors.size(), told ? 1 : 0);
    // The message names the manual's path in native separators.
    if (told)
        QVERIFY2(dialogs_.errors.first().contains(QDir::toNativeSeparators(manual)),
                 qPrintable(dialogs_.errors.first()));
}

void MainWindowTest::keysWorkFromAnyField_data()
{
    QTest::addColumn<QString>("field");  // has the focus
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("action"); // triggered by the key; empty: none, the field selects its text

    // In a field that takes text Ctrl+A selects all; elsewhere it updates.
    const QKeySequence ctrlA(Qt::CTRL | Qt::Key_A);
    const QKeySequence f5(Qt::Key_F5);
    QTest::newRow("Ctrl+A in the Losnummer") << "LosnummerEdit" << ctrlA << "";
    QTest::newRow("Ctrl+A in a tip cell") << "Edit1" << ctrlA << "";
    QTest::newRow("Ctrl+A in the date field") << "DateTimePicker1" << ctrlA << "";
    QTest::newRow("Ctrl+A in a parameter") << "Edit80" << ctrlA << "";
    QTest::newRow("Ctrl+A in the proxy field") << "ProxyHostEdit" << ctrlA << "";
    // The board and a button take no text, so Ctrl+A there reaches the update action.
    QTest::newRow("Ctrl+A on the board") << "TipBoard" << ctrlA << "Aktualisieren1";
    QTest::newRow("Ctrl+A on a button") << "SpeedButton5" << ctrlA << "Aktualisieren1";
    // F5 updates even from fields that take text.
    QTest::newRow("F5 in a tip cell") << "Edit1" << f5 << "Aktualisieren1";
    QTest::newRow("F5 in the Losnummer") << "LosnummerEdit" << f5 << "Aktualisieren1";
    QTest::newRow("F5 in the proxy field") << "ProxyHostEdit" << f5 << "Aktualisieren1";
    // The keys for saving and loading a tip and for the manual work from inside fields too.
    QTest::newRow("Ctrl+S in a tip cell") << "Edit1" << QKeySequence(Qt::CTRL | Qt::Key_S)
                                          << "Tippspeichern1";
    QTest::newRow("Ctrl+O in the date field") << "DateTimePicker1" << QKeySequence(Qt::CTRL | Qt::Key_O)
                                              << "Tippladen1";
    QTest::newRow("F1 in a tip cell") << "Edit1" << QKeySequence(Qt::Key_F1)
                                      << "Dokumentationanzeigen1";
}

void MainWindowTest::keysWorkFromAnyField()
{
    QFETCH(QString, field);
    QFETCH(QKeySequence, key);
    QFETCH(QString, action);

    showWindow();
    // Waits until the window is active before any key is sent.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* widget = window_->findChild<QWidget*>(field);
    QVERIFY(widget);
    // Walks up from the field to the main page holding it and brings that page to the front, so
    // the field can take focus.
    for (QWidget* page = widget; page; page = page->parentWidget())
        if (window_->PageControl1->indexOf(page) >= 0)
            window_->PageControl1->setCurrentWidget(page);
    // The text to check is the field itself or, for a date picker, the first line edit inside it.
    auto* text = qobject_cast<QLineEdit*>(widget);
    if (!text)
        text = widget->findChild<QLineEdit*>();
    // An empty field gets 123, so select-all is visible: an empty selection of an empty text would
    // match trivially.
    if (text && text->text().isEmpty())
        text->setText(QStringLiteral("123"));
    // Nothing is selected before the key, so any selection comes from it.
    if (text)
        text->deselect();
    // The board itself takes no focus: the key reaches it with no field focused.
    if (widget->focusPolicy() == Qt::NoFocus) {
        if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
    } else {
        widget->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()));
    }
    // The key goes to the focused widget, or to the field itself when nothing has focus.
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
    int count = 0;
    // Connections made with guard as context end when guard is destroyed at the end of this
    // function.
    QObject guard;
    // Every action with a shortcut is watched: the expected one counts, any other fails the test.
    for (QAction* other : window_->findChildren<QAction*>())
        if (!other->shortcuts().isEmpty())
            connect(other, &QAction::triggered, &guard, [other, action, &count] {
                if (other->objectName() == action)
                    ++count;
                else
                    QFAIL(qPrintable(QStringLiteral("triggered: ") + other->objectName()));
            });

    // Only the first key combination of the sequence is sent.
    QTest::keyClick(receiver, key[0].key(), key[0].keyboardModifiers());

    QCOMPARE(count, action.isEmpty() ? 0 : 1);
    // The key must leave no operation running.
    QVERIFY(!window_->isBusy());
    if (action.isEmpty()) {
        QVERIFY(text);
        // Without an action the whole text must be selected.
        QCOMPARE(text->selectedText(), text->text());
    }
}

void MainWindowTest::updateKeysShownAtTheMenu()
{
    showWindow();
    // The hovered signal is emitted directly, so no open menu is needed.
    emit window_->Aktualisieren1->hovered();
    // Panel 1 lists Ctrl+A in the platform's own notation, then F5.
    QCOMPARE(window_->statusPanel(1), QStringLiteral("Aktualisieren: ")
                                          + QKeySequence(Qt::CTRL | Qt::Key_A).toString(QKeySequence::NativeText)
                                          + QStringLiteral(", F5"));
}

// "Über Numerant": the program and Qt version, the licence, where the draws
// come from, in the interface language.
void MainWindowTest::aboutNamesVersionLicenceAndData()
{
    // The about text lands in dialogs_.messages, as exactly one message.
    window_->UeberNumerant1->trigger();
    QCOMPARE(dialogs_.messages.size(), 1);
    const QString shown = dialogs_.messages.first();
    // It opens with the program name on a line of its own.
    QVERIFY(shown.startsWith(QStringLiteral("Numerant\n")));
    // It names the Qt version the program runs with.
    QVERIFY2(shown.contains(QString::fromLatin1(qVersion())), qPrintable(shown));
    // The licence line comes from the current text table, so it follows the language.
    QVERIFY(shown.contains(window_->text(TextLine::AboutLicence)));
    // It names where the draw data comes from.
    QVERIFY(shown.contains(QStringLiteral("github.com/daowa89/lottery-archive")));
}

void MainWindowTest::ctrlTabWalksTheMainPages()
{
    // From inside Berechnung's own tabs, Ctrl+Tab goes on to the next main
    // page; twice round, every page reached is one the user can see, and
    // every visible one is reached.
    showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTabWidget* tabs = window_->PageControl1;
    // Starts on Berechnung with focus in its first line edit, inside its own tab widget.
    tabs->setCurrentWidget(window_->berechnungPage());
    auto* start = window_->berechnungPage()->findChild<QLineEdit*>();
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    QSet<int> reached;
    // Twice the page count in steps covers every visible page at least once, hidden pages included
    // in the count.
    for (int step = 0; step < 2 * tabs->count(); ++step) {
        // Each key goes to whatever has focus then, falling back to the tab widget.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : tabs;
        QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY2(tabs->isTabVisible(tabs->currentIndex()), qPrintable(tabs->currentWidget()->objectName()));
        reached << tabs->currentIndex();
    }
    int visible = 0;
    for (int i = 0; i < tabs->count(); ++i)
        visible += tabs->isTabVisible(i) ? 1 : 0;
    // The distinct pages reached must equal the visible ones, which are six.
    QCOMPARE(reached.size(), visible);
    QCOMPARE(visible, 6);
    // Backwards from the first page: the last visible one.
    tabs->setCurrentIndex(0);
    // Ctrl+Shift+Tab from the first page wraps to the last visible one, the System page.
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentWidget(), static_cast<QWidget*>(window_->systemPage()));
}

void MainWindowTest::ctrlPageDownWalksTheSubTabs()
{
    showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->PageControl1->setCurrentWidget(window_->berechnungPage());
    auto* inner = window_->findChild<QTabWidget*>(QStringLiteral("PageControl2"));
    QVERIFY(inner);
    // Starts on the inner tab widget's first tab with focus in its first line edit.
    inner->setCurrentIndex(0);
    auto* start = inner->currentWidget()->findChild<QLineEdit*>();
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    int visible = 0;
    for (int i = 0; i < inner->count(); ++i)
        visible += inner->isTabVisible(i) ? 1 : 0;
    // At least two visible tabs, or the walk would prove nothing.
    QVERIFY(visible > 1);
    QList<int> seen;
    // One Ctrl+PageDown per visible tab ends back on index 0 after a full round.
    for (int step = 0; step < visible; ++step) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : inner, Qt::Key_PageDown,
                        Qt::ControlModifier);
        QVERIFY(inner->isTabVisible(inner->currentIndex()));
        seen << inner->currentIndex();
    }
    // Every visible tab once, the main page left alone, and round to the first.
    QCOMPARE(QSet<int>(seen.cbegin(), seen.cend()).size(), visible);
    QCOMPARE(window_->PageControl1->currentWidget(), static_cast<QWidget*>(window_->berechnungPage()));
    QCOMPARE(seen.last(), 0);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : inner, Qt::Key_PageUp,
                    Qt::ControlModifier);
    // Ctrl+PageUp from index 0 returns to the tab before the wrap: with visible tabs 0, 1 and 2,
    // seen is 1, 2, 0 and the result is 2.
    QCOMPARE(inner->currentIndex(), seen.value(seen.size() - 2));
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
