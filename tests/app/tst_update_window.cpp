/*
 * Drives the main window's draw update from start to end against HTTP services on loopback, and
 * checks what reaches the database file, the message boxes, the status panels and the controls.
 * Each test writes a starting set of draws, opens the window through the fixture and points it
 * either at FakeDrawService or at a separate numerant-drawservice process. The fake service can
 * answer per day, run a custom responder, or hold sockets unanswered. The test then clicks the
 * update button and waits until the window is no longer busy. init resets the fake service's
 * per-test state, and cleanup aborts the sockets left hanging before tearDown. Some tests also run
 * numerant-check as a child process, to see how the window and the check share the database lock.
 */
#include "app/pages/DatenbankPage.h"
#include "app/pages/InternetPage.h"
#include "app/pages/LottotippPage.h"
#include "draws/DatabaseLock.h"
#include "draws/DateSerial.h"
#include "draws/DrawFile.h"
#include "draws/DrawCsv.h"
#include "draws/DrawText.h"
#include "platform/SettingsStore.h"
#include "update/DrawSources.h"

#include "FakeDrawService.h"
#include "FileSizeLimit.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

// Renders each draw as one comparable text line: the ISO date, then the first eight values of
// zahlen, for example "2025-03-01 3 23 31 33 35 47 9 0". Comparing these string lists instead of
// Draw structs makes a failing QCOMPARE print dates and numbers.
QStringList numbersOf(const std::vector<Draw>& draws)
{
    QStringList out;
    for (const Draw& d : draws) {
        QStringList values;
        for (int i = 0; i < 8; ++i)
            values << QString::number(d.zahlen[std::size_t(i)]);
        out << DateSerial::toDate(d.datum).toString(Qt::ISODate) + u' ' + values.join(u' ');
    }
    return out;
}

// Gives today's date in the "yyyyMMdd" form that keys service_.byDay and held_, and that
// FakeDrawService::day extracts from a request target.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }

// A service's line for the day: its date, then the numbers and the rest.
QByteArray dayLine(const QDate& day, const QByteArray& rest)
{
    // For example, 2025-03-01 with rest "1,2,3,4,5,6,7;" gives "2025-03-01,1,2,3,4,5,6,7;".
    return day.toString(Qt::ISODate).toLatin1() + ',' + rest;
}

} // namespace

// Inherits WindowFixture privately. From it come window_, dialogs_, dir_, settingsPath_,
// setUp/tearDown, makeWindow, showWindow, writeDraws, databasePath and control, as they are used
// below. Each slot with a _data partner runs once per row of that table.
class TestUpdateWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersOfOneDay_data();
    void answersOfOneDay();
    void requestCarriesTheFixedPathQueryAndHeaders();
    void nothingToAsk_data();
    void nothingToAsk();
    void catchUpOverSeveralDaysAppendsInDateOrder();
    void answersAreAppliedInDayOrder_data();
    void answersAreAppliedInDayOrder();
    void stopEndsTheUpdateAtOnce();
    void fullDiskEndsTheUpdateWithTheFileAsItWas();
    void refusedAnswerIsCutOffBeforeTheMessage_data();
    void refusedAnswerIsCutOffBeforeTheMessage();
    void whileUpdatingTheDatabaseIsLocked();
    void unusableServiceAddressIsRefused();
    void startUp_data();
    void startUp();
    void serviceAddressIsStoredWithTheSettings();
    void realDrawServiceFillsTheDatabase_data();
    void realDrawServiceFillsTheDatabase();
    void drawFileAddsExactlyTheNewDraws_data();
    void drawFileAddsExactlyTheNewDraws();
    void drawFileWithADifferingDrawChangesNothing();
    void refusedDrawFileChangesNothing_data();
    void refusedDrawFileChangesNothing();
    void sourceIsStoredWithTheSettings();
    void scheduledCheckWaitsForTheWindowsLock();
    void scheduledCheckBeforeTheWindowStarts();
    void openWindowTakesUpNewDrawsOnFocus();
    void windowWaitsForTheChecksLock();

private:
    // Runs numerant-check with the arguments; its exit code, stdout and stderr.
    struct Run {
        // Stays -1 when the process did not start or did not exit normally (see runCheck).
        int exitCode = -1;
        QString out;
        QString err;
    };
    Run runCheck(const QStringList& arguments);
    // Starts numerant-drawservice on the CSV file; its address, empty when it
    // did not start.
    QString startDrawService(QProcess& service, const QString& csvPath, const QStringList& options = {});
    // Points the window at a draw file at its own address.
    void chooseFileSource(const QString& address);
    // Gives the raw file bytes, so a test can prove an update left the database byte for byte
    // unchanged; it is empty when the file cannot be opened.
    QByteArray databaseBytes() const;
    // A shown window on the database, its start-up done, pointing at the service.
    void openWindow(const std::vector<Draw>& draws, const QString& service);
    void runUpdate(); // clicks BitBtn1 and waits for the end
    // Gives an empty vector when the file cannot be read, so a comparison against expected draws
    // then fails instead of crashing.
    std::vector<Draw> stored() const;
    // True only when the whole UI has returned from an update: not busy, the update button and
    // SpeedButton10 enabled, the stop button hidden, and the Aktualisieren1 action enabled again.
    bool idleAgain() const;
    // Holds every request unanswered, by day ("yyyymmdd"), for answer() later.
    void holdRequests();
    // Writes the reply on the socket held for that day; it fails the check, naming the day, when
    // no request for it was held or its socket is gone.
    void answer(const QDate& day, const QByteArray& reply);

    // A single listening instance that lives across tests, so its address stays the same; init
    // clears what each test set on it.
    FakeDrawService service_;
    // QPointer turns a socket the service has deleted into null, so later checks can tell a closed
    // connection from a live one. A second request for the same day would replace the first.
    QHash<QString, QPointer<QTcpSocket>> held_;
    qint64 streamed_ = 0; // body bytes an endless answer has sent so far
};

// Clears the per-day answers, the custom responder and the recorded targets and heads. The
// fallback goes back to a 500 answer, so any day without its own entry in byDay gets 500, which
// the window reports as "noch nicht da". The service listens only once, on the first test.
void TestUpdateWindow::init()
{
    QVERIFY(setUp());
    service_.byDay.clear();
    service_.fallback = FakeDrawService::status(500, "Internal Server Error");
    service_.responder = nullptr;
    service_.targets.clear();
    service_.heads.clear();
    held_.clear();
    streamed_ = 0;
    if (!service_.isListening())
        QVERIFY(service_.listen());
}

// Aborts every socket a test left open before the fixture is torn down, so no pending connection
// or late reply reaches the next test. A null QPointer means that socket is already gone.
void TestUpdateWindow::cleanup()
{
    for (const QPointer<QTcpSocket>& socket : std::as_const(service_.hanging))
        if (socket)
            socket->abort();
    service_.hanging.clear();
    tearDown();
}

// Writes the database first, because the window reads it during start-up in showWindow. The
// service address is set only after start-up, so the start-up check never reaches service_
// (startUp shows that a configured address makes start-up ask). Clearing the messages leaves only
// those of the test's own steps to check.
void TestUpdateWindow::openWindow(const std::vector<Draw>& draws, const QString& service)
{
    QVERIFY(writeDraws(draws));
    window_ = makeWindow();
    showWindow();
    QVERIFY(!window_->isBusy());
    window_->internetPage()->setServiceUrl(service);
    dialogs_.messages.clear();
}

void TestUpdateWindow::runUpdate()
{
    QTest::mouseClick(window_->datenbankPage()->updateButton(), Qt::LeftButton);
    // The 20 s bound covers the slowest rows, such as the 10 MB bodies and the time-outs.
    QTRY_VERIFY_WITH_TIMEOUT(!window_->isBusy(), 20000);
}

std::vector<Draw> TestUpdateWindow::stored() const
{
    return DrawFile(databasePath()).readAll().value_or(std::vector<Draw>{});
}

void TestUpdateWindow::holdRequests()
{
    // The responder writes nothing, so each request stays open until answer() is called. Adding
    // the socket to hanging lets cleanup abort the sockets that are never answered.
    service_.responder = [this](QTcpSocket& socket, const QString& target) {
        held_.insert(FakeDrawService::day(target), &socket);
        service_.hanging << &socket;
    };
}

void TestUpdateWindow::answer(const QDate& day, const QByteArray& reply)
{
    // The key uses the same "yyyyMMdd" form as FakeDrawService::day, so a QDate maps to the held
    // request for that day.
    const QPointer<QTcpSocket> socket = held_.value(day.toString(QStringLiteral("yyyyMMdd")));
    QVERIFY2(socket, qPrintable(day.toString()));
    socket->write(reply);
}

bool TestUpdateWindow::idleAgain() const
{
    return !window_->isBusy() && window_->datenbankPage()->updateButton()->isEnabled()
           && control<QToolButton>(*window_, QStringLiteral("SpeedButton10"))->isEnabled()
           && !window_->datenbankPage()->stopButtonShown() && window_->Aktualisieren1->isEnabled();
}

// Each row describes one answer for today, given to a database whose last draw is yesterday, so
// exactly one request goes out.
void TestUpdateWindow::answersOfOneDay_data()
{
    QTest::addColumn<QString>("kind");        // how the service misbehaves, if at all
    QTest::addColumn<QByteArray>("answer");   // what it sends for today
    QTest::addColumn<QStringList>("appended"); // "n1 .. n6 bonus super" per new record
    QTest::addColumn<QString>("panel0");      // the day's text in status panel 0 at the end; empty: not checked
    QTest::addColumn<QString>("message");     // the message box; "~text": contains text

    using F = FakeDrawService;
    // The panel text the window shows when the service answers 500 for today.
    const QString notYet = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + " noch nicht da!";
    // Every line names the day it answers; the rows below are all for today.
    const QByteArray d = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    const QString shownDay = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const auto notADraw = [&shownDay](const QString& line) {
        return QStringLiteral("Die Antwort des Ziehungsdienstes für den %1 ist keine Ziehung: „%2“. "
                              "Von diesem Tag wurde nichts gespeichert.").arg(shownDay, line);
    };
    const auto wrongDay = [&shownDay](const QString& line) {
        return QStringLiteral("Die Antwort des Ziehungsdienstes für den %1 nennt einen anderen Tag: „%2“. "
                              "Die Antwort ist beschädigt; von diesem Tag wurde nichts gespeichert.").arg(shownDay, line);
    };
    const QString twoDraws = QStringLiteral("Der Ziehungsdienst nennt für den %1 mehr als eine Ziehung. "
                                            "Ein Tag hat höchstens eine Ziehung: Die Antwort ist beschädigt; "
                                            "von diesem Tag wurde nichts gespeichert.").arg(shownDay);
    // The body has 34 bytes: 10 for the date, 22 for ",3,23,31,33,35,47,9;;;" and 2 for CRLF. That
    // is the count shown in the panel. The empty super number field is stored as 0.
    QTest::newRow("one draw line") << "" << F::ok(d + ",3,23,31,33,35,47,9;;;\r\n")
                                   << QStringList{"3 23 31 33 35 47 9 0"} << "34 Bytes empfangen" << "";
    const QByteArray german = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    // The dd.MM.yyyy form of today's date is accepted as the same day as its ISO form.
    QTest::newRow("date as older services wrote it") << "" << F::ok(german + ",3,23,31,33,35,47,9;;;\r\n")
                                                     << QStringList{"3 23 31 33 35 47 9 0"} << "" << "";
    // An empty 200 body adds no draw and raises no message; only the byte count appears in the
    // panel.
    QTest::newRow("empty body") << "" << F::ok("") << QStringList{} << "0 Bytes empfangen" << "";
    QTest::newRow("500") << "" << F::status(500, "Internal Server Error") << QStringList{} << notYet << "";
    // A 404 puts its status line into the panel and raises no message box, like the 500 row.
    QTest::newRow("404 with its status line") << "" << F::answer(404, "Not Found", "<html>nope</html>")
                                              << QStringList{} << "Fehler: 404 Not Found" << "";
    QTest::newRow("plain-text notice") << "" << F::ok("Wartungsarbeiten bis 18 Uhr\r\n") << QStringList{}
                                       << "" << notADraw("Wartungsarbeiten bis 18 Uhr");
    // This row and the next four each break one rule of a draw line: a non-numeric field, a number
    // above the range, a repeated number, a bonus above the range, and a missing semicolon after
    // the bonus. Each one raises the "keine Ziehung" message.
    QTest::newRow("non-numeric field") << "" << F::ok(d + ",1,2,drei,4,5,6,7;") << QStringList{} << ""
                                       << notADraw(d + ",1,2,drei,4,5,6,7;");
    QTest::newRow("number out of range") << "" << F::ok(d + ",1,2,3,4,5,300,7;") << QStringList{} << ""
                                         << notADraw(d + ",1,2,3,4,5,300,7;");
    QTest::newRow("duplicate numbers") << "" << F::ok(d + ",1,2,3,4,6,6,7;") << QStringList{} << ""
                                       << notADraw(d + ",1,2,3,4,6,6,7;");
    QTest::newRow("bonus out of range") << "" << F::ok(d + ",1,2,3,4,5,6,77;") << QStringList{} << ""
                                        << notADraw(d + ",1,2,3,4,5,6,77;");
    QTest::newRow("bonus without ;") << "" << F::ok(d + ",1,2,3,4,5,6,7") << QStringList{} << ""
                                     << notADraw(d + ",1,2,3,4,5,6,7");
    // The fields after the bonus are separated by ';'. The final "4" becomes the stored super
    // number, the eighth value in numbersOf.
    QTest::newRow("games and super number") << "" << F::ok(d + ",3,23,31,33,35,47,0;0123456;654321;4\r\n")
                                            << QStringList{"3 23 31 33 35 47 0 4"} << "" << "";
    // A super number with two digits is refused, while a single digit passes (row above).
    QTest::newRow("super number not a digit") << "" << F::ok(d + ",1,2,3,4,5,6,0;;;12") << QStringList{} << ""
                                              << notADraw(d + ",1,2,3,4,5,6,0;;;12");
    // A damaged answer stores nothing of its day, not even its good lines.
    QTest::newRow("bad second line stores nothing")
        << "" << F::ok(d + ",1,2,3,4,5,6,7;\r\n" + d + ",1,2,3\r\n") << QStringList{} << ""
        << notADraw(d + ",1,2,3");
    // A line dated for another day is treated as a damaged answer, not as a missing draw.
    QTest::newRow("another day") << "" << F::ok("1999-01-02,1,2,3,4,5,6,7;\r\n") << QStringList{} << ""
                                 << wrongDay("1999-01-02,1,2,3,4,5,6,7;");
    QTest::newRow("text for a date") << "" << F::ok("Wartung heute,1,2,3,4,5,6,7;\r\n") << QStringList{}
                                     << "" << wrongDay("Wartung heute,1,2,3,4,5,6,7;");
    // Two lines for the day are refused even when they are identical (next row).
    QTest::newRow("two draws for the day")
        << "" << F::ok(d + ",1,2,3,4,5,6,7;\r\n" + d + ",8,9,10,11,12,13,14;\r\n") << QStringList{} << ""
        << twoDraws;
    QTest::newRow("the same line twice")
        << "" << F::ok(d + ",1,2,3,4,5,6,7;\r\n" + d + ",1,2,3,4,5,6,7;\r\n") << QStringList{} << ""
        << twoDraws;
    QTest::newRow("binary glyphs shown as ?")
        << "" << F::ok("\x01\x1b[2J" + QByteArray(100, 'x') + "\r\n") << QStringList{} << ""
        << notADraw("??[2J" + QString(75, u'x') + " …");
    // Rows with a kind set their answer in the test itself through a responder, so their answer
    // column is empty.
    QTest::newRow("drips past the time-out") << "drip" << QByteArray() << QStringList{} << ""
                                             << "~Sekunden lang nichts gesendet";
    // 10,000,000 bytes exceed the 1024 KiB the window accepts for a day's answer. This holds
    // whether the length is announced or the body only ends at the close.
    QTest::newRow("10 MB body") << "huge" << QByteArray() << QStringList{} << "" << "~größer als 1024 KiB";
    QTest::newRow("10 MB body without length") << "hugeNoLength" << QByteArray() << QStringList{} << ""
                                               << "~größer als 1024 KiB";
    // "~" alone matches any text, so for a redirect loop only the fact that exactly one message
    // appears is checked.
    QTest::newRow("redirect loop") << "redirectLoop" << QByteArray() << QStringList{} << "" << "~";
    QTest::newRow("closed port") << "closedPort" << QByteArray() << QStringList{} << "" << "~Die Verbindung zum Ziehungsdienst ist fehlgeschlagen: ";
    // "8o8o" has the letter o in place of zeros, so it is not a port number.
    QTest::newRow("proxy port not a number") << "badProxyPort" << QByteArray() << QStringList{} << ""
                                             << "Der Proxy-Port \"8o8o\" ist keine ganze Zahl von 1 bis 65535.";
}

void TestUpdateWindow::answersOfOneDay()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, appended);
    QFETCH(QString, panel0);
    QFETCH(QString, message);

    // The database starts with yesterday's draw, so today is the only day to ask for.
    const Draw yesterday = makeDraw(QDate::currentDate().addDays(-1), {5, 6, 7, 8, 9, 10}, 11, 2);
    QString address = service_.address();
    service_.byDay.insert(today(), answer);
    if (kind == u"drip") {
        // Announces 100 bytes but sends only 6 and then stays silent. With the 300 ms idle
        // time-out set below, the update gives up and says how long nothing came.
        service_.responder = [this](QTcpSocket& socket, const QString&) {
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nx,1,2,");
            service_.hanging << &socket;
        };
    } else if (kind == u"huge" || kind == u"hugeNoLength") {
        const bool withLength = kind == u"huge";
        const QByteArray body(10 * 1000 * 1000, 'x');
        // The 10,000,000-byte body is captured by value, so each request gets its own copy,
        // independent of the test's stack.
        service_.responder = [withLength, body](QTcpSocket& socket, const QString&) {
            socket.write(withLength ? FakeDrawService::ok(body)
                                    : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
            if (!withLength)
                socket.disconnectFromHost();
        };
    } else if (kind == u"redirectLoop") {
        service_.responder = [](QTcpSocket& socket, const QString& target) {
            // The Location names the very target that was asked for, so following it repeats the
            // same request without end.
            socket.write("HTTP/1.1 302 Found\r\nLocation: " + target.toLatin1()
                         + "\r\nContent-Length: 0\r\n\r\n");
        };
    } else if (kind == u"closedPort") {
        // The server lives only inside this branch. Its destruction closes the port, so the
        // address points at a local port that no longer listens.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        address = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    }
    openWindow({yesterday}, address);
    if (kind == u"drip")
        window_->updateIdleTimeoutMs = 300;
    if (kind == u"badProxyPort") {
        window_->internetPage()->setProxyHost(QStringLiteral("127.0.0.1"));
        window_->internetPage()->setProxyPort(QStringLiteral("8o8o"));
    }

    runUpdate();

    // The expected file: yesterday's draw, then each appended line dated today.
    QStringList expected = numbersOf({yesterday});
    for (const QString& numbers : appended)
        expected << QDate::currentDate().toString(Qt::ISODate) + u' ' + numbers;
    QCOMPARE(numbersOf(stored()), expected);
    // A failed write must not leave part of a record behind; the file stays a whole multiple of 32
    // bytes.
    QCOMPARE(QFileInfo(databasePath()).size() % 32, 0);
    if (message.isEmpty()) {
        QCOMPARE(dialogs_.messages, QStringList());
    } else {
        QCOMPARE(dialogs_.messages.size(), 1);
        // A leading '~' asks for a substring match; any other text must match the message exactly.
        if (message.startsWith(u'~'))
            QVERIFY2(dialogs_.messages.first().contains(message.mid(1)), qPrintable(dialogs_.messages.first()));
        else
            QCOMPARE(dialogs_.messages.first(), message);
    }
    if (!panel0.isEmpty())
        QCOMPARE(window_->statusPanel(0),
                 QStringLiteral("Neue Ziehungen: %1 – ").arg(appended.size()) + panel0);
    QVERIFY(idleAgain());
    // The latest stored draw is current and shown.
    const std::vector<Draw> now = stored();
    // Whatever happened, the session's draw date ends at the newest stored draw, and Label35 shows
    // the same text as Label29.
    QCOMPARE(window_->session().drawDate, now.back().datum);
    QCOMPARE(control<QLabel>(QStringLiteral("Label35"))->text(),
             control<QLabel>(QStringLiteral("Label29"))->text());
}

void TestUpdateWindow::requestCarriesTheFixedPathQueryAndHeaders()
{
    // The last stored draw is yesterday, so the single target must carry today's date.
    openWindow({makeDraw(QDate::currentDate().addDays(-1), {1, 2, 3, 4, 5, 6}, 7)}, service_.address());
    service_.byDay.insert(today(), FakeDrawService::ok(dayLine(QDate::currentDate(), "3,23,31,33,35,47,9;;;")));
    runUpdate();

    QCOMPARE(service_.targets, QStringList{"/zahlen/lotto_neu.asp?Programm=Orbisa&Datum=" + today()});
    // The request head is lowercased, so header names compare without regard to case. The leading
    // CRLF in each search makes sure the match starts a header line.
    const QByteArray head = service_.heads.first().toLower();
    QVERIFY2(head.contains("\r\naccept: text/html, */*"), head.constData());
    QVERIFY2(head.contains("\r\nuser-agent: numerant"), head.constData());
    QCOMPARE(window_->statusPanel(1), QStringLiteral("Keine Gewähr für die Richtigkeit der Zahlen!"));
    // During the update the draw line shows three blanks after the date;
    // the rating at the end then shows the same draw as the current one.
    QCOMPARE(window_->session().numbers[6], 47);
}

void TestUpdateWindow::nothingToAsk_data()
{
    // 0 means the newest draw is today, so no day is left to ask for.
    QTest::addColumn<int>("lastStoredDaysAgo"); // -1: empty database
    QTest::newRow("last draw today") << 0;
    QTest::newRow("empty database, picker at today") << -1;
}

void TestUpdateWindow::nothingToAsk()
{
    QFETCH(int, lastStoredDaysAgo);
    std::vector<Draw> draws;
    if (lastStoredDaysAgo >= 0) {
        draws.push_back(makeDraw(QDate::currentDate().addDays(-7), {1, 2, 3, 4, 5, 6}, 7));
        draws.push_back(makeDraw(QDate::currentDate().addDays(-lastStoredDaysAgo), {11, 12, 13, 14, 15, 16}, 17));
    }
    openWindow(draws, service_.address());
    // With the end date picker at today and no stored draw, there is no day to ask for either.
    window_->datenbankPage()->setEndDate(QDate::currentDate());
    // Zeroed so that the check at the end shows the click sets the draw date from the file again,
    // even without a request.
    window_->session().drawDate = 0;

    QTest::mouseClick(window_->datenbankPage()->updateButton(), Qt::LeftButton);

    // Checked without QTRY: the window must be idle again as soon as the click returns.
    QVERIFY(idleAgain()); // at once, without waiting
    QCOMPARE(service_.targets, QStringList());
    QCOMPARE(dialogs_.messages, QStringList());
    if (!draws.empty())
        QCOMPARE(window_->session().drawDate, draws.back().datum);
}

void TestUpdateWindow::catchUpOverSeveralDaysAppendsInDateOrder()
{
    // Days 1 to 5 follow the stored draw, and day 5 is today, which has no byDay entry and gets
    // the 500 fallback.
    const QDate start = QDate::currentDate().addDays(-5);
    openWindow({makeDraw(start, {1, 2, 3, 4, 5, 6}, 7)}, service_.address());
    const auto dayKey = [&](int offset) { return start.addDays(offset).toString(QStringLiteral("yyyyMMdd")); };
    // Day 1 has a draw, day 2 an empty body, day 3 a draw with bonus 0, and day 4 a 503. Only days
    // 1 and 3 may be stored.
    service_.byDay.insert(dayKey(1), FakeDrawService::ok(dayLine(start.addDays(1), "11,12,13,14,15,16,17;")));
    service_.byDay.insert(dayKey(2), FakeDrawService::ok(""));
    service_.byDay.insert(dayKey(3), FakeDrawService::ok(dayLine(start.addDays(3), "21,22,23,24,25,26,0;")));
    service_.byDay.insert(dayKey(4), FakeDrawService::answer(503, "Service Unavailable", ""));

    runUpdate();

    // One request per calendar day, today included; they go out together,
    // so they may arrive in any order.
    QStringList days;
    for (const QString& target : std::as_const(service_.targets))
        days << FakeDrawService::day(target);
    days.sort();
    QCOMPARE(days, (QStringList{dayKey(1), dayKey(2), dayKey(3), dayKey(4), dayKey(5)}));
    QCOMPARE(numbersOf(stored()), (QStringList{start.toString(Qt::ISODate) + " 1 2 3 4 5 6 7 0",
                                              start.addDays(1).toString(Qt::ISODate) + " 11 12 13 14 15 16 17 0",
                                              start.addDays(3).toString(Qt::ISODate) + " 21 22 23 24 25 26 0 0"}));
    // The count, and today's 500 as the last word; the 503 before it did not stop the update.
    QCOMPARE(window_->statusPanel(0), "Neue Ziehungen: 2 – " + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + " noch nicht da!");
    QCOMPARE(window_->session().drawDate, DateSerial::fromDate(start.addDays(3)));
    // The end date picker follows the newest stored draw, day 3, not today.
    QCOMPARE(window_->datenbankPage()->endDate(), start.addDays(3));
}

void TestUpdateWindow::answersAreAppliedInDayOrder_data()
{
    // The rows give the order in which the held answers are released.
    QTest::addColumn<QList<int>>("answerOrder"); // days 1..6 in the order their answers go out
    QTest::addColumn<int>("badDay");             // the day whose answer is no draw; 0: none
    QTest::addColumn<QList<int>>("storedDays");  // the days appended, in file order
    QTest::addColumn<QString>("message");

    // Day 4 has no draw; every other day has one.
    QTest::newRow("reverse order") << QList<int>{6, 5, 4, 3, 2, 1} << 0 << QList<int>{1, 2, 3, 5, 6} << "";
    QTest::newRow("interleaved") << QList<int>{2, 5, 1, 6, 4, 3} << 0 << QList<int>{1, 2, 3, 5, 6} << "";
    const QDate third = QDate::currentDate().addDays(-3);
    const QString badLine = QStringLiteral("Die Antwort des Ziehungsdienstes für den %1 ist keine Ziehung: „%2“. "
                                           "Von diesem Tag wurde nichts gespeichert.")
                                .arg(third.toString(QStringLiteral("dd.MM.yyyy")),
                                     third.toString(Qt::ISODate) + ",1,2,drei,4,5,6,7;");
    // A bad day 3 ends the update for every later day: days 5 and 6 are not stored even though
    // their answers are good. The result is the same whether the bad answer comes first or last.
    QTest::newRow("bad line on day 3, later days answered first")
        << QList<int>{6, 5, 4, 3, 2, 1} << 3 << QList<int>{1, 2} << badLine;
    QTest::newRow("bad line on day 3, answered last")
        << QList<int>{1, 2, 4, 5, 6, 3} << 3 << QList<int>{1, 2} << badLine;
}

void TestUpdateWindow::answersAreAppliedInDayOrder()
{
    QFETCH(QList<int>, answerOrder);
    QFETCH(int, badDay);
    QFETCH(QList<int>, storedDays);
    QFETCH(QString, message);

    // Days 1 to 6 follow the stored draw, and day 6 is today.
    const QDate start = QDate::currentDate().addDays(-6);
    const Draw first = makeDraw(start, {1, 2, 3, 4, 5, 6}, 7);
    const auto drawOf = [&](int day) {
        // For example, day 3 gives 3, 13, 23, 33, 43, 49 with bonus 3. The largest value, day 6's
        // 46, stays below 49, so all six numbers differ.
        return makeDraw(start.addDays(day), {day, day + 10, day + 20, day + 30, day + 40, 49}, day);
    };
    const auto answerOf = [&](int day) {
        if (day == badDay)
            return FakeDrawService::ok(dayLine(start.addDays(day), "1,2,drei,4,5,6,7;"));
        if (day == 4)
            return FakeDrawService::ok("");
        const Draw draw = drawOf(day);
        QByteArray line = start.addDays(day).toString(Qt::ISODate).toLatin1();
        // Writes the six numbers and the bonus, then ";;;" leaves the games and the super number
        // empty, so the super number is stored as 0.
        for (int i = 0; i < 7; ++i)
            line += ',' + QByteArray::number(draw.zahlen[std::size_t(i)]);
        return FakeDrawService::ok(line + ";;;\r\n");
    };
    openWindow({first}, service_.address());
    holdRequests();
    QTest::mouseClick(window_->datenbankPage()->updateButton(), Qt::LeftButton);
    // All six requests are held before any answer, which shows the days are asked for together
    // rather than one after another.
    QTRY_COMPARE(held_.size(), 6); // every day is asked for before any answer

    QList<int> answered;
    for (int day : answerOrder) {
        answer(start.addDays(day), answerOf(day));
        answered << day;
        // At every moment the file holds the days before the first unanswered one.
        int firstOpen = 1;
        while (answered.contains(firstOpen))
            ++firstOpen;
        std::vector<Draw> expected{first};
        for (int stored : storedDays)
            if (stored < firstOpen)
                expected.push_back(drawOf(stored));
        // The short wait gives a day applied too early time to reach the file. Otherwise the
        // QTRY_COMPARE below could pass on an earlier state and miss it.
        QTest::qWait(20);
        QTRY_COMPARE(numbersOf(stored()), numbersOf(expected));
    }
    QTRY_VERIFY(idleAgain());
    QCOMPARE(dialogs_.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(service_.targets.size(), 6);
    // The first three space-separated words, for example "Neue Ziehungen: 5"; the rest of the
    // panel depends on today's answer.
    QCOMPARE(window_->statusPanel(0).section(u' ', 0, 2),
             QStringLiteral("Neue Ziehungen: %1").arg(storedDays.size()));
}

void TestUpdateWindow::stopEndsTheUpdateAtOnce()
{
    const QDate start = QDate::currentDate().addDays(-6);
    openWindow({makeDraw(start, {1, 2, 3, 4, 5, 6}, 7)}, service_.address());
    holdRequests();
    QTest::mouseClick(window_->datenbankPage()->updateButton(), Qt::LeftButton);
    // Six days are open: days 1 to 5 and today.
    QTRY_COMPARE(held_.size(), 6);
    // Day 1 is applied; days 3 and 4 have answered but wait for day 2.
    answer(start.addDays(1), FakeDrawService::ok(dayLine(start.addDays(1), "11,12,13,14,15,16,17;")));
    answer(start.addDays(3), FakeDrawService::ok(dayLine(start.addDays(3), "21,22,23,24,25,26,27;")));
    answer(start.addDays(4), FakeDrawService::ok(dayLine(start.addDays(4), "31,32,33,34,35,36,37;")));
    // The start draw plus day 1. Days 3 and 4 stay back because day 2 has not answered.
    QTRY_COMPARE(stored().size(), std::size_t(2));
    // Gives days 3 and 4 a moment in which they could wrongly be written.
    QTest::qWait(50);
    QVERIFY(window_->isBusy());
    QVERIFY(window_->datenbankPage()->stopButtonShown());

    // SpeedButton8 is the stop button shown during the update.
    QTest::mouseClick(control<QToolButton>(QStringLiteral("SpeedButton8")), Qt::LeftButton);

    // Checked without QTRY: the stop must not wait for the requests still open.
    QVERIFY(idleAgain()); // no waiting for the requests in flight
    QCOMPARE(stored().size(), std::size_t(2));
    QCOMPARE(window_->session().drawDate, DateSerial::fromDate(start.addDays(1)));
    QCOMPARE(dialogs_.messages, QStringList());
    // The open requests are given up, and nothing more is asked for.
    answer(start.addDays(2), FakeDrawService::ok(dayLine(start.addDays(2), "41,42,43,44,45,46,47;")));
    for (const QString& day : held_.keys()) {
        const QPointer<QTcpSocket> socket = held_.value(day);
        // Every day still unanswered at the stop, day 2 included, must have its connection closed
        // by the window.
        if (day != start.addDays(1).toString(QStringLiteral("yyyyMMdd"))
            && day != start.addDays(3).toString(QStringLiteral("yyyyMMdd"))
            && day != start.addDays(4).toString(QStringLiteral("yyyyMMdd")))
            QTRY_VERIFY2(!socket || socket->state() != QAbstractSocket::ConnectedState, qPrintable(day));
    }
    QTest::qWait(100);
    // No request is sent after the stop, so the count stays at the six days.
    QCOMPARE(service_.targets.size(), 6);
    QCOMPARE(stored().size(), std::size_t(2));
}

void TestUpdateWindow::fullDiskEndsTheUpdateWithTheFileAsItWas()
{
    // Days 1 to 5 are asked for; only days 1 and 3 have a draw, the others get 500.
    const QDate start = QDate::currentDate().addDays(-5);
    const Draw first = makeDraw(start, {1, 2, 3, 4, 5, 6}, 7);
    openWindow({first}, service_.address());
    const auto dayKey = [&](int offset) { return start.addDays(offset).toString(QStringLiteral("yyyyMMdd")); };
    service_.byDay.insert(dayKey(1), FakeDrawService::ok(dayLine(start.addDays(1), "11,12,13,14,15,16,17;")));
    service_.byDay.insert(dayKey(3), FakeDrawService::ok(dayLine(start.addDays(3), "21,22,23,24,25,26,0;")));
    {
        // The update holds the database's lock from its start; the disk
        // fills up after that. Room for half a record: whatever the update
        // writes at once fails.
        holdRequests();
        QTest::mouseClick(window_->datenbankPage()->updateButton(), Qt::LeftButton);
        QTRY_COMPARE(held_.size(), 5);
        const FileSizeLimit full(sizeof(Draw) + sizeof(Draw) / 2);
        QVERIFY(full.active());
        // Each held day is answered with its byDay entry, or with 500 when it has none.
        for (int day = 1; day <= 5; ++day)
            answer(start.addDays(day), service_.byDay.value(dayKey(day), FakeDrawService::status(500, "Internal Server Error")));
        QTRY_VERIFY_WITH_TIMEOUT(!window_->isBusy(), 20000);
    }
    QCOMPARE(numbersOf(stored()), numbersOf({first}));
    // Exactly one record: the first draw, with nothing of the failed append left in the file.
    QCOMPARE(QFileInfo(databasePath()).size(), qint64(sizeof(Draw)));
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages.first().startsWith(QStringLiteral("Die Ziehung konnte nicht gespeichert werden: ")),
             qPrintable(dialogs_.messages.first()));
    QVERIFY(idleAgain());
    // The draw date stays at the old newest draw.
    QCOMPARE(window_->session().drawDate, first.datum);
}

void TestUpdateWindow::refusedAnswerIsCutOffBeforeTheMessage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("endless body") << "endless" << "größer als 1024 KiB";
    QTest::newRow("stalled body") << "stall" << "Sekunden lang nichts gesendet";
}

// A refused answer must end its transfer at once: the message that says so
// may stay open for as long as the user likes.
void TestUpdateWindow::refusedAnswerIsCutOffBeforeTheMessage()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Each endless write is 256 KiB.
    constexpr qint64 kChunk = 256 * 1024;
    // 512 MiB, that is 536,870,912 bytes, where the server stops writing.
    constexpr qint64 kCap = qint64(512) << 20; // a bound for the server, far beyond the limit

    openWindow({makeDraw(QDate::currentDate().addDays(-1), {1, 2, 3, 4, 5, 6}, 7)}, service_.address());
    const bool endless = kind == u"endless";
    if (!endless)
        window_->updateIdleTimeoutMs = 300;
    QPointer<QTcpSocket> server;
    // The stalled kind sends the header and 6 body bytes and then nothing. The endless kind
    // refills the socket after every write while less than one chunk is queued and the cap is not
    // reached. streamed_ counts the bytes actually sent.
    service_.responder = [this, &server, endless](QTcpSocket& socket, const QString&) {
        server = &socket;
        service_.hanging << &socket;
        socket.write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
        if (!endless) {
            socket.write("x,1,2,");
            return;
        }
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [this, &socket](qint64 bytes) {
            streamed_ += bytes;
            if (socket.bytesToWrite() < kChunk && streamed_ < kCap)
                socket.write(QByteArray(kChunk, 'x'));
        });
        socket.write(QByteArray(kChunk, 'x'));
    };
    bool closedBehindMessage = false;
    qint64 streamedAtMessage = -1;
    // The message runs its own event loop, as a modal box does; unlike
    // QTest::qWait, such a loop leaves objects deleted later alone.
    dialogs_.whileMessageShown = [&](const QString&) {
        streamedAtMessage = streamed_;
        QEventLoop modal;
        QTimer tick;
        int ticks = 0;
        QObject::connect(&tick, &QTimer::timeout, &modal, [&] {
            ++ticks;
            // The connection counts as open only while the server socket exists and is connected.
            const bool open = server && server->state() == QAbstractSocket::ConnectedState;
            if (!open && !closedBehindMessage) {
                closedBehindMessage = true;
                // Once the connection is seen closed, the tick count jumps to at least 280, so the
                // loop ends about 200 ms later.
                ticks = std::max(ticks, 280); // then a little longer, to see nothing more comes
            }
            if (ticks >= 300)
                modal.quit();
        });
        tick.start(10);
        modal.exec();
    };

    runUpdate();

    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages.first().contains(message), qPrintable(dialogs_.messages.first()));
    QVERIFY2(closedBehindMessage, "the connection stayed open behind the message");
    // The server here writes as fast as loopback allows, and Qt's network
    // thread drops the connection a moment after the abort: on a loaded
    // machine tens of megabytes went through before and after the message
    // appeared. What tells the fault is the connection closing behind the
    // message (above); the bytes must still stay far below the server's own
    // bound, which an open connection reaches within the message's 3 s.
    QVERIFY2(streamed_ < kCap / 4, qPrintable(QString::number(streamed_)));
    QVERIFY2(streamed_ - streamedAtMessage < kCap / 4, qPrintable(QString::number(streamed_)));
    // Only the starting draw is stored.
    QCOMPARE(stored().size(), std::size_t(1));
}

void TestUpdateWindow::whileUpdatingTheDatabaseIsLocked()
{
    openWindow({makeDraw(QDate::currentDate().addDays(-1), {1, 2, 3, 4, 5, 6}, 7)}, service_.address());
    // The request is kept open, so the update stays busy for the checks below.
    service_.responder = [this](QTcpSocket& socket, const QString&) { service_.hanging << &socket; };
    QTest::mouseClick(window_->datenbankPage()->updateButton(), Qt::LeftButton);
    QTRY_COMPARE(service_.targets.size(), 1);

    // The buttons and the date picker that could start or change work on the database are disabled
    // while it is locked.
    for (const char* name : {"BitBtn1", "BitBtn8", "BitBtn6", "SpeedButton5", "SpeedButton6",
                             "SpeedButton7", "SpeedButton10", "DateTimePicker1"})
        QVERIFY2(!control<QWidget>(QLatin1String(name))->isEnabled(), name);
    QVERIFY(!window_->Aktualisieren1->isEnabled());
    // A second update by another way in is refused, not started.
    window_->NumerantClick();
    QTest::qWait(50);
    QCOMPARE(service_.targets.size(), 1);

    // Calling the stop slot directly ends the update, and BitBtn8 becomes enabled again.
    window_->SpeedButton8Click();
    QVERIFY(idleAgain());
    QVERIFY(control<QWidget>(QStringLiteral("BitBtn8"))->isEnabled());
}

void TestUpdateWindow::unusableServiceAddressIsRefused()
{
    // An ftp address is refused before any request. The message names the address, and the window
    // stays idle.
    openWindow({}, QStringLiteral("ftp://127.0.0.1/"));
    window_->NumerantClick();
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY(dialogs_.messages.first().contains(QLatin1String("ftp://127.0.0.1/")));
    QVERIFY(idleAgain());
}

void TestUpdateWindow::startUp_data()
{
    QTest::addColumn<bool>("configured");
    QTest::newRow("no service configured") << false;
    QTest::newRow("service configured") << true;
}

void TestUpdateWindow::startUp()
{
    QFETCH(bool, configured);
    // The last draw is two days old, so a configured start-up asks for yesterday and today.
    // Yesterday has a draw; today gets the 500 fallback.
    QVERIFY(writeDraws({makeDraw(QDate::currentDate().addDays(-2), {1, 2, 3, 4, 5, 6}, 7)}));
    if (configured) {
        // Written before makeWindow, so the window reads the address during start-up.
        SettingsStore store(settingsPath_);
        store.writeString(QStringLiteral("ServiceUrlEdit"), service_.address());
        store.sync();
    }
    service_.byDay.insert(QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd")),
                          FakeDrawService::ok(dayLine(QDate::currentDate().addDays(-1), "11,12,13,14,15,16,17;")));
    window_ = makeWindow();
    showWindow();
    QTRY_VERIFY(!window_->isBusy());

    QCOMPARE(dialogs_.messages, QStringList());
    // Two requests with a service, none without one.
    QCOMPARE(service_.targets.size(), configured ? 2 : 0);
    QCOMPARE(stored().size(), std::size_t(configured ? 2 : 1));
    QCOMPARE(window_->session().drawDate, stored().back().datum);
    if (!configured)
        QCOMPARE(window_->statusPanel(0), QStringLiteral("Kein Ziehungsdienst eingestellt"));
}

void TestUpdateWindow::serviceAddressIsStoredWithTheSettings()
{
    openWindow({}, QStringLiteral("http://127.0.0.1:8080"));
    // Closing the window stores its settings; the new window reads the address back.
    window_->close();
    window_ = makeWindow();
    showWindow();
    QCOMPARE(window_->internetPage()->serviceUrl(), QStringLiteral("http://127.0.0.1:8080"));
    window_->internetPage()->setServiceUrl(QString());
    window_->close(); // nothing leaves with the empty address
}

QString TestUpdateWindow::startDrawService(QProcess& service, const QString& csvPath, const QStringList& options)
{
    // Empty when the program does not exist next to the test binary. Callers check for an empty
    // address.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/numerant-drawservice");
    if (!QFileInfo::exists(program))
        return {};
    // Port 0 lets the system pick a free port; the chosen address is read from the service's
    // output.
    service.start(program, QStringList{QStringLiteral("--csv"), csvPath, QStringLiteral("--port"),
                                       QStringLiteral("0")} + options);
    if (!service.waitForStarted())
        return {};
    const QRegularExpression listening(QStringLiteral("listening on (http://\\S+)"));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        service.waitForReadyRead(50);
        // peek leaves the output in the buffer, so a later readAllStandardOutput still sees every
        // line. Only the first 4096 bytes are searched.
        const auto match = listening.match(QString::fromLocal8Bit(service.peek(4096)));
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

void TestUpdateWindow::chooseFileSource(const QString& address)
{
    // Switches the source to a draw file at a given address, instead of the per-day service.
    window_->internetPage()->setSourceKind(int(DrawSources::Kind::FileAddress));
    window_->internetPage()->setOwnFileUrl(address);
}

QByteArray TestUpdateWindow::databaseBytes() const
{
    QFile file(databasePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// Draws of Wednesdays and Saturdays from `first` on, each with its own numbers
// and super number; no bonus (as since 2013) and no digit games, which the
// archives do not hold.
std::vector<Draw> drawDays(const QDate& first, int count)
{
    std::vector<Draw> draws;
    QDate day = first;
    for (int i = 0; draws.size() < std::size_t(count); day = day.addDays(1)) {
        if (day.dayOfWeek() != Qt::Wednesday && day.dayOfWeek() != Qt::Saturday)
            continue;
        const int base = 1 + (i * 7) % 43;
        draws.push_back(makeDraw(day, {base, base + 1, base + 2, base + 3, base + 4, base + 6}, 0, i % 10));
        ++i;
    }
    return draws;
}

QByteArray csvOf(const std::vector<Draw>& draws)
{
    return drawCsv(draws);
}

} // namespace

void TestUpdateWindow::drawFileAddsExactlyTheNewDraws_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("own CSV, chosen by --file-format") << "/draws";
    QTest::newRow("archive CSV") << "/draws/results.csv";
    QTest::newRow("archive JSON") << "/draws/archive.json";
}

void TestUpdateWindow::drawFileAddsExactlyTheNewDraws()
{
    // The window holds 10 draws of the file; the file has 64 more, and an
    // old draw with its bonus number, which the archives lack.
    QFETCH(QString, path);
    // With the 2010 draw put first, the file holds 75 draws. The window keeps the first 11, which
    // leaves 64 new ones.
    std::vector<Draw> all = drawDays(QDate(2024, 1, 3), 74);
    all.insert(all.begin(), makeDraw(QDate(2010, 6, 5), {4, 8, 15, 16, 23, 42}, 9, 1));
    const QString csvPath = dir_->filePath(QStringLiteral("draws.csv"));
    {
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(csvOf(all));
    }
    QProcess service;
    const QString address = startDrawService(service, csvPath, {QStringLiteral("--file-format"), QStringLiteral("own"),
                                                                 QStringLiteral("--quiet")});
    QVERIFY(!address.isEmpty());
    const std::vector<Draw> held(all.begin(), all.begin() + 11);
    // An empty service address leaves the file address as the only source.
    openWindow(held, QString());
    chooseFileSource(address + path);
    runUpdate();
    service.kill();
    service.waitForFinished();

    QCOMPARE(dialogs_.messages, QStringList());
    QCOMPARE(numbersOf(stored()), numbersOf(all));
    // The panel counts 64 new draws and 0 completed ones, then shows the date of the file's last
    // draw.
    QCOMPARE(window_->statusPanel(0), QStringLiteral("Neue Ziehungen: 64, ergänzt: 0, Stand: ")
                                          + DateSerial::toDate(all.back().datum).toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(window_->session().drawDate, all.back().datum);
    QVERIFY(idleAgain());
}

void TestUpdateWindow::drawFileWithADifferingDrawChangesNothing()
{
    // Draw 3 (i = 3, base 22) has its sixth number changed from 28 to 49 in the file. The stored
    // draw is different from the file's draw for the same date.
    std::vector<Draw> mine = drawDays(QDate(2025, 3, 1), 6);
    std::vector<Draw> theirs = mine;
    theirs[3].zahlen[5] = 49;
    const QString csvPath = dir_->filePath(QStringLiteral("draws.csv"));
    {
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(csvOf(theirs));
    }
    QProcess service;
    const QString address = startDrawService(service, csvPath, {QStringLiteral("--quiet")});
    QVERIFY(!address.isEmpty());
    openWindow(mine, QString());
    const QByteArray before = databaseBytes();
    chooseFileSource(address + QStringLiteral("/draws/results.csv"));
    runUpdate();
    service.kill();
    service.waitForFinished();

    // A conflicting draw makes the window keep every stored draw and append nothing, byte for
    // byte. The message ends with the date of the conflict.
    QCOMPARE(databaseBytes(), before);
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages.first().endsWith(
                 DateSerial::toDate(mine[3].datum).toString(QStringLiteral("dd.MM.yyyy"))),
             qPrintable(dialogs_.messages.first()));
    QVERIFY(dialogs_.messages.first().contains(QLatin1String("die gespeicherten bleiben")));
    QVERIFY(window_->statusPanel(0).startsWith(QStringLiteral("Neue Ziehungen: 0, ergänzt: 0")));
    QVERIFY(idleAgain());
}

void TestUpdateWindow::refusedDrawFileChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut short") << "truncated" << "kam unvollständig an";
    QTest::newRow("over-size by its length") << "huge" << "größer als 64 KiB";
    QTest::newRow("over-size without a length") << "endless" << "größer als 64 KiB";
    QTest::newRow("not found") << "404" << "antwortete mit 404 Not Found";
    QTest::newRow("a web page") << "html" << "Zeile 1: keine Ziehungsliste in einem bekannten Format";
    QTest::newRow("redirect to http") << "redirect" << "eine Adresse ohne HTTPS";
    QTest::newRow("silent") << "silent" << "Sekunden lang nichts";
    QTest::newRow("proxy port not a number") << "badProxyPort" << "Proxy-Port";
}

void TestUpdateWindow::refusedDrawFileChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Forty draws in the program's own CSV form, used as the valid body.
    const QByteArray good = csvOf(drawDays(QDate(2025, 3, 1), 40));
    QPointer<QTcpSocket> endless;
    service_.responder = [this, kind, good, &endless](QTcpSocket& socket, const QString&) {
        if (kind == u"truncated") {
            // The full answer with half the body's length cut from its end, then the connection is
            // closed.
            socket.write(FakeDrawService::ok(good).chopped(good.size() / 2));
            socket.flush();
            socket.disconnectFromHost();
        } else if (kind == u"huge") {
            // Announces 10,000,000 bytes and sends only the valid CSV. The size limit must refuse
            // the answer from the announced length alone.
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: 10000000\r\n\r\n" + good);
            service_.hanging << &socket;
        } else if (kind == u"endless") {
            endless = &socket;
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nConnection: close\r\n\r\n");
            // Streams for as long as the client reads; it must stop at the limit.
            auto* timer = new QTimer(&socket);
            connect(timer, &QTimer::timeout, &socket, [this, &socket] {
                if (socket.bytesToWrite() < 65536) {
                    socket.write(QByteArray(16384, 'x'));
                    streamed_ += 16384;
                }
            });
            timer->start(1);
            service_.hanging << &socket;
        } else if (kind == u"404") {
            socket.write(FakeDrawService::answer(404, "Not Found", "<html>nope</html>"));
        } else if (kind == u"html") {
            socket.write(FakeDrawService::ok("<!DOCTYPE html>\n<html><body>Lottozahlen</body></html>\n"));
        } else if (kind == u"redirect") {
            // A redirect to a plain http address must be refused.
            socket.write("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/draws.csv\r\nContent-Length: 0\r\n\r\n");
        } else {
            // Also reached by the badProxyPort kind.
            service_.hanging << &socket; // no answer at all
        }
    };
    openWindow(drawDays(QDate(2025, 3, 1), 3), QString());
    // A 64 KiB limit for a draw file lets small bodies test the size checks.
    window_->historyMaxBytes = 64 * 1024;
    // A 300 ms idle time-out lets the silent case end quickly.
    window_->updateIdleTimeoutMs = 300;
    if (kind == u"badProxyPort") {
        window_->internetPage()->setProxyHost(QStringLiteral("127.0.0.1"));
        // "achtzig" is a word, not a number.
        window_->internetPage()->setProxyPort(QStringLiteral("achtzig"));
    }
    const QByteArray before = databaseBytes();
    chooseFileSource(service_.address() + QStringLiteral("/draws.csv"));
    runUpdate();

    QCOMPARE(databaseBytes(), before);
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages.first().contains(message), qPrintable(dialogs_.messages.first()));
    QVERIFY(idleAgain());
    if (kind == u"endless") {
        // Stopped at once: the connection goes, not the rest of the stream.
        QTRY_VERIFY(!endless || endless->state() != QAbstractSocket::ConnectedState);
    }
}

void TestUpdateWindow::sourceIsStoredWithTheSettings()
{
    openWindow({}, QString());
    QCOMPARE(window_->internetPage()->sourceKind(), int(DrawSources::Kind::None));
    // Choosing the archive CSV fills the file address with that source's fixed address.
    window_->internetPage()->setSourceKind(int(DrawSources::Kind::ArchiveCsv));
    QCOMPARE(window_->internetPage()->fileUrl(), DrawSources::kArchiveCsvUrl);
    window_->internetPage()->setSourceKind(int(DrawSources::Kind::FileAddress));
    // The own address is kept apart from the archive choices, so it survives the switch to
    // ArchiveJson and the reload.
    window_->internetPage()->setOwnFileUrl(QStringLiteral("https://example.org/z.csv"));
    window_->internetPage()->setSourceKind(int(DrawSources::Kind::ArchiveJson));
    window_->close();
    window_ = makeWindow();
    showWindow();
    QCOMPARE(window_->internetPage()->sourceKind(), int(DrawSources::Kind::ArchiveJson));
    QCOMPARE(window_->internetPage()->fileUrl(), DrawSources::kArchiveJsonUrl);
    QCOMPARE(window_->internetPage()->ownFileUrl(), QStringLiteral("https://example.org/z.csv"));
    // "No source" chosen stays so even with a service address.
    window_->internetPage()->setServiceUrl(QStringLiteral("http://127.0.0.1:8080"));
    window_->internetPage()->setSourceKind(int(DrawSources::Kind::None));
    window_->close();
    window_ = makeWindow();
    showWindow();
    QCOMPARE(window_->internetPage()->sourceKind(), int(DrawSources::Kind::None));
    // Clears the address again, as at the end of serviceAddressIsStoredWithTheSettings.
    window_->internetPage()->setServiceUrl(QString());
}

TestUpdateWindow::Run TestUpdateWindow::runCheck(const QStringList& arguments)
{
    QProcess check;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A German locale, because the check's messages are compared against German text below.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    check.setProcessEnvironment(environment);
    check.start(QCoreApplication::applicationDirPath() + QStringLiteral("/numerant-check"), arguments);
    Run run;
    if (!check.waitForStarted())
        return run;
    // The window's event loop keeps running meanwhile.
    QElapsedTimer waited;
    waited.start();
    // Waits at most 30 s. The output read afterwards is whatever the process wrote until then.
    while (check.state() != QProcess::NotRunning && waited.elapsed() < 30000)
        QTest::qWait(20);
    // -1 for a crash, so a crash never counts as a valid exit code.
    run.exitCode = check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1;
    run.out = QString::fromUtf8(check.readAllStandardOutput());
    run.err = QString::fromUtf8(check.readAllStandardError());
    return run;
}

void TestUpdateWindow::scheduledCheckWaitsForTheWindowsLock()
{
    // The window is in the middle of an update from a slow draw service;
    // the scheduled check finds the database locked, waits, and gives up.
    holdRequests();
    const QDate first = QDate::currentDate().addDays(-3);
    // The database ends three days ago, so the update has days to ask for, and holdRequests keeps
    // it busy.
    openWindow({makeDraw(first, {1, 2, 3, 4, 5, 6}, 7)}, service_.address());
    QTest::mouseClick(window_->datenbankPage()->updateButton(), Qt::LeftButton);
    QTRY_VERIFY(!held_.isEmpty());
    QVERIFY(window_->isBusy());
    const QByteArray before = databaseBytes();

    // The check is pointed at this same database while the window holds its lock. It must exit
    // with 2, print the lock message on stderr and nothing on stdout.
    const Run run = runCheck({QStringLiteral("--update"), QStringLiteral("--source"),
                              service_.address() + QStringLiteral("/draws.csv"), QStringLiteral("--db"), databasePath(),
                              QStringLiteral("--row"), QStringLiteral("1,2,3,4,5,6")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("wird gerade von einem anderen Programm geändert")), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(databaseBytes(), before);

    window_->SpeedButton8Click(); // the window's update ends as ever
    QTRY_VERIFY(idleAgain());
    QCOMPARE(dialogs_.messages, QStringList());
}

void TestUpdateWindow::scheduledCheckBeforeTheWindowStarts()
{
    // The cron line ran while the window was closed: the next start shows
    // the draws it added.
    const std::vector<Draw> all = drawDays(QDate(2025, 6, 4), 12);
    const QString csvPath = dir_->filePath(QStringLiteral("draws.csv"));
    {
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(csvOf(all));
    }
    QProcess service;
    const QString address = startDrawService(service, csvPath, {QStringLiteral("--quiet")});
    QVERIFY(!address.isEmpty());
    // The database holds the first 4 of 12 draws, so the check adds 8.
    QVERIFY(writeDraws({all.begin(), all.begin() + 4}));
    const Run run = runCheck({QStringLiteral("--update"), QStringLiteral("--source"),
                              address + QStringLiteral("/draws/archive.json"), QStringLiteral("--db"), databasePath(),
                              QStringLiteral("--row"), QStringLiteral("1,2,3,4,5,6")});
    service.kill();
    service.waitForFinished();
    // Both 0 and 1 are accepted as exit codes; the output must report 8 new draws and a summary.
    QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(run.err));
    QVERIFY2(run.out.startsWith(QStringLiteral("Neue Ziehungen: 8, ergänzt: 0, Stand: ")), qPrintable(run.out));
    QVERIFY2(run.out.contains(QStringLiteral("Zusammenfassung")), qPrintable(run.out));

    // The window opens only after the check and must show the grown file.
    window_ = makeWindow();
    showWindow();
    QTRY_VERIFY(!window_->isBusy());
    QCOMPARE(numbersOf(stored()), numbersOf(all));
    QCOMPARE(window_->session().drawDate, all.back().datum);
}

void TestUpdateWindow::openWindowTakesUpNewDrawsOnFocus()
{
    const std::vector<Draw> all = drawDays(QDate(2025, 6, 4), 6);
    openWindow({all.begin(), all.begin() + 5}, QString());
    QCOMPARE(window_->session().drawDate, all[4].datum);
    // Another window takes the focus, so the test window becomes inactive.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!window_->isActiveWindow());

    // What a scheduled numerant-check does meanwhile.
    QCOMPARE(DrawFile(databasePath()).append({all.back()}), QString());
    window_->activateWindow();
    QTRY_VERIFY(window_->isActiveWindow());
    // Activation makes the window read the file again and move to the new draw.
    QTRY_COMPARE(window_->session().drawDate, all.back().datum);
    QCOMPARE(dialogs_.messages, QStringList());
}

void TestUpdateWindow::windowWaitsForTheChecksLock()
{
    // numerant-check is writing: the window's update says so and changes nothing.
    service_.responder = [](QTcpSocket& socket, const QString&) {
        // Every request gets 8 draws, so a successful update would change the file.
        socket.write(FakeDrawService::ok(drawCsv(drawDays(QDate(2025, 3, 1), 8))));
    };
    openWindow(drawDays(QDate(2025, 3, 1), 3), QString());
    // The window waits only 100 ms for the lock before it gives up.
    window_->databaseLockWaitMs = 100;
    const QByteArray before = databaseBytes();
    // Holds the lock with a wait of 0 for the rest of the test, as a running check would.
    const DatabaseLock check(databasePath(), 0);
    QVERIFY(check.locked());
    chooseFileSource(service_.address() + QStringLiteral("/draws.csv"));
    runUpdate();
    QCOMPARE(databaseBytes(), before);
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages.first().contains(QStringLiteral("wird gerade von einem anderen Programm geändert")),
             qPrintable(dialogs_.messages.first()));
    QVERIFY(idleAgain());
}

void TestUpdateWindow::realDrawServiceFillsTheDatabase_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("loopback") << QStringList();
    // Answers then come back out of order.
    QTest::newRow("delay with jitter") << QStringList{"--delay-ms", "30", "--jitter-ms", "25"};
}

void TestUpdateWindow::realDrawServiceFillsTheDatabase()
{
    QFETCH(QStringList, options);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/numerant-drawservice");
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));
    const QDate first = QDate::currentDate().addDays(-20);
    const QString csvPath = dir_->filePath(QStringLiteral("draws.csv"));
    {
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // The header names the columns; empty fields, such as the bonus on day 4, are left out of
        // the draw.
        csv.write("date,n1,n2,n3,n4,n5,n6,bonus,super,spiel77,super6\n");
        // Same date and numbers as the stored first draw, which stays as it is: its record keeps
        // super number 0.
        csv.write(first.toString(Qt::ISODate).toLatin1() + ",1,2,3,4,5,6,7,8,,\n");
        csv.write(first.addDays(4).toString(Qt::ISODate).toLatin1() + ",9,19,29,39,40,41,,3,0123456,654321\n");
        // Day 11 has only nine fields; its missing games stay empty and its super number is 0.
        csv.write(first.addDays(11).toString(Qt::ISODate).toLatin1() + ",2,4,6,8,10,12,49,0\n");
    }
    QProcess service;
    service.start(program, QStringList{QStringLiteral("--csv"), csvPath, QStringLiteral("--port"),
                                       QStringLiteral("0")} + options);
    QVERIFY(service.waitForStarted());
    QString address;
    const QRegularExpression listening(QStringLiteral("listening on (http://\\S+)"));
    // The lambda is called anew on each try, until the output names the address or 10 s pass.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            service.waitForReadyRead(50);
            const auto match = listening.match(QString::fromLocal8Bit(service.peek(4096)));
            address = match.captured(1);
            return match.hasMatch();
        }(),
        10000);

    // The stored draw is 20 days old, so each of the 20 days up to today is asked for once.
    openWindow({makeDraw(first, {1, 2, 3, 4, 5, 6}, 7)}, address);
    runUpdate();
    service.kill();
    service.waitForFinished();

    QCOMPARE(dialogs_.messages, QStringList());
    QCOMPARE(numbersOf(stored()), (QStringList{first.toString(Qt::ISODate) + " 1 2 3 4 5 6 7 0",
                                              first.addDays(4).toString(Qt::ISODate) + " 9 19 29 39 40 41 0 3",
                                              first.addDays(11).toString(Qt::ISODate) + " 2 4 6 8 10 12 49 0"}));
    // Day 4's digit games are stored digit by digit: "0123456" becomes 0 to 6, and "654321"
    // becomes 6 to 1.
    QCOMPARE(stored()[1].spiel77, (std::array<std::uint8_t, 7>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(stored()[1].super6, (std::array<std::uint8_t, 6>{6, 5, 4, 3, 2, 1}));
    // Every day after the newest draw of the file is "not yet there".
    QCOMPARE(window_->statusPanel(0), "Neue Ziehungen: 2 – " + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + " noch nicht da!");
    QCOMPARE(window_->session().drawDate, DateSerial::fromDate(first.addDays(11)));
    // One log line per request.
    const QStringList log = QString::fromLocal8Bit(service.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The service writes one log line per request, and the window sends exactly 20 requests.
    QCOMPARE(log.filter(QStringLiteral("/zahlen/lotto_neu.asp")).size(), 20);
}

// Creates the application object and runs every private slot of the class, each row of a _data
// table once.
QTEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
