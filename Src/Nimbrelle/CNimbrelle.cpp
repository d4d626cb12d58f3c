/*
 * Converts between text, pixels and raster data: it renders text into a band, writes a pixel
 * buffer to an image file, and separates an image into four colour planes stored as a raster file.
 * The three conversions are independent and keep nothing between calls. Each one stops at its
 * first failing step, logs it and returns false.
 */
#include "CNimbrelle.h"

#include "CBandData.h"
#include "CBitOperator.h"
#include "CCustomBoostLog.h"
#include "CRipFileGenerator.h"
#include "CText2BandData_QT.h"
#include "FileHelper.h"
#include "StaticHelper.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <array>
#include <climits>
#include <cstdint>

namespace
{
// 268,435,456 pixels, for example 16384 x 16384, which still passes. The products compared with it
// are formed in 64 bits, since 65536 x 65536 would overflow an int.
constexpr int64_t MaxImagePixels = int64_t(1) << 28;
} // namespace

bool CNimbrelle::Text_2_Band(const SText2BandParam& param, CBandData& band)
{
    KLOG_SCOPE();
    CText2BandData_QT renderer;
    if (!renderer.Init(param.text, param.fontFamily, param.pixelSize))
    {
        KLOG(Error) << "failure: renderer set-up";
        return false;
    }
    if (!renderer.GenerateIndexBitmapData(param.rotation, param.mirrorHorizontally, param.mirrorVertically,
                                          param.lineAlignBits, band))
    {
        KLOG(Error) << "failure: render the text";
        return false;
    }
    // Inversion is the default and keepPolarity skips it. If it fails, the caller's band has
    // already been handed to the renderer, so its content is not to be used after a false.
    if (!param.keepPolarity && !band.ConvertBuffer_Negative())
    {
        KLOG(Error) << "failure: invert the rendered band";
        return false;
    }
    return true;
}

bool CNimbrelle::RGBData_2_ImageFile_png(const SCustomARgb* pixels, int width, int height, const std::wstring& path)
{
    KLOG_SCOPE();
    if (pixels == nullptr || width <= 0 || height <= 0 || int64_t(width) * height > MaxImagePixels || path.empty())
    {
        KLOG(Error) << "failure: image request " << width << " x " << height << (pixels ? "" : ", no pixels")
                    << ", path = " << FileHelper::native_path_get(path);
        return false;
    }
    const QString fileName = QString::fromStdWString(path);
    // The image is saved to a device, not to a file name, so the format comes from the path's
    // extension: out.jpg is written as JPEG, whatever the method's name says.
    const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
    // Wraps the caller's buffer without copying, so the pixels must stay valid until the save is
    // done. Rows are taken as packed, 4 bytes a pixel, and the alpha byte is ignored.
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height, qsizetype(width) * 4,
                       QImage::Format_RGB32);
    // Writes to a temporary file that replaces the target only on commit, so a failed save leaves
    // an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format.isEmpty() ? nullptr : format.constData()) ||
        !file.commit())
    {
        KLOG(Error) << "failure: write the image file " << FileHelper::native_path_get(path) << ": "
                    << file.errorString().toStdString();
        return false;
    }
    return true;
}

bool CNimbrelle::RGB_2_CMYK(const std::wstring& imagePath, int bitsPerPixel, const std::wstring& rasterPath)
{
    KLOG_SCOPE();
    // The range also keeps the shift by 8 - bitsPerPixel further down between 0 and 7.
    if (bitsPerPixel < 1 || bitsPerPixel > 8)
    {
        KLOG(Error) << "failure: bits per pixel " << bitsPerPixel;
        return false;
    }
    QImage image;
    if (!image.load(QString::fromStdWString(imagePath)) || image.isNull())
    {
        KLOG(Error) << "failure: load the image " << FileHelper::native_path_get(imagePath);
        return false;
    }
    const int width = image.width();
    const int height = image.height();
    if (int64_t(width) * height > MaxImagePixels)
    {
        KLOG(Error) << "failure: image of " << width << " x " << height << " is too large";
        return false;
    }
    // Lines of the raster planes are aligned to 16 bits.
    constexpr int AlignBytes = 2;
    enum : size_t { C, M, Y, K };
    std::array<CBandData, 4> planes;
    for (CBandData& plane : planes)
    {
        if (!plane.Create(width, height, bitsPerPixel, AlignBytes))
        {
            KLOG(Error) << "failure: plane of " << width << " x " << height;
            return false;
        }
    }
    // One value serves all four planes, as they are created with the same arguments.
    const int bytesPerLine = planes[C].BytesPerLine();

    SRipFileHeadInfo_QH_0x4557524B_1 header{};
    header.Magic = ERipFileHeadType_QH;
    header.Reserved_4 = 1;
    header.Width = width;
    header.Height = height;
    header.ColorCount = 4;
    header.BitsPerPixel = bitsPerPixel;
    header.XResolution = 720;
    header.YResolution = 600;
    header.BytesPerLine = bytesPerLine;
    CRipFileGenerator generator;
    if (!generator.Open(header, rasterPath))
    {
        KLOG(Error) << "failure: open the raster file " << FileHelper::native_path_get(rasterPath);
        return false;
    }
    for (int y = 0; y < height; ++y)
    {
        const int64_t lineStart = int64_t(y) * bytesPerLine;
        for (int x = 0; x < width; ++x)
        {
            // Reads through QImage's conversion to QRgb, so palette and grey images need no case
            // of their own.
            const QRgb pixel = image.pixel(x, y);
            std::array<uint8_t, 4> levels{};
            StaticHelper::rgb_2_cmyk(uint8_t(qRed(pixel)), uint8_t(qGreen(pixel)), uint8_t(qBlue(pixel)), bitsPerPixel,
                                     levels[C], levels[M], levels[Y], levels[K]);
            for (size_t p = 0; p < planes.size(); ++p)
            {
                // The level's lowest bits, moved to the top of the byte where the copy starts.
                const uint8_t source = uint8_t(levels[p] << (8 - bitsPerPixel));
                // With 2 bits per pixel, level 3 becomes 0xC0, and pixel 5 goes to bit offset 10
                // of its line.
                if (!CBitOperator::BitCopy(&source, 0, planes[p].m_buffer + lineStart, int64_t(x) * bitsPerPixel,
                                           bitsPerPixel, bytesPerLine))
                {
                    KLOG(Error) << "failure: pixel " << x << " of line " << y;
                    return false;
                }
            }
        }
        // The file takes one line of each plane before the next image line, in this order and not
        // in the enum's, so 100 image lines make 400 raster lines.
        for (size_t p : {Y, M, C, K})
        {
            if (!generator.AddLineData(planes[p].m_buffer + lineStart, bytesPerLine))
            {
                KLOG(Error) << "failure: write line " << y << " of " << FileHelper::native_path_get(rasterPath);
                return false;
            }
        }
    }
    if (!generator.Close())
    {
        KLOG(Error) << "failure: close " << FileHelper::native_path_get(rasterPath);
        return false;
    }
    // These dumps need the planes whole, and their outcome does not affect the result.
    planes[C].WriteTiffFile_Custom_Debug("C");
    planes[M].WriteTiffFile_Custom_Debug("M");
    planes[Y].WriteTiffFile_Custom_Debug("Y");
    planes[K].WriteTiffFile_Custom_Debug("K");
    return true;
}
