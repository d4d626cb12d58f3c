/*
 * Shows twelve caption and value rows for one job and rewrites the values on every timer tick.
 * PrintElement_Set only swaps the element; timer_timeout then reads the job's record, works out
 * area, length, copies, speed and remaining time, and clears the rows when there is no job. While
 * the job prints, the tick also writes used time and efficiency back into the record, and these
 * stored figures are what the panel shows after printing ends. The background is a gradient of two
 * configured colours.
 */
#include "PrintJobInfo_Control.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "CConfigContentConvert.h"
#include "CSerialize_GeneralConfig.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JDC_Helper.h"
#include "JobInformation.h"
#include "LumbrelText.h"
#include "PrintElement_Job.h"

namespace
{
constexpr int PrintJobInfo_Control_Period_ms = 1000;

// A colour of the panels' colour row (0xRRGGBB); the row's default where a stored row is short.
QColor PrintJobInfo_Control_UIColor(size_t index)
{
    const uint32_t rgb = GC_Helper::GeneralConfig().UIColorConfig().Color_Get(index);
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000U | rgb));
}

QString PrintJobInfo_Control_Decimal(double value, int decimals, int minWidth)
{
    return QString::fromStdWString(CConfigContentConvert::Double_2_WString(value, decimals, minWidth));
}

// Pads but never cuts: 5 gives "05" and 123 gives "123".
QString PrintJobInfo_Control_TwoDigits(int64_t value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// "hh : mm : ss" of whole seconds; hours are not limited.
QString PrintJobInfo_Control_Clock(int64_t seconds)
{
    // For 3725 seconds the parts are 1, 62 % 60 = 2 and 5, giving "01 : 02 : 05".
    return PrintJobInfo_Control_TwoDigits(seconds / 3600) + QStringLiteral(" : ") +
           PrintJobInfo_Control_TwoDigits((seconds / 60) % 60) + QStringLiteral(" : ") +
           PrintJobInfo_Control_TwoDigits(seconds % 60);
}

// Square metres of one copy: the region's when one is enabled, else the whole image's.
double PrintJobInfo_Control_Area_m2(const JobInformation& job)
{
    // Millimetres are turned into metres before multiplying: a region of 500 by 1200 mm gives 0.5
    // * 1.2 = 0.6.
    const SRegionConfig& region = job.RegionConfig();
    if (region.Enable)
        return (region.Height_mm / 1000.0) * (region.Width_mm / 1000.0);
    return (job.Height_mm_Get() / 1000.0) * (job.Width_mm_Get() / 1000.0);
}

// Chooses between region and image by the same test as the area, so that the length and area rows
// describe the same piece.
double PrintJobInfo_Control_Height_mm(const JobInformation& job)
{
    const SRegionConfig& region = job.RegionConfig();
    return region.Enable ? region.Height_mm : job.Height_mm_Get();
}
} // namespace

PrintJobInfo_Control::PrintJobInfo_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // The position in this array is the row number that timer_timeout writes to by index, so
    // captions and values must be reordered together.
    const QString captions[RowCount] = {
        LumbrelText::Join({329, 420}), LumbrelText::Join({220, 22}), LumbrelText::Join({329, 228}),
        LumbrelText::Join({329, 81}),  LumbrelText::Join({329, 421}), LumbrelText::Join({329, 393}),
        LumbrelText::Join({358, 420}), LumbrelText::Text(39),         LumbrelText::Text(385),
        LumbrelText::Join({153, 276}), QStringLiteral("Pass"),        LumbrelText::Join({64, 81}),
    };
    auto* layout = new QGridLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    for (int row = 0; row < RowCount; ++row)
    {
        m_captions[row] = new QLabel(captions[row], this);
        m_values[row] = new QLabel(this);
        // Each row takes two grid rows, the labels on the even one and a separator line below: row
        // 3 uses grid rows 6 and 7.
        layout->addWidget(m_captions[row], 2 * row, 0);
        layout->addWidget(m_values[row], 2 * row, 1);
        auto* line = new QWidget(this);
        line->setFixedHeight(1);
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, QColor(182, 202, 213));
        line->setPalette(palette);
        layout->addWidget(line, 2 * row + 1, 0, 1, 2);
    }
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &PrintJobInfo_Control::timer_timeout);
    // The first tick comes a full period after construction, and the value labels are empty until
    // then.
    m_timer->start(PrintJobInfo_Control_Period_ms);
}

PrintJobInfo_Control::~PrintJobInfo_Control() = default;

// The panel shares ownership, so a job taken off the list stays valid here until another element,
// or null, is set. The repaint requested here does not change the labels' texts.
void PrintJobInfo_Control::PrintElement_Set(std::shared_ptr<PrintElement_Base> element)
{
    m_element = std::move(element);
    update();
}

void PrintJobInfo_Control::timer_timeout()
{
    // A cast of a null element gives null too, so no element, an element that is no job and a job
    // without a record all end in the clearing branch.
    const auto* job = dynamic_cast<const PrintElement_Job*>(m_element.get());
    JobInformation* info = job ? job->JobInformation_Get().get() : nullptr;
    if (!info)
    {
        for (QLabel* value : m_values)
            value->clear();
        // Clearing a label leaves its tooltip, so the path of the former job has to be removed
        // separately.
        m_values[9]->setToolTip(QString());
        return;
    }
    const bool printing = m_element->Status_Get() == EPrintElementStatus::Printing;
    // Progress is in percent, which is why the formulas below divide by 100.
    const double progress = m_element->print_progress();
    const SCopyConfig& copy = info->CopyConfig();
    const double area = PrintJobInfo_Control_Area_m2(*info);

    // Row 0 first: the used time it stores is what the efficiency and remaining time use.
    if (printing)
        info->PrintUsedTime_ms(JDC_Helper::PrintUsedTime_ms());
    // When the job is not printing, this is the time stored by the last tick that saw it printing.
    const int usedMs = info->PrintUsedTime_ms();
    m_values[0]->setText(PrintJobInfo_Control_Clock(usedMs / 1000));

    m_values[1]->setText(PrintJobInfo_Control_Decimal(area * copy.xCopyCount * copy.yCopyCount, 2, 0) +
                         QStringLiteral(" ") + LumbrelText::Text(399));

    // The copy space is counted once per copy, the last one included: a height of 1200 mm, a space
    // of 50 mm and 3 copies give 1.25 * 3 = 3.75 m. Copies side by side add no length.
    const double totalLength_m = (copy.yCopySpace_mm / 1000.0 + PrintJobInfo_Control_Height_mm(*info) / 1000.0) *
                                 copy.yCopyCount;
    m_values[2]->setText(PrintJobInfo_Control_Decimal(progress * totalLength_m / 100.0, 2, 1) +
                         QStringLiteral(" / ") + PrintJobInfo_Control_Decimal(totalLength_m, 2, 1) +
                         LumbrelText::Text(256));

    // Widened before multiplying, so that large copy counts do not overflow an int. The finished
    // count below is cut, not rounded: 49 percent of 6 copies is 2.94 and shows as 2.
    const int64_t totalCopies = static_cast<int64_t>(copy.xCopyCount) * copy.yCopyCount;
    m_values[3]->setText(QString::number(static_cast<int64_t>(progress * static_cast<double>(totalCopies) / 100.0)) +
                         QStringLiteral(" / ") + QString::number(totalCopies));

    m_values[4]->setText(QString::number(m_element->PrintTimes_Completed_Get()) + QStringLiteral(" / ") +
                         QString::number(info->PrintTimes()));

    if (printing)
    {
        // The floor of 0.01 minutes keeps the first ticks, when the used time may still be 0, from
        // dividing by zero.
        const double minutes = std::max(usedMs / 1000.0 / 60.0, 0.01);
        // Stored per minute and shown times 60. An area of 0.6 with 2 by 3 copies at 50 percent
        // after 3 minutes gives 1.8 / 3 = 0.6, shown as 36.0.
        info->Efficiency_M2_Per_Minute(area * copy.xCopyCount * (progress / 100.0) * copy.yCopyCount / minutes);
    }
    m_values[5]->setText(PrintJobInfo_Control_Decimal(info->Efficiency_M2_Per_Minute() * 60.0, 2, 1) +
                         QStringLiteral(" ") + LumbrelText::Text(399) + QStringLiteral(" / ") +
                         LumbrelText::Text(191));

    QString remaining;
    // Below 0.01 percent there is no estimate and the row stays empty, which also keeps the
    // division by the share away from zero.
    if (printing && progress / 100.0 >= 0.0001)
    {
        // The rest is estimated at the average speed so far: 600 seconds used at a share of 0.25
        // give 600 / 0.25 * 0.75 = 1800 seconds, shown as "00 : 30 : 00".
        const double share = progress / 100.0;
        // A progress past 100 would count backwards; nothing remains then.
        const double seconds = std::max(usedMs / 1000.0 / share * (1.0 - share), 0.0);
        // Counted in half days, as the limit always has been.
        if (std::trunc(seconds / 3600.0 / 12.0) <= 365.0)
            remaining = PrintJobInfo_Control_Clock(static_cast<int64_t>(seconds));
        else
            remaining = QStringLiteral(">365 ") + LumbrelText::Text(91);
    }
    m_values[6]->setText(remaining);

    const SRipJobInfo& rip = info->RipJobInfo_Get();
    m_values[7]->setText(QString::number(rip.BitsPerPixel));
    m_values[8]->setText(PrintJobInfo_Control_Decimal(info->PrintWidth_mm(), 1, 1) + QStringLiteral("x") +
                         PrintJobInfo_Control_Decimal(info->PrintHeight_mm(), 1, 1) + QStringLiteral(" mm"));
    const QString path = QString::fromStdWString(info->JobFileFullPath());
    // Only the file name goes into the row; the full path is in the tooltip.
    m_values[9]->setText(QString::fromStdWString(FileHelper::wide_path_get(FileHelper::fs_path(info->JobFileFullPath()).filename())));
    m_values[9]->setToolTip(path);
    m_values[10]->setText(QString::number(info->PassNum()));
    m_values[11]->setText(QString::number(rip.ColorCount));
}

void PrintJobInfo_Control::paintEvent(QPaintEvent* event)
{
    // The colours are read at each repaint, so a changed configuration shows with the next one.
    // The painter is ended before the base handler runs, since a widget can have only one active
    // painter at a time.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, PrintJobInfo_Control_UIColor(3));
    gradient.setColorAt(1, PrintJobInfo_Control_UIColor(4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(rect());
    painter.end();
    QWidget::paintEvent(event);
}
