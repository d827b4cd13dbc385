/*
 * Charts statistics over the draw database and lets the user save, print or copy the chart. Most
 * chart buttons wrap a statistic in a `Statistic` callable and pass it to `chartFromDatabase`.
 * That function reads the counting window from the pickers, writing the start and end into the
 * session as it goes. It then runs the statistic under a busy cursor and either shows the error or
 * turns the `ChartData` into bars, legend and axes through `showChart`. It also leaves a
 * `chartAgain` closure that recounts with the same window, and `showStatistic` clears that closure
 * for charts made elsewhere. `connectStats` routes the page signals to the button handlers.
 */
#include "app/TForm1.h"

#include "app/pages/BerechnungPage.h"
#include "app/pages/DatenbankPage.h"
#include "app/pages/DiagrammPage.h"
#include "app/pages/LottotippPage.h"
#include "app/pages/TipBoard.h"
#include "draws/CountingWindow.h"
#include "draws/DateSerial.h"
#include "draws/DrawFile.h"
#include "platform/Chart1.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "evaluation/ReportFile.h"
#include "stats/GroupStats.h"
#include "stats/NumberStats.h"
#include "stats/PropertyStats.h"
#include "stats/StatsTexts.h"
#include "text/TextLine.h"

#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QPrinter>
#include <QStringList>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace {


using Statistic = std::function<StatResult(const DrawSource&, const CountingWindow&, const StatsTexts&)>;

StatsTexts captionTexts(const TForm1& form)
{
    // The lambda looks up each line through the form at the time of the call, so a recount after a
    // language switch gets the new words.
    return StatsTexts::fromLines([&form](int line) { return form.text(line); });
}

// Reads the window and weekday switches; the pickers also become the
// session's working date and window end, which other operations read
// afterwards.
CountingWindow countingWindow(TForm1& form)
{
    CountingWindow window;
    window.start = DateSerial::fromDate(form.diagrammPage()->startDate());
    const QDate end = form.datenbankPage()->endDate();
    // An invalid end date, such as an empty picker, counts up to today instead.
    window.end = end.isValid() ? DateSerial::fromDate(end) : DateSerial::today();
    window.saturdays = form.datenbankPage()->saturdays();
    window.wednesdays = form.datenbankPage()->wednesdays();
    // Side effect: every chart request moves the session's working date and window end to the
    // pickers, even when the statistic then fails.
    form.session().workingDate = window.start;
    form.session().windowEnd = window.end;
    return window;
}

void showChart(TForm1& form, const ChartData& data)
{
    Chart1& chart = *form.chart();
    chart.setZoomNote(form.text(TextLine::ZoomNote));
    QVector<ChartBar> bars;
    bars.reserve(data.bars.size());
    for (const StatBar& bar : data.bars) {
        // A bar without its own colour gets a default, invalid `QColor`.
        const QColor color = bar.color ? QColor(bar.color->red, bar.color->green, bar.color->blue)
                                       : QColor();
        bars.append(ChartBar{bar.x, bar.y, color});
    }
    // The statistic's bars always go to `Series2`; `Series1` is switched off, so only one series
    // shows.
    chart.setActive(Chart1::Series2, true);
    chart.setActive(Chart1::Series1, false);
    // Marks are only ever switched off here, never back on.
    if (data.hideMarks)
        chart.setMarksVisible(false);
    chart.setBars(Chart1::Series2, std::move(bars));
    // Either the axis scales itself, or the statistic's min and max fix it.
    if (data.leftAutomatic)
        chart.setLeftAxisAutomatic();
    else
        chart.setLeftAxisRange(data.leftMin, data.leftMax);
    chart.setBottomCaption(data.caption);
    chart.setNote(data.note);
    chart.setAxisTitles(data.bottomTitle, data.leftTitle);
    QVector<LegendEntry> legend;
    for (const LegendItem& item : data.legend)
        legend.append({QColor(item.color.red, item.color.green, item.color.blue), item.text});
    chart.setLegend(std::move(legend));
    chart.setBarNames(data.barNames);
}

// Runs one statistic over the database and charts it. A file error is shown
// and leaves the chart as it was; false then, so the caller stops too.
bool chartFromDatabase(TForm1& form, const Statistic& statistic, bool keepsLastDraw)
{
    const CountingWindow window = countingWindow(form);
    const DrawFile database(form.databasePath());
    StatResult result;
    {
        // The inner scope drops the busy cursor before an error dialog or the chart drawing.
        BusyCursor busy;
        result = statistic(DrawSource(database), window, captionTexts(form));
    }
    if (!result.ok()) {
        form.dialogs().showError(&form, result.error);
        return false;
    }
    // The counts compare every selected draw as the current draw, so the
    // last one stays current for the next rating.
    if (keepsLastDraw && result.lastDraw)
        form.session().numbers = *result.lastDraw;
    showChart(form, result.chart);
    // A language switch counts it again for its words alone: same window,
    // nothing else in the session touched.
    form.chartAgain = [&form, statistic, window] {
        const DrawFile again(form.databasePath());
        const StatResult redone = statistic(DrawSource(again), window, captionTexts(form));
        // A failed recount shows no message and leaves the chart as it was.
        if (redone.ok())
            showChart(form, redone.chart);
    };
    return true;
}

void showDiagrammTab(TForm1& form)
{
    form.PageControl1->setCurrentWidget(form.diagrammPage());
}

void groupChart(TForm1& form, GroupKind kind)
{
    const auto statistic = [kind](const DrawSource& source, const CountingWindow& window,
                                  const StatsTexts& texts) {
        return groupCounts(source, window, kind, texts);
    };
    // The tab switches to the diagram only when the chart was drawn; on a file error the user
    // stays where they were.
    if (chartFromDatabase(form, statistic, true))
        showDiagrammTab(form);
}

void propertyChart(TForm1& form, DrawProperty property)
{
    const auto statistic = [property](const DrawSource& source, const CountingWindow& window,
                                      const StatsTexts& texts) {
        return perDrawCounts(source, window, property, texts);
    };
    if (chartFromDatabase(form, statistic, true))
        showDiagrammTab(form);
}

// The file name a saved chart is offered under: what the chart shows and
// today's date. The caption's parts ("Zahlenverteilung  Ziehungen: 5040 …",
// "Ziehungen: 5040     Paare gefunden: 670") each name a count; the first
// one that is more than the count of draws names the chart.
QString chartFileName(const Chart1& chart, const QString& drawsWord)
{
    QString what;
    // Parts are separated by two or more spaces. Trace: "Ziehungen: 5040     Paare gefunden: 670"
    // splits into "Ziehungen: 5040" and "Paare gefunden: 670". With `drawsWord` "Ziehungen", the
    // first part becomes empty, and the second gives "Paare gefunden", so the file is named
    // "Paare_gefunden_" plus today's ISO date plus ".png".
    for (const QString& part : chart.bottomCaption().split(QRegularExpression(QStringLiteral("\\s{2,}")))) {
        QString words = part.section(QLatin1Char(':'), 0, 0);
        // When no digit, comma, question mark or parenthesis is found, `indexOf` gives -1, and
        // `left(-1)` keeps the whole string.
        words = words.left(words.indexOf(QRegularExpression(QStringLiteral("[0-9,?(]"))));
        words.remove(drawsWord);
        // Characters that file names on common systems reject are removed, along with dots.
        words.remove(QRegularExpression(QStringLiteral("[/\\\\*?\"<>|.]")));
        words = words.simplified();
        if (!words.isEmpty()) {
            // At most 40 characters are kept, trimmed again in case the cut ends on a space.
            what = words.left(40).trimmed();
            break;
        }
    }
    // A caption with no usable words falls back to a fixed name.
    if (what.isEmpty())
        what = QStringLiteral("Diagramm");
    return what.replace(QLatin1Char(' '), QLatin1Char('_')) + QLatin1Char('_')
           + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".png");
}

void keepChart(TForm1& form, DiagrammPage::Keep keep)
{
    Chart1& chart = *form.chart();
    switch (keep) {
    case DiagrammPage::Keep::Save: {
        // The dialog setup holds the folder last used for charts, a suggested name, "text|pattern"
        // filter pairs for PNG and SVG, and "png" as the default suffix.
        const FileDialogSetup setup{form.userFileFolder(form.lastChartFolder), chartFileName(chart, form.text(TextLine::Draws)),
                                    form.text(TextLine::PngPicture) + QStringLiteral("|*.png|")
                                        + form.text(TextLine::SvgPicture) + QStringLiteral("|*.svg"),
                                    QStringLiteral("png")};
        const QString path = form.dialogs().saveFileName(&form, setup);
        if (path.isEmpty())
            return;
        // The folder is remembered only once a name was actually chosen.
        form.lastChartFolder = QFileInfo(path).absolutePath();
        // The image is made for the chosen path and written by `ReportFile::save`; a non-empty
        // return is the error text.
        const QString error = ReportFile::save(path, chart.imageFile(path));
        if (!error.isEmpty())
            form.dialogs().showError(&form, error);
        break;
    }
    case DiagrammPage::Keep::Print: {
        QPrinter printer;
        // Landscape is preset before the printer dialog, so the user may still change it there.
        printer.setPageOrientation(QPageLayout::Landscape);
        if (form.dialogs().choosePrinter(&form, printer))
            chart.print(printer);
        break;
    }
    case DiagrammPage::Keep::Copy:
        chart.copyToClipboard();
        break;
    }
}

} // namespace

void TForm1::connectStats()
{
    connect(berechnungPage(), &BerechnungPage::chartRequested, this,
            [this](BerechnungPage::Chart chart) {
                // Requests from the calculation page clear the diagram page's current chart choice
                // before dispatch.
                diagrammPage()->setCurrentChart(std::nullopt);
                using C = BerechnungPage::Chart;
                switch (chart) {
                case C::NumberDistribution: SpeedButton2Click(); break;
                case C::Overdue: Button5Click(); break;
                case C::PairChart: Label89Click(); break;
                case C::TripleChart: Label91Click(); break;
                case C::QuadChart: Label90Click(); break;
                // This path goes through `DiagrammQuersummen`, which also switches to the diagram
                // tab. The diagram page's own cross-sum request below calls `SpeedButton9Click`
                // directly.
                case C::CrossSums: DiagrammQuersummen(); break;
                case C::PairCount: Button2Click(); break;
                case C::TripleCount: Button3Click(); break;
                case C::QuadCount: Button4Click(); break;
                case C::PrimesPerTip: Button9Click(); break;
                case C::OddPerTip: Button10Click(); break;
                case C::EvenPerTip: Button11Click(); break;
                }
            });
    connect(diagrammPage(), &DiagrammPage::chartRequested, this, [this](DiagrammPage::Chart chart) {
        using C = DiagrammPage::Chart;
        switch (chart) {
        case C::NumberDistribution: SpeedButton2Click(); break;
        case C::Overdue: Button5Click(); break;
        case C::CrossSums: SpeedButton9Click(); break;
        case C::PairCount: Button2Click(); break;
        case C::TripleCount: Button3Click(); break;
        case C::QuadCount: Button4Click(); break;
        }
    });
    connect(diagrammPage(), &DiagrammPage::keepRequested, this,
            [this](DiagrammPage::Keep keep) { keepChart(*this, keep); });
    // The note follows the interface language whenever the box is ticked.
    connect(diagrammPage()->zoomBox(), &QCheckBox::toggled, this,
            [this] { chart()->setZoomNote(text(TextLine::ZoomNote)); });
}

void TForm1::showStatistic(const ChartData& data)
{
    // Cleared so that a language switch does not draw the previous database statistic over this
    // chart.
    chartAgain = {}; // its texts were made elsewhere
    diagrammPage()->setCurrentChart(std::nullopt);
    showChart(*this, data);
}

void TForm1::SpeedButton2Click()
{
    // No tab switch and no change of the session's current draw; `FormShow` calls this at start-up
    // as well.
    chartFromDatabase(*this, numberDistribution, false);
}

void TForm1::Button5Click()
{
    // The overdue chart leaves the session's current draw as it was; the diagram tab shows only on
    // success.
    if (chartFromDatabase(*this, overdueNumbers, false))
        showDiagrammTab(*this);
}

void TForm1::SpeedButton9Click()
{
    chartFromDatabase(*this, crossSumDistribution, false);
}

void TForm1::Button8Click()
{
    // Whatever the outcome, `countingWindow` has already set the working date to the picker's
    // start. The next line then raises it to `superNumberFloor()` when the picker lies earlier.
    const bool charted = chartFromDatabase(*this, superNumberOverdue, false);
    // Super numbers exist only from this day on; the start before it is moved up.
    session_.workingDate = std::max(session_.workingDate, superNumberFloor());
    if (charted)
        showDiagrammTab(*this);
}

void TForm1::Button6Click()
{
    QStringList cells;
    // Cells are collected row by row, both indices starting at 1, including empty cells.
    for (int row = 1; row <= TipBoard::RowCount; ++row)
        for (int cell = 1; cell <= TipBoard::CellCount; ++cell)
            cells << tipBoard()->cellText(row, cell);
    // Built from the tip board alone: nothing is read from the database, `chartAgain` is left as
    // it was, and no error is possible.
    showChart(*this, tipDistribution(cells, captionTexts(*this)));
    showDiagrammTab(*this);
}

void TForm1::Button2Click()
{
    groupChart(*this, GroupKind::Pairs);
}

void TForm1::Button3Click()
{
    groupChart(*this, GroupKind::Triples);
}

void TForm1::Button4Click()
{
    groupChart(*this, GroupKind::Quads);
}

void TForm1::Button9Click()
{
    propertyChart(*this, DrawProperty::Prime);
}

void TForm1::Button10Click()
{
    propertyChart(*this, DrawProperty::Odd);
}

void TForm1::Button11Click()
{
    propertyChart(*this, DrawProperty::Even);
}

void TForm1::Label88Click()
{
    // The tab is shown before counting, so it stays shown even when the count fails.
    showDiagrammTab(*this);
    SpeedButton9Click();
}

void TForm1::DiagrammQuersummen()
{
    Label88Click();
}

void TForm1::Label89Click()
{
    showDiagrammTab(*this);
    Button2Click();
}

void TForm1::Label91Click()
{
    showDiagrammTab(*this);
    Button3Click();
}

void TForm1::Label90Click()
{
    showDiagrammTab(*this);
    Button4Click();
}
