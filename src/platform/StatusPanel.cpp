/*
 * Draws one status-bar text inside a sunken styled frame, elided at the right so the text never
 * widens the panel by itself. setText keeps the text and mirrors it into the tooltip. Once
 * setBaseWidth has set a base width, sizeHint asks for the text's width, held between that base
 * and three fifths of the parent. Without a base width it asks only for the minimum.
 */
#include "platform/StatusPanel.h"

#include <QPainter>

#include <algorithm>

StatusPanel::StatusPanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}

void StatusPanel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    setToolTip(text);
    if (baseWidth_ > 0)
        updateGeometry();
    update();
}

void StatusPanel::setBaseWidth(int width)
{
    baseWidth_ = width;
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    updateGeometry();
}

QSize StatusPanel::sizeHint() const
{
    const QSize minimum = minimumSizeHint();
    if (baseWidth_ <= 0)
        return minimum;
    // Example: a 200 px text with a 1 px frame wants 210. With base 120 and a 600 px parent the
    // limit is 360, so the hint is 210 wide.
    const int wanted = fontMetrics().horizontalAdvance(text_) + 2 * frameWidth() + 8;
    const int limit = parentWidget() ? std::max(baseWidth_, parentWidget()->width() * 3 / 5) : baseWidth_;
    return {std::clamp(wanted, baseWidth_, limit), minimum.height()};
}

QSize StatusPanel::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    return {frame + 8, fontMetrics().height() + frame + 2};
}

void StatusPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect area = contentsRect().adjusted(3, 0, -3, 0);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text_, Qt::ElideRight, area.width()));
}
