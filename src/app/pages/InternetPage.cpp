/*
 * Builds the internet tab in three boxes. The first, a connection box, holds the proxy host and
 * port, the service address, a combo box choosing the draw source, and a file address field. A fee
 * box and a box of clickable address labels follow. The combo index is used as the DrawSources
 * kind throughout. showFileUrl feeds that kind and ownFileUrl_ through DrawSources::fileAddress to
 * fill the file field, and runs again whenever the kind or the own address changes. The link
 * labels are watched by eventFilter, which reports a left click as linkClicked carrying the label
 * text.
 */
#include "app/pages/InternetPage.h"

#include "update/DrawSources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

InternetPage::InternetPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet3"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);
    outer->setSpacing(4);

    auto* proxy = new QGroupBox(QStringLiteral("Verbindung"), this);
    proxy->setObjectName(QStringLiteral("Panel13"));
    auto* proxyForm = new QFormLayout(proxy);
    proxyForm->setContentsMargins(6, 4, 6, 4);
    QLabel* hostLabel = addLabel(proxy, "Label53", QStringLiteral("Proxy-Server"));
    proxyHost_ = addEdit(proxy, "ProxyHostEdit", QString(),
                         QStringLiteral("Name oder Adresse des Proxy-Servers; leer lassen, wenn "
                                        "Sie keinen Proxy verwenden"));
    QLabel* portLabel = addLabel(proxy, "Label55", QStringLiteral("Proxy-Port"));
    // The port stays text with a default of 80; proxyPort hands it on as typed.
    proxyPort_ = addEdit(proxy, "ProxyPortEdit", QStringLiteral("80"),
                         QStringLiteral("Port des Proxy-Servers"));
    proxyPort_->setMaximumWidth(80);
    proxyForm->addRow(hostLabel, proxyHost_);
    proxyForm->addRow(portLabel, proxyPort_);
    QLabel* serviceLabel = addLabel(proxy, "Label60", QStringLiteral("Ziehungsdienst:"));
    serviceUrl_ = addEdit(proxy, "ServiceUrlEdit", QString(),
                          QStringLiteral("Adresse des Ziehungsdienstes, zum Beispiel "
                                         "http://127.0.0.1:8080; leer lassen, wenn Sie keinen "
                                         "verwenden"));
    // The placeholder shows only while the field is empty; serviceUrl still returns the empty text
    // then.
    serviceUrl_->setPlaceholderText(QStringLiteral("http://127.0.0.1:8080"));
    proxyForm->addRow(serviceLabel, serviceUrl_);
    QLabel* sourceLabel = addLabel(proxy, "SourceLabel", QStringLiteral("Quelle der Ziehungen:"));
    source_ = new QComboBox(proxy);
    source_->setObjectName(QStringLiteral("SourceCombo"));
    // The archives' long names must not widen the window.
    source_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Sixteen characters set the width the combo asks for, whatever its item texts.
    source_->setMinimumContentsLength(16);
    // The combo is still empty here, so its index is -1. setSourceTexts clamps that to 0, which
    // selects the first item.
    setSourceTexts({});
    proxyForm->addRow(sourceLabel, source_);
    QLabel* fileLabel = addLabel(proxy, "SourceUrlLabel", QStringLiteral("Ziehungsdatei:"));
    fileUrl_ = addEdit(proxy, "SourceUrlEdit", QString(),
                       QStringLiteral("Adresse einer Ziehungsdatei im Web (CSV oder JSON), zum Beispiel "
                                      "https://example.org/ziehungen.csv"));
    proxyForm->addRow(fileLabel, fileUrl_);
    // Has to follow the creation of fileUrl_ and the filling of the combo, so the field starts out
    // matching the first kind.
    showFileUrl();
    // From here on, every index change, by the user or by setSourceKind, refreshes the file field.
    connect(source_, &QComboBox::currentIndexChanged, this, [this] { showFileUrl(); });
    // textEdited fires only for user typing, not for setText, so showFileUrl's own setText never
    // overwrites ownFileUrl_. Typed text is kept only while the own-address kind is chosen, the
    // one kind where the field is editable.
    connect(fileUrl_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (sourceKind() == int(DrawSources::Kind::FileAddress))
            ownFileUrl_ = text;
    });
    connect(serviceUrl_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // A non-blank service address typed while no source is chosen switches the source to the
        // service. Blank text, or any other chosen kind, leaves the combo alone.
        if (sourceKind() == int(DrawSources::Kind::None) && !text.trimmed().isEmpty())
            setSourceKind(int(DrawSources::Kind::Service));
    });
    outer->addWidget(proxy);

    auto* fees = new QGroupBox(this);
    fees->setObjectName(QStringLiteral("Panel14"));
    auto* feeColumn = new QVBoxLayout(fees);
    feeColumn->setContentsMargins(6, 4, 6, 4);
    feeColumn->setSpacing(4);
    feeColumn->addWidget(
        addLabel(fees, "Label57", QStringLiteral("Bearbeitunggebühr bei Ihrer Landeslotterie:")));
    auto* feeForm = new QFormLayout;
    QLabel* oneLabel = addLabel(fees, "Label58", QStringLiteral("Für eine Ziehung:"));
    QLineEdit* one = addEdit(fees, "Edit81", QStringLiteral("0,50"),
                             QStringLiteral("Gebühr pro Spielschein für eine Ziehung"));
    QLabel* twoLabel = addLabel(fees, "Label59", QStringLiteral("Für eine Sa und Mi. Ziehung:"));
    QLineEdit* two = addEdit(fees, "Edit82", QStringLiteral("1,00"),
                             QStringLiteral("Gebühr pro Spielschein für Samstag und Mittwoch"));
    one->setMaximumWidth(80);
    two->setMaximumWidth(80);
    feeForm->addRow(oneLabel, one);
    feeForm->addRow(twoLabel, two);
    feeColumn->addLayout(feeForm);
    auto* saturdaysOnly = new QCheckBox(
        QStringLiteral("Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)"), fees);
    saturdaysOnly->setObjectName(QStringLiteral("CheckBox32"));
    feeColumn->addWidget(saturdaysOnly);
    outer->addWidget(fees);
    feeOneDay_ = one;
    feeBothDays_ = two;
    saturdaysOnly_ = saturdaysOnly;
    // editingFinished fires on Return or when the field loses focus. Both fee fields connect to
    // feeEdited with nothing saying which field it was.
    for (QLineEdit* fee : {one, two})
        connect(fee, &QLineEdit::editingFinished, this, &InternetPage::feeEdited);
    // clicked comes only from the user, never from setChecked, and only ticking the box on emits
    // saturdaysOnlyTicked; unticking emits nothing.
    connect(saturdaysOnly, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            emit saturdaysOnlyTicked();
    });

    auto* links = new QGroupBox(QStringLiteral("Im Internet"), this);
    links->setObjectName(QStringLiteral("Panel15"));
    auto* linkColumn = new QVBoxLayout(links);
    linkColumn->setContentsMargins(6, 4, 6, 4);
    linkColumn->setSpacing(4);
    // Each link label shows its address as text, and that text is what linkClicked carries.
    linkColumn->addWidget(addLink(links, "Label52", QStringLiteral("https://www.vellhorn.de")));
    linkColumn->addWidget(
        addLink(links, "Label54", QStringLiteral("https://www.vellhorn.de/numerant")));
    linkColumn->addWidget(addLink(links, "Label56", QStringLiteral("https://www.lotto.de")));
    outer->addWidget(links);
    outer->addStretch(1);

    // Only stored and restored.
    auto* url = addEdit(this, "URLEdit", QStringLiteral("https://www.vellhorn.de"), QString());
    url->hide();
    auto* browser = new QCheckBox(QStringLiteral("Im Browser öffnen"), this);
    browser->setObjectName(QStringLiteral("CheckBox21"));
    browser->hide();
}

// Used for every line edit on the page. An empty hint, as for the hidden URL field, leaves the
// field without a tooltip.
QLineEdit* InternetPage::addEdit(QWidget* parent, const char* name, const QString& text,
                                 const QString& hint)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(hint);
    return edit;
}

QLabel* InternetPage::addLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Makes a plain label look like a link: an underline, a pointing-hand cursor and the palette's
// Link colour as its text colour, so the colour follows the current style. The page installs
// itself as the event filter, which is how eventFilter turns a click into linkClicked.
QLabel* InternetPage::addLink(QWidget* parent, const char* name, const QString& address)
{
    QLabel* label = addLabel(parent, name, address);
    label->setToolTip(QStringLiteral("Seite im Browser öffnen"));
    label->setCursor(Qt::PointingHandCursor);
    QFont font; // only the underline, so the size still follows the window scaling
    font.setUnderline(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label->setPalette(palette);
    label->installEventFilter(this);
    return label;
}

QString InternetPage::proxyHost() const
{
    return proxyHost_->text();
}

void InternetPage::setProxyHost(const QString& host)
{
    proxyHost_->setText(host);
}

QString InternetPage::proxyPort() const
{
    return proxyPort_->text();
}

void InternetPage::setProxyPort(const QString& port)
{
    proxyPort_->setText(port);
}

QString InternetPage::serviceUrl() const
{
    return serviceUrl_->text();
}

void InternetPage::setServiceUrl(const QString& address)
{
    serviceUrl_->setText(address);
    // Applies the same rule as typing into the field. It has to be repeated here because setText
    // does not emit textEdited.
    if (sourceKind() == int(DrawSources::Kind::None) && !address.trimmed().isEmpty())
        setSourceKind(int(DrawSources::Kind::Service));
}

int InternetPage::sourceKind() const
{
    // currentIndex is -1 only while the combo is empty; max turns that into 0, the first kind.
    return std::max(0, source_->currentIndex());
}

void InternetPage::setSourceKind(int kind)
{
    // The combo index and the Kind's int value are used as the same number throughout this page,
    // so the item order must follow the Kind order.
    source_->setCurrentIndex(int(DrawSources::kindOf(kind)));
    // Called even when the index did not change, because setCurrentIndex emits no
    // currentIndexChanged in that case.
    showFileUrl();
}

QString InternetPage::fileUrl() const
{
    // Returns the address the chosen kind resolves to, not the field's raw text.
    return DrawSources::fileAddress(DrawSources::kindOf(sourceKind()), ownFileUrl_);
}

QString InternetPage::ownFileUrl() const
{
    return ownFileUrl_;
}

void InternetPage::setOwnFileUrl(const QString& address)
{
    ownFileUrl_ = address;
    showFileUrl();
}

void InternetPage::setSourceTexts(const QStringList& texts)
{
    // Five default item texts, one per kind. A caller's list replaces them item by item, items
    // past its end keep their defaults, and any extra texts are ignored. Example: a list of two
    // changes the first two entries and keeps the last three.
    static const QStringList design = {
        QStringLiteral("Keine Quelle"), QStringLiteral("Ziehungsdienst (Adresse unten)"),
        QStringLiteral("Archiv-CSV von github.com/daowa89/lottery-archive"),
        QStringLiteral("Archiv-JSON von github.com/JohannesFriedrich/LottoNumberArchive"),
        QStringLiteral("Ziehungsdatei unter eigener Adresse")};
    const int chosen = source_->currentIndex();
    // The blocker stops clear, addItem and setCurrentIndex from emitting currentIndexChanged, so
    // showFileUrl never runs against the half-built combo. The previous choice is then put back,
    // or 0 if there was none.
    const QSignalBlocker quiet(source_);
    source_->clear();
    for (int i = 0; i < design.size(); ++i)
        source_->addItem(i < texts.size() ? texts[i] : design[i]);
    source_->setCurrentIndex(std::max(0, chosen));
}

void InternetPage::showFileUrl()
{
    // The field is editable only for the own-address kind, shows the derived address read-only for
    // the other kinds, and is disabled for kinds isFile rejects.
    const auto kind = DrawSources::kindOf(sourceKind());
    const bool own = kind == DrawSources::Kind::FileAddress;
    fileUrl_->setText(DrawSources::fileAddress(kind, ownFileUrl_));
    fileUrl_->setReadOnly(!own);
    fileUrl_->setEnabled(DrawSources::isFile(kind));
}

bool InternetPage::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release of the left button, not the press, and returns true so the label gets no
    // further handling. On this page the filter is installed only by addLink.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            emit linkClicked(label->text());
            return true;
        }
    }
    // Every other event goes on to the base class.
    return QWidget::eventFilter(watched, event);
}

QString InternetPage::feeText(bool bothDays) const
{
    // bothDays picks the Saturday-and-Wednesday fee field; the text comes back as typed, comma
    // decimal included.
    return (bothDays ? feeBothDays_ : feeOneDay_)->text();
}

void InternetPage::setFeeText(bool bothDays, const QString& text)
{
    (bothDays ? feeBothDays_ : feeOneDay_)->setText(text);
}

bool InternetPage::saturdaysOnly() const
{
    // Reads the box directly. Setting it from code emits no saturdaysOnlyTicked, since that signal
    // hangs on clicked.
    return saturdaysOnly_->isChecked();
}
