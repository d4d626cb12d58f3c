// The annotation text and the band made from the rendered text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "CAnnotation.h"
#include "CSorbanel.h"
#include "SettingsTestSupport.h"
#include "StripeTestSupport.h"

using namespace stripetest;

namespace
{
class Annotation : public ::testing::Test
{
protected:
    // Local time is UTC here, so the text's time is fixed.
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_tz = tz ? tz : "";
        m_hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_hadTz)
            setenv("TZ", m_tz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_tz;
    bool m_hadTz = false;
};

CAnnotation::STextParam Text_Fixed()
{
    CAnnotation::STextParam p;
    p.xResolution = 720;
    p.yResolution = 360;
    p.passNum = 4;
    p.printWidth_mm = 300.0;
    p.printHeight_mm = 1234.56;
    p.caption = L"Printed";
    p.time = 1700000000; // 2023-11-14 22:13:20 UTC
    p.filePath = L"/jobs/图_a.prt";
    return p;
}

// A 1-bit rendered text of width pixels whose line y holds the value y in its first byte.
CBandData Rendered_Numbered(int width, int height)
{
    CBandData band;
    EXPECT_TRUE(band.Create(width, height, 1, 2));
    for (int y = 0; y < height; ++y)
        band.m_buffer[int64_t(y) * band.BytesPerLine()] = uint8_t(y);
    return band;
}
} // namespace

TEST_F(Annotation, TextOfFixedValues)
{
    std::wstring text;
    ASSERT_TRUE(CAnnotation::Text_Build(Text_Fixed(), text));
    EXPECT_EQ(text, L"720 x 360,4 Pass,300.0x1234.6 mm,Printed : 20231114T221320\n/jobs/图_a.prt");
}

TEST_F(Annotation, TimeWithoutLocalFormFailsTheText)
{
    settingstest::SettingsFolder_Reset();
    for (const std::time_t t : {std::numeric_limits<std::time_t>::max(), std::time_t(400000000000)})
    {
        settingstest::CErrorLogMark log;
        CAnnotation::STextParam p = Text_Fixed();
        p.time = t;
        std::wstring text = L"unchanged";
        EXPECT_FALSE(CAnnotation::Text_Build(p, text)) << t;
        EXPECT_EQ(text, L"unchanged");
        EXPECT_TRUE(log.Has(",Text_Build,")) << t;
    }
}

TEST_F(Annotation, HeightScaledToTheJobAspectWithGap)
{
    struct Row
    {
        const char* what;
        int xRes, yRes, renderedHeight, gap;
        std::vector<int> sourceLines; // the rendered line behind each text line, from the first
        int height;
    };
    const Row rows[] = {
        {"720 x 360 halves", 720, 360, 40, 0, {0, 2, 4, 6}, 20},
        {"360 x 720 doubles", 360, 720, 40, 0, {0, 1, 1, 2, 2, 3}, 80},
        {"same resolution", 600, 600, 5, 0, {0, 1, 2, 3, 4}, 5},
        {"gap before the text", 720, 720, 3, 4, {0, 1, 2}, 7},
        {"rounded height", 720, 300, 5, 0, {0, 2}, 2}, // 2.08 lines
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        CBandData rendered = Rendered_Numbered(16, row.renderedHeight);
        CAnnotation::SLayout layout;
        layout.width = 40;
        layout.xResolution = row.xRes;
        layout.yResolution = row.yRes;
        layout.gapLines = row.gap;
        CBandData out;
        ASSERT_TRUE(CAnnotation::Band_Build(rendered, layout, out));
        EXPECT_EQ(out.Width(), 40);
        EXPECT_EQ(out.Height(), row.height);
        EXPECT_EQ(out.BitsPerPixel(), 1);
        EXPECT_TRUE(PaddingIsZero(out));
        for (int g = 0; g < row.gap; ++g)
            EXPECT_TRUE(LineIs(out, g, false)) << "gap line " << g;
        for (size_t i = 0; i < row.sourceLines.size(); ++i)
            EXPECT_EQ(out.m_buffer[(row.gap + int64_t(i)) * out.BytesPerLine()], row.sourceLines[i]) << "line " << i;
        // The last line never reads past the rendered text.
        EXPECT_EQ(out.m_buffer[int64_t(out.Height() - 1) * out.BytesPerLine()],
                  std::min(row.renderedHeight - 1,
                           int(std::round(float(row.height - row.gap - 1) * float(row.xRes) / float(row.yRes)))));
    }
}

TEST_F(Annotation, OrientationAndDepth)
{
    struct Row
    {
        const char* what;
        int direction;
        bool mirrorY;
        int bitsPerPixel;
        int x, y; // where the rendered pixel (1, 0) of an 8 x 4 text ends
    };
    const Row rows[] = {
        {"plain", 1, false, 1, 1, 0},
        {"mirrored job", 1, true, 1, 1, 3},
        {"turned", 2, false, 1, 6, 3},
        {"turned on a mirrored job", 2, true, 1, 6, 0},
        {"2-bit job", 1, false, 2, 1, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        CBandData rendered;
        ASSERT_TRUE(rendered.Create(8, 4, 1, 2));
        rendered.m_buffer[0] = 0x40; // pixel (1, 0)
        CAnnotation::SLayout layout;
        layout.width = 8;
        layout.xResolution = layout.yResolution = 360;
        layout.direction = row.direction;
        layout.mirrorY = row.mirrorY;
        layout.bitsPerPixel = row.bitsPerPixel;
        CBandData out;
        ASSERT_TRUE(CAnnotation::Band_Build(rendered, layout, out));
        ASSERT_EQ(out.BitsPerPixel(), row.bitsPerPixel);
        ASSERT_EQ(out.Height(), 4);
        EXPECT_TRUE(PaddingIsZero(out));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                for (int b = 0; b < row.bitsPerPixel; ++b)
                    EXPECT_EQ(Bit(out, y, int64_t(x) * row.bitsPerPixel + b), x == row.x && y == row.y)
                        << "pixel " << x << "," << y; // a 2-bit pixel carries the largest dot, 3
    }
}

TEST_F(Annotation, RefusedLayouts)
{
    settingstest::SettingsFolder_Reset();
    struct Row
    {
        const char* what;
        int width, xRes, yRes, gap;
    };
    const Row rows[] = {
        {"text wider than the job", 15, 720, 720, 0},
        {"negative gap", 40, 720, 720, -1},
        {"X resolution 0", 40, 0, 720, 0},
        {"Y resolution 0", 40, 720, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        CBandData rendered = Rendered_Numbered(16, 4);
        CAnnotation::SLayout layout;
        layout.width = row.width;
        layout.xResolution = row.xRes;
        layout.yResolution = row.yRes;
        layout.gapLines = row.gap;
        settingstest::CErrorLogMark log;
        CBandData out;
        EXPECT_FALSE(CAnnotation::Band_Build(rendered, layout, out));
        EXPECT_TRUE(log.Has("failure"));
    }
}

TEST_F(Annotation, RenderedTextFitsItsBand)
{
    CAnnotation::STextParam p = Text_Fixed();
    SText2BandParam request;
    ASSERT_TRUE(CAnnotation::Text_Build(p, request.text));
    request.fontFamily = L"Arial";
    request.pixelSize = 24;
    request.lineAlignBits = 16;
    request.furtherValue = 4000;
    CBandData rendered;
    ASSERT_TRUE(CSorbanel::Text_2_Band(request, rendered));
    ASSERT_GT(rendered.Width(), 0);
    ASSERT_GT(rendered.Height(), 0);
    EXPECT_EQ(rendered.BitsPerPixel(), 1);
    const int renderedHeight = rendered.Height();

    CAnnotation::SLayout layout;
    layout.width = rendered.Width() + 10;
    layout.xResolution = 720;
    layout.yResolution = 360;
    layout.bitsPerPixel = 2;
    layout.gapLines = 5;
    CBandData out;
    ASSERT_TRUE(CAnnotation::Band_Build(rendered, layout, out));
    EXPECT_EQ(out.Width(), layout.width);
    EXPECT_EQ(out.BitsPerPixel(), 2);
    EXPECT_EQ(out.Height(), 5 + int(std::round(renderedHeight * 0.5f)));
    EXPECT_TRUE(PaddingIsZero(out));
}

// The rendering tests of this binary draw text: fontconfig loses a few hundred bytes once while it
// parses the system's configuration, outside any code of ours. The sanitizer runtime reads this list
// from the executable.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
