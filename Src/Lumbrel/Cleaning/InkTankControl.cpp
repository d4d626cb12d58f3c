#include "InkTankControl.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <iterator>

#include "AutoReportValue_Help.h"
#include "EColorCode.h"

InkTankControl::InkTankControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

void InkTankControl::Initialize(const STank& tank)
{
    m_tank = tank;
    m_level = 0;
    constexpr const auto& names = EnumHelper::EnumNameTable<EColorCode>::Names;
    const auto index = static_cast<size_t>(tank.colorCode);
    m_name = index < std::size(names) ? QString::fromLatin1(names[index]) : QString();
    m_nameSize = QFontMetrics(font()).boundingRect(m_name).size();
    setMinimumWidth(static_cast<int>(m_nameSize.width() * 1.5));
    if (m_timer == nullptr)
    {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &InkTankControl::timer_timeout);
    }
    m_timer->start(1000);
}

void InkTankControl::timer_timeout()
{
    m_state = AutoReportValue_Help::HeadBoardSensor_IsHigh(m_tank.sensorIndex) ? EState_High : EState_Low;
    // The level runs on in either state, so that a tank falling back to low goes on from there.
    m_level = m_level >= 100 ? 0 : std::min(m_level + 10, 100);
    update();
}

void InkTankControl::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    const int percent = m_state == EState_High ? 100 : (m_state == EState_Low ? m_level : 0);
    // A full tank leaves its top tenth empty.
    const int fill = static_cast<int>(h * 0.9 * percent / 100);
    QPainter painter(this);
    painter.fillRect(QRect(0, h - fill, w - 1, fill), QColor::fromRgba(m_tank.colorValue));
    if (!m_name.isEmpty())
    {
        const QRect text(QPoint((w - m_nameSize.width()) / 2, (h - m_nameSize.height()) / 2), m_nameSize);
        painter.setPen(Qt::black);
        for (const QPoint& offset : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)})
            painter.drawText(text.translated(offset), Qt::AlignCenter, m_name);
        painter.setPen(Qt::white);
        painter.drawText(text, Qt::AlignCenter, m_name);
    }
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Corners at (0, 0) and (w - 1, h - 1): a stroked QRect reaches one pixel beyond its size, so the
    // size is one less than the widget's, which keeps the right and bottom edges inside it.
    painter.drawRect(QRect(0, 0, w - 1, h - 1));
    painter.end();
    QWidget::paintEvent(event);
}
