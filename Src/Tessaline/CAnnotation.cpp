/*
 * Composes the annotation text and turns its rendered bitmap into a band that fits the printed
 * area. Band_Build works in a fixed order: it checks the layout, orients the text, expands it to 2
 * bits if needed, stretches its height to the resolution ratio and copies it below the blank gap.
 * Orientation changes the caller's rendered band, while later stages work on local bands and only
 * the last one fills the output. Each failure is logged and returns false, after which the output
 * must not be used.
 */
#include "CAnnotation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include <boost/date_time/c_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "CBandData.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"

float CAnnotation::Round_Single(float value)
{
    return std::round(value);
}

bool CAnnotation::Text_Build(const STextParam& param, std::wstring& text)
{
    KLOG_SCOPE();
    std::string time;
    try
    {
        // Both the local time conversion and ptime_from_tm can throw, the second for a year
        // outside the range of the Boost calendar.
        std::tm local{};
        const std::time_t t = param.time;
        boost::date_time::c_time::localtime(&t, &local);
        time = boost::posix_time::to_iso_string(boost::posix_time::ptime_from_tm(local));
    }
    catch (const std::exception& error)
    {
        // A time without a local calendar form ends the preparation, not the thread.
        KLOG(Error) << "failure: " << error.what();
        return false;
    }
    // The ISO time holds only ASCII characters, so widening it one character at a time is enough.
    text = std::to_wstring(param.xResolution) + L" x " + std::to_wstring(param.yResolution) + L"," +
           std::to_wstring(param.passNum) + L" Pass" + L"," +
           CConfigContentConvert::Double_2_WString(param.printWidth_mm, 1, 1) + L"x" +
           CConfigContentConvert::Double_2_WString(param.printHeight_mm, 1, 1) + L" mm" + L"," + param.caption +
           L" : " + std::wstring(time.begin(), time.end()) + L"\n" + param.filePath;
    return true;
}

bool CAnnotation::Band_Build(CBandData& rendered, const SLayout& layout, CBandData& out)
{
    KLOG_SCOPE();
    // This check and the two after it come before any change to rendered, so a refused layout
    // leaves the text as it was.
    if (rendered.Width() > layout.width)
    {
        KLOG(Error) << "failure: text of " << rendered.Width() << " pixels for a job of " << layout.width;
        return false;
    }
    if (layout.xResolution < 1 || layout.yResolution < 1)
    {
        KLOG(Error) << "failure: resolution " << layout.xResolution << " x " << layout.yResolution;
        return false;
    }
    if (layout.gapLines < 0)
    {
        KLOG(Error) << "failure: gap of " << layout.gapLines << " lines";
        return false;
    }
    if (layout.direction == 2)
    {
        // A turn by 180 degrees is a mirror in X and in Y. When the job is mirrored in Y as well,
        // the two Y mirrors cancel out and only the X mirror remains.
        if (!rendered.Mirror_X() || (!layout.mirrorY && !rendered.Mirror_Y()))
        {
            KLOG(Error) << "failure: turn";
            return false;
        }
    }
    else if (layout.mirrorY && !rendered.Mirror_Y())
    {
        KLOG(Error) << "failure: mirror";
        return false;
    }
    CBandData expanded;
    // Points at whichever band holds the current text. The expanded band is declared outside the
    // if block because it must live as long as this pointer.
    const CBandData* text = &rendered;
    if (layout.bitsPerPixel == 2)
    {
        if (!rendered.Bit1_to_Bit2(EDotSizeMode::_3_Big, expanded))
        {
            KLOG(Error) << "failure: 2-bit text";
            return false;
        }
        text = &expanded;
    }

    // Only the height is scaled. At 600 x 1200 dpi the ratio is 2, so 50 text lines become 100 and
    // the text keeps its proportions on the print.
    const float ratioY = float(layout.yResolution) / float(layout.xResolution);
    const float height = Round_Single(ratioY * float(text->Height()));
    // Written as a negated condition so that NaN fails too. It must precede the cast, since
    // converting an out-of-range float to int is undefined, and it also keeps gapLines + lines
    // within an int below.
    if (!(height >= 0.0f && height + float(layout.gapLines) < float(INT_MAX)))
    {
        KLOG(Error) << "failure: height " << height;
        return false;
    }
    const int lines = int(height);
    CBandData scaled;
    if (!scaled.Create(layout.width, lines, text->BitsPerPixel(), text->AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: band of " << layout.width << " x " << lines;
        return false;
    }
    // The width was compared in pixels, but the copy works in bytes. Without this test a longer
    // text line would run past the end of its destination line.
    if (text->BytesPerLine() > scaled.BytesPerLine())
    {
        KLOG(Error) << "failure: text line of " << text->BytesPerLine() << " bytes";
        return false;
    }
    const float ratioX = float(layout.xResolution) / float(layout.yResolution);
    for (int i = 0; i < lines; ++i)
    {
        const int source = std::min(text->Height() - 1, int(Round_Single(float(i) * ratioX)));
        std::memcpy(scaled.m_buffer + int64_t(i) * scaled.BytesPerLine(),
                    text->m_buffer + int64_t(source) * text->BytesPerLine(), size_t(text->BytesPerLine()));
    }

    if (!out.Create(layout.width, layout.gapLines + lines, scaled.BitsPerPixel(), scaled.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: band with the gap";
        return false;
    }
    // The output has the same width, depth and alignment as the scaled band, so its lines are
    // equally long and the text can be copied as one block.
    std::memcpy(out.m_buffer + int64_t(layout.gapLines) * out.BytesPerLine(), scaled.m_buffer,
                size_t(scaled.m_validLen));
    return true;
}
