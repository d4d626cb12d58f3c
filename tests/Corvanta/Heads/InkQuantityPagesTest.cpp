// The ink estimate dialog: its tabs by access level, the estimate page (colour rows of the RIP file,
// runs of the estimator, their progress and end from the bus, volumes, shares and cost), the share
// bar's drawing, and the dot-size settings, which store a row only when its text changed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BI_Helper.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_ColorDensity.h"
#include "CSerialize_DPOption.h"
#include "CommonDlgTitle_Control.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "InkColor_Percent_Control.h"
#include "InkQuantity_Calculate_Control.h"
#include "InkQuantity_Config_Control.h"
#include "InkQuantity_Main_Control.h"
#include "InkQuantity_Tab_Control.h"
#include "ProgressUI_Custom.h"
#include "RFIQ_Helper.h"
#include "RasterTestFile.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;
using SInkQuantity = CalculateInkQuantity_Sub::SInkQuantity;

namespace
{
// Clock time (the kit runs it 50 times faster) for a run of the estimator on a loaded machine.
constexpr unsigned InkTest_Wait_ms = 600000;

// The fixture file: 8 x 4 pixels, two bits, planes K, C, M, Y. K all level 3 (32 dots), C all level 1
// (32), M level 2 in the left half (16), Y none. With dot sizes d0..d3 = 4, 8, 12, 16 pl: K 384 pl, C
// 128, M 128, Y 0 of 640: shares 60, 20, 20 and 0 %.
constexpr int InkTest_Width = 8;
constexpr int InkTest_Height = 4;
const std::vector<float> InkTest_FileShares = {60.0f, 20.0f, 20.0f, 0.0f};

// Every line of the file is alike, since the level depends on plane and column alone. Plane 2
// holds level 2 for x 0 to 3, so 4 columns on 4 lines give its 16 dots. Level n weighs the size
// before it in the list: level 1 takes d0, level 2 d1 and level 3 d2, so K is 32 x 12 = 384 pl.
int InkTest_Pixel(int plane, int x)
{
    switch (plane)
    {
    case 0: return 3;
    case 1: return 1;
    case 2: return x < InkTest_Width / 2 ? 2 : 0;
    default: return 0;
    }
}

// Writes the raster into the working directory and returns its absolute path. The expected shares
// are worked out from these pixels, so a change of size, levels or plane order must be carried
// into InkTest_FileShares as well.
std::wstring InkTest_FileWrite()
{
    rastertest::SRasterShape shape;
    shape.width = InkTest_Width;
    shape.height = InkTest_Height;
    shape.colorCount = 4;
    shape.bitsPerPixel = 2;
    // Bytes of one plane on one line: 8 pixels of 2 bits are 16 bits, so 2 bytes.
    shape.bytesPerLine = InkTest_Width * 2 / 8;
    std::vector<uint8_t> bytes = rastertest::Header_Make(shape);
    // Planes are interleaved line by line: the 2 bytes of each of the four planes follow one
    // another before the next line starts. The body is 4 lines x 4 planes x 2 bytes = 32 bytes
    // after the header.
    for (int line = 0; line < InkTest_Height; ++line)
        for (int plane = 0; plane < 4; ++plane)
            for (int byte = 0; byte < shape.bytesPerLine; ++byte)
            {
                uint8_t value = 0;
                // The leftmost pixel goes into the top two bits (shift 6), the fourth into the
                // lowest (shift 0). K's level 3 packs to 0xFF, C's level 1 to 0x55, and M gives
                // 0xAA for its left byte and 0x00 for its right one.
                for (int p = 0; p < 4; ++p)
                    value = static_cast<uint8_t>(value | (InkTest_Pixel(plane, byte * 4 + p) << (6 - 2 * p)));
                bytes.push_back(value);
            }
    rastertest::File_Write("ink_kcmy.prn", bytes);
    return std::filesystem::absolute("ink_kcmy.prn").wstring();
}

// Counts set outright: whole-file volume 30.000001 + 20 + 0.00009876 ml (single-precision products).
SInkQuantity InkTest_Q(int64_t q0, int64_t q1, int64_t q2, int64_t q3)
{
    return SInkQuantity{.q0 = q0, .q1 = q1, .q2 = q2, .q3 = q3};
}
// One millilitre is 1e9 pl, so 2.5e9 dots of 12 pl are 3e10 pl, or 30 ml. Such counts do not fit a
// signed 32-bit integer, which is why they are passed as int64_t.
const std::vector<std::pair<EColorCode, SInkQuantity>> InkTest_Counts = {
    {EColorCode::K, InkTest_Q(0, 0, 0, 2500000000)}, // 2.5e9 x 12 pl: 30 ml
    {EColorCode::C, InkTest_Q(0, 5000000000, 0, 0)}, // 5e9 x 4 pl: 20 ml
    {EColorCode::M, InkTest_Q(0, 0, 12345, 0)},      // 12345 x 8 pl: 0.0000988 ml
    {EColorCode::Y, InkTest_Q(0, 0, 0, 0)},
};

// Records every message 2029 its window sees, before the pages (registered first) and without
// taking it from them.
class InkTest_Filter : public DuiLib::IMessageFilterUI
{
public:
    // The two raw message parameters, widened to 64 bits so that the packing can be compared bit
    // by bit.
    struct SSeen
    {
        uint64_t wParam;
        uint64_t lParam;
    };
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool&) override
    {
        // The handled flag is left as it came and 0 is returned, so the filters after this one
        // still get the message.
        if (uMsg == InkQuantity_Calculate_Control::WM_USER_BRANNOCH_INK)
            seen.push_back({static_cast<uint64_t>(wParam), static_cast<uint64_t>(lParam)});
        return 0;
    }
    // In order of arrival; the tests index it by position and use its size to tell that a message
    // has been delivered.
    std::vector<SSeen> seen;
};

// Gives each test the same start: one four-colour layout, dot sizes 4, 8, 12 and 16 pl, permission
// 41 and the raster file. The estimator, the access level and the text mode live outside the
// fixture object, so TearDown has to put them back or they would carry over into the next test.
class InkQuantityPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Texts from the string table now read as their ids, such as S48, so the expectations do
        // not depend on the wording. The picture tests switch to words for a limited scope.
        CSerialize_LocalString::IdText_Set(true);
        // Matches the colorCount of 4 in the raster file.
        ASSERT_TRUE(GC_Helper::DPOption().ColorLayout_list_Set({SColorLayout{.ColorCount = 4, .ColorCodes = {1, 4, 7, 10}}}, true));
        ASSERT_TRUE(GC_Helper::ColorDensityParam().inkDotSize(SInkDotSize{4.0f, 8.0f, 12.0f, 16.0f}, true));
        // With 41 permitted the dialog has its second tab, which the tests that click item 1 rely
        // on.
        BI_Helper::SoftPassword_get().Permit_Test_Set({41});
        m_file = InkTest_FileWrite();
    }
    void TearDown() override
    {
        // A run may still be held when a test returns early at a failed ASSERT. It is let go
        // first, then aborted, then waited for, so that no estimator thread runs on into the next
        // test.
        RFIQ_Helper::Hold_Test_Set(false);
        RFIQ_Helper::S1_CalInk_Abort();
        // An EXPECT, because an ASSERT would leave the function here and skip the resets below.
        EXPECT_TRUE(RFIQ_Helper::CalInk_WaitExit(InkTest_Wait_ms));
        wendlecot_test::RecordSet_Refuse("");
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        CSerialize_LocalString::IdText_Set(false);
    }

    // Builds the page as its host would: the path and copies must be set before Initialize, which
    // reads the file to make the colour rows. An empty path stands for the fixture's raster file.
    // The outcome of Initialize is not checked here, so a test that expects a failure builds the
    // page itself.
    InkQuantity_Calculate_Control* Estimate(UiTestKit::HostWindow& host, int copies = 1, const std::wstring& path = {})
    {
        auto* page = new InkQuantity_Calculate_Control(host.pmp());
        page->InParam_Set(path.empty() ? m_file : path, copies);
        page->Initialize();
        host.add(page);
        host.show();
        return page;
    }
    // The end of a run whose results the stand-in holds, as the estimator posts it.
    static void End_Post(const std::vector<std::pair<EColorCode, SInkQuantity>>& counts)
    {
        // The results must be in place before the message goes out: the end message has no
        // payload, and the page fetches the counts when it handles it.
        RFIQ_Helper::Result_Test_Set(2, counts);
        CM_Helper::post_message(EBrannochId::InkQuantity_End, nullptr, 0);
        UiTestKit::pump();
    }
    static std::wstring Text(DuiLib::CControlUI* control) { return control->GetText().str(); }
    static std::vector<std::wstring> ColourTexts(InkQuantity_Calculate_Control* page)
    {
        std::vector<std::wstring> texts;
        for (const auto& item : page->ColorItems_Get())
            texts.push_back(Text(item.edit));
        return texts;
    }
    // The shares as the bars hold them, before rounding to pixels, in row order.
    static std::vector<float> Shares(InkQuantity_Calculate_Control* page)
    {
        std::vector<float> shares;
        for (const auto& item : page->ColorItems_Get())
            shares.push_back(item.bar->Percent_Get());
        return shares;
    }
    // The ASSERT on the size leaves this helper only; the calling test goes on. It also keeps the
    // loop from reading past the end of the expected list.
    static void Shares_Expect(InkQuantity_Calculate_Control* page, const std::vector<float>& expected)
    {
        const std::vector<float> shares = Shares(page);
        ASSERT_EQ(shares.size(), expected.size());
        for (size_t i = 0; i < shares.size(); ++i)
            EXPECT_NEAR(shares[i], expected[i], 1e-3) << i;
    }

    // Built before SetUp runs and destroyed after TearDown, so the settings written in between
    // have their machine all the time.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::wstring m_file;
};
} // namespace

// ---- estimate page ---------------------------------------------------------------------------------------------

TEST_F(InkQuantityPages, EstimateRowsFollowTheFileAndBarsTakeTheTintOfTheirColour)
{
    UiTestKit::HostWindow host;
    InkQuantity_Calculate_Control* page = Estimate(host, 2);
    const auto& items = page->ColorItems_Get();
    ASSERT_EQ(items.size(), 4u);
    // The tint rule raises dark components to 204 (0xCC) and leaves the others alone, even bright
    // ones: M's E0 00 7A becomes E0 CC 7A. So 0x20 counts as dark while 0x7A does not.
    const struct
    {
        EColorCode code;
        const wchar_t* label;
        DWORD tint;
    } rows[] = {
        {EColorCode::K, L"K(ml)", 0xFFCCCCCC}, // 20 20 20: every dark component 204
        {EColorCode::C, L"C(ml)", 0xFFCCA0E0}, // 00 A0 E0: the dark red
        {EColorCode::M, L"M(ml)", 0xFFE0CC7A}, // E0 00 7A: the dark green
        {EColorCode::Y, L"Y(ml)", 0xFFFFE0CC}, // FF E0 00: the dark blue
    };
    for (size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ(items[i].colorCode, rows[i].code) << i;
        EXPECT_EQ(Text(items[i].label), rows[i].label) << i;
        EXPECT_EQ(items[i].bar->GetBkColor(), rows[i].tint) << i;
        EXPECT_EQ(items[i].bar->GetBorderColor(), 0xFF000000u);
        EXPECT_EQ(items[i].bar->GetBorderSize(), 1);
        EXPECT_EQ(items[i].bar->GetFixedWidth(), 100);
        EXPECT_EQ(Text(items[i].edit), L"") << i;
        EXPECT_EQ(items[i].bar->Percent_Get(), 0.0f);
    }
    // Before a run the colour edits are empty while the summary shows zeros with two decimals.
    // After a run the ink per copy and the total have four decimals; the cost keeps two.
    EXPECT_EQ(Text(page->PerCopy_Get()), L"0.00");
    EXPECT_EQ(Text(page->Copies_Get()), L"2");
    EXPECT_EQ(Text(page->Total_Get()), L"0.00");
    EXPECT_EQ(Text(page->Price_Get()), L"0.00");
    EXPECT_EQ(Text(page->Cost_Get()), L"0.00");

    // Colours without a dark component: the bright ones turn 204, or all three when none is bright.
    const struct
    {
        // These pin the limits of the rule: 0xD0 counts as bright and is lowered to 204, 0xC0 does
        // not and stays. For 60 60 60 nothing is dark or bright, so all three components become
        // 204.
        EColorCode code;
        DWORD tint;
    } others[] = {
        {EColorCode::W, 0xFFCCCCCC},  // F8 F8 F8
        {EColorCode::Lc, 0xFF80CCCC}, // 80 D0 F0
        {EColorCode::Lm, 0xFFCC80C0}, // F0 80 C0
        {EColorCode::Lk, 0xFFCCCCCC}, // 60 60 60
    };
    for (const auto& c : others)
    {
        InkColor_Percent_Control bar(host.pmp(), c.code);
        ASSERT_TRUE(bar.Initialize());
        EXPECT_EQ(bar.GetBkColor(), c.tint) << static_cast<int>(c.code);
    }
}

TEST_F(InkQuantityPages, StartRunsOnceAndTheEndShowsTheSharesOfTheFile)
{
    UiTestKit::HostWindow host;
    InkQuantity_Calculate_Control* page = Estimate(host);
    // Starts recording before the run does, so that an end message cannot be missed.
    const UiTestKit::BusRecorder bus;
    // Set before the click: the small file could otherwise be finished before the second start is
    // tried.
    RFIQ_Helper::Hold_Test_Set(true);
    ASSERT_TRUE(UiTestKit::click(page->Start_Get()));
    ASSERT_TRUE(RFIQ_Helper::Hold_Test_WaitReached(InkTest_Wait_ms));
    {
        // A second start while the run is held starts nothing and refuses nothing.
        const CErrorLogMark errors;
        ASSERT_TRUE(UiTestKit::click(page->Start_Get()));
        // The handler is called directly as well, to see that it returns true for a start it
        // ignores.
        EXPECT_TRUE(page->m_button_Update_Click());
        EXPECT_EQ(errors.Count("failure"), 0u) << errors.Text();
    }
    RFIQ_Helper::Hold_Test_Set(false);
    // A share above zero shows that the page has handled the end message, not just that the
    // estimator has posted it.
    ASSERT_TRUE(UiTestKit::waitUntil([page] { return page->ColorItems_Get()[0].bar->Percent_Get() > 0.0f; }, InkTest_Wait_ms));
    ASSERT_TRUE(RFIQ_Helper::CalInk_WaitExit(InkTest_Wait_ms));
    // Delivers whatever is still queued, so that the count below would include the end of a
    // wrongly started second run.
    UiTestKit::pump();
    EXPECT_EQ(bus.count(EBrannochId::InkQuantity_End), 1u);
    Shares_Expect(page, InkTest_FileShares);
    // 640 pl: far below the shown decimals.
    EXPECT_EQ(Text(page->PerCopy_Get()), L"0.0000");
    // K's 384 pl are 0.000000384 ml, which five decimals show as zero. The shares are still 60,
    // 20, 20 and 0, so they come from the exact volumes and not from the shown texts.
    EXPECT_EQ(ColourTexts(page), (std::vector<std::wstring>{L"0.00000", L"0.00000", L"0.00000", L"0.00000"}));
    EXPECT_EQ(page->Progress_Get()->value(), 100.0f);
}

TEST_F(InkQuantityPages, EndShowsMillilitresAndTheSummaryFollowsCopiesAndPrice)
{
    UiTestKit::HostWindow host;
    InkQuantity_Calculate_Control* page = Estimate(host);
    End_Post(InkTest_Counts);
    EXPECT_EQ(ColourTexts(page), (std::vector<std::wstring>{L"30.00000", L"20.00000", L"0.00010", L"0.00000"}));
    EXPECT_EQ(Text(page->PerCopy_Get()), L"50.0001");
    EXPECT_EQ(Text(page->Total_Get()), L"50.0001");
    EXPECT_EQ(Text(page->Cost_Get()), L"0.00");
    // Shares of 50.0001 ml: 30 ml is 59.99988 %, 20 ml is 39.99992 %, and M's 0.0000988 ml is
    // about 0.000198 %.
    Shares_Expect(page, {59.99988f, 39.99992f, 0.000198f, 0.0f});

    // The summary is worked out again when the edit loses the focus: 3 x 50.0001 ml = 150.0003 ml.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Copies_Get(), L"3"));
    EXPECT_EQ(Text(page->Total_Get()), L"150.0003");
    // The price counts per litre: 0.1500003 l x 20 = 3.00.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Price_Get(), L"20"));
    EXPECT_EQ(Text(page->Cost_Get()), L"3.00");
    // The rows and the per-copy ink stay as the run left them.
    EXPECT_EQ(Text(page->PerCopy_Get()), L"50.0001");
    EXPECT_EQ(ColourTexts(page)[0], L"30.00000");
}

TEST_F(InkQuantityPages, AColourWithoutAResultStopsTheUpdateThere)
{
    UiTestKit::HostWindow host;
    InkQuantity_Calculate_Control* page = Estimate(host);
    End_Post(InkTest_Counts);
    // Taken after the first, complete run, so that only the second one can add to it.
    const CErrorLogMark errors;
    // Only K has a result now: K shows the new value, C, M and Y keep theirs.
    End_Post({{EColorCode::K, InkTest_Q(0, 0, 0, 1000000000)}});
    EXPECT_TRUE(errors.Has("failure")) << errors.Text();
    // The rows are filled in order and the update ends at C, the first colour without a result. K
    // has 1e9 x 12 pl = 12 ml; the rows from C on still show the earlier run.
    EXPECT_EQ(ColourTexts(page), (std::vector<std::wstring>{L"12.00000", L"20.00000", L"0.00010", L"0.00000"}));
    EXPECT_EQ(Text(page->PerCopy_Get()), L"12.0000");
    // K is now the whole volume and gets 100 %, while C and M keep their old shares, so the bars
    // together exceed 100 % here.
    Shares_Expect(page, {100.0f, 39.99992f, 0.000198f, 0.0f});
}

TEST_F(InkQuantityPages, NoInkInTheWholeFileLeavesEveryBarEmpty)
{
    // Two ways to a total of zero: no dots at all, and many dots that weigh nothing. Neither may
    // divide by the total.
    const struct
    {
        const char* row;
        SInkDotSize dotSize;
        std::vector<std::pair<EColorCode, SInkQuantity>> counts;
    } cases[] = {
        {"no dots", {4.0f, 8.0f, 12.0f, 16.0f},
         {{EColorCode::K, {}}, {EColorCode::C, {}}, {EColorCode::M, {}}, {EColorCode::Y, {}}}},
        {"dot sizes 0", {0.0f, 0.0f, 0.0f, 0.0f}, InkTest_Counts},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(GC_Helper::ColorDensityParam().inkDotSize(c.dotSize, true));
        UiTestKit::HostWindow host;
        InkQuantity_Calculate_Control* page = Estimate(host);
        const CErrorLogMark errors;
        End_Post(c.counts);
        // A total of zero is a valid result, not a failure.
        EXPECT_EQ(errors.Count("failure"), 0u) << errors.Text();
        EXPECT_EQ(ColourTexts(page), (std::vector<std::wstring>{L"0.00000", L"0.00000", L"0.00000", L"0.00000"}));
        // Compared exactly on purpose: 0 / 0 would give a NaN, which equals nothing and would fail
        // here.
        EXPECT_EQ(Shares(page), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
    }
}

TEST_F(InkQuantityPages, AnUnreadableRipFileLeavesThePageEmpty)
{
    // A folder where the file is expected: no reader opens it, whoever runs the test.
    std::filesystem::create_directories("not_a_file.prn");
    const CErrorLogMark errors;
    UiTestKit::HostWindow host;
    // Built by hand instead of through Estimate, because the return value of Initialize is what
    // matters here.
    auto* page = new InkQuantity_Calculate_Control(host.pmp());
    page->InParam_Set(std::filesystem::absolute("not_a_file.prn").wstring(), 1);
    EXPECT_FALSE(page->Initialize());
    host.add(page);
    EXPECT_TRUE(errors.Has("failure")) << errors.Text();
    EXPECT_TRUE(page->ColorItems_Get().empty());
    // The page gave up before adding any child, so it shows nothing instead of half a form.
    EXPECT_EQ(page->GetCount(), 0);
    // Nothing registered on the bus for it.
    EXPECT_FALSE(CM_Helper::Callback_Remove(page, &InkQuantity_Calculate_Control::BrannochProc));
}

// The bus reaches the page on its window: message 2029 as the page packs it, from any thread; a progress
// value of another length, or a payload over 8 bytes, moves nothing.
TEST_F(InkQuantityPages, BusMessagesTravelInMessage2029AndMoveTheProgressBar)
{
    UiTestKit::HostWindow host;
    InkTest_Filter filter;
    ASSERT_TRUE(host.pm().AddMessageFilter(&filter));
    InkQuantity_Calculate_Control* page = Estimate(host);
    // The result tells only whether the message was queued; delivery happens later on the window's
    // thread, hence the waits below. The join makes it safe to read the flag that the other thread
    // wrote.
    const auto postFromAnotherThread = [](EBrannochId id, std::vector<uint8_t> payload) {
        bool posted = false;
        std::thread poster([&] { posted = CM_Helper::post_message(id, payload.data(), static_cast<int>(payload.size())); });
        poster.join();
        return posted;
    };
    const auto bytesOf = [](float value) {
        std::vector<uint8_t> bytes(4);
        std::memcpy(bytes.data(), &value, 4);
        return bytes;
    };

    // A firmware transfer's progress, say: the bar moves.
    ASSERT_TRUE(postFromAnotherThread(EBrannochId::Progress_Value, bytesOf(42.5f)));
    // 42.5 has an exact binary form, so comparing floats with == is sound here.
    ASSERT_TRUE(UiTestKit::waitUntil([page] { return page->Progress_Get()->value() == 42.5f; }, InkTest_Wait_ms));
    ASSERT_EQ(filter.seen.size(), 1u);
    uint32_t bits = 0;
    const float value = 42.5f;
    std::memcpy(&bits, &value, 4);
    // The low byte is 2, the message id starts at bit 8 and the payload length at bit 40. With id
    // 5 and 4 bytes this is 0x40000000502.
    EXPECT_EQ(filter.seen[0].wParam, 2u | (5ull << 8) | (4ull << 40));
    // The payload travels in lParam itself, so no memory has to outlive the post. The four bytes
    // not used are zero: 42.5f gives 0x422A0000.
    EXPECT_EQ(filter.seen[0].lParam, bits);

    // Eight bytes of another message, decoded back exactly; the page ignores the id.
    ASSERT_TRUE(postFromAnotherThread(EBrannochId(77), {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}));
    ASSERT_TRUE(UiTestKit::waitUntil([&filter] { return filter.seen.size() == 2; }, InkTest_Wait_ms));
    EXPECT_EQ(filter.seen[1].wParam, 2u | (77ull << 8) | (8ull << 40));
    // The first payload byte sits in the lowest byte of lParam, so 0x11 ends up at the right.
    EXPECT_EQ(filter.seen[1].lParam, 0x8877665544332211ull);

    const CErrorLogMark errors;
    // Three bytes fit the message and are delivered; it is the page that turns them down, since a
    // float needs four.
    ASSERT_TRUE(postFromAnotherThread(EBrannochId::Progress_Value, {0x00, 0x00, 0x80}));
    ASSERT_TRUE(UiTestKit::waitUntil([&filter] { return filter.seen.size() == 3; }, InkTest_Wait_ms));
    EXPECT_EQ(filter.seen[2].wParam, 2u | (5ull << 8) | (3ull << 40));
    // Nine bytes do not fit the 8 bytes of lParam, so the post itself fails and the window sees
    // nothing.
    EXPECT_FALSE(postFromAnotherThread(EBrannochId::Progress_Value, std::vector<uint8_t>(9, 0x41)));
    UiTestKit::pump();
    EXPECT_EQ(filter.seen.size(), 3u) << "nine bytes are not posted";
    EXPECT_EQ(page->Progress_Get()->value(), 42.5f);
    EXPECT_EQ(errors.Count("failure: a progress value of 3 bytes"), 1u) << errors.Text();
    EXPECT_EQ(errors.Count("carries 9 bytes"), 1u) << errors.Text();
    // The filter is declared after the host and so is destroyed before it; it must leave the
    // window's list while it still exists.
    host.pm().RemoveMessageFilter(&filter);
}

TEST_F(InkQuantityPages, ARunOutlivesItsPageAndItsEndReachesTheNextOne)
{
    UiTestKit::HostWindow host;
    InkQuantity_Calculate_Control* first = Estimate(host);
    RFIQ_Helper::Hold_Test_Set(true);
    ASSERT_TRUE(UiTestKit::click(first->Start_Get()));
    ASSERT_TRUE(RFIQ_Helper::Hold_Test_WaitReached(InkTest_Wait_ms));
    // Both addresses are taken while the page lives, since converting the pointer to its filter
    // base after the delete would not be valid. Afterwards they serve only as keys for the
    // lookups.
    DuiLib::IMessageFilterUI* firstFilter = first;
    void* firstContext = first;
    // The tab container's way: taken out, then destroyed.
    ASSERT_TRUE(host.root()->Remove(first, true));
    delete first;
    // Gone from the bus and from the window's filters: nothing runs for it any more.
    EXPECT_FALSE(CM_Helper::Callback_Remove(firstContext, &InkQuantity_Calculate_Control::BrannochProc));
    // False means that the filter was not found: the page's destructor had already removed it.
    EXPECT_FALSE(host.pm().RemoveMessageFilter(firstFilter));
    // The run belongs to the estimator and not to the page that started it, so destroying the page
    // does not stop it.
    EXPECT_TRUE(RFIQ_Helper::S1_CalInk_IsRunning());

    InkQuantity_Calculate_Control* second = Estimate(host);
    RFIQ_Helper::Hold_Test_Set(false);
    // The second page never started a run. It fills its rows because it is registered on the bus
    // when the end message arrives.
    ASSERT_TRUE(UiTestKit::waitUntil([second] { return second->ColorItems_Get()[0].bar->Percent_Get() > 0.0f; }, InkTest_Wait_ms));
    Shares_Expect(second, InkTest_FileShares);
}

TEST_F(InkQuantityPages, ShareBarFillsItsRoundedWidthInsideItsBorder)
{
    // At a width of 100 one percent is one pixel, so the rounding shows directly: 25.4 fills 25
    // pixels and 25.5 fills 26. Values outside 0 to 100 are drawn as the nearer limit.
    const struct
    {
        float percent;
        int filled;
    } cases[] = {{25.4f, 25}, {25.5f, 26}, {0.0f, 0}, {100.0f, 100}, {-5.0f, 0}, {140.0f, 100}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.percent);
        UiTestKit::HostWindow host;
        auto* bar = new InkColor_Percent_Control(host.pmp(), EColorCode::C);
        ASSERT_TRUE(bar->Initialize());
        bar->SetFixedWidth(100);
        bar->SetFixedHeight(20);
        bar->Percent_Set(c.percent);
        host.add(bar);
        host.show();
        const UiTestKit::RenderedImage image = UiTestKit::render(bar);
        ASSERT_EQ(image.width, 100);
        const uint32_t colour = bar->ForeColor_Get();
        const uint32_t tint = bar->GetBkColor();
        // Inside the one-pixel border, at the middle row.
        for (int x = 1; x < 99; ++x)
            EXPECT_EQ(image.pixel(x, 10), x < c.filled ? colour : tint) << "x " << x;
        // The border lies over the fill: column 0 stays black when the fill starts there, and
        // column 99 stays black at 100 %.
        EXPECT_EQ(image.pixel(0, 10), 0xFF000000u);
        EXPECT_EQ(image.pixel(99, 10), 0xFF000000u);
        EXPECT_EQ(image.pixel(50, 0), 0xFF000000u);
        EXPECT_EQ(image.pixel(50, 19), 0xFF000000u);
    }
}

// ---- settings page ---------------------------------------------------------------------------------------------

namespace
{
// Reads the settings back after a reload, so the value is the stored one and not the one left in
// memory.
SInkDotSize InkTest_Stored()
{
    UiTestKit::UiMachine::reloadSettings();
    return GC_Helper::ColorDensityParam().inkDotSize();
}

InkQuantity_Config_Control* InkTest_Config(UiTestKit::HostWindow& host)
{
    auto* page = new InkQuantity_Config_Control(host.pmp());
    EXPECT_TRUE(page->Initialize());
    host.add(page);
    host.show();
    return page;
}
} // namespace

TEST_F(InkQuantityPages, SettingsRowStoresItsDotSizeAndTheOthersUnchanged)
{
    // The rows are not in the order of the fields: they show d2, d1, d0 and d3 from top to bottom.
    // A text that is no number, such as x, is stored as 0.
    const struct
    {
        const char* row;
        int shownRow;
        const wchar_t* typed;
        SInkDotSize stored;
        const wchar_t* shown;
    } cases[] = {
        {"row 1 is d2", 0, L"7.5", {4.0f, 8.0f, 7.5f, 16.0f}, L"7.50"},
        {"row 2 is d1", 1, L"2.25", {4.0f, 2.25f, 12.0f, 16.0f}, L"2.25"},
        {"row 3 is d0", 2, L"x", {0.0f, 8.0f, 12.0f, 16.0f}, L"0.00"},
        {"row 4 is d3", 3, L"30", {4.0f, 8.0f, 12.0f, 30.0f}, L"30.00"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        // Set again for every case, because the previous one has stored a changed size.
        ASSERT_TRUE(GC_Helper::ColorDensityParam().inkDotSize(SInkDotSize{4.0f, 8.0f, 12.0f, 16.0f}, true));
        UiTestKit::HostWindow host;
        InkQuantity_Config_Control* page = InkTest_Config(host);
        EXPECT_EQ(Text(page->Label_Get(0)), L"S30(pl)");
        EXPECT_EQ(Text(page->Label_Get(3)), L"S175(pl)");
        EXPECT_EQ(Text(page->Title_Get()), L"S211 S403");
        EXPECT_EQ(Text(page->Edit_Get(0)), L"12.00");
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->Edit_Get(c.shownRow), c.typed));
        EXPECT_EQ(InkTest_Stored(), c.stored);
        // After a successful store the edit shows the value with two decimals, so 7.5 reads 7.50.
        EXPECT_EQ(Text(page->Edit_Get(c.shownRow)), c.shown);
    }
}

// The values shown with two decimals are never written back rounded: an edit left unchanged stores
// nothing, and a store for another row keeps the exact values of the rows left as shown.
TEST_F(InkQuantityPages, SettingsEditLeftUnchangedStoresNothingAndOthersKeepTheirExactValue)
{
    // Chosen so that two decimals lose something: 4.125 shows as 4.13 and 12.345 as 12.35. Writing
    // a shown text back would change the stored size.
    const SInkDotSize exact{4.125f, 8.0f, 12.345f, 16.125f};
    ASSERT_TRUE(GC_Helper::ColorDensityParam().inkDotSize(exact, true));
    UiTestKit::HostWindow host;
    InkQuantity_Config_Control* page = InkTest_Config(host);
    EXPECT_EQ(Text(page->Edit_Get(0)), L"12.35");
    EXPECT_EQ(Text(page->Edit_Get(2)), L"4.13");
    {
        // A store would be refused and logged: tabbing through every row attempts none.
        wendlecot_test::RecordSet_Refuse("SInkDotSize");
        const CErrorLogMark errors;
        for (int row = 0; row < InkQuantity_Config_Control::Row_Count; ++row)
            ASSERT_TRUE(UiTestKit::typeAndLeave(page->Edit_Get(row), Text(page->Edit_Get(row))));
        EXPECT_EQ(errors.Count("failure"), 0u) << errors.Text();
        wendlecot_test::RecordSet_Refuse("");
    }
    EXPECT_EQ(InkTest_Stored(), exact);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Edit_Get(1), L"9"));
    // Only d1 comes from a text. The other three are taken from the stored values, so 12.345 does
    // not turn into 12.35.
    EXPECT_EQ(InkTest_Stored(), (SInkDotSize{4.125f, 9.0f, 12.345f, 16.125f}));
}

TEST_F(InkQuantityPages, SettingsRefusedStoreKeepsTheTypedText)
{
    UiTestKit::HostWindow host;
    InkQuantity_Config_Control* page = InkTest_Config(host);
    // Refused only after the page is built, so that the typed value is the first store it can hit.
    wendlecot_test::RecordSet_Refuse("SInkDotSize");
    const CErrorLogMark errors;
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->Edit_Get(1), L"9.5"));
    EXPECT_TRUE(errors.Has("failure")) << errors.Text();
    // The text is not reformatted to 9.50 and does not fall back to 8.00, so the operator can see
    // and try again what was typed.
    EXPECT_EQ(Text(page->Edit_Get(1)), L"9.5");
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(InkTest_Stored(), (SInkDotSize{4.0f, 8.0f, 12.0f, 16.0f}));
}

// ---- dialog ----------------------------------------------------------------------------------------------------

namespace
{
// Opens the dialog over the host as the job property dialog does; `answer` runs while it is open.
UINT InkTest_Dialog(UiTestKit::HostWindow& host, const std::wstring& path, const std::function<void(InkQuantity_Main_Control&, UiTestKit::ModalContext&)>& answer)
{
    // Registered before Show, which returns only once the dialog is closed; the answer runs in
    // between. It must therefore close the dialog itself, or the test would not get past Show.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [answer](UiTestKit::ModalContext& modal) {
        auto* dialog = dynamic_cast<InkQuantity_Main_Control*>(modal.window());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(modal.record().title, L"JobProperty_Control");
        answer(*dialog, modal);
    });
    return InkQuantity_Main_Control::Show(host.hwnd(), InkQuantity_Main_Control::SInParam{path, 1});
}

std::wstring InkTest_Image(DuiLib::COptionUI* option, bool selected)
{
    return selected ? option->GetSelectedImage() : option->GetNormalImage();
}
} // namespace

TEST_F(InkQuantityPages, DialogOffersTheSettingsTabByAccessLevel)
{
    const struct
    {
        std::set<int32_t> permitted;
        std::vector<std::wstring> tabs;
    } cases[] = {
        {{}, {L"S48"}},
        {{41}, {L"S48", L"S74"}},
    };
    UiTestKit::HostWindow host;
    host.show();
    for (const auto& c : cases)
    {
        // Set before the dialog opens, since the tabs are made then. Without permission 41 the
        // settings tab is left out altogether.
        BI_Helper::SoftPassword_get().Permit_Test_Set(c.permitted);
        const UINT result = InkTest_Dialog(host, m_file, [&c](InkQuantity_Main_Control& dialog, UiTestKit::ModalContext& modal) {
            const auto& items = dialog.Tab_Get()->Items_Get();
            ASSERT_EQ(items.size(), c.tabs.size());
            for (size_t i = 0; i < items.size(); ++i)
            {
                EXPECT_EQ(Text(items[i].second), c.tabs[i]);
                // The first tab is drawn with the left images, the others with the right ones.
                const std::wstring suffix = i == 0 ? L".png" : L"_R.png";
                EXPECT_NE(InkTest_Image(items[i].second, true).find(L"bk_selected" + suffix), std::wstring::npos);
                EXPECT_NE(InkTest_Image(items[i].second, false).find(L"bk_normal" + suffix), std::wstring::npos);
            }
            EXPECT_TRUE(items[0].second->IsSelected());
            EXPECT_NE(dynamic_cast<InkQuantity_Calculate_Control*>(dialog.Tab_Get()->Page_Get()), nullptr);
            EXPECT_EQ(Text(dialog.TitleBar_Get()->TitleLabel_Get()), L"S214 S423");
            // The window is its layout's preferred size.
            const RECT client = dialog.GetClientRect();
            // Compared with what the layout asks for instead of fixed numbers, so the check holds
            // for one tab and for two.
            const SIZE preferred = dialog.Layout_Get()->PreferredContainerSize();
            EXPECT_EQ(client.right - client.left, preferred.cx);
            EXPECT_EQ(client.bottom - client.top, preferred.cy);
            UiTestKit::expectGeometryValid(modal.root());
            ASSERT_TRUE(modal.clickButton(L"CommonDlgTitle_Close"));
        });
        EXPECT_EQ(result, 1u);
    }
}

TEST_F(InkQuantityPages, DialogTabsBuildAFreshPageAndNewSizesReachTheNextEstimate)
{
    UiTestKit::HostWindow host;
    host.show();
    InkTest_Dialog(host, m_file, [](InkQuantity_Main_Control& dialog, UiTestKit::ModalContext& modal) {
        InkQuantity_Tab_Control* tab = dialog.Tab_Get();
        auto* estimate = dynamic_cast<InkQuantity_Calculate_Control*>(tab->Page_Get());
        ASSERT_NE(estimate, nullptr);
        // The dialog's page is reached through the bus like any other, so the same helper works
        // while the dialog is open.
        End_Post(InkTest_Counts);
        EXPECT_EQ(Text(estimate->PerCopy_Get()), L"50.0001");

        ASSERT_TRUE(UiTestKit::click(tab->Items_Get()[1].second));
        auto* config = dynamic_cast<InkQuantity_Config_Control*>(tab->Page_Get());
        ASSERT_NE(config, nullptr);
        // One child: the settings page has replaced the estimate page and is not stacked on it.
        // The old estimate pointer must not be used from here on.
        EXPECT_EQ(tab->Content_Get()->GetCount(), 1);
        ASSERT_TRUE(UiTestKit::typeAndLeave(config->Edit_Get(0), L"24"));
        EXPECT_EQ(GC_Helper::ColorDensityParam().inkDotSize().d2, 24.0f);
        UiTestKit::expectGeometryValid(modal.root());

        ASSERT_TRUE(UiTestKit::click(tab->Items_Get()[0].second));
        // Fetched again, because the tab has built a new page.
        estimate = dynamic_cast<InkQuantity_Calculate_Control*>(tab->Page_Get());
        ASSERT_NE(estimate, nullptr);
        // Fresh: nothing of the earlier run.
        EXPECT_EQ(Text(estimate->PerCopy_Get()), L"0.00");
        EXPECT_EQ(ColourTexts(estimate), (std::vector<std::wstring>{L"", L"", L"", L""}));
        EXPECT_EQ(Shares(estimate), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
        // K's level-3 dots now weigh 24 pl.
        End_Post({{EColorCode::K, InkTest_Q(0, 0, 0, 1000000000)}, {EColorCode::C, {}}, {EColorCode::M, {}}, {EColorCode::Y, {}}});
        EXPECT_EQ(ColourTexts(estimate)[0], L"24.00000");
        modal.close(1);
    });
}

TEST_F(InkQuantityPages, DialogClosesAtOnceDuringARunWhichGoesOn)
{
    UiTestKit::HostWindow host;
    host.show();
    // Held before the dialog opens, so that the run is certain to be going on when the dialog is
    // closed.
    RFIQ_Helper::Hold_Test_Set(true);
    const UINT result = InkTest_Dialog(host, m_file, [](InkQuantity_Main_Control& dialog, UiTestKit::ModalContext& modal) {
        auto* estimate = dynamic_cast<InkQuantity_Calculate_Control*>(dialog.Tab_Get()->Page_Get());
        ASSERT_NE(estimate, nullptr);
        ASSERT_TRUE(UiTestKit::click(estimate->Start_Get()));
        ASSERT_TRUE(RFIQ_Helper::Hold_Test_WaitReached(InkTest_Wait_ms));
        ASSERT_TRUE(modal.clickButton(L"CommonDlgTitle_Close"));
    });
    EXPECT_EQ(result, 1u);
    EXPECT_TRUE(RFIQ_Helper::S1_CalInk_IsRunning());
    // The run is still held, so recording from here on is early enough to count its one end
    // message.
    const UiTestKit::BusRecorder bus;
    RFIQ_Helper::Hold_Test_Set(false);
    ASSERT_TRUE(RFIQ_Helper::CalInk_WaitExit(InkTest_Wait_ms));
    EXPECT_EQ(bus.count(EBrannochId::InkQuantity_End), 1u);
    // A whole-file result exists only if the run was not cut short by the closing of the dialog.
    SInkQuantity all;
    EXPECT_TRUE(RFIQ_Helper::S1_Result_InkQuantity_all(all)) << "the run ended whole";
    EXPECT_TRUE(host.isOpen());
}

// ---- look ------------------------------------------------------------------------------------------------------

TEST_F(InkQuantityPages, TreesGeometryAndShots)
{
    // A local copy, so that the lambda below captures the path by value and needs no access to the
    // fixture.
    const std::wstring file = m_file;
    EXPECT_UI_TREE_GOLDEN("InkQuantity_Calculate_Control", [file](DuiLib::CPaintManagerUI& pm) {
        auto* page = new InkQuantity_Calculate_Control(&pm);
        page->InParam_Set(file, 1);
        page->Initialize();
        return page;
    });
    EXPECT_UI_TREE_GOLDEN("InkQuantity_Config_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new InkQuantity_Config_Control(&pm);
        page->Initialize();
        return page;
    });
    {
        // Words instead of ids for the picture, until the end of this block. The trees compared
        // outside such blocks keep the ids and do not change with the wording.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        InkQuantity_Calculate_Control* page = Estimate(host, 3);
        // Ink in several colours gives bars of different lengths: K 30 ml, C 2.5e9 x 4 pl = 10 ml
        // and M 1e9 x 8 pl = 8 ml.
        End_Post({{EColorCode::K, InkTest_Q(0, 0, 0, 2500000000)},
                  {EColorCode::C, InkTest_Q(0, 2500000000, 0, 0)},
                  {EColorCode::M, InkTest_Q(0, 0, 1000000000, 0)},
                  {EColorCode::Y, InkTest_Q(250000000, 0, 0, 0)}});
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->Price_Get(), L"20"));
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "InkQuantity_Calculate_Control", "after_run");
    }
    UiTestKit::HostWindow host;
    host.show();
    {
        const UiTestKit::WordsShown words;
        InkTest_Dialog(host, m_file, [](InkQuantity_Main_Control& dialog, UiTestKit::ModalContext& modal) {
            UiTestKit::expectGeometryValid(modal.root());
            // In the operator's words: the estimate's tab and its cost.
            EXPECT_EQ(Text(dialog.Tab_Get()->Items_Get()[0].second), L"Calculate");
            // The yen sign is written as an escape, so the match does not depend on the encoding
            // of the source file.
            EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"Total Cost(\u00a5)"), nullptr);
            UiTestKit::shot(dialog.GetHWND(), "InkQuantity_Main_Control", "estimate");
            ASSERT_TRUE(UiTestKit::click(dialog.Tab_Get()->Items_Get()[1].second));
            UiTestKit::expectGeometryValid(modal.root());
            UiTestKit::shot(dialog.GetHWND(), "InkQuantity_Main_Control", "settings");
            modal.close(1);
        });
    }
    const std::wstring path = m_file;
    // The tree exists only while the dialog is open, so the dump is handed into the answer and
    // runs before the close. The host is captured by reference and outlives the call.
    const UiTestKit::WindowBuild build = [&host, path](const auto& dump) {
        InkTest_Dialog(host, path, [dump](InkQuantity_Main_Control&, UiTestKit::ModalContext& modal) {
            dump(modal.root());
            modal.close(1);
        });
    };
    EXPECT_UI_WINDOW_TREE_GOLDEN("InkQuantity_Main_Control", build);
}
