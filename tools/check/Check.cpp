/*
 * Rates a lottery ticket against stored draws for the command line. run first installs the
 * language LANG names so argument errors are worded, parses the arguments into a Request, then
 * installs the --lang language. It reads the ticket from exactly one of a system file, a tip file
 * or --row values, parses the fee, optionally updates the database, then reads and checks the
 * database. After that it rates either one draw or every stored draw of a run, refuses damaged
 * draws before anything is reported, computes the cost, and writes either JSON or text. Every
 * refusal goes through a Refusal message that ends up on stderr with exit code BadInput; otherwise
 * the exit code tells whether anything was won.
 */
#include "Check.h"
#include "CheckUpdate.h"

#include "paths/AppPaths.h"
#include "draws/DamagedDraws.h"
#include "draws/RepeatedDates.h"
#include "draws/DateSerial.h"
#include "draws/DrawFile.h"
#include "draws/DrawText.h"
#include "draws/GameRules.h"
#include "evaluation/PrizeClasses.h"
#include "evaluation/TicketCost.h"
#include "evaluation/TicketRating.h"
#include "evaluation/TicketReport.h"
#include "evaluation/TicketRun.h"
#include "systems/SystemFile.h"
#include "systems/SystemTexts.h"
#include "text/Languages.h"
#include "text/TextLine.h"
#include "text/TextLines.h"
#include "text/TextTable.h"
#include "text/UiText.h"
#include "tipfiles/TipFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <set>
#include <vector>

namespace Check {

namespace {

// Reads from whatever table installLanguage put in place last, so messages follow the language in
// force at the time of the call.
QString text(int line)
{
    return UiText::line(line);
}

// A refusal: the message for stderr.
struct Refusal {
    QString message;
};

// The parsed options. For tips, system, fee, language, source and service, an empty string means
// the option was not given.
struct Request {
    QString database;
    std::optional<QDate> draw;
    std::optional<TicketRun> run;
    QString tips;             // tip file
    QString system;           // system file
    QStringList rowTexts;     // --row values
    // Kept as optional to tell "not given" apart from a given number; a given but empty number is
    // refused while parsing.
    std::optional<QString> losnummer;
    bool spiel77 = false;
    bool super6 = false;
    QString fee;
    bool json = false;
    QString language;         // file code
    bool help = false;
    bool update = false;      // --update, also implied by --source and --service
    // Set only by --db, so an update can tell whether to switch to the window's own database.
    bool databaseGiven = false;
    QString source;           // --source URL
    QString service;          // --service URL
};

// The pattern demands exactly four, two and two digits before Qt parses the value; a day that does
// not exist, such as month 13, then fails isValid and gives no date.
std::optional<QDate> isoDate(const QString& value)
{
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(value).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(value, Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// Day-first with a four-digit year, the form used in messages.
QString shortDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// Returns nullptr for an unknown code; callers in run rely on the code having been checked first.
const Language* languageOf(const QString& code)
{
    for (const Language& language : Languages::all())
        if (language.code == code)
            return &language;
    return nullptr;
}

// The language from --lang, else from LANG ("en_GB.UTF-8"), else German.
QString languageCode(const QString& lang)
{
    // "en_GB.UTF-8" gives "en" (the text before '_', then before '.', lowercased); a prefix that
    // names no language, such as "c", falls through to German.
    const QString prefix = lang.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0).toLower();
    // System locales use "es" and "cs", while the program's file codes are "sp" and "cz".
    if (prefix == QLatin1String("es"))
        return QStringLiteral("sp");
    if (prefix == QLatin1String("cs"))
        return QStringLiteral("cz");
    if (languageOf(prefix))
        return prefix;
    return QStringLiteral("de");
}

// Installs the language's text table: German from the program itself, any
// other from its message file; a missing file leaves German.
void installLanguage(const QString& code, const QString& folder)
{
    // A default-constructed table holds the German lines, which stay in place when no message file
    // is read.
    TextTable table;
    if (code != QLatin1String("de"))
        if (const std::optional<QStringList> lines =
                TextLines::read(QDir(folder).filePath(QStringLiteral("meldungen.txt.") + code)))
            table.setLines(*lines);
    // Installing replaces the earlier table, so the second call in run overrides the language set
    // from LANG.
    UiText::install(table);
}

// Six different numbers 1..49 separated by commas.
std::optional<TicketRow> parseRow(const QString& value)
{
    // Exactly six comma-separated parts: "1,2,3,4,5" is refused, and blanks around numbers are
    // allowed because each part is trimmed.
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 6)
        return std::nullopt;
    TicketRow row{};
    std::set<int> seen;
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const int n = parts[i].trimmed().toInt(&ok);
        // The set catches a repeated number: in "1,1,2,3,4,5" the second 1 fails to insert and the
        // whole row is refused.
        if (!ok || !isLottoNumber(n) || !seen.insert(n).second)
            return std::nullopt;
        row[std::size_t(i)] = n;
    }
    return row;
}

std::optional<DrawDays> parseDays(const QString& value)
{
    // Case is ignored, so "SA+MI" is accepted; the two days may come in either order, but any
    // other separator is refused.
    const QString days = value.toLower();
    if (days == QLatin1String("sa"))
        return DrawDays::Saturday;
    if (days == QLatin1String("mi"))
        return DrawDays::Wednesday;
    if (days == QLatin1String("sa+mi") || days == QLatin1String("mi+sa"))
        return DrawDays::Both;
    return std::nullopt;
}

// The arguments as a request, or the reason they are refused.
std::optional<Request> parseArguments(const QStringList& arguments, const Environment& environment,
                                      Refusal& refusal)
{
    Request request;
    // Starts from the environment's database so that --db, when given, can override it.
    request.database = environment.database;
    // Stores the message and returns an empty optional, which converts to the function's own
    // return type.
    const auto refuse = [&](const QString& message) {
        refusal.message = message;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        // Reads the argument `ahead` places past the current one, using i as it stands at the time
        // of the call; past the end it gives no value.
        const auto value = [&](qsizetype ahead = 1) -> std::optional<QString> {
            if (i + ahead >= arguments.size())
                return std::nullopt;
            return arguments[i + ahead];
        };
        // Another option where a value belongs means the value is missing.
        const auto needs = [&](qsizetype count) {
            // An argument starting with "--" counts as missing, so "--db --json" refuses --db
            // rather than taking "--json" as a file name.
            for (qsizetype k = 1; k <= count; ++k)
                if (i + k >= arguments.size() || arguments[i + k].startsWith(QLatin1String("--")))
                    return false;
            return true;
        };
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            request.help = true;
        } else if (option == QLatin1String("--json")) {
            request.json = true;
        } else if (option == QLatin1String("--update")) {
            request.update = true;
        } else if (option == QLatin1String("--source") || option == QLatin1String("--service")) {
            if (!needs(1))
                return refuse(text(TextLine::CheckMissingValue).arg(option));
            (option == QLatin1String("--source") ? request.source : request.service) = *value();
            request.update = true;
            // Steps past the value; the loop's own increment then moves to the next option.
            ++i;
        } else if (option == QLatin1String("--spiel77")) {
            request.spiel77 = true;
        } else if (option == QLatin1String("--super6")) {
            request.super6 = true;
        } else if (option == QLatin1String("--row")) {
            // One or more rows, up to the next option.
            if (!needs(1))
                return refuse(text(TextLine::CheckMissingValue).arg(option));
            // Takes every following argument up to the next option, so "--row A B" adds two rows,
            // and a repeated --row appends more.
            while (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--")))
                request.rowTexts << arguments[++i];
        } else if (option == QLatin1String("--run")) {
            if (!needs(3))
                return refuse(text(TextLine::CheckMissingValue).arg(option));
            const std::optional<QDate> first = isoDate(*value(1));
            if (!first)
                return refuse(text(TextLine::CheckBadDate).arg(*value(1)));
            bool ok = false;
            const int weeks = value(2)->toInt(&ok);
            // Zero weeks is allowed (the run lasts until changed); anything above
            // TicketRun::kMaxWeeks or not a number is refused.
            if (!ok || weeks < 0 || weeks > TicketRun::kMaxWeeks)
                return refuse(text(TextLine::CheckBadWeeks).arg(*value(2)));
            const std::optional<DrawDays> days = parseDays(*value(3));
            if (!days)
                return refuse(text(TextLine::CheckBadDays).arg(*value(3)));
            // The first date is kept as a DateSerial day number, the form the draw records use.
            request.run = TicketRun{DateSerial::fromDate(*first), weeks, *days};
            // Skips the three values; together with the loop's increment, parsing resumes after
            // the last one.
            i += 3;
        } else if (option == QLatin1String("--db") || option == QLatin1String("--draw")
                   || option == QLatin1String("--tips") || option == QLatin1String("--system")
                   || option == QLatin1String("--losnummer")
                   || option == QLatin1String("--fee") || option == QLatin1String("--lang")) {
            if (!needs(1))
                return refuse(text(TextLine::CheckMissingValue).arg(option));
            const QString given = *value();
            // Moves past the value before the per-option checks, so no branch needs to do it.
            ++i;
            if (option == QLatin1String("--db")) {
                request.database = given;
                request.databaseGiven = true;
            } else if (option == QLatin1String("--draw")) {
                request.draw = isoDate(given);
                if (!request.draw)
                    return refuse(text(TextLine::CheckBadDate).arg(given));
            } else if (option == QLatin1String("--tips")) {
                request.tips = given;
            } else if (option == QLatin1String("--system")) {
                request.system = given;
            } else if (option == QLatin1String("--losnummer")) {
                // An empty number is a mistake in the script, not "none".
                if (given.trimmed().isEmpty())
                    return refuse(text(TextLine::LosnummerInvalid).arg(given));
                // Only emptiness is checked here; readTicket checks the number's form once it
                // knows the ticket.
                request.losnummer = given.trimmed();
            } else if (option == QLatin1String("--fee")) {
                request.fee = given;
            } else {
                // The last option left in this branch is --lang, which must name a known language
                // code.
                if (!languageOf(given))
                    return refuse(text(TextLine::CheckBadLanguage).arg(given));
                request.language = given;
            }
        } else {
            // Any other argument, including a bare value where no option expects one, is refused.
            return refuse(text(TextLine::CheckBadOption).arg(option));
        }
    }
    // Checked after all arguments are read, so the order of --draw and --run does not matter.
    if (request.draw && request.run)
        return refuse(text(TextLine::CheckDrawOrRun));
    if (!request.source.isEmpty() && !request.service.isEmpty())
        return refuse(text(TextLine::CheckBadOption).arg(QStringLiteral("--source … --service")));
    return request;
}

// The ticket: rows, number and games.
struct Ticket {
    // Holds rows from only one source: readTicket refuses any two sources together.
    std::vector<TicketRow> rows;
    TicketPlay play;
    // Kept for the heading of the text report and the "system" object in JSON.
    std::optional<LottoSystem> system; // when the rows come from a system file
};

std::optional<Ticket> readTicket(const Request& request, Refusal& refusal)
{
    Ticket ticket;
    const auto refuse = [&](const QString& message) {
        refusal.message = message;
        return std::nullopt;
    };
    // A system file cannot be combined with tip-file rows or --row values.
    if (!request.system.isEmpty() && (!request.tips.isEmpty() || !request.rowTexts.isEmpty()))
        return refuse(text(TextLine::CheckOneRowSource));
    if (!request.tips.isEmpty() && !request.rowTexts.isEmpty())
        return refuse(text(TextLine::CheckRowsOrTips));
    if (!request.system.isEmpty()) {
        // The reader proves a stated guarantee before the rows are used.
        QString error;
        ticket.system = SystemFile::read(request.system, &error);
        if (!ticket.system)
            return refuse(text(TextLine::CheckSystemFileBad).arg(request.system, error));
        // The system file's rows, in the order sortedRows gives them, become the ticket's rows.
        ticket.rows = ticket.system->sortedRows();
    }
    for (const QString& rowText : request.rowTexts) {
        const std::optional<TicketRow> row = parseRow(rowText);
        if (!row)
            return refuse(text(TextLine::CheckBadRow).arg(rowText));
        ticket.rows.push_back(*row);
    }
    if (!request.tips.isEmpty()) {
        QString error;
        const std::optional<TipFile::Content> content = TipFile::read(request.tips, &error);
        const auto badFile = [&](const QString& reason) {
            return refuse(text(TextLine::CheckTipFileBad).arg(request.tips, reason));
        };
        if (!content)
            return badFile(error);
        // The board's rows as the file holds them; empty rows are not played.
        for (int r = 0; r < content->rowsRead; ++r) {
            const std::array<QString, 6>& cells = content->rows[std::size_t(r)];
            // A row that is blank in all six cells is skipped; a row with any cell filled must
            // have six valid numbers.
            if (std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.trimmed().isEmpty(); }))
                continue;
            QStringList numbers;
            for (int k = 0; k < 6; ++k) {
                bool ok = false;
                const int n = cells[std::size_t(k)].trimmed().toInt(&ok);
                if (!ok || !isLottoNumber(n))
                    return badFile(text(TextLine::PrintoutBadNumber).arg(cells[std::size_t(k)]).arg(r + 1).arg(k + 1));
                numbers << QString::number(n);
            }
            // The numbers are joined and parsed again so parseRow's duplicate check applies to
            // file rows too.
            const std::optional<TicketRow> row = parseRow(numbers.join(QLatin1Char(',')));
            if (!row)
                return badFile(text(TextLine::CheckBadRow).arg(numbers.join(QLatin1Char(','))));
            ticket.rows.push_back(*row);
        }
        // The tip file's ticket number is used unless --losnummer overrides it below.
        if (content->losNr)
            ticket.play.losnummer = content->losNr->trimmed();
    }
    if (ticket.rows.empty())
        return refuse(text(TextLine::CheckNoRows));
    // A number given on the command line takes precedence over the tip file's.
    if (request.losnummer)
        ticket.play.losnummer = *request.losnummer;
    // An empty number means none and is not checked; a non-empty one must pass the prize rules'
    // check.
    if (!ticket.play.losnummer.isEmpty() && !Prize::isValidLosnummer(ticket.play.losnummer))
        return refuse(text(TextLine::LosnummerInvalid).arg(ticket.play.losnummer));
    ticket.play.spiel77 = request.spiel77;
    ticket.play.super6 = request.super6;
    // Spiel 77 and Super 6 are played on the ticket number's digits, so they need one.
    if ((ticket.play.spiel77 || ticket.play.super6) && ticket.play.losnummer.isEmpty())
        return refuse(text(TextLine::CheckGamesNeedLosnummer));
    return ticket;
}

std::optional<std::vector<Draw>> readDatabase(const QString& path, Refusal& refusal)
{
    // Read nothing of a file far beyond any real database.
    if (QFileInfo(path).isFile()) {
        // The size is checked before anything is read, and only for a regular file.
        if (const QString tooLarge = DrawFile(path).sizeProblem(); !tooLarge.isEmpty()) {
            refusal.message = tooLarge;
            return std::nullopt;
        }
    }
    QFile file(path);
    // Covers a path that is missing, a path that is not a regular file, and a file that cannot be
    // opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        // The system's own reason: a file never opened has none to give.
        struct stat info {};
        // A failing stat supplies errno's text, a path that exists but is not a regular file gets
        // NotARegularFile, and otherwise the reason is open's own error string.
        const QString reason = ::stat(QFile::encodeName(path).constData(), &info) != 0
                                   ? QString::fromLocal8Bit(std::strerror(errno))
                               : !S_ISREG(info.st_mode) ? text(TextLine::NotARegularFile)
                                                        : file.errorString();
        refusal.message = text(TextLine::CheckDatabaseUnreadable).arg(QDir::toNativeSeparators(path), reason);
        return std::nullopt;
    }
    // The window reads whole records and leaves a fragment alone; a script
    // is better told that the file is not what it should be.
    if (file.size() % qint64(sizeof(Draw)) != 0) {
        refusal.message = text(TextLine::CheckDatabaseFragment).arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    // Closed here, because DrawFile opens the path itself.
    file.close();
    QString error;
    std::optional<std::vector<Draw>> draws = DrawFile(path).readAll(&error);
    if (!draws) {
        refusal.message = text(TextLine::CheckDatabaseUnreadable).arg(QDir::toNativeSeparators(path), error);
        return std::nullopt;
    }
    // An empty database is refused, so run can always take the last record as the latest draw.
    if (draws->empty()) {
        refusal.message = text(TextLine::DatabaseEmpty);
        return std::nullopt;
    }
    return draws;
}

// Turns a DateSerial day number into YYYY-MM-DD.
QString isoText(double datum)
{
    return DateSerial::toDate(datum).toString(Qt::ISODate);
}

QString daysText(DrawDays days)
{
    // The inverse of parseDays, written in its lowercase form.
    return days == DrawDays::Saturday ? QStringLiteral("sa")
           : days == DrawDays::Wednesday ? QStringLiteral("mi")
                                         : QStringLiteral("sa+mi");
}

// The line of a digit game: its class with the amount, or why there is none.
QString gameText(int prizeClass, qint64 amountCents, const QLocale& locale)
{
    // A negative class means there were no digits to compare, zero means nothing was won, and a
    // positive class is shown with its amount, or with "Jackpot" when the amount is not positive.
    if (prizeClass < 0)
        return text(TextLine::CheckNoDigits);
    if (prizeClass == 0)
        return text(TextLine::CheckNothingWon);
    return QStringLiteral("%1 (%2)").arg(text(TextLine::PrizeClass).arg(prizeClass),
                                         amountCents > 0 ? euroText(amountCents, locale) : text(TextLine::Jackpot));
}

// Null when the game was not played. The class is null when negative, and "jackpot" is true only
// for class 1 with no fixed amount.
QJsonValue gameJson(bool played, int prizeClass, qint64 amountCents)
{
    if (!played)
        return QJsonValue::Null;
    QJsonObject game;
    game.insert(QStringLiteral("class"), prizeClass < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(prizeClass));
    game.insert(QStringLiteral("amountCents"), double(amountCents));
    game.insert(QStringLiteral("jackpot"), prizeClass == 1 && amountCents == 0);
    return game;
}

QJsonArray numbersJson(const TicketRow& row)
{
    QJsonArray numbers;
    // The six numbers in the row's own order.
    for (int n : row)
        numbers.append(n);
    return numbers;
}

} // namespace

// Shown only when --help or -h parsed without error; the run then ends with exit code 0 and the
// text is not translated.
QString helpText()
{
    return QStringLiteral(
        "Usage: numerant-check [--db FILE] [--draw YYYY-MM-DD | --run FIRST WEEKS DAYS]\n"
        "                      (--tips FILE.vlt | --system FILE.vls |\n"
        "                       --row N,N,N,N,N,N [N,N,N,N,N,N ...])\n"
        "                      [--losnummer NNNNNNN] [--spiel77] [--super6] [--fee AMOUNT]\n"
        "                      [--json] [--lang CODE]\n"
        "                      [--update [--source URL | --service URL]]\n"
        "\n"
        "Rates a lottery ticket against the draws stored in Numerant's database, with\n"
        "the prize classes of the rules in force on each draw's date.\n"
        "\n"
        "  --db FILE          the database (default: the one the program uses)\n"
        "  --draw DATE        the stored draw of that day (default: the latest draw)\n"
        "  --run FIRST WEEKS DAYS\n"
        "                     every stored draw of the ticket's run: FIRST the first\n"
        "                     draw date, WEEKS 1 to 5 or 0 (until changed: costed per\n"
        "                     week), DAYS sa (Saturday), mi (Wednesday) or sa+mi\n"
        "  --tips FILE.vlt    the rows and the ticket number (line 13) of a tip file\n"
        "  --system FILE.vls  every row of a system file (the file's guarantee is\n"
        "                     proven on reading)\n"
        "  --row ROW ...      one or more rows of six different numbers 1 to 49,\n"
        "                     separated by commas; --row may also be repeated\n"
        "  --losnummer N      the seven-digit ticket number (overrides the tip file's);\n"
        "                     its last digit is the ticket's Superzahl. Without one no\n"
        "                     class that needs the Superzahl is given\n"
        "  --spiel77          the ticket plays Spiel 77 (needs the ticket number)\n"
        "  --super6           the ticket plays Super 6 (needs the ticket number)\n"
        "  --fee AMOUNT       the processing fee, once per ticket, e.g. 0,50\n"
        "  --json             one JSON object on stdout instead of the text\n"
        "  --lang CODE        de, en, fr, sp, tr, ru, pl, cz or nl (default: from LANG,\n"
        "                     else German)\n"
        "  --update           first bring the database up to date from the source set\n"
        "                     on the window's \"Internet-Optionen\" page, under the\n"
        "                     database's lock (the window's own database unless --db)\n"
        "  --source URL       ... from the draw file at URL (own CSV, archive CSV or\n"
        "                     archive JSON) instead\n"
        "  --service URL      ... from the draw service at URL instead\n"
        "\n"
        "Exit status: 0 something was won, 1 nothing was won, 2 bad input or a\n"
        "failed update, the database unchanged (the message is on stderr).\n");
}

Output run(const QStringList& arguments, const Environment& environment)
{
    Output output;
    Refusal refusal;
    // Messages about the arguments come in the language LANG names; --lang
    // applies once the arguments are read.
    installLanguage(languageCode(environment.lang), environment.languageFolder);
    // A refusal clears nothing from out but sets BadInput and puts the message, with a newline, on
    // err as UTF-8.
    const auto refused = [&] {
        output.exitCode = BadInput;
        output.err = (refusal.message + QLatin1Char('\n')).toUtf8();
        return output;
    };
    std::optional<Request> request = parseArguments(arguments, environment, refusal);
    if (!request)
        return refused();
    // Help takes precedence over every other option, but argument errors are still refused first.
    if (request->help) {
        output.exitCode = 0;
        output.out = helpText().toUtf8();
        return output;
    }
    const QString code = request->language.isEmpty() ? languageCode(environment.lang) : request->language;
    installLanguage(code, environment.languageFolder);
    const QLocale locale = Languages::locale(code);
    // languageOf cannot return nullptr here: code is either a --lang value already checked or the
    // result of languageCode.
    const QStringList weekdays = shortWeekdayNames(languageOf(code)->number);

    // The ticket is read before the fee and the database, so a bad ticket is refused without any
    // update being run.
    const std::optional<Ticket> ticket = readTicket(*request, refusal);
    if (!ticket)
        return refused();
    qint64 feeCents = 0;
    if (!request->fee.isEmpty()) {
        const std::optional<qint64> fee = parseCents(request->fee);
        if (!fee) {
            refusal.message = text(TextLine::CheckBadFee).arg(request->fee);
            return refused();
        }
        feeCents = *fee;
    }
    // Filled only when an update runs; otherwise it is left default-constructed and unused.
    UpdateOutcome update;
    if (request->update) {
        UpdateRequest job;
        job.database = request->database;
        // Without --db, the update goes to the window's own database; when that differs from the
        // database that would have been read, adoptFrom names the latter for the update.
        if (!request->databaseGiven && !environment.ownDatabase.isEmpty()) {
            // The window's own database, never the delivered one beside the program.
            job.database = environment.ownDatabase;
            if (job.database != request->database)
                job.adoptFrom = request->database;
        }
        job.source = request->source;
        job.service = request->service;
        job.settingsFile = environment.settingsFile;
        job.lockWaitMs = environment.lockWaitMs;
        update = updateDatabase(job);
        if (!update.ok) {
            refusal.message = update.message;
            return refused();
        }
        // After a successful update, the check reads the database that was updated.
        request->database = job.database;
    }
    const std::optional<std::vector<Draw>> draws = readDatabase(request->database, refusal);
    if (!draws)
        return refused();
    // A second record of a day would be rated as a second draw of it.
    if (const std::vector<double> twice = repeatedDates(*draws); !twice.empty()) {
        refusal.message = text(TextLine::CheckDateTwice)
                              .arg(QDir::toNativeSeparators(request->database), shortDate(DateSerial::toDate(twice.front())));
        return refused();
    }

    // The draws to rate, each checked before any is reported.
    std::vector<TicketDrawResult> results;
    if (request->run) {
        // Rates every stored draw of the run; the result may be empty when none of its draws are
        // stored yet.
        results = rateTicketRun(ticket->rows, *draws, *request->run, ticket->play);
    } else {
        // The latest draw is the last record; readDatabase has already refused an empty file.
        std::size_t index = draws->size() - 1;
        if (request->draw) {
            const double day = DateSerial::fromDate(*request->draw);
            // Matches the stored serial day number exactly.
            const auto found = std::find_if(draws->begin(), draws->end(), [&](const Draw& d) { return d.datum == day; });
            if (found == draws->end()) {
                refusal.message = text(TextLine::CheckNoDrawOn).arg(shortDate(*request->draw));
                return refused();
            }
            index = std::size_t(found - draws->begin());
        }
        results.push_back(rateTicket(ticket->rows, (*draws)[index], ticket->play));
        // rateTicket works on a single draw, so its index is set here for the later loops that
        // look the record up.
        results.back().drawIndex = int(index);
    }
    for (const TicketDrawResult& result : results) {
        const Draw& draw = (*draws)[std::size_t(result.drawIndex)];
        if (isDamagedDraw(draw)) {
            // The date is named only when the stored day number is finite and positive; otherwise
            // the message names the 1-based record number.
            const QDate date = std::isfinite(draw.datum) && draw.datum > 0.0 ? DateSerial::toDate(draw.datum) : QDate();
            refusal.message = date.isValid() ? text(TextLine::CheckDrawDamaged).arg(shortDate(date))
                                             : text(TextLine::CheckRecordDamaged).arg(result.drawIndex + 1);
            return refused();
        }
    }

    // A single draw is paid once; a run pays for the draws it covers.
    const int paidDraws = request->run ? request->run->paidDraws() : 1;
    // The price of a row in force on the ticket's first draw.
    const double firstDraw = request->run ? request->run->firstDate : results.front().date;
    const TicketCost cost = ticketCost(int(ticket->rows.size()), ticket->play.spiel77, ticket->play.super6,
                                       paidDraws, feeCents, rowCentsOn(firstDraw));
    // Any draw with a win makes the exit code Won.
    const bool won = std::any_of(results.begin(), results.end(), [](const TicketDrawResult& r) { return r.won(); });
    output.exitCode = won ? Won : NothingWon;
    const bool hasNumber = !ticket->play.losnummer.isEmpty();

    if (request->json) {
        QJsonObject root;
        root.insert(QStringLiteral("database"), request->database);
        if (request->update) {
            QJsonObject updated;
            updated.insert(QStringLiteral("added"), update.added);
            updated.insert(QStringLiteral("completed"), update.completed);
            // No newest date gives JSON null.
            updated.insert(QStringLiteral("newest"), update.newest.isEmpty() ? QJsonValue() : QJsonValue(update.newest));
            root.insert(QStringLiteral("update"), updated);
        }
        root.insert(QStringLiteral("losnummer"), hasNumber ? QJsonValue(ticket->play.losnummer) : QJsonValue());
        const int ticketSuper = Prize::ticketSuperNumber(ticket->play.losnummer);
        // A negative value means the ticket has no number, which is written as null.
        root.insert(QStringLiteral("ticketSuperNumber"), ticketSuper >= 0 ? QJsonValue(ticketSuper) : QJsonValue());
        root.insert(QStringLiteral("spiel77"), ticket->play.spiel77);
        root.insert(QStringLiteral("super6"), ticket->play.super6);
        QJsonArray rows;
        for (const TicketRow& row : ticket->rows)
            rows.append(numbersJson(row));
        root.insert(QStringLiteral("rows"), rows);
        if (ticket->system) {
            QJsonObject system;
            system.insert(QStringLiteral("name"), ticket->system->name);
            QJsonArray numbers;
            for (int n : ticket->system->numbers)
                numbers.append(n);
            system.insert(QStringLiteral("numbers"), numbers);
            const Guarantee guarantee = ticket->system->guarantee;
            system.insert(QStringLiteral("guarantee"),
                          guarantee.isSet() ? QJsonValue(QStringLiteral("%1 if %2").arg(guarantee.hits).arg(guarantee.ifDrawn))
                                            : QJsonValue());
            root.insert(QStringLiteral("system"), system);
        }
        if (request->run) {
            QJsonObject run;
            run.insert(QStringLiteral("first"), isoText(request->run->firstDate));
            run.insert(QStringLiteral("weeks"), request->run->weeks);
            run.insert(QStringLiteral("days"), daysText(request->run->days));
            root.insert(QStringLiteral("run"), run);
        }
        QJsonArray drawList;
        // One entry per rated draw, in the order of the results.
        for (std::size_t d = 0; d < results.size(); ++d) {
            const TicketDrawResult& result = results[d];
            const Draw& draw = (*draws)[std::size_t(result.drawIndex)];
            QJsonObject entry;
            entry.insert(QStringLiteral("date"), isoText(result.date));
            entry.insert(QStringLiteral("numbers"),
                         numbersJson({draw.number(0), draw.number(1), draw.number(2), draw.number(3),
                                      draw.number(4), draw.number(5)}));
            entry.insert(QStringLiteral("superNumber"),
                         GameRules::hasSuperNumber(draw) ? QJsonValue(draw.superNumber()) : QJsonValue());
            entry.insert(QStringLiteral("bonus"), GameRules::hasBonus(draw) ? QJsonValue(draw.bonus()) : QJsonValue());
            entry.insert(QStringLiteral("classTable"), result.classTable);
            QJsonArray rowResults;
            for (const Prize::RowResult& row : result.rows) {
                QJsonObject r;
                r.insert(QStringLiteral("hits"), row.hits);
                r.insert(QStringLiteral("superMatch"), row.superMatch);
                r.insert(QStringLiteral("bonusMatch"), row.bonusMatch);
                r.insert(QStringLiteral("class"), row.prizeClass);
                r.insert(QStringLiteral("amountCents"), double(Prize::lottoAmountCents(row.prizeClass, result.date)));
                rowResults.append(r);
            }
            entry.insert(QStringLiteral("rows"), rowResults);
            QJsonArray perClass;
            for (const int n : result.perClass)
                perClass.append(n);
            entry.insert(QStringLiteral("perClass"), perClass);
            entry.insert(QStringLiteral("spiel77"),
                         gameJson(ticket->play.spiel77, result.spiel77Class, Prize::spiel77AmountCents(result.spiel77Class)));
            entry.insert(QStringLiteral("super6"),
                         gameJson(ticket->play.super6, result.super6Class, Prize::super6AmountCents(result.super6Class)));
            entry.insert(QStringLiteral("spiel77Drawn"), GameRules::hasSpiel77(draw)
                                                             ? QJsonValue(QString::fromLatin1(GameRules::gameDigitsText(draw.spiel77)))
                                                             : QJsonValue());
            entry.insert(QStringLiteral("super6Drawn"), GameRules::hasSuper6(draw)
                                                            ? QJsonValue(QString::fromLatin1(GameRules::gameDigitsText(draw.super6)))
                                                            : QJsonValue());
            // True when a row hit all six on a draw rated without a class table.
            entry.insert(QStringLiteral("sixWithoutClassTable"),
                         !result.classTable && std::any_of(result.rows.begin(), result.rows.end(),
                                                           [](const Prize::RowResult& row) { return row.hits == 6; }));
            entry.insert(QStringLiteral("fixedAmountCents"), double(result.fixedAmountCents));
            entry.insert(QStringLiteral("jackpot"), result.jackpot);
            entry.insert(QStringLiteral("won"), result.won());
            drawList.append(entry);
        }
        root.insert(QStringLiteral("draws"), drawList);
        QJsonObject costs;
        costs.insert(QStringLiteral("rowsPerDrawCents"), double(cost.rowsPerDraw));
        costs.insert(QStringLiteral("spiel77PerDrawCents"), double(cost.spiel77PerDraw));
        costs.insert(QStringLiteral("super6PerDrawCents"), double(cost.super6PerDraw));
        costs.insert(QStringLiteral("perDrawCents"), double(cost.perDraw));
        costs.insert(QStringLiteral("draws"), cost.draws);
        costs.insert(QStringLiteral("feeCents"), double(cost.fee));
        costs.insert(QStringLiteral("runCents"), double(cost.run));
        root.insert(QStringLiteral("cost"), costs);
        // The run so far at a glance, as the text's summary.
        QJsonObject summary;
        summary.insert(QStringLiteral("draws"), int(results.size()));
        qint64 fixedTotal = 0;
        for (const TicketDrawResult& result : results)
            fixedTotal += result.fixedAmountCents;
        summary.insert(QStringLiteral("fixedAmountCents"), double(fixedTotal));
        summary.insert(QStringLiteral("jackpot"), std::any_of(results.begin(), results.end(),
                                                              [](const TicketDrawResult& r) { return r.jackpot; }));
        // The stake counts only the draws rated so far, plus the fee once.
        summary.insert(QStringLiteral("stakeCents"), double(cost.perDraw * qint64(results.size()) + cost.fee));
        root.insert(QStringLiteral("summary"), summary);
        root.insert(QStringLiteral("won"), won);
        // The exit code was already set from won; the JSON goes to out.
        output.out = QJsonDocument(root).toJson(QJsonDocument::Indented);
        return output;
    }

    QStringList lines;
    // The update's message comes first, followed by a blank line.
    if (request->update)
        lines << update.message << QString();
    if (ticket->system) {
        QStringList numbers;
        for (int n : ticket->system->numbers)
            numbers << QString::number(n);
        // The system's name, its numbers separated by blanks and, when set, its guarantee after a
        // dash.
        QString heading = ticket->system->name + QStringLiteral(": ") + numbers.join(QLatin1Char(' '));
        if (ticket->system->guarantee.isSet())
            heading += QStringLiteral(" – ") + SystemTexts::guarantee(ticket->system->guarantee);
        lines << heading << QString();
    }
    for (const TicketDrawResult& result : results) {
        const Draw& draw = (*draws)[std::size_t(result.drawIndex)];
        lines << drawLine(draw, weekdays).trimmed();
        for (std::size_t r = 0; r < result.rows.size(); ++r) {
            const Prize::RowResult& row = result.rows[r];
            QStringList numbers;
            // The ticket's rows and the result's rows share one index, so row r of the result
            // belongs to ticket row r.
            for (int n : ticket->rows[r])
                numbers << QString::number(n);
            // The counts {0, 0, hits} belong to the places %1, %2 and %3, so only the hits choose
            // the plural form; a row with 1 hit takes the singular.
            QString line = UiText::counted(TextLine::SearchFoundRow, {0, 0, row.hits}).arg(r + 1).arg(numbers.join(QLatin1Char(' '))).arg(row.hits);
            if (row.prizeClass > 0) {
                line += QStringLiteral(" – ") + text(TextLine::PrizeClass).arg(row.prizeClass);
                // The amount is added only when it is positive; the class is shown regardless.
                if (const qint64 amount = Prize::lottoAmountCents(row.prizeClass, result.date); amount > 0)
                    line += QStringLiteral(" (%1)").arg(euroText(amount, locale));
            }
            lines << line;
        }
        // Without a class table, the per-class text is listed for the draw instead.
        if (!result.classTable)
            lines << TicketReport::classesText(result, locale);
        if (ticket->play.spiel77)
            lines << QStringLiteral("Spiel 77: ")
                         + gameText(result.spiel77Class, Prize::spiel77AmountCents(result.spiel77Class), locale);
        if (ticket->play.super6)
            lines << QStringLiteral("Super 6: ")
                         + gameText(result.super6Class, Prize::super6AmountCents(result.super6Class), locale);
        // Added only when the report produces text for the ticket's games on this draw.
        if (const QString drawn = TicketReport::drawnDigitsText(ticket->play, draw); !drawn.isEmpty())
            lines << drawn;
        lines << QString();
    }
    // An empty run gets its own notice instead of the summary.
    if (results.empty())
        lines << text(TextLine::CheckRunEmpty);
    else
        lines << TicketReport::summaryLines(results, *draws, ticket->play, cost, locale) << QString();
    // Without a ticket number, a notice says no class that needs the Superzahl could be given.
    if (!hasNumber)
        lines << text(TextLine::CheckNoLosnummer);
    lines << text(TextLine::CheckCostPerDraw)
                 .arg(euroText(cost.perDraw, locale), euroText(cost.rowsPerDraw, locale),
                      euroText(cost.spiel77PerDraw, locale), euroText(cost.super6PerDraw, locale));
    // The plural form follows the number of paid draws.
    lines << UiText::counted(TextLine::CheckCostRun, {cost.draws}).arg(QString::number(cost.draws), euroText(cost.fee, locale),
                                              euroText(cost.run, locale));
    lines << text(won ? TextLine::CheckWon : TextLine::CheckNotWon);
    // The text ends with a newline.
    output.out = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    return output;
}

// Prefers the window's own database in the home folder when it exists, else the one delivered
// beside the program; when there is neither, it returns the own path, which reading then reports
// as unreadable.
QString defaultDatabase(const QString& executableDir, const QString& userDataDir)
{
    const AppPaths paths = AppPaths::forExecutable(executableDir, userDataDir);
    const QString own = paths.home + AppPaths::databaseName();
    if (QFileInfo::exists(own))
        return own;
    // The window adopts this one at its next start.
    const QString delivered = paths.deliveredDatabase(AppPaths::databaseName());
    return delivered.isEmpty() ? own : delivered;
}

} // namespace Check
