// The X move parameter page: speeds and acceleration distances in the operator's unit stored in X
// pixels, and the board push of the print motions after each store.
#include <gtest/gtest.h>

#include "CSerialize_AxisParam.h"
#include "CSerialize_OptionBasic.h"
#include "Config2Board.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "MotorParam_X_Move_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
using EKind = Config2Board::EXSpeedKind;

// Types into the X move parameter page and compares three results: the stored motor profiles, the
// kinds of board push asked for, and the text left in the edits. SetUp swaps the board writer for
// one that reports success, so a push fails here just when a test turns on Fail_Set. The profiles
// and push records live outside the page, so tests clear or read them around each edit. The CCD
// setting decides how many rows the page has and must be set before open().
class XMovePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Whatever the board says, these rows are about what the page stores and asks to push.
        m_installed = Config2Board::XSpeed_Writer_Get();
        // This writer records nothing itself; the kinds the tests read back are kept by
        // Config2Board.
        Config2Board::XSpeed_Writer_Set([](EKind, std::wstring&) { return true; });
        Config2Board::XSpeed_Kinds_Clear();
    }
    void TearDown() override
    {
        // The writer and the fail switch belong to Config2Board and outlast the test, so they are
        // put back here even when a test stopped at a failed assertion.
        Config2Board::XSpeed_Writer_Set(m_installed);
        Config2Board::Fail_Set(false);
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    static void ccd_Set(bool on)
    {
        // The other X axis fields are carried over by changing a copy.
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.ccdScan_enable = on;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
    }
    MotorParam_X_Move_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = new MotorParam_X_Move_Control(host.pmp());
        // Kept instead of asserted, because one test expects the page not to build.
        m_built = page->Initialize();
        MotionTest::show(host, page);
        // Edits come in pairs, one pair to a profile: even indexes are speeds, odd ones
        // acceleration distances.
        m_edits = UiTestKit::findAll<DuiLib::CEditUI>(page);
        return page;
    }

    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::function<bool(EKind, std::wstring&)> m_installed;
    std::vector<DuiLib::CEditUI*> m_edits;
    bool m_built = false;
};
} // namespace

TEST_F(XMovePage, TheCcdRowsMakeAFourthLine)
{
    for (const bool ccd : {false, true})
    {
        ccd_Set(ccd);
        UiTestKit::HostWindow host;
        auto* page = open(host);
        ASSERT_TRUE(m_built);
        auto* grid = UiTestKit::findAll<GridLayoutUI>(page).back();
        EXPECT_EQ(grid->ColumnCount(), 4);
        // Four columns by three lines make 12 cells, and the CCD line makes 16. Each line holds
        // two edits, hence 6 or 8.
        EXPECT_EQ(grid->DataCount(), ccd ? 16 : 12);
        EXPECT_EQ(m_edits.size(), ccd ? 8u : 6u);
    }
}

TEST_F(XMovePage, EachRowStoresItsFieldAndPushesOnlyThePrintMotions)
{
    ccd_Set(true);
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 8u);
    const struct
    {
        int edit;
        EMotorParamType type;
        bool speed;
        std::vector<EKind> pushed;
    } rows[] = {
        {0, EMotorParamType::X_Origin, true, {}},
        {1, EMotorParamType::X_Origin, false, {}},
        {2, EMotorParamType::X_PrintReturn, true, {EKind::PrintReturnSpeed}},
        {3, EMotorParamType::X_PrintReturn, false, {EKind::PrintReturnSpeedupTime}},
        {4, EMotorParamType::X_PrintPass, true, {EKind::PrintSpeed}},
        // The print-before acceleration: the speed-up push, not the print-speed one.
        {5, EMotorParamType::X_PrintPass, false, {EKind::PrintReturnSpeedupTime}},
        {6, EMotorParamType::X_CcdScan, true, {}},
        {7, EMotorParamType::X_CcdScan, false, {}},
    };
    for (const auto& row : rows)
    {
        // Cleared for each row, so the list compared below holds the pushes of this edit alone.
        Config2Board::XSpeed_Kinds_Clear();
        const SMotorParam before = MotionTest::storedProfile(row.type);
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[static_cast<size_t>(row.edit)], L"10"));
        const SMotorParam after = MotionTest::storedProfile(row.type);
        const int pixels = GC_Helper::mm_2_pixel_X(10.0f);
        // Despite their names, both fields take X pixels here: a typed 10 mm lands in maxFreq from
        // a speed row and in accTime_ms from a distance row.
        EXPECT_EQ(row.speed ? after.maxFreq : after.accTime_ms, pixels) << row.edit;
        // Two rows share one profile, so storing one field must leave its neighbour as it was.
        EXPECT_EQ(row.speed ? after.accTime_ms : after.maxFreq, row.speed ? before.accTime_ms : before.maxFreq) << row.edit;
        EXPECT_EQ(Config2Board::XSpeed_Kinds_Get(), row.pushed) << row.edit;
    }
    // Left as shown: nothing stored, nothing pushed.
    Config2Board::XSpeed_Kinds_Clear();
    // Empties the profile behind the page's back. If leaving the untouched edit stored its shown
    // value, the profile would no longer equal SMotorParam{}.
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_PrintReturn, SMotorParam{}, false));
    // Edit 2 takes the focus and loses it again to edit 0, with nothing typed.
    ASSERT_TRUE(UiTestKit::click(m_edits[2]));
    ASSERT_TRUE(UiTestKit::click(m_edits[0]));
    EXPECT_TRUE(Config2Board::XSpeed_Kinds_Get().empty());
    EXPECT_EQ(GC_Helper::MotorParam().MotorParam_list().at(EMotorParamType::X_PrintReturn), SMotorParam{});
}

TEST_F(XMovePage, InchesBecomeWholeXPixelsAndTextIsZero)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    {
        // This window closes at the end of the block, so the page opened afterwards has to take
        // its texts from the store.
        UiTestKit::HostWindow host;
        open(host);
        ASSERT_EQ(m_edits.size(), 6u);
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], L"1.5"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"abc"));
    }
    // 1.5 in x 25.4 is 38.1 mm, which is then turned into X pixels.
    EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::X_PrintReturn).maxFreq, GC_Helper::mm_2_pixel_X(38.1f));
    EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::X_Origin).accTime_ms, 0);
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 6u);
    // The value comes back from a pixel count; two decimals hide what the conversion lost.
    EXPECT_EQ(MotionTest::text(m_edits[2]), L"1.50");
}

TEST_F(XMovePage, AMissingPrintReturnProfileLeavesThePageEmpty)
{
    // Removed before open(), since the page looks for the profile while it is being built.
    MotionTest::profileRemove(EMotorParamType::X_PrintReturn);
    MotionTest::ErrorMark mark;
    UiTestKit::HostWindow host;
    auto* page = open(host);
    EXPECT_FALSE(m_built);
    EXPECT_EQ(page->GetCount(), 0);
    // A lower bound, so further failure entries in the log do not break the test.
    EXPECT_GE(mark.Count("failure"), 3u);
}

TEST_F(XMovePage, ARefusedPushKeepsTheStoredValueAndTheTypedText)
{
    UiTestKit::HostWindow host;
    open(host);
    ASSERT_EQ(m_edits.size(), 6u);
    // Makes the push fail although the writer set in SetUp reports success.
    Config2Board::Fail_Set(true);
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[4], L"12.3"));
    Config2Board::Fail_Set(false);
    EXPECT_TRUE(mark.Has("failure"));
    // Still 12.3, not the two-decimal form 12.30: after a failed push the edit is not rewritten.
    EXPECT_EQ(MotionTest::text(m_edits[4]), L"12.3");
    // The store comes before the push and is not taken back when the push fails.
    EXPECT_EQ(MotionTest::storedProfile(EMotorParamType::X_PrintPass).maxFreq, GC_Helper::mm_2_pixel_X(12.3f));
}

TEST_F(XMovePage, TreesGeometryAndShots)
{
    for (const bool ccd : {false, true})
    {
        // The tree differs with the CCD line, so each setting has its own golden name and shot.
        ccd_Set(ccd);
        EXPECT_UI_TREE_GOLDEN(ccd ? "MotorParam_X_Move_Control_Ccd" : "MotorParam_X_Move_Control", [](DuiLib::CPaintManagerUI& pm) {
            auto* page = new MotorParam_X_Move_Control(&pm);
            page->Initialize();
            return page;
        });
        UiTestKit::HostWindow host;
        auto* page = open(host);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "MotorParam_X_Move_Control", ccd ? "Ccd" : "");
    }
}
