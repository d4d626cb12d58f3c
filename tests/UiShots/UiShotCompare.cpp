/*
 * Measures how far two screenshots are apart as a share of their pixels, and turns that share into
 * a yes or no, with a negative share standing for unequal sizes.
 */
#include "UiShotCompare.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cstdlib>

double uishots::Pixels_Differing(const QImage& earlier, const QImage& current)
{
    if (earlier.size() != current.size())
        return -1;
    const QImage a = earlier.convertToFormat(QImage::Format_ARGB32);
    const QImage b = current.convertToFormat(QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
    {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
        {
            const QRgb p = rowA[x], q = rowB[x];
            // The largest gap of the four channels counts, not their sum: four channels off by 10
            // pass, one off by 17 does not.
            const int off = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                                      std::abs(qAlpha(p) - qAlpha(q))});
            differing += off > ChannelTolerance;
        }
    }
    const qint64 all = qint64(a.width()) * a.height();
    // Two empty images have equal sizes and no pixels; they count as the same instead of dividing
    // by zero.
    return all ? double(differing) / double(all) : 0.0;
}

bool uishots::Shot_Differs(const QImage& earlier, const QImage& current)
{
    const double share = Pixels_Differing(earlier, current);
    return share < 0 || share > PixelShare;
}
