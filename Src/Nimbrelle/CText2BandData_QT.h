#pragma once
// Renders one text with Qt into a 1-bit band. Needs a running QGuiApplication (fonts and painting);
// without one every rendering fails with "failure".
#include <string>

class CBandData;
class QFont;

class CText2BandData_QT
{
public:
    CText2BandData_QT() = default;
    CText2BandData_QT(const std::wstring& text, const std::wstring& fontFamily, int pixelSize);
    CText2BandData_QT(const CText2BandData_QT&) = delete;
    CText2BandData_QT& operator=(const CText2BandData_QT&) = delete;
    ~CText2BandData_QT() = default;

    bool Init(const std::wstring& text, const std::wstring& fontFamily, int pixelSize);
    // Draws the text white on transparent black, turned clockwise by rotation (0, 90, 180 or 270),
    // mirrored as asked, converted to one bit per pixel (the background bits set), into band with
    // lines aligned to alignBits bits. The padding bits of each line are zero.
    bool GenerateIndexBitmapData(int rotation, bool mirrorHorizontally, bool mirrorVertically, int alignBits,
                                 CBandData& band);
    // The text's bounding size with the font, and that size turned for the rotation.
    bool CalculateOriginalBitmapSize(int rotation);
    // The font: the family, the pixel size, normal style and weight 400.
    bool Font_Create(QFont& font);
    static void Usage();

private:
    struct SSize
    {
        int width = 0;
        int height = 0;
    };

    std::wstring m_text;
    std::wstring m_fontFamily;
    int m_pixelSize = 0;
    SSize m_unrotatedSize;
    SSize m_rotatedSize;
};
