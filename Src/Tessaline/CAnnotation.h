#pragma once
// The annotation printed after a RIP job: its text, and the band made from the rendered text for the
// printed area (orientation, depth, height scaling to the job's aspect, blank gap before the text).
#include <ctime>
#include <string>

class CBandData;

class CAnnotation
{
public:
    struct STextParam
    {
        int xResolution = 0;
        int yResolution = 0;
        int passNum = 0;
        double printWidth_mm = 0.0;
        double printHeight_mm = 0.0;
        std::wstring caption;  // localised
        std::time_t time = 0;  // shown as local time
        std::wstring filePath;
    };

    struct SLayout
    {
        int width = 0;        // printed-area width, pixels
        int xResolution = 0;  // printed-area resolutions, dpi
        int yResolution = 0;
        int bitsPerPixel = 1; // printed-area depth: 2 expands the text to the largest dot
        int direction = 1;    // 2: turned
        bool mirrorY = false; // the job is mirrored top to bottom
        int gapLines = 0;     // blank lines before the text
    };

    // "<x> x <y>,<pass> Pass,<w>x<h> mm,<caption> : <YYYYMMDDThhmmss>\n<path>". False (logged) when
    // the time has no local calendar form.
    static bool Text_Build(const STextParam& param, std::wstring& text);

    // The annotation band from the rendered text (which is oriented and expanded in place): false,
    // logged, when the text is wider than the printed area, a resolution is below 1, the gap is
    // negative or a step on the band fails.
    static bool Band_Build(CBandData& rendered, const SLayout& layout, CBandData& out);

    // Rounded to the nearest integer in single precision, halves away from zero.
    static float Round_Single(float value);
};
