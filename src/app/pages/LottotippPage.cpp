/*
 * Builds the Lottotipp tab and turns its controls into requests to the window. Every button is
 * made by addToolButton or addButton, which tie its click to commandRequested with a fixed
 * Command, and the two banners reach the same signal through eventFilter. The constructor lays out
 * the draw panel across the top, then the board with its scrolling summary on the left and the
 * generation panel, file buttons and ticket panel on the right. The ticket panel's fields emit
 * ticketEdited only on user edits, and setTicketFields writes them back under signal blockers. The
 * other methods read or set widgets that the constructor stores in members, so none may be called
 * before it has run.
 */
#include "app/pages/LottotippPage.h"

#include "app/pages/DatePicker.h"
#include "app/pages/TipBoard.h"
#include "platform/DateField.h"
#include "platform/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The maker's web site, named in the hints of the update buttons.
const QString updateHint =
    QStringLiteral("Neue Ziehungen von der Numerant-Seite www.vellhorn.de laden");

// Every panel of the tab is a bare QGroupBox carrying the given object name; the caller gives it
// its layout and children.
QGroupBox* panel(const QString& name, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    return box;
}

} // namespace

LottotippPage::LottotippPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);

    // The draw panel spans the full width above both columns and keeps its own height.
    outer->addWidget(buildDrawPanel());

    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    // Stretch 1 gives the middle row all the height the draw panel leaves over.
    outer->addLayout(middle, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    // Room a larger window gives is shared with the board's column, so the
    // text under the board does not stay a narrow strip; at the design size
    // both columns stand at their minimum.
    middle->addLayout(left, 1);
    tipBoard_ = new TipBoard(this);
    left->addWidget(tipBoard_);
    // The board keeps its full height; the text under it scrolls when the
    // window is too small for all its lines, so neither clips the other.
    auto* summaryArea = new QScrollArea(this);
    summaryArea->setObjectName(QStringLiteral("TicketSummaryArea"));
    summaryArea->setFrameShape(QFrame::NoFrame);
    summaryArea->setWidgetResizable(true);
    summaryArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ignored in both directions lets the area shrink below its content's size hint, so a long
    // summary scrolls instead of making the window taller; setWidgetResizable makes summaryBox
    // follow the viewport's width.
    summaryArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* summaryBox = new QWidget(summaryArea);
    auto* summaryColumn = new QVBoxLayout(summaryBox);
    summaryColumn->setContentsMargins(0, 0, 0, 0);
    ticketSummary_ = new QLabel(summaryBox);
    ticketSummary_->setObjectName(QStringLiteral("TicketSummary"));
    ticketSummary_->setWordWrap(true);
    ticketSummary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ticketSummary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Long lines wrap at the board's width instead of widening the window.
    QSizePolicy wrapping(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Height-for-width lets the layout work out the wrapped label's height from the width it is
    // given.
    wrapping.setHeightForWidth(true);
    ticketSummary_->setSizePolicy(wrapping);
    summaryColumn->addWidget(ticketSummary_);
    // The stretch keeps a short summary at the top of the box instead of spreading it out.
    summaryColumn->addStretch(1);
    summaryArea->setWidget(summaryBox);
    // The text stands on the page's own background, as the label did.
    summaryBox->setAutoFillBackground(false);
    summaryArea->viewport()->setAutoFillBackground(false);
    left->addWidget(summaryArea, 1);

    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    middle->addLayout(side, 1);
    side->addWidget(buildGeneratePanel());

    // The file buttons share their line with the printout, so that the
    // ticket panel has room below.
    auto* files = new QHBoxLayout;
    files->setSpacing(2);
    side->addLayout(files);
    // These tool buttons have no text, so addToolButton makes them icon-only and the standard icon
    // set here is all they show.
    QStyle* st = style();
    addToolButton(this, QStringLiteral("SpeedButton11"), QString(),
                  QStringLiteral("Löschen aller Tipps"), Command::ClearTips)
        ->setIcon(st->standardIcon(QStyle::SP_TrashIcon));
    addToolButton(this, QStringLiteral("SpeedButton15"), QString(),
                  QStringLiteral("Speichern des Tipps"), Command::SaveTips)
        ->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    addToolButton(this, QStringLiteral("SpeedButton16"), QString(),
                  QStringLiteral("Tipp laden aus Datei"), Command::LoadTips)
        ->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    // The three buttons were parented to the page and are found again by object name to place
    // them, so these names must match the ones given just above.
    for (const char* name : {"SpeedButton11", "SpeedButton15", "SpeedButton16"})
        files->addWidget(findChild<QToolButton*>(QLatin1String(name)));
    // Stretch 1 lets the printout button take whatever is left of the line after the three icon
    // buttons.
    files->addWidget(addButton(this, QStringLiteral("BitBtn7"), QStringLiteral("Tipp"),
                               QStringLiteral("Tipps als Text zum Ausdrucken anzeigen"),
                               Command::PrintTips),
                     1);

    // Its non-empty text makes this a text-only tool button; the Expanding policy then fills the
    // column's width like the push buttons under it.
    auto* search = addToolButton(this, QStringLiteral("SpeedButton4"),
                                 QStringLiteral("Tipps in DB suchen"),
                                 QStringLiteral("Hier können Sie suchen ob dieser Tipp schon "
                                                "einmal gezogen wurde"),
                                 Command::SearchTips);
    search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    side->addWidget(search);
    side->addWidget(addButton(this, QStringLiteral("Button6"), QStringLiteral("Tippverteilung"),
                              QStringLiteral("Verteilung der Zahlen Ihrer Tipps im Diagramm "
                                             "zeigen"),
                              Command::TipDistribution));
    side->addWidget(buildTicketPanel());
    // The stretch pushes the two banners to the bottom of the side column.
    side->addStretch(1);
    // buildBanner makes a banner bold only above 13 pixels, so this 17-pixel title is bold and the
    // 11-pixel line under it is not.
    side->addWidget(buildBanner(QStringLiteral("Panel8"), QStringLiteral("Label43"),
                                QStringLiteral("Vellhorns Numerant"), 17));
    side->addWidget(buildBanner(QStringLiteral("Panel9"), QStringLiteral("Label44"),
                                QStringLiteral("Neuigkeiten und Hilfe auf www.vellhorn.de"),
                                11));

    // Never shown: the text table's lines and a scratch buffer for formatted text.
    memo2_ = new QPlainTextEdit(this);
    memo2_->setObjectName(QStringLiteral("Memo2"));
    memo2_->hide();
    richEdit1_ = new QTextEdit(this);
    richEdit1_->setObjectName(QStringLiteral("RichEdit1"));
    richEdit1_->hide();
}

// Lays out, from left to right, the previous-draw arrow, the draw line taking the spare width, the
// next-draw arrow, the cross sum and the update button.
QWidget* LottotippPage::buildDrawPanel()
{
    QGroupBox* box = panel(QStringLiteral("Panel4"), this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(4, 2, 4, 2);
    QStyle* st = style();
    addToolButton(box, QStringLiteral("SpeedButton6"), QString(),
                  QStringLiteral("vorhergehende Ziehung anzeigen"), Command::PreviousDraw)
        ->setIcon(st->standardIcon(QStyle::SP_ArrowLeft));
    drawLine_ = new QLabel(box);
    drawLine_->setObjectName(QStringLiteral("Label35"));
    drawLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long draw line must not widen the window; it gets the room there is.
    drawLine_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont bold; // only the weight, so the size still follows the window scaling
    bold.setBold(true);
    drawLine_->setFont(bold);
    addToolButton(box, QStringLiteral("SpeedButton7"), QString(),
                  QStringLiteral("nächste Ziehung anzeigen"), Command::NextDraw)
        ->setIcon(st->standardIcon(QStyle::SP_ArrowRight));
    // Starts with the caption "QS: "; setCrossSum replaces the whole text, caption included.
    crossSum_ = new QLabel(QStringLiteral("QS: "), box);
    crossSum_->setObjectName(QStringLiteral("Label13"));
    // Kept in a member so setUpdateEnabled can switch the button on and off.
    updateButton_ = addToolButton(box, QStringLiteral("SpeedButton10"), QString(), updateHint,
                                  Command::UpdateDatabase);
    updateButton_->setIcon(st->standardIcon(QStyle::SP_BrowserReload));

    // The arrow buttons are looked up in the box by the names given to addToolButton above, so
    // those names must match.
    row->addWidget(box->findChild<QToolButton*>(QStringLiteral("SpeedButton6")));
    row->addWidget(drawLine_, 1);
    row->addWidget(box->findChild<QToolButton*>(QStringLiteral("SpeedButton7")));
    row->addSpacing(6);
    row->addWidget(crossSum_);
    row->addSpacing(6);
    row->addWidget(updateButton_);
    return box;
}

QWidget* LottotippPage::buildGeneratePanel()
{
    QGroupBox* box = panel(QStringLiteral("Panel3"), this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    auto* line = new QHBoxLayout;
    generate_ = addButton(box, QStringLiteral("BitBtn4"), QStringLiteral("Tipps &berechnen"),
                          QStringLiteral("Neue Tipps mit den eingestellten Parametern "
                                         "berechnen"),
                          Command::GenerateTips);
    // The spin control and its edit both carry the hint, so it shows wherever the pointer rests.
    rowCount_ = new UpDown(QStringLiteral("UpDown8"), QStringLiteral("Edit80"), 1, 12, 12, box);
    const QString rowsHint = QStringLiteral("Anzahl der Tipps, die berechnet werden");
    rowCount_->setToolTip(rowsHint);
    rowCount_->edit()->setToolTip(rowsHint);
    // Stretch 1 gives the generate button the width the row counter does not need.
    line->addWidget(generate_, 1);
    line->addWidget(rowCount_);
    column->addLayout(line);

    column->addWidget(addToolButton(box, QStringLiteral("SpeedButton13"),
                                    QStringLiteral("Glückszahl setzen"),
                                    QStringLiteral("Startwert des Zufallsgenerators setzen"),
                                    Command::LuckyNumber));
    // Text-only and Expanding, so the button spans the panel's width.
    box->findChild<QToolButton*>(QStringLiteral("SpeedButton13"))
        ->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

QWidget* LottotippPage::buildTicketPanel()
{
    // Stored in the member before the checkBox helper runs, because that helper parents each box
    // to ticketPanel_.
    ticketPanel_ = panel(QStringLiteral("PanelTicket"), this);
    auto* column = new QVBoxLayout(ticketPanel_);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    // line appends a new row to the column and returns it; rows appear in the order line is
    // called, so the panel reads number, games, days, then date and run, whatever order the
    // widgets were made in.
    const auto line = [column] {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        column->addLayout(row);
        return row;
    };
    const auto checkBox = [this](const char* name, const QString& caption, const QString& hint) {
        auto* box = new QCheckBox(caption, ticketPanel_);
        box->setObjectName(QLatin1String(name));
        box->setToolTip(hint);
        return box;
    };

    const QString numberHint =
        QStringLiteral("Die siebenstellige Losnummer des Spielscheins; ihre letzte Ziffer ist die Superzahl");
    losnummer_ = new QLineEdit(ticketPanel_);
    losnummer_->setObjectName(QStringLiteral("LosnummerEdit"));
    losnummer_->setToolTip(numberHint);
    // textEdited fires only on typing, not on setText; editingFinished fires on Return or when
    // focus leaves the field.
    connect(losnummer_, &QLineEdit::textEdited, this, [this] { emit ticketEdited(); });
    connect(losnummer_, &QLineEdit::editingFinished, this, [this] { emit losnummerLeft(); });
    QHBoxLayout* numberLine = line();
    auto* numberLabel = new QLabel(QStringLiteral("Losnummer:"), ticketPanel_);
    numberLabel->setObjectName(QStringLiteral("LosnummerLabel"));
    numberLabel->setToolTip(numberHint);
    numberLine->addWidget(numberLabel);
    numberLine->addWidget(losnummer_, 1);

    spiel77_ = checkBox("Spiel77Box", QStringLiteral("Spiel 77"),
                        QStringLiteral("Der Schein spielt Spiel 77 mit allen sieben Ziffern der Losnummer"));
    super6_ = checkBox("Super6Box", QStringLiteral("Super 6"),
                       QStringLiteral("Der Schein spielt Super 6 mit den letzten sechs Ziffern der Losnummer"));
    QHBoxLayout* games = line();
    games->addWidget(spiel77_);
    games->addWidget(super6_);
    games->addStretch(1);

    wednesday_ = checkBox("WednesdayBox", QStringLiteral("Mi"),
                          QStringLiteral("Der Schein nimmt an der Mittwochsziehung teil"));
    saturday_ = checkBox("SaturdayBox", QStringLiteral("Sa"),
                         QStringLiteral("Der Schein nimmt an der Samstagsziehung teil"));
    // Saturday starts ticked, as in the TicketFields default.
    saturday_->setChecked(true);
    // A ticket is played on one day at least: the last day left stays on.
    for (QCheckBox* day : {wednesday_, saturday_})
        connect(day, &QCheckBox::clicked, day, [this, day](bool on) {
            // clicked carries the state after the toggle. Example: only Sa is ticked and the user
            // clicks it; on is false and both boxes are now clear, so Sa is ticked again. This
            // connection is made before the ticketEdited one, so it runs first and listeners
            // already see the restored day.
            if (!on && !wednesday_->isChecked() && !saturday_->isChecked())
                day->setChecked(true);
        });
    // clicked, unlike toggled, is not sent by setChecked, so the day guard and setTicketFields
    // never announce an edit through these boxes.
    for (QCheckBox* box : {spiel77_, super6_, wednesday_, saturday_})
        connect(box, &QCheckBox::clicked, this, [this] { emit ticketEdited(); });

    const QString fromHint = QStringLiteral("Die erste Ziehung des Scheins");
    firstDate_ = new DateField(ticketPanel_);
    firstDate_->setObjectName(QStringLiteral("TicketFirstDate"));
    firstDate_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    firstDate_->setCalendarPopup(true);
    firstDate_->setMinimumDate(DatePicker::earliestDate());
    // The date is set before dateChanged is connected, so construction emits no ticketEdited. That
    // signal also fires on programmatic changes, which is why setTicketFields blocks it.
    firstDate_->setDate(QDate::currentDate());
    firstDate_->setToolTip(fromHint);
    connect(firstDate_, &QDateEdit::dateChanged, this, [this] { emit ticketEdited(); });
    weeks_ = new QComboBox(ticketPanel_);
    weeks_->setObjectName(QStringLiteral("TicketWeeks"));
    // An empty list fills in the six default choices, and the first one is selected.
    setWeeksTexts({});
    // activated fires only when the user picks an entry, not when setCurrentIndex changes it.
    connect(weeks_, &QComboBox::activated, this, [this] { emit ticketEdited(); });
    QHBoxLayout* days = line();
    days->addWidget(wednesday_);
    days->addWidget(saturday_);
    days->addWidget(weeks_, 1);

    QHBoxLayout* run = line();
    run->addWidget(firstDate_);
    run->addStretch(1);
    // The date stands left and the run button right, with the stretch between them.
    run->addWidget(addToolButton(ticketPanel_, QStringLiteral("TicketRunButton"), QStringLiteral("Auswerten"),
                                 QStringLiteral("Jede gespeicherte Ziehung der Laufzeit des Scheins auswerten"),
                                 Command::EvaluateTicket));
    return ticketPanel_;
}

QWidget* LottotippPage::buildBanner(const QString& panelName, const QString& labelName,
                                    const QString& text, int pixelSize)
{
    QGroupBox* box = panel(panelName, this);
    box->setCursor(Qt::PointingHandCursor);
    // The box and its label both route events to this page's eventFilter, so a click on either
    // opens the page.
    box->installEventFilter(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(text, box);
    label->setObjectName(labelName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setToolTip(QStringLiteral("Zur Numerant-Seite im Internet"));
    label->installEventFilter(this);
    QFont font;
    font.setPixelSize(pixelSize);
    // Example: 17 gives a bold title, 11 a normal line.
    font.setBold(pixelSize > 13);
    label->setFont(font);
    // The window scales fonts set here from this design size.
    label->setProperty("designPixelSize", pixelSize);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 160));
    label->setPalette(palette);
    layout->addWidget(label);
    return box;
}

QToolButton* LottotippPage::addToolButton(QWidget* parent, const QString& name,
                                          const QString& text, const QString& hint,
                                          Command command)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    // An empty text makes an icon-only button, which needs an icon set by the caller; any text
    // makes a text-only button, and an icon is then not shown.
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    // The command is captured by value, so each button always asks for the command it was made
    // with.
    connect(button, &QToolButton::clicked, this, [this, command] { emit commandRequested(command); });
    return button;
}

QPushButton* LottotippPage::addButton(QWidget* parent, const QString& name,
                                      const QString& caption, const QString& hint,
                                      Command command)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    // Switched off so the button does not take Return as a default button when the page sits in a
    // dialog.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, command] { emit commandRequested(command); });
    return button;
}

LottotippPage::TicketFields LottotippPage::ticketFields() const
{
    TicketFields fields;
    fields.losnummer = losnummer_->text();
    fields.spiel77 = spiel77_->isChecked();
    fields.super6 = super6_->isChecked();
    fields.wednesday = wednesday_->isChecked();
    fields.saturday = saturday_->isChecked();
    fields.firstDate = firstDate_->date();
    const int index = weeks_->currentIndex();
    // Entries 0 to 4 stand for 1 to 5 weeks; the sixth entry ("until changed") and no selection
    // give 0. Example: index 2 gives 3 weeks, index 5 gives 0.
    fields.weeks = index >= 0 && index < 5 ? index + 1 : 0;
    return fields;
}

void LottotippPage::setTicketFields(const TicketFields& fields)
{
    // All seven widgets are silenced for the whole call, so nothing set here emits ticketEdited,
    // losnummerLeft or dateChanged to the page's listeners.
    const QSignalBlocker blockers[] = {QSignalBlocker(losnummer_), QSignalBlocker(spiel77_),
                                       QSignalBlocker(super6_),    QSignalBlocker(wednesday_),
                                       QSignalBlocker(saturday_),  QSignalBlocker(firstDate_),
                                       QSignalBlocker(weeks_)};
    // The text is replaced only when it differs, because setText moves the cursor to the end of a
    // field the user may be typing in.
    if (losnummer_->text() != fields.losnummer)
        losnummer_->setText(fields.losnummer);
    spiel77_->setChecked(fields.spiel77);
    super6_->setChecked(fields.super6);
    wednesday_->setChecked(fields.wednesday);
    // One day always stays on: wednesday false and saturday false still ticks Sa.
    saturday_->setChecked(fields.saturday || !fields.wednesday);
    // An invalid date leaves the date shown unchanged.
    if (fields.firstDate.isValid())
        firstDate_->setDate(fields.firstDate);
    // 1 to 5 weeks select entries 0 to 4; 0 and any other value select entry 5, "until changed".
    // Example: 3 selects entry 2, 0 selects entry 5.
    weeks_->setCurrentIndex(fields.weeks >= 1 && fields.weeks <= 5 ? fields.weeks - 1 : 5);
}

void LottotippPage::setWeeksTexts(const QStringList& texts)
{
    QStringList items;
    for (int i = 0; i < 6; ++i)
        items << texts.value(i, i < 5 ? QString::number(i + 1) : QStringLiteral("∞"));
    // When the entries are already these texts the combo is left alone, keeping its selection and
    // any open popup.
    bool same = weeks_->count() == int(items.size());
    for (int i = 0; same && i < weeks_->count(); ++i)
        same = weeks_->itemText(i) == items[i];
    if (same)
        return;
    const QSignalBlocker blocker(weeks_);
    const int index = weeks_->currentIndex();
    weeks_->clear();
    weeks_->addItems(items);
    // The selection survives the rebuild; the first fill, on an empty combo with index -1, selects
    // entry 0, which is 1 week.
    weeks_->setCurrentIndex(index >= 0 ? index : 0);
}

QWidget* LottotippPage::ticketPanel() const
{
    return ticketPanel_;
}

QString LottotippPage::ticketSummary() const
{
    return summaryText_;
}

void LottotippPage::setTicketSummary(const QString& text)
{
    // Kept unchanged for ticketSummary; only the label gets the version with non-breaking spaces.
    summaryText_ = text;
    // A stake line breaks only after its colon and before a "+": the sum
    // stays with its last part, so "Gebühr = 3,40 €" never stands alone as
    // if it were the fee.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (!line.contains(QStringLiteral(" = ")))
            continue;
        // Example: "Einsatz: 2 × 1,20 € + Gebühr = 3,40 €" first becomes one unbreakable line,
        // then gets a breakable space back before "+" and after the colon, so it can wrap only
        // after "Einsatz:" and before "+ Gebühr = 3,40 €". Lines without " = " are left as they
        // are.
        line.replace(QLatin1Char(' '), QChar::Nbsp);
        line.replace(QString(QChar::Nbsp) + QStringLiteral("+") + QChar::Nbsp, QStringLiteral(" +") + QChar::Nbsp);
        line.replace(QStringLiteral(":") + QChar::Nbsp, QStringLiteral(": "));
    }
    ticketSummary_->setText(lines.join(QLatin1Char('\n')));
}

QString LottotippPage::drawLine() const
{
    return drawLine_->text();
}

void LottotippPage::setDrawLine(const QString& text)
{
    drawLine_->setText(text);
}

QString LottotippPage::crossSum() const
{
    return crossSum_->text();
}

void LottotippPage::setCrossSum(const QString& text)
{
    crossSum_->setText(text);
}

void LottotippPage::setUpdateEnabled(bool enabled)
{
    updateButton_->setEnabled(enabled);
}

int LottotippPage::rowCount() const
{
    return rowCount_->position();
}

void LottotippPage::setRowCount(int rows)
{
    rowCount_->setPosition(rows);
}

QString LottotippPage::generateCaption() const
{
    return generate_->text();
}

void LottotippPage::setGenerateCaption(const QString& caption)
{
    generate_->setText(caption);
}

bool LottotippPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release counts, so a press that is dragged off and released elsewhere
    // does not open the page.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QString name = watched->objectName();
        // These are the object names buildBanner gives the two banners and their labels.
        if (name == QLatin1String("Label43") || name == QLatin1String("Label44")
            || name == QLatin1String("Panel8") || name == QLatin1String("Panel9")) {
            emit commandRequested(Command::OpenProductPage);
            // Returning true consumes the release, so the label or box does not also handle it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
