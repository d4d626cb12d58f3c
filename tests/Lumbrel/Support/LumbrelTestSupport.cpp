#include "LumbrelTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QLayout>

#include <cstring>

namespace LumbrelTest
{
UiTestKit::RenderedImage Render(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    UiTestKit::RenderedImage out;
    out.width = image.width();
    out.height = image.height();
    out.argb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.argb[static_cast<size_t>(y) * static_cast<size_t>(out.width)], image.constScanLine(y),
                    static_cast<size_t>(out.width) * 4);
    return out;
}

std::string Shot(QWidget* widget, const std::string& page, const std::string& state)
{
    if (widget->layout() != nullptr)
        widget->layout()->activate();
    QApplication::processEvents();
    return UiTestKit::shot(Render(widget), page, state);
}
} // namespace LumbrelTest
