#include "CText2BandData_QT.h"

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "SText2BandParam.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{
// Larger renderings are refused before the image is allocated.
constexpr int64_t MaxRenderPixels = int64_t(1) << 28;

// Fonts and painting need the GUI application object; without it Qt aborts the process.
bool GuiApplication_Exists()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Clears the bits after the last pixel of a 1-bit line of bytesPerLine bytes.
void LinePadding_Clear(uint8_t* line, int64_t width, int64_t bytesPerLine)
{
    const int64_t fullBytes = width / 8;
    const int64_t restBits = width % 8;
    int64_t first = fullBytes;
    if (restBits != 0 && fullBytes < bytesPerLine)
    {
        line[fullBytes] &= uint8_t(0xFF00u >> restBits);
        ++first;
    }
    if (first < bytesPerLine)
        std::memset(line + first, 0, size_t(bytesPerLine - first));
}
} // namespace

CText2BandData_QT::CText2BandData_QT(const std::wstring& text, const std::wstring& fontFamily, int pixelSize)
{
    Init(text, fontFamily, pixelSize);
}

bool CText2BandData_QT::Init(const std::wstring& text, const std::wstring& fontFamily, int pixelSize)
{
    m_text = text;
    m_fontFamily = fontFamily;
    m_pixelSize = pixelSize;
    return true;
}

bool CText2BandData_QT::Font_Create(QFont& font)
{
    font = QFont(QString::fromStdWString(m_fontFamily));
    font.setPixelSize(std::max(m_pixelSize, 1));
    font.setStyle(QFont::StyleNormal);
    font.setWeight(QFont::Weight(400));
    return true;
}

bool CText2BandData_QT::CalculateOriginalBitmapSize(int rotation)
{
    QFont font;
    Font_Create(font);
    const QRect bounds = QFontMetrics(font).boundingRect(QString::fromStdWString(m_text));
    m_unrotatedSize = {bounds.width(), bounds.height()};
    // The drawing turns by the rotation modulo 360, so the size follows the same reduced angle.
    const int turn = rotation % 360;
    const bool quarter = turn == 90 || turn == 270;
    m_rotatedSize = quarter ? SSize{m_unrotatedSize.height, m_unrotatedSize.width} : m_unrotatedSize;
    return true;
}

bool CText2BandData_QT::GenerateIndexBitmapData(int rotation, bool mirrorHorizontally, bool mirrorVertically,
                                                int alignBits, CBandData& band)
{
    KLOG_SCOPE();
    const int turn = rotation % 360;
    const int alignBytes = SText2BandParam::LineAlignBytes_FromBits(alignBits);
    if (m_text.empty() || m_fontFamily.empty() || m_pixelSize <= 0 || alignBytes < 1 ||
        (turn != 0 && turn != 90 && turn != 180 && turn != 270))
    {
        KLOG(Error) << "failure: text length = " << m_text.size() << ", font family length = " << m_fontFamily.size()
                    << ", pixel size = " << m_pixelSize << ", rotation = " << rotation << ", alignBits = " << alignBits;
        return false;
    }
    if (!GuiApplication_Exists())
    {
        KLOG(Error) << "failure: rendering text needs a QGuiApplication";
        return false;
    }
    CalculateOriginalBitmapSize(rotation);
    const SSize size = m_rotatedSize;
    if (size.width <= 0 || size.height <= 0 || int64_t(size.width) * size.height > MaxRenderPixels)
    {
        KLOG(Error) << "failure: rendering size " << size.width << " x " << size.height;
        return false;
    }

    QImage image(size.width, size.height, QImage::Format_ARGB32);
    if (image.isNull())
    {
        KLOG(Error) << "failure: image of " << size.width << " x " << size.height;
        return false;
    }
    image.fill(QColor::fromRgb(0, 0, 0, 0));
    QFont font;
    Font_Create(font);
    QPainter painter(&image);
    painter.setPen(QColor::fromRgb(255, 255, 255, 255));
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    switch (turn)
    {
    case 90: painter.translate(size.width, 0); break;
    case 180: painter.translate(size.width, size.height); break;
    case 270: painter.translate(0, size.height); break;
    default: break;
    }
    painter.rotate(turn);
    painter.drawText(QRect(0, 0, m_unrotatedSize.width, m_unrotatedSize.height), Qt::AlignVCenter,
                     QString::fromStdWString(m_text));
    painter.end();

    const QImage mono = image.mirrored(mirrorHorizontally, mirrorVertically).convertToFormat(QImage::Format_Mono);
    if (mono.isNull() || !band.Create(mono.width(), mono.height(), 1, alignBytes))
    {
        KLOG(Error) << "failure: band of " << mono.width() << " x " << mono.height();
        return false;
    }
    const int64_t bytes = std::min<int64_t>(mono.bytesPerLine(), band.BytesPerLine());
    for (int y = 0; y < band.Height(); ++y)
    {
        uint8_t* line = band.m_buffer + int64_t(y) * band.BytesPerLine();
        std::memcpy(line, mono.constScanLine(y), size_t(bytes));
        // The image's own line padding is not defined; the band's must be zero.
        LinePadding_Clear(line, band.Width(), band.BytesPerLine());
    }
    return true;
}

void CText2BandData_QT::Usage()
{
    KLOG_SCOPE();
    CText2BandData_QT renderer(L"Hello World!", L"宋体", 23);
    CBandData band;
    if (renderer.GenerateIndexBitmapData(0, true, false, 16, band))
        band.WriteTiffFile_Custom("test");
}
