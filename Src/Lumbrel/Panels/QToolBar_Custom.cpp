#include "QToolBar_Custom.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <filesystem>

#include "CSerialize_GeneralConfig.h"
#include "GC_Helper.h"

namespace
{
constexpr const char* QToolBar_Custom_LogoImage = "AssemblyData/Image/logo.png";
}

QToolBar_Custom::QToolBar_Custom(QWidget* parent) : QToolBar(parent)
{
    // The style's own panel would cover the gradient and the logo: the base paints only handle and
    // buttons over them.
    setStyleSheet(QStringLiteral("QToolBar{background: transparent; border: 0px;}"));
}

QToolBar_Custom::~QToolBar_Custom() = default;

QRect QToolBar_Custom::Logo_Rect(const QSize& image, const QSize& bar)
{
    if (image.width() <= 0 || image.height() <= 0 || bar.height() <= 0)
        return {};
    const auto width =
        static_cast<int>(std::lround(static_cast<double>(bar.height()) / image.height() * image.width()));
    return {bar.width() - width, 0, width, bar.height()};
}

void QToolBar_Custom::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const SUIColorConfig& colors = GC_Helper::GeneralConfig().UIColorConfig();
        QLinearGradient gradient(0, 0, 0, height());
        // The second and the third value of the colour row, top to bottom.
        gradient.setColorAt(0, QColor::fromRgb(static_cast<QRgb>(0xFF000000U | colors.Color_Get(1))));
        gradient.setColorAt(1, QColor::fromRgb(static_cast<QRgb>(0xFF000000U | colors.Color_Get(2))));
        painter.setPen(Qt::transparent);
        painter.setBrush(gradient);
        painter.drawRect(rect());
        if (std::filesystem::exists(QToolBar_Custom_LogoImage))
        {
            const QImage logo(QString::fromLatin1(QToolBar_Custom_LogoImage));
            const QRect target = Logo_Rect(logo.size(), size());
            if (!target.isEmpty())
                painter.drawImage(target.topLeft(),
                                  logo.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    QToolBar::paintEvent(event);
}
