/*
 * Builds the chart of how many of the six numbers in each admitted draw are prime, odd or even.
 * Each draw that the selection admits adds one to the counter for its count, which runs from 0 to
 * 6. The caption then gives the share of all drawn numbers that have the property, as a rounded
 * whole percentage.
 */
#include "stats/PropertyStats.h"

#include "stats/ChartLabels.h"
#include "stats/CounterChart.h"
#include "stats/Selection.h"
#include "stats/Primes.h"
#include "stats/Rounding.h"

namespace {

int countWithProperty(const Draw& draw, DrawProperty property)
{
    if (property == DrawProperty::Prime)
        return primzahlen(draw.number(0), draw.number(1), draw.number(2), draw.number(3),
                          draw.number(4), draw.number(5));
    // Any property other than Prime and Odd counts the numbers with remainder 0, that is, the even
    // ones.
    const int wantedRemainder = property == DrawProperty::Odd ? 1 : 0;
    int count = 0;
    for (int i = 0; i < 6; ++i)
        count += draw.number(i) % 2 == wantedRemainder ? 1 : 0;
    return count;
}

} // namespace

StatResult perDrawCounts(const DrawSource& source, const CountingWindow& window, DrawProperty property,
                         const StatsTexts& texts)
{
    const CountingWindow selection = withStart(window, false);
    std::array<qint32, 7> counters{};
    StatResult result;
    result.error = source.forEach([&](const Draw& draw) {
        if (!selection.admits(draw))
            return;
        ++result.drawCount;
        result.lastDraw = draw.zahl();
        ++counters[static_cast<std::size_t>(countWithProperty(draw, property))];
    });
    // A failed read keeps its error but drops the last draw seen, so a partial pass names no draw.
    if (!result.ok()) {
        result.lastDraw.reset();
        return result;
    }
    result.chart = counterChart(counters, 0, 6, BarColouring::Series, LeftAxis::CounterRange);

    double withProperty = 0.0;
    for (int c = 0; c <= 6; ++c)
        withProperty += static_cast<double>(c) * counters[static_cast<std::size_t>(c)];
    // Share of all drawn numbers, not of draws. Example: 10 draws holding 25 odd numbers give
    // 25·100/60 = 41.67, rounded to 42. Zero admitted draws give 0 instead of dividing by zero.
    const long long share =
        result.drawCount > 0 ? roundHalfEven(withProperty * 100.0 / (6.0 * result.drawCount)) : 0;

    // The prime texts are the default. Odd and even swap in their own texts and use a two-space
    // separator.
    const QString* first = &texts.primzahlenBei;
    const QString* second = &texts.warenPrimzahlen;
    const QString* axis = &texts.primzahlenJe;
    QString separator = QStringLiteral(". ");
    if (property == DrawProperty::Odd) {
        first = &texts.ungeradeBei;
        second = &texts.warenUngerade;
        axis = &texts.ungeradeJe;
        separator = QStringLiteral(".  ");
    } else if (property == DrawProperty::Even) {
        first = &texts.geradeBei;
        second = &texts.warenGerade;
        axis = &texts.geradeJe;
        separator = QStringLiteral(".  ");
    }
    result.chart.note = countedNote(selection, texts);
    labelAxes(result.chart, *axis, texts.anzahlZiehungen);
    result.chart.caption = *first + QLatin1Char(' ')
        + Plural::apply(texts.ziehungenGezaehlt, {result.drawCount}, texts.pluralRule).arg(result.drawCount)
        + separator + QString::number(share) + QStringLiteral("% ") + *second
        + QLatin1Char('.');
    return result;
}
