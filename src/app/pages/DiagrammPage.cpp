/*
 * Builds the chart tab with three parts: a top row holding a zoom checkbox and a menu button, the
 * Chart1 widget filling the middle, and a bottom tool row with the start date and six checkable
 * chart buttons. Clicking a chart button makes it the only checked one through setCurrentChart,
 * then emits chartRequested. The save, print and copy actions emit keepRequested and appear both
 * in the menu and in the chart's right-click menu. chartButtons_ maps each Chart to its button and
 * is the only record of which chart is current.
 */
#include "app/pages/DiagrammPage.h"

#include "app/pages/DatePicker.h"
#include "platform/Chart1.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QMenu>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

DiagrammPage::DiagrammPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet5"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);

    auto* tools = new QGroupBox(this);
    tools->setObjectName(QStringLiteral("Panel7"));
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(3);

    auto* startLabel = new QLabel(QStringLiteral("Ab:"), tools);
    startLabel->setObjectName(QStringLiteral("Label51"));
    // Starts at a fixed date rather than today; setStartDate moves it.
    startDate_ = DatePicker::create(QStringLiteral("DateTimePicker2"), QDate(2015, 10, 7), tools);
    startLabel->setBuddy(startDate_);
    row->addWidget(startLabel);
    row->addWidget(startDate_);
    row->addSpacing(6);

    // Captures tools, row and this by reference. It is called only inside the constructor, while
    // those locals still exist.
    const auto addButton = [&](const char* name, const QString& text, const QString& hint,
                               Chart chart) {
        auto* button = new QToolButton(tools);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        button->setToolTip(hint);
        // The button of the chart on screen stays pressed.
        button->setCheckable(true);
        // One entry per Chart. Adding the same chart twice would replace the entry and leave the
        // older button out of setCurrentChart and currentChart.
        chartButtons_[chart] = button;
        // The click has already toggled the checkable button. setCurrentChart then forces it back
        // to checked and clears the others, so clicking the pressed button again keeps it pressed.
        connect(button, &QToolButton::clicked, this, [this, chart] {
            setCurrentChart(chart);
            emit chartRequested(chart);
        });
        row->addWidget(button);
    };
    addButton("SpeedButton200", QStringLiteral("Verteilung"),
              QStringLiteral("Verteilung der gezogenen Zahlen"), Chart::NumberDistribution);
    addButton("SpeedButton9", QStringLiteral("Ausstehende"),
              QStringLiteral("Welche Zahlen seit wie vielen Ziehungen nicht gezogen wurden"),
              Chart::Overdue);
    addButton("SpeedButton900", QStringLiteral("QS"),
              QStringLiteral("Verteilung der Quersummen der Ziehungen"), Chart::CrossSums);
    addButton("SpeedButton1", QStringLiteral("2er"),
              QStringLiteral("Wie oft zwei aufeinanderfolgende Zahlen gezogen wurden"),
              Chart::PairCount);
    addButton("SpeedButton3", QStringLiteral("3er"),
              QStringLiteral("Wie oft drei aufeinanderfolgende Zahlen gezogen wurden"),
              Chart::TripleCount);
    addButton("SpeedButton2", QStringLiteral("4er"),
              QStringLiteral("Wie oft vier aufeinanderfolgende Zahlen gezogen wurden"),
              Chart::QuadCount);
    row->addStretch(1);

    chart_ = new Chart1(this);
    // Above the chart, right-aligned: the tool row below is full.
    auto* chartRow = new QHBoxLayout;
    chartRow->setContentsMargins(0, 0, 0, 0);
    chartRow->addStretch(1);
    zoom_ = new QCheckBox(QStringLiteral("Ausschnitt"), this);
    zoom_->setObjectName(QStringLiteral("ChartZoom"));
    zoom_->setToolTip(QStringLiteral("Werteachse beim kleinsten Wert statt bei 0 beginnen"));
    // Toggling calls Chart1::setZoomed directly. The page neither stores nor emits the zoom state,
    // and zoomBox hands the owner the box itself.
    connect(zoom_, &QCheckBox::toggled, chart_, &Chart1::setZoomed);
    chartRow->addWidget(zoom_);

    auto* keep = new QToolButton(this);
    keep->setObjectName(QStringLiteral("ChartKeep"));
    keep->setText(QStringLiteral("Diagramm"));
    keep->setToolTip(QStringLiteral("Diagramm speichern, drucken oder kopieren"));
    // InstantPopup opens the menu on any click, so the button has no action of its own.
    keep->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(keep);
    const auto addKeep = [&](const char* name, const QString& text, const QString& hint, Keep what) {
        // The actions are owned by the page and added both to the menu and to chart_. With the
        // ActionsContextMenu policy set below, a right click on the chart lists the same three
        // entries.
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setStatusTip(hint);
        connect(action, &QAction::triggered, this, [this, what] { emit keepRequested(what); });
        menu->addAction(action);
        chart_->addAction(action);
        return action;
    };
    save_ = addKeep("ChartSave", QStringLiteral("Diagramm speichern…"),
                    QStringLiteral("Das Diagramm als PNG- oder SVG-Bild speichern"), Keep::Save);
    print_ = addKeep("ChartPrint", QStringLiteral("Drucken…"), QStringLiteral("Das Diagramm drucken"),
                     Keep::Print);
    copy_ = addKeep("ChartCopy", QStringLiteral("Kopieren"),
                    QStringLiteral("Das Diagramm als Bild in die Zwischenablage kopieren"), Keep::Copy);
    keep->setMenu(menu);
    chart_->setContextMenuPolicy(Qt::ActionsContextMenu);
    chartRow->addWidget(keep);
    outer->addLayout(chartRow);

    // The tool row was built first but is added last. That puts it below the chart, and the
    // chart's stretch of 1 takes all spare height.
    outer->addWidget(chart_, 1);
    outer->addWidget(tools);
}

// Leaves at most one button checked: std::nullopt releases all of them, and a chart checks only
// its own button. Example: setCurrentChart(Chart::CrossSums) leaves SpeedButton900 pressed and the
// other five released.
void DiagrammPage::setCurrentChart(std::optional<Chart> chart)
{
    for (auto it = chartButtons_.cbegin(); it != chartButtons_.cend(); ++it)
        it.value()->setChecked(chart && it.key() == *chart);
}

std::optional<DiagrammPage::Chart> DiagrammPage::currentChart() const
{
    // Walks the map in key order, which is enum order, and returns the first checked button's
    // chart. Because at most one button is checked, this is the current chart, or nullopt when
    // none is.
    for (auto it = chartButtons_.cbegin(); it != chartButtons_.cend(); ++it)
        if (it.value()->isChecked())
            return it.key();
    return std::nullopt;
}

QDate DiagrammPage::startDate() const
{
    return startDate_->date();
}

void DiagrammPage::setStartDate(const QDate& date)
{
    startDate_->setDate(date);
}

QAction* DiagrammPage::keepAction(Keep keep) const
{
    // Maps each Keep to the action built in the constructor. The return after the switch only
    // covers a value outside the three enumerators, and then gives the save action.
    switch (keep) {
    case Keep::Save: return save_;
    case Keep::Print: return print_;
    case Keep::Copy: return copy_;
    }
    return save_;
}
