/*
 * Draws a job's preview picture in a paint event that pulls everything it needs from the job.
 * Setting a job or receiving its change notification only requests a repaint. The paint then
 * copies the job's values into members, and the two drawing helpers read those members, so the
 * copy has to run first. A recursive mutex guards the shown job while it is swapped and while it
 * is painted.
 */
#include "PrintPreview_Control.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <boost/signals2/connection.hpp>
#include <cmath>
#include <filesystem>

#include "CSerialize_OptionBasic.h"
#include "CSerialize_PreviewFilePath.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Kelmarsh.h"
#include "PrintElement_Job.h"
#include "PrintJobPanel_Relay.h"
#include "TolvUIHelper.h"

namespace
{
constexpr const char* PrintPreview_Control_Background = "AssemblyData/Image/Preview_Background.png";
constexpr int PrintPreview_Control_GridStep = 20;

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int PrintPreview_Control_Round(double value)
{
    return static_cast<int>(std::lround(value));
}
} // namespace

PrintPreview_Control::PrintPreview_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_relay(std::make_unique<PrintJobPanel_Relay>(this, &PrintPreview_Control::printElement_DataChanged)),
      m_region(std::make_unique<SRegionConfig>())
{
    new QGridLayout(this);
}

PrintPreview_Control::~PrintPreview_Control()
{
    // First: the shown job must not reach a widget being destroyed.
    m_relay->Close();
    m_elementConnection.reset();
}

bool PrintPreview_Control::PrintElement_Set(std::shared_ptr<PrintElement_Base> element)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_element = std::move(element);
    // Drops the connection to the previous job, so its later changes no longer repaint this
    // widget.
    m_elementConnection.reset();
    if (m_element)
    {
        // The queue thread fires this while the job prints: only a repaint request, queued to this
        // widget's thread.
        auto state = m_relay->State_Get();
        // The callback captures the shared relay state and not this widget, so it stays valid if
        // the job fires after the widget is gone.
        m_elementConnection = std::make_unique<boost::signals2::scoped_connection>(
            m_element->connect_DataChanged([state] { PrintJobPanel_Relay::Post(state); }));
    }
    update();
    return true;
}

void PrintPreview_Control::printElement_DataChanged()
{
    update();
}

// Needs a non-null m_element and the lock held by the caller. An element that is not a
// PrintElement_Job gets an empty path, zero sizes and a default region, but its status and
// progress are still read, so its percentage can still be shown.
void PrintPreview_Control::Values_Refresh()
{
    const auto* job = dynamic_cast<const PrintElement_Job*>(m_element.get());
    const JobInformation* info = job ? job->JobInformation_Get().get() : nullptr;
    m_previewPath.clear();
    if (info && !GC_Helper::PreviewFilePath().PreviewFilePath_Get(info->JobFileFullPath(), m_previewPath))
        m_previewPath.clear();
    m_width_mm = info ? info->Width_mm_Get() : 0.0F;
    m_height_mm = info ? info->Height_mm_Get() : 0.0F;
    *m_region = info ? info->RegionConfig() : SRegionConfig();
    m_status = static_cast<int>(m_element->Status_Get());
    m_progress = m_element->print_progress();
}

void PrintPreview_Control::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QPixmap background;
    // The picture is loaded again at each paint; if loading fails, the job is drawn without a
    // background.
    if (background.load(QString::fromLatin1(PrintPreview_Control_Background), nullptr,
                        Qt::ThresholdDither | Qt::AvoidDither))
        painter.drawPixmap(0, 0, background.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    {
        // Held through refresh and drawing, so PrintElement_Set cannot swap the job between the
        // copied values and their use.
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_element)
        {
            Values_Refresh();
            PreviewImage_Draw(painter);
            ProgressText_Draw(painter);
        }
    }
    // Ended before the base handler runs, because Qt allows one active painter on a widget at a
    // time.
    painter.end();
    QWidget::paintEvent(event);
}

void PrintPreview_Control::PreviewImage_Draw(QPainter& painter)
{
    // With an error code, a file system error makes the check return false instead of throwing out
    // of the paint event.
    std::error_code error;
    if (m_previewPath.empty() || !std::filesystem::is_regular_file(FileHelper::fs_path(m_previewPath), error))
        return;
    const float printWidth = m_region->Enable ? m_region->Width_mm : m_width_mm;
    const float printHeight = m_region->Enable ? m_region->Height_mm : m_height_mm;
    const QRectF fitted = TolvUIHelper::ImageDestRect_CenterDraw(QSizeF(printWidth, printHeight), QRectF(rect()));
    const QRect target(static_cast<int>(fitted.x()), static_cast<int>(fitted.y()), static_cast<int>(fitted.width()),
                       static_cast<int>(fitted.height()));
    // Any status other than Printing counts as 100 percent, which leaves no height for the grid.
    const int printed = m_status == static_cast<int>(EPrintElementStatus::Printing)
                            ? PrintPreview_Control_Round(m_progress)
                            : 100;
    // With a target 400 pixels high and a progress of 25.4, printed is 25 and printedHeight 100,
    // so the grid covers the lower 300 pixels.
    const int printedHeight = PrintPreview_Control_Round(target.height() * printed / 100.0);

    const QImage image(QString::fromStdWString(m_previewPath));
    if (!image.isNull() && !target.isEmpty())
    {
        // Maps the region from millimetres to image pixels. For an image 1000 pixels wide and a
        // job 200 mm wide, a region at X 50 mm with width 100 mm gives left 250 and width 500.
        QRect source = image.rect();
        if (m_region->Enable)
        {
            // A job size near zero would spoil the division, so that axis then keeps the full
            // image.
            if (m_width_mm >= 0.01F)
            {
                source.setLeft(PrintPreview_Control_Round(image.width() * m_region->X_mm / m_width_mm));
                // Set after the left edge, because setLeft keeps the right edge in place and so
                // changes the width. At least one pixel is kept.
                source.setWidth(std::max(1, PrintPreview_Control_Round(image.width() * m_region->Width_mm / m_width_mm)));
            }
            if (m_height_mm >= 0.01F)
            {
                source.setTop(PrintPreview_Control_Round(image.height() * m_region->Y_mm / m_height_mm));
                source.setHeight(
                    std::max(1, PrintPreview_Control_Round(image.height() * m_region->Height_mm / m_height_mm)));
            }
        }
        painter.drawImage(target.topLeft(),
                          image.copy(source).scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    const QRect rest(target.left(), target.top() + printedHeight, target.width(), target.height() - printedHeight);
    if (rest.height() < 1 || rest.width() < 1)
        return;
    QPen pen = painter.pen();
    pen.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    pen.setWidth(2);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    const int right = rest.left() + rest.width();
    const int bottom = rest.top() + rest.height();
    // Lines start at the right and bottom edges and step back, stopping before the left and top:
    // left 10 and width 50 give x at 60, 40 and 20. The bottom edge stays put as progress grows,
    // so the horizontal lines do not shift while the grid shrinks.
    for (int x = right; x > rest.left(); x -= PrintPreview_Control_GridStep)
        painter.drawLine(x, rest.top(), x, bottom);
    for (int y = bottom; y > rest.top(); y -= PrintPreview_Control_GridStep)
        painter.drawLine(rest.left(), y, right, y);
}

void PrintPreview_Control::ProgressText_Draw(QPainter& painter)
{
    if (m_status != static_cast<int>(EPrintElementStatus::Printing))
        return;
    // The fraction is cut off here, while the grid rounds: at 99.7 the text reads 99% although the
    // grid is already gone.
    const QString text = QString::number(static_cast<int>(m_progress)) + QStringLiteral("%");
    QFont big = font();
    big.setPointSize(std::max(1, 2 * Kelmarsh::OptionBasic().FontParam_Get().size));
    setFont(big);
    painter.setFont(big);
    painter.setPen(QPen(Qt::black));
    // Four black copies, each one pixel off, form an outline that keeps the white text readable on
    // light and dark pictures.
    for (const QPoint& shift : {QPoint(-1, 0), QPoint(0, -1), QPoint(1, 0), QPoint(0, 1)})
        painter.drawText(rect().translated(shift), Qt::AlignCenter, text);
    painter.setPen(QPen(Qt::white));
    painter.drawText(rect(), Qt::AlignCenter, text);
}
