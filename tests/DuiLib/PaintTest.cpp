// Painting into an image, probed at the rectangles: nine-slice corners unscaled, source and dest
// parts, a 90-degree turn, dotted and solid lines; image loading (a broken file is null), the image
// cache and RemoveImage, skin paths found without regard to case or separator, and a combo box's face
// in its own colour.
#include "UiTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace DuiLib;
using namespace UiTestKit;

namespace
{
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kBackground = 0xFF404040;

// Test images are written at run time (no binary file in the tree), into a skin folder of the
// test's own start folder.
std::filesystem::path paint_Skin()
{
    const std::filesystem::path skin = std::filesystem::current_path() / "skin";
    std::filesystem::create_directories(skin);
    return skin;
}

void paint_WriteImage(const std::filesystem::path& file, int w, int h, const std::function<uint32_t(int, int)>& colour)
{
    std::filesystem::create_directories(file.parent_path());
    RenderedImage image;
    image.width = w;
    image.height = h;
    image.argb.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.argb[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = colour(x, y);
    ASSERT_TRUE(image.savePng(file.string()));
}

// 30 x 30 in nine 10-pixel parts: corners red, edges green, the centre blue; a yellow pixel marks
// the top-left corner's own corner.
void paint_WriteNine(const std::filesystem::path& file)
{
    paint_WriteImage(file, 30, 30, [](int x, int y) {
        if (x == 0 && y == 0)
            return kYellow;
        const bool edgeX = x < 10 || x >= 20;
        const bool edgeY = y < 10 || y >= 20;
        if (edgeX && edgeY)
            return kRed;
        if (edgeX || edgeY)
            return kGreen;
        return kBlue;
    });
}

// A control whose painting a test gives.
class PaintProbe : public CControlUI
{
public:
    std::function<void(HDC, const RECT&)> paint;
    bool DoPaint(HDC hDC, const RECT& rcPaint, CControlUI* pStopControl) override
    {
        const bool result = CControlUI::DoPaint(hDC, rcPaint, pStopControl);
        if (paint)
            paint(hDC, GetPos());
        return result;
    }
};

struct PaintFixture
{
    HostWindow host{200, 120};
    PaintProbe* probe = new PaintProbe();
    PaintFixture()
    {
        CPaintManagerUI::SetResourcePath(paint_Skin().wstring().c_str());
        host.root()->SetBkColor(kBackground);
        probe->SetFloat(true);
        probe->SetFixedXY(SIZE{20, 10});
        probe->SetFixedWidth(100);
        probe->SetFixedHeight(60);
        host.add(probe);
        host.show();
    }
    RenderedImage shot() { return render(host.hwnd()); }
};
} // namespace


namespace
{
void paint_ExpectProbes(const RenderedImage& image, const std::vector<std::pair<POINT, uint32_t>>& probes)
{
    for (const auto& p : probes)
        EXPECT_EQ(image.pixel(p.first.x, p.first.y), p.second) << "at " << p.first.x << "," << p.first.y;
}

int paint_CountRow(const RenderedImage& image, int y, int x0, int x1, uint32_t colour)
{
    int n = 0;
    for (int x = x0; x < x1; ++x)
        n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}
} // namespace

// The probe control covers the window rectangle (20,10)-(120,70).
TEST(Painting, ImageDescriptionsNineSliceSourceAndDest)
{
    PaintFixture f;
    paint_WriteNine(paint_Skin() / "nine.png");
    paint_WriteImage(paint_Skin() / "halves.png", 30, 30, [](int x, int) { return x < 15 ? kRed : kGreen; });
    struct SCase
    {
        const wchar_t* image;
        std::vector<std::pair<POINT, uint32_t>> probes;
    };
    const std::vector<SCase> cases = {
        // Corners keep their 10 pixels, edges and centre stretch.
        {L"file='nine.png' corner='10,10,10,10'",
         {{{20, 10}, kYellow}, {{29, 19}, kRed}, {{30, 20}, kBlue}, {{70, 15}, kGreen}, {{25, 40}, kGreen}, {{110, 60}, kRed},
          {{119, 69}, kRed}, {{109, 59}, kBlue}, {{70, 40}, kBlue}, {{19, 9}, kBackground}, {{120, 70}, kBackground}}},
        // A bare path stretches the whole picture.
        {L"nine.png", {{{25, 16}, kRed}, {{70, 40}, kBlue}, {{117, 67}, kRed}}},
        {L"file='halves.png' source='15,0,30,30'", {{{21, 11}, kGreen}, {{118, 68}, kGreen}, {{70, 40}, kGreen}}},
        {L"file='halves.png' source='0,0,15,30' dest='10,10,30,30'",
         {{{30, 20}, kRed}, {{49, 39}, kRed}, {{50, 40}, kBackground}, {{29, 19}, kBackground}, {{90, 50}, kBackground}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.image, c.image + std::wcslen(c.image)));
        f.probe->SetBkImage(c.image);
        paint_ExpectProbes(f.shot(), c.probes);
    }
}

TEST(Painting, TurnedImageLinesAndRectangles)
{
    PaintFixture f;
    // 20 x 10: left half red, right half green. Turned 90 degrees clockwise into the control, its
    // left half lands on top.
    paint_WriteImage(paint_Skin() / "turn.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    f.probe->paint = [](HDC hdc, const RECT& rc) {
        {
            UiGraphics g(hdc);
            g.TranslateTransform(static_cast<float>(rc.right), static_cast<float>(rc.top));
            g.RotateTransform(90.0f);
            EXPECT_TRUE(g.DrawImage(L"turn.png", 0, 0, rc.bottom - rc.top, rc.right - rc.left));
        }
        CRenderEngine::DrawLine(hdc, RECT{rc.left, rc.top + 5, rc.right - 1, rc.top + 5}, 1, kWhite, PS_DOT);
        CRenderEngine::DrawLine(hdc, RECT{rc.left, rc.top + 8, rc.right - 1, rc.top + 8}, 1, kWhite, PS_SOLID);
        {
            UiGraphics g(hdc);
            g.DrawLine(kBlack, 1, PS_DOT, rc.left, rc.top + 50, rc.right - 1, rc.top + 50);
        }
        CRenderEngine::DrawRect(hdc, RECT{rc.left + 30, rc.top + 20, rc.left + 50, rc.top + 40}, 1, kBlack);
        CRenderEngine::DrawColor(hdc, RECT{rc.left + 60, rc.top + 20, rc.left + 80, rc.top + 40}, 0x00FFFFFF);
        EXPECT_FALSE(UiGraphics(hdc).DrawImage(L"missing.png", 0, 0, 10, 10));
    };
    f.probe->Invalidate();
    const RenderedImage shot = f.shot();
    paint_ExpectProbes(shot, {{{70, 12}, kRed}, {{25, 38}, kRed}, {{70, 45}, kGreen}, {{117, 68}, kGreen}, {{115, 30}, kRed}});
    // Dotted: some pixels of the line, not all; solid: all of them.
    const int dotted = paint_CountRow(shot, 15, 20, 119, kWhite);
    EXPECT_GT(dotted, 20);
    EXPECT_LT(dotted, 80);
    EXPECT_GE(paint_CountRow(shot, 18, 20, 119, kWhite), 98);
    const int dottedBlack = paint_CountRow(shot, 60, 20, 119, kBlack);
    EXPECT_GT(dottedBlack, 20);
    EXPECT_LT(dottedBlack, 80);
    // The rectangle's outline lies inside it, right and bottom edges excluded.
    paint_ExpectProbes(shot, {{{50, 35}, kBlack}, {{69, 35}, kBlack}, {{60, 30}, kBlack}, {{60, 49}, kBlack}, {{70, 35}, kRed}, {{60, 50}, kGreen}, {{60, 38}, kRed}, {{60, 41}, kGreen}});
    // A colour without alpha draws nothing.
    EXPECT_EQ(shot.pixel(90, 40), kGreen);
}

TEST(Painting, ImagesLoadOrAreNullAndRemoveImageRereads)
{
    PaintFixture f;
    const std::filesystem::path skin = paint_Skin();
    paint_WriteNine(skin / "good.png");
    {
        std::ofstream broken(skin / "broken.png", std::ios::binary);
        broken << "\x89PNG\r\n\x1a\n this is no picture";
    }
    std::filesystem::create_directories(skin / "folder.png");
    TImageInfo* good = CRenderEngine::LoadImage(L"good.png");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->nX, 30);
    EXPECT_EQ(good->nY, 30);
    CRenderEngine::FreeImage(good);
    for (const wchar_t* bad : {L"broken.png", L"missing.png", L"folder.png", L""})
        EXPECT_EQ(CRenderEngine::LoadImage(bad), nullptr) << std::string(bad, bad + std::wcslen(bad));
    EXPECT_EQ(f.host.pm().GetImage(L"broken.png"), nullptr);

    paint_WriteImage(skin / "swap.png", 4, 4, [](int, int) { return kRed; });
    f.probe->SetBkImage(L"swap.png");
    EXPECT_EQ(f.shot().pixel(70, 40), kRed);
    paint_WriteImage(skin / "swap.png", 4, 4, [](int, int) { return kGreen; });
    f.probe->Invalidate();
    EXPECT_EQ(f.shot().pixel(70, 40), kRed) << "drawn from the cache";
    EXPECT_TRUE(f.host.pm().RemoveImage(L"swap.png"));
    EXPECT_FALSE(f.host.pm().RemoveImage(L"swap.png"));
    f.probe->Invalidate();
    EXPECT_EQ(f.shot().pixel(70, 40), kGreen) << "read again after RemoveImage";
}

TEST(Painting, SkinPathsFoundWithoutRegardToCaseOrSeparator)
{
    PaintFixture f;
    const std::filesystem::path skin = paint_Skin();
    paint_WriteImage(skin / "Common" / "PopDlg" / "Bk.png", 4, 4, [](int, int) { return kGreen; });
    paint_WriteImage(skin / "Common" / "transbk.png", 4, 4, [](int, int) { return kBlue; });
    const std::wstring bk = (skin / "Common" / "PopDlg" / "Bk.png").wstring();
    const std::wstring trans = (skin / "Common" / "transbk.png").wstring();
    struct SCase
    {
        const wchar_t* asWritten;
        std::wstring found;
    };
    const std::vector<SCase> cases = {
        {L"Common/PopDlg/Bk.png", bk},     {L"Common/PopDlg/bk.png", bk}, {L"common\\popdlg\\BK.PNG", bk},
        {L"Common\\transbk.png", trans},   {L"COMMON/TransBk.png", trans}, {L"Common/PopDlg/none.png", L""},
        {L"Nowhere\\bk.png", L""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CPaintManagerUI::FindResourceFile(c.asWritten).str(), c.found) << std::string(c.asWritten, c.asWritten + std::wcslen(c.asWritten));
    f.probe->SetBkImage(L"Common\\PopDlg\\bk.png");
    EXPECT_EQ(f.shot().pixel(70, 40), kGreen);
    f.probe->SetBkImage(L"file='common/TRANSBK.png'");
    EXPECT_EQ(f.shot().pixel(70, 40), kBlue);
}

// A combo box draws its face and its list in the colours it is given (a dark style's combo has no
// light face); one without a colour keeps the light face of the platform's own.
TEST(Painting, AComboFaceTakesItsBackgroundColour)
{
    constexpr uint32_t kDarkFace = 0xFF343942;
    HostWindow host(300, 100);
    auto* row = new CHorizontalLayoutUI();
    auto* dark = new CComboUI();
    dark->SetFixedWidth(140);
    dark->SetFixedHeight(26);
    dark->AddItem(L"High speed", 1, L"");
    dark->SelectItem(0, false, false);
    dark->SetBkColor(kDarkFace);
    dark->SetTextColor(0xFFE6E8EC);
    auto* plain = new CComboUI();
    plain->SetFixedWidth(140);
    plain->SetFixedHeight(26);
    row->Add(dark);
    row->Add(plain);
    host.add(row);
    host.show();
    const auto lightness = [](uint32_t argb) { return static_cast<int>(((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF)) / 3; };
    // Left of the text's end and of the arrow, inside the frame.
    const RenderedImage darkFace = render(dark);
    ASSERT_GT(darkFace.width, 0);
    const uint32_t darkPixel = darkFace.pixel(darkFace.width - 40, darkFace.height / 2);
    EXPECT_LT(lightness(darkPixel), 0x60) << std::hex << darkPixel;
    const RenderedImage plainFace = render(plain);
    ASSERT_GT(plainFace.width, 0);
    const uint32_t plainPixel = plainFace.pixel(plainFace.width - 40, plainFace.height / 2);
    EXPECT_GT(lightness(plainPixel), 0xC0) << std::hex << plainPixel;
}
