// The Z-axis container and its pages without a board: which pages the container holds and shows,
// what each page stores (and leaves alone when an edit is left as shown), what a measurement is
// given, the bus messages the pages post, and the panel keys that reach them from other threads.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <optional>
#include <type_traits>

#include "CC_LocalString.h"
#include "CMeasureHeight.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_OptionBasic.h"
#include "EFallowmere.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "PS_Helper.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "ZAxisTestSupport.h"
#include "ZAxis_Measure_Control.h"
#include "ZAxis_Move_Control.h"
#include "ZAxis_Other_Control.h"
#include "Z_Axis_Relative_Control.h"

namespace
{
using namespace ZAxisTest;

// What the measuring page handed over, and to which of the two measurements.
struct SMeasureCall
{
    // Which function was called: 0 for zPages_measureVe1, 1 for zPages_measureVe2. It is not
    // copied from the stored style, so a wrong choice by the page shows up.
    int style = -1;
    SMeasureHeightParam input;
    bool async = false;
};
// Empty means that neither function was called. It stands at namespace scope because the two
// functions are free functions and have no fixture to write to.
std::optional<SMeasureCall> zPages_measured;

// Measures nothing: it keeps a copy of the input, which stays valid after the call returns, and
// reports success.
bool zPages_measureVe1(const SMeasureHeightParam& input, bool async)
{
    zPages_measured = SMeasureCall{0, input, async};
    return true;
}

bool zPages_measureVe2(const SMeasureHeightParam& input, bool async)
{
    zPages_measured = SMeasureCall{1, input, async};
    return true;
}

// The speed profiles' setter refuses (the hook names the record type as the class names it).
void zPages_refuseProfiles()
{
    using TList = std::remove_cvref_t<decltype(GC_Helper::MotorParam().MotorParam_list())>;
    // Stays 0 when the demangling succeeds; other values select the raw type name below.
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(TList).name(), nullptr, nullptr, &status);
    // The text is copied into a string before the buffer is released. If demangling fails, the
    // name from typeid is used as it is.
    const std::string text = status == 0 && name ? name : typeid(TList).name();
    // __cxa_demangle allocates its result with malloc, so it is released with free, which also
    // accepts null.
    std::free(name);
    wendlecot_test::RecordSet_Refuse(text);
}

// Drives the Z-axis pages through their controls and checks three results: the stored Z record,
// the messages seen by a BusRecorder, and the input given to a measurement. A test changes the
// record with z_Change(), opens a page, acts on it and reads the record back with storedZ().
// Opening a page refills the four control lists, which are then indexed by the Measure_ and Move_
// constants or by position. SetUp seeds the settings, and TearDown takes back what a test switched
// outside the fixture.
class ZAxisPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Some tests count on starting values they do not set themselves, such as the print height
        // of 3.00.
        settings_Seed();
        zPages_measured.reset();
    }
    void TearDown() override
    {
        // Refusals, measuring functions, permissions and the length unit are held outside the
        // fixture. Taking them back here also covers a test that a failed ASSERT ended early.
        wendlecot_test::RecordSet_Refuse("");
        CM_Helper::PostRefused_Set(false);
        ZAxis_Measure_Control::MeasureStart_Test_Set(nullptr, nullptr);
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    // For pages that need no Initialize() call before they are shown. The measuring page needs one
    // and goes through openMeasure().
    template <class TPage>
    TPage* open(UiTestKit::HostWindow& host)
    {
        auto* page = MotionTest::show(host, new TPage(host.pmp()));
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        m_buttons = UiTestKit::findAll<ButtonUI_Custom>(page);
        m_checks = UiTestKit::findAll<CheckBoxUI_Custom>(page);
        m_combos = UiTestKit::findAll<ComboUI_Custom>(page);
        return page;
    }
    ZAxis_Measure_Control* openMeasure(UiTestKit::HostWindow& host)
    {
        auto* page = new ZAxis_Measure_Control(host.pmp());
        EXPECT_TRUE(page->Initialize());
        MotionTest::show(host, page);
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        m_buttons = UiTestKit::findAll<ButtonUI_Custom>(page);
        m_checks = UiTestKit::findAll<CheckBoxUI_Custom>(page);
        m_combos = UiTestKit::findAll<ComboUI_Custom>(page);
        // The tests index these lists without further checks, so a changed layout is reported here
        // first. EXPECT is used because the function returns a pointer.
        EXPECT_EQ(m_edits.size(), 5u);
        EXPECT_EQ(m_buttons.size(), 1u);
        EXPECT_EQ(m_checks.size(), 1u);
        EXPECT_EQ(m_combos.size(), 1u);
        return page;
    }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::vector<EditUI_Custom*> m_edits;
    std::vector<ButtonUI_Custom*> m_buttons;
    std::vector<CheckBoxUI_Custom*> m_checks;
    std::vector<ComboUI_Custom*> m_combos;
};
} // namespace

TEST_F(ZAxisPages, TheOtherPageNeedsFunction6)
{
    for (const bool permitted : {false, true})
    {
        SCOPED_TRACE(permitted);
        // The refused case still grants three functions, which shows that function 6 is the one
        // that counts and not just having some permission.
        BI_Helper::SoftPassword_get().Permit_Test_Set(permitted ? std::set<int32_t>{6} : std::set<int32_t>{1, 15, 16});
        UiTestKit::HostWindow host;
        auto* container = MotionTest::show(host, new Z_Axis_Relative_Control(host.pmp()));
        const auto& pages = container->pages();
        // Checked with ASSERT because the lines below index the list. The move page comes first
        // and the measuring page second in both cases.
        ASSERT_EQ(pages.size(), permitted ? 3u : 2u);
        EXPECT_NE(dynamic_cast<ZAxis_Move_Control*>(pages[0]), nullptr);
        EXPECT_NE(dynamic_cast<ZAxis_Measure_Control*>(pages[1]), nullptr);
        EXPECT_EQ(UiTestKit::findAll<ZAxis_Other_Control>(container).size(), permitted ? 1u : 0u);
        EXPECT_TRUE(pages[1]->IsVisible());
        UiTestKit::expectGeometryValid(container);
    }
}

TEST_F(ZAxisPages, ASensorModeHidesTheMeasuringPageAndModeZeroOnTheOtherPageShowsItAtOnce)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({6});
    // Set before the container is built, so the measuring page is hidden from the start.
    z_Change([](SAxisCommon_Z& z) { z.dualTubeSensorMode = 1; });
    UiTestKit::HostWindow host;
    auto* container = MotionTest::show(host, new Z_Axis_Relative_Control(host.pmp()));
    DuiLib::CControlUI* measure = container->pages().at(1);
    auto* other = UiTestKit::findAll<ZAxis_Other_Control>(container).at(0);
    const auto combos = UiTestKit::findAll<ComboUI_Custom>(other);
    // The first combo box holds the Z mode, the second the sensor mode.
    ASSERT_EQ(combos.size(), 2u);
    EXPECT_FALSE(measure->IsVisible());
    UiTestKit::expectGeometryValid(container);
    // The column closes up over the hidden page: the other page follows the move page.
    EXPECT_LT(other->GetPos().top, measure->GetFixedHeight() + container->pages()[0]->GetPos().bottom);

    // Picked by position, which for this list equals the mode: position 0 shows the measuring page
    // and position 2 is stored as mode 2.
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], 0));
    // Checked before messages are pumped: the visibility changes within the pick itself. The pump
    // that follows lets the layout catch up before the geometry is checked.
    EXPECT_TRUE(measure->IsVisible());
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(container);
    ASSERT_TRUE(UiTestKit::pickItem(combos[1], 2));
    EXPECT_FALSE(measure->IsVisible());
    EXPECT_EQ(storedZ().dualTubeSensorMode, 2);
}

TEST_F(ZAxisPages, MoveToPointOffDisablesThePointUntilTheCheckBoxIsClicked)
{
    // Stored before the page is built, which takes the enabled state of the three point edits from
    // it.
    z_Change([](SAxisCommon_Z& z) { z.measureH_moveToPoint = false; });
    UiTestKit::HostWindow host;
    openMeasure(host);
    for (const int edit : {Measure_X, Measure_Y, Measure_Z})
        EXPECT_FALSE(m_edits[edit]->IsEnabled()) << edit;
    EXPECT_TRUE(m_edits[Measure_Offset]->IsEnabled());
    EXPECT_FALSE(m_edits[Measure_PrintHeight]->IsEnabled());

    // A refused store leaves the edits as they are; the box still toggles.
    wendlecot_test::RecordSet_Refuse("SAxisCommon_Z");
    MotionTest::ErrorMark mark;
    // The box goes from off to on although the store is refused, so box and record now disagree.
    ASSERT_TRUE(UiTestKit::toggle(m_checks[0]));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_FALSE(m_edits[Measure_X]->IsEnabled());
    wendlecot_test::RecordSet_Refuse("");
    ASSERT_TRUE(UiTestKit::toggle(m_checks[0]));
    // Two toggles are needed after the refused one: the first turns the box off, the second turns
    // it on again, this time with an accepted store. After one toggle the point would still be
    // disabled.
    ASSERT_TRUE(UiTestKit::toggle(m_checks[0]));
    EXPECT_TRUE(m_checks[0]->GetCheck());
    EXPECT_TRUE(storedZ().measureH_moveToPoint);
    for (const int edit : {Measure_X, Measure_Y, Measure_Z})
        EXPECT_TRUE(m_edits[edit]->IsEnabled()) << edit;
}

TEST_F(ZAxisPages, MeasuringEditsStoreWhatWasTypedAndShowItAsStored)
{
    // With the move off, the X, Y and Z edits would be disabled and could not be typed into.
    z_Change([](SAxisCommon_Z& z) { z.measureH_moveToPoint = true; });
    UiTestKit::HostWindow host;
    openMeasure(host);
    EXPECT_EQ(MotionTest::text(m_edits[Measure_PrintHeight]), L"3.00");
    // Text that is no number becomes zero, and a negative Z is kept. The offset shows what
    // rounding does: as a float 0.755 is slightly below 0.755, so two decimals give 0.75 while the
    // record keeps the finer value.
    const struct
    {
        int edit;
        const wchar_t* typed;
        // A pointer to member, so that one loop can check a different field of the record for each
        // row.
        float SAxisCommon_Z::*field;
        float mm;
        const wchar_t* shown;
    } rows[] = {
        {Measure_X, L"abc", &SAxisCommon_Z::measureH_x_mm, 0.0f, L"0.00"},
        {Measure_Y, L"12.5", &SAxisCommon_Z::measureH_y_mm, 12.5f, L"12.50"},
        {Measure_Z, L"-4", &SAxisCommon_Z::measureH_z_mm, -4.0f, L"-4.00"},
        // Not refreshed after its store, but shown as stored, in its form.
        {Measure_Offset, L"0.755", &SAxisCommon_Z::measureOffset_mm, 0.755f, L"0.75"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.edit);
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[row.edit], row.typed));
        EXPECT_FLOAT_EQ(storedZ().*row.field, row.mm);
        EXPECT_EQ(MotionTest::text(m_edits[row.edit]), row.shown);
    }
}

TEST_F(ZAxisPages, MeasuringEditsLeftAsShownInInchesStoreNothingAndKeepTheirExactMillimetres)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    // In inches each of these lengths loses precision when shown: 10 mm reads 0.39, which is 9.906
    // mm, and 0.5 mm reads 0.02, which is 0.508 mm. Exact values afterwards prove that the text
    // was not converted back.
    z_Change([](SAxisCommon_Z& z) {
        z.measureH_moveToPoint = true;
        z.measureH_x_mm = 100.0f; // "3.94" in
        z.measureH_z_mm = 10.0f;
        z.measureOffset_mm = 0.5f;
        z.measureH_drive_name = L"Fan";
    });
    UiTestKit::HostWindow host;
    openMeasure(host);
    EXPECT_EQ(MotionTest::text(m_edits[Measure_X]), L"3.94");
    // Leaving each edit as shown writes nothing: a refused store would say "failure".
    wendlecot_test::RecordSet_Refuse("SAxisCommon_Z");
    MotionTest::ErrorMark mark;
    // X is clicked again at the end so that the offset edit loses the focus as well.
    for (const int edit : {Measure_X, Measure_Y, Measure_Z, Measure_Offset, Measure_X})
        ASSERT_TRUE(UiTestKit::click(m_edits[edit]));
    EXPECT_FALSE(mark.Has("failure")) << mark.Text();
    wendlecot_test::RecordSet_Refuse("");
    // The drive's store writes the untouched edits' exact values.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], L"Light"));
    // Changing the drive stores the Z record, and the lengths in it must come from the exact
    // values, not from the edits' rounded text.
    const SAxisCommon_Z stored = storedZ();
    EXPECT_EQ(stored.measureH_x_mm, 100.0f);
    EXPECT_EQ(stored.measureH_z_mm, 10.0f);
    EXPECT_EQ(stored.measureOffset_mm, 0.5f);
    EXPECT_EQ(stored.measureH_drive_name, L"Light");
}

TEST_F(ZAxisPages, TheStoredStyleChoosesTheMeasurementAndThePageGivesItsEdits)
{
    ZAxis_Measure_Control::MeasureStart_Test_Set(&zPages_measureVe1, &zPages_measureVe2);
    // The page refuses to measure unless the status is Ready, so this comes before the clicks.
    m_machine.status(EFallowmere::Ready);
    const struct
    {
        uint8_t style;
        bool moveToPoint;
        // The number expected in SMeasureCall::style. Styles 0 and 1 each have a function of their
        // own; 5 belongs to neither, and the click then calls nothing.
        int measured; // -1: none
    } rows[] = {{0, true, 0}, {1, true, 1}, {5, true, -1}, {0, false, 0}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << int(row.style) << " " << row.moveToPoint);
        z_Change([&](SAxisCommon_Z& z) {
            z.measureH_style = row.style;
            z.measureH_moveToPoint = row.moveToPoint;
            z.measureH_x_mm = 40.0f;
            z.measureH_y_mm = 25.0f;
            z.measureH_z_mm = 12.5f;
            z.measureH_drive_name = L"Fan";
        });
        // Without this, the row with style 5 would still find the call of the row before it.
        zPages_measured.reset();
        UiTestKit::HostWindow host;
        openMeasure(host);
        ASSERT_TRUE(UiTestKit::click(m_buttons[0]));
        if (row.measured < 0)
        {
            EXPECT_FALSE(zPages_measured.has_value());
            continue;
        }
        ASSERT_TRUE(zPages_measured.has_value());
        const SMeasureCall& call = *zPages_measured;
        EXPECT_EQ(call.style, row.measured);
        EXPECT_TRUE(call.async);
        EXPECT_EQ(call.input.move2Dest, row.moveToPoint);
        EXPECT_TRUE(call.input.switchStatus);
        // X and Y are handed over in the row without the move too, although their edits are
        // disabled there.
        EXPECT_EQ(call.input.dest_x_mm, 40.0f);
        EXPECT_EQ(call.input.dest_y_mm, 25.0f);
        // Without the move: where Z stands (no status source here: 0), not the Z edit.
        EXPECT_EQ(call.input.dest_z_mm, row.moveToPoint ? 12.5f : 0.0f);
        EXPECT_EQ(call.input.driveOutput, L"Fan");
    }
}

TEST_F(ZAxisPages, TheEmptyDriveItemStoresAndMeasuresWithoutADrive)
{
    ZAxis_Measure_Control::MeasureStart_Test_Set(&zPages_measureVe1, &zPages_measureVe2);
    m_machine.status(EFallowmere::Ready);
    z_Change([](SAxisCommon_Z& z) { z.measureH_drive_name = L"Light"; });
    UiTestKit::HostWindow host;
    openMeasure(host);
    // The item without a drive stands at position 0, ahead of the named ones.
    ASSERT_EQ(m_combos[0]->GetCount(), 3);
    EXPECT_EQ(std::wstring(m_combos[0]->GetText().str()), L"Light");
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], 0));
    // Choosing the item overwrites the stored Light, so the measurement below cannot pick up the
    // old drive.
    EXPECT_EQ(storedZ().measureH_drive_name, L"");
    ASSERT_TRUE(UiTestKit::click(m_buttons[0]));
    ASSERT_TRUE(zPages_measured.has_value());
    EXPECT_EQ(zPages_measured->input.driveOutput, L"");
}

TEST_F(ZAxisPages, AMeasurementWhileNotReadyIsRefused)
{
    // No test functions are set here, so the click takes the page's own way of starting a
    // measurement.
    m_machine.status(EFallowmere::Offline);
    UiTestKit::HostWindow host;
    openMeasure(host);
    UiTestKit::BusRecorder bus;
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::click(m_buttons[0]));
    EXPECT_TRUE(mark.Has("failure: the measurement did not start"));
    // A refused start announces no new print height and leaves the status as it was.
    EXPECT_EQ(bus.count(EBrannochId::PrintOrigin_Z_Changed), 0u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
}

TEST_F(ZAxisPages, APrintHeightAnnouncedFromAnotherThreadReachesTheEditOnlyOnTheUiThreadAndNotAGonePage)
{
    UiTestKit::HostWindow host;
    auto* page = openMeasure(host);
    // Changes the record without telling the page. The message below carries no data, so the page
    // has to fetch 7.25 from the record itself.
    z_Change([](SAxisCommon_Z& z) { z.printOrigin_mm = 7.25f; });
    // Joined at once: the post is complete before the next check, and the unchanged text cannot be
    // due to a late thread.
    std::thread([] { CM_Helper::post_message(EBrannochId::PrintOrigin_Z_Changed, nullptr, 0); }).join();
    // Queued for the UI thread: the edit is as it was until the UI thread runs it.
    EXPECT_EQ(MotionTest::text(m_edits[Measure_PrintHeight]), L"3.00");
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return MotionTest::text(m_edits[Measure_PrintHeight]) == L"7.25"; }, 60000));

    // A post queued for a page that is gone before the UI thread gets to it runs nothing.
    std::thread([] { CM_Helper::post_message(EBrannochId::PrintOrigin_Z_Changed, nullptr, 0); }).join();
    // The message is still waiting when the page is removed. From here on the page and its edits
    // must not be used, and the test passes if pumping does no harm.
    host.root()->Remove(page);
    UiTestKit::pump();
    UiTestKit::advance(100);
}

TEST_F(ZAxisPages, ThePresentPositionIsRefusedWithoutAStatusSource)
{
    UiTestKit::HostWindow host;
    open<ZAxis_Move_Control>(host);
    // Guards the index of the button clicked below.
    ASSERT_EQ(m_buttons.size(), 5u);
    UiTestKit::BusRecorder bus;
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::click(m_buttons[Move_Current2PrintHeight]));
    EXPECT_TRUE(mark.Has("failure: no status reports"));
    EXPECT_EQ(storedZ().printOrigin_mm, 3.0f);
    // The announcement belongs to a stored print height, so a refusal must not send one.
    EXPECT_EQ(bus.count(EBrannochId::PrintOrigin_Z_Changed), 0u);
}

TEST_F(ZAxisPages, TheZOriginButtonPostsItsQuestionOnlyWithThePrintHeightFlag)
{
    for (const bool flag : {true, false})
    {
        SCOPED_TRACE(flag);
        // The button's enabled state follows the flag at the time the page is built, so it is set
        // first.
        z_Change([&](SAxisCommon_Z& z) { z.zAutoHeight = flag; });
        UiTestKit::HostWindow host;
        open<ZAxis_Move_Control>(host);
        ButtonUI_Custom* origin = m_buttons.at(Move_Origin);
        EXPECT_EQ(origin->IsEnabled(), flag);
        // A disabled button has nothing to post; the click is tried just in the case with the
        // flag.
        if (!flag)
            continue;
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::click(origin));
        EXPECT_EQ(bus.count(EBrannochId::Z_Homing_Question), 1u);
        // The flag cleared since the page was built: the button gives up instead.
        z_Change([](SAxisCommon_Z& z) { z.zAutoHeight = false; });
        // The page looks at the record again on the click. The count stays at 1 from the first
        // click, and the button disables itself.
        ASSERT_TRUE(UiTestKit::click(origin));
        EXPECT_EQ(bus.count(EBrannochId::Z_Homing_Question), 1u);
        EXPECT_FALSE(origin->IsEnabled());
    }
}

TEST_F(ZAxisPages, SpeedAndInchingAreStoredWhenChangedAndExactWhenLeftAsShown)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    z_Change([](SAxisCommon_Z& z) { z.inching_distance_mm = 100.0f; });
    // Kept to show later that changing the speed leaves the rest of the profile alone.
    const SMotorParam before = MotionTest::storedProfile(EMotorParamType::Z_Move);
    UiTestKit::HostWindow host;
    open<ZAxis_Move_Control>(host);
    ASSERT_EQ(m_edits.size(), 2u);
    EditUI_Custom* inching = m_edits[0];
    EditUI_Custom* speed = m_edits[1];
    EXPECT_EQ(MotionTest::text(inching), L"3.94");
    // The speed is a whole number taken from maxFreq and is not converted by the length unit.
    EXPECT_EQ(MotionTest::text(speed), std::to_wstring(before.maxFreq));

    // Left as shown: nothing is written (a refused store would say "failure").
    wendlecot_test::RecordSet_Refuse("SAxisCommon_Z");
    MotionTest::ErrorMark unchanged;
    // Clicking the inching edit and then the speed edit leaves the inching edit, while stores of
    // the Z record are refused.
    ASSERT_TRUE(UiTestKit::click(inching));
    ASSERT_TRUE(UiTestKit::click(speed));
    wendlecot_test::RecordSet_Refuse("");
    // The speed belongs to the profile list, not to the Z record, so the refusal is moved there
    // before the speed edit is left. One ErrorMark covers both steps.
    zPages_refuseProfiles();
    ASSERT_TRUE(UiTestKit::click(inching));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_FALSE(unchanged.Has("failure")) << unchanged.Text();
    EXPECT_EQ(storedZ().inching_distance_mm, 100.0f);

    ASSERT_TRUE(UiTestKit::typeAndLeave(speed, L"1234"));
    const SMotorParam after = MotionTest::storedProfile(EMotorParamType::Z_Move);
    EXPECT_EQ(after.maxFreq, 1234);
    EXPECT_EQ(after.accTime_ms, before.accTime_ms);
    ASSERT_TRUE(UiTestKit::typeAndLeave(inching, L"0.1"));
    // 0.1 in is 2.54 mm, within the tolerance for the float conversion.
    EXPECT_NEAR(storedZ().inching_distance_mm, 2.54f, 0.0001f);
    EXPECT_EQ(MotionTest::text(inching), L"0.10");

    // The starting state is read instead of assumed, so the check holds whichever way the box was
    // set.
    const bool inchingWas = storedZ().inching_enable;
    ASSERT_TRUE(UiTestKit::toggle(m_checks.at(0)));
    EXPECT_EQ(storedZ().inching_enable, !inchingWas);
}

TEST_F(ZAxisPages, WithoutAnOriginSensorTheOtherPageStoresMode2WhenBuilt)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({6});
    for (const bool target : {false, true})
    {
        SCOPED_TRACE(target);
        // The three flags start true, so a false one afterwards was cleared by building the page.
        z_Change([&](SAxisCommon_Z& z) {
            z.originSensor_enable = false;
            z.zAutoHeight = true;
            z.zOriginConfirm_1 = true;
            z.zMoveBeforeXY = true;
            z.printHeight_target = target;
        });
        // Recording starts before the page is opened because the message is posted while the page
        // is being built.
        UiTestKit::BusRecorder bus;
        UiTestKit::HostWindow host;
        open<ZAxis_Other_Control>(host);
        EXPECT_EQ(bus.count(EBrannochId::PrintHeightMode_Z_Changed), 1u);
        EXPECT_EQ(ComboUI_Custom::comboBox_2_value(m_combos.at(0), 0), 2);
        const SAxisCommon_Z stored = storedZ();
        EXPECT_FALSE(stored.zAutoHeight);
        EXPECT_FALSE(stored.zOriginConfirm_1);
        // This flag depends on printHeight_target: it is cleared when the target is set and stays
        // true otherwise. The two flags above are cleared in both cases.
        EXPECT_EQ(stored.zMoveBeforeXY, !target);
    }
}

TEST_F(ZAxisPages, ZMode3SetsThePrintHeightFlagsAndARefusedPostIsAFailure)
{
    z_Change([](SAxisCommon_Z& z) { z.printHeight_target = true; });
    UiTestKit::HostWindow host;
    open<ZAxis_Other_Control>(host);
    ASSERT_EQ(m_combos.size(), 2u);
    // Starts in mode 2, so that picking mode 3 is a real change.
    EXPECT_EQ(ComboUI_Custom::comboBox_2_value(m_combos[0], 0), 2);
    UiTestKit::BusRecorder bus;
    // Positions are not mode numbers in this list: position 0 is mode 3, which sets all three
    // flags checked below.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], 0));
    SAxisCommon_Z stored = storedZ();
    EXPECT_TRUE(stored.zAutoHeight);
    EXPECT_TRUE(stored.zOriginConfirm_1);
    EXPECT_TRUE(stored.zMoveBeforeXY);
    EXPECT_EQ(bus.count(EBrannochId::PrintHeightMode_Z_Changed), 1u);

    CM_Helper::PostRefused_Set(true);
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], 1));
    CM_Helper::PostRefused_Set(false);
    EXPECT_TRUE(mark.Has("failure: the Z mode change was not posted"));
    // The flag is cleared although the post failed: the record is stored even when the
    // announcement is not sent.
    EXPECT_FALSE(storedZ().zAutoHeight);
}

TEST_F(ZAxisPages, AStoredSensorModeOutsideTheListSelectsNothingAndLeavesTheFlagsOpen)
{
    z_Change([](SAxisCommon_Z& z) {
        // The list has no item for mode 7, so the combo box keeps the selection -1 instead of
        // falling back to its first item.
        z.dualTubeSensorMode = 7;
        z.dualTubeCheck = true;
    });
    UiTestKit::HostWindow host;
    open<ZAxis_Other_Control>(host);
    ASSERT_EQ(m_combos.size(), 2u);
    ASSERT_EQ(m_checks.size(), 2u);
    EXPECT_EQ(m_combos[1]->GetCurSel(), -1);
    EXPECT_TRUE(m_checks[0]->IsEnabled());
    EXPECT_TRUE(m_checks[1]->IsEnabled());
    // The first box shows dualTubeCheck and the second flag has its own box; neither is locked by
    // the unknown mode.
    EXPECT_TRUE(m_checks[0]->GetCheck());
    // The check flag is only stored.
    ASSERT_TRUE(UiTestKit::toggle(m_checks[0]));
    EXPECT_FALSE(storedZ().dualTubeCheck);
}

TEST_F(ZAxisPages, PanelKeysFromAnotherThreadChooseTheZModeOnTheUiThread)
{
    UiTestKit::HostWindow host;
    open<ZAxis_Other_Control>(host);
    ASSERT_EQ(m_combos.size(), 2u);
    UiTestKit::BusRecorder bus;
    // The order matters. The page starts in mode 2, so key 34 switches it to 3 and key 35 back to
    // 2. Each key thus makes a visible change, and the check before the wait can tell the two
    // states apart.
    const struct
    {
        uint32_t key;
        int mode;
    } rows[] = {{34, 3}, {35, 2}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.key);
        panelKey_PostFromThread(key_Bytes(row.key));
        // Queued for the UI thread.
        EXPECT_NE(ComboUI_Custom::comboBox_2_value(m_combos[0], 0), row.mode);
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return ComboUI_Custom::comboBox_2_value(m_combos[0], 0) == row.mode; }, 60000));
        EXPECT_EQ(storedZ().zAutoHeight, row.mode == 3);
    }
    EXPECT_EQ(bus.count(EBrannochId::PrintHeightMode_Z_Changed), 2u);

    // A key the page does not know and a payload too short for a key change nothing.
    MotionTest::ErrorMark mark;
    panelKey_PostFromThread(key_Bytes(33));
    // Begins with the number of a known key but has just 2 bytes. The page must check the length
    // before reading a key, and it reports the size it got.
    panelKey_PostFromThread({34, 0});
    // Runs both waiting messages before the checks; otherwise an unchanged mode would prove
    // nothing.
    UiTestKit::pump();
    EXPECT_TRUE(mark.Has("failure: a panel key of 2 bytes"));
    EXPECT_EQ(ComboUI_Custom::comboBox_2_value(m_combos[0], 0), 2);
    // Still the two messages from the known keys, so neither of the last two posts started a mode
    // change.
    EXPECT_EQ(bus.count(EBrannochId::PrintHeightMode_Z_Changed), 2u);
}

TEST_F(ZAxisPages, TreesGeometryAndShots)
{
    const auto container = [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new Z_Axis_Relative_Control(&pm); };
    const struct
    {
        const char* state;
        std::set<int32_t> permitted;
        int32_t sensorMode;
    } states[] = {{"", {6}, 0}, {"WithoutOtherPage", {}, 0}, {"MeasuringPageHidden", {6}, 1}};
    // Permissions and sensor mode are set before each build, as the container settles its pages
    // and their visibility from them.
    for (const auto& state : states)
    {
        SCOPED_TRACE(state.state);
        BI_Helper::SoftPassword_get().Permit_Test_Set(state.permitted);
        z_Change([&](SAxisCommon_Z& z) { z.dualTubeSensorMode = state.sensorMode; });
        // The underscore is added just when the state has a name, giving for example
        // Z_Axis_Relative_Control_MeasuringPageHidden.
        const std::string name = std::string("Z_Axis_Relative_Control") + (*state.state ? "_" : "") + state.state;
        EXPECT_UI_TREE_GOLDEN(name, container);
        UiTestKit::HostWindow host(1024, 900);
        auto* page = MotionTest::show(host, new Z_Axis_Relative_Control(host.pmp()));
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(host.hwnd(), "Z_Axis_Relative_Control", state.state);
    }
    z_Change([](SAxisCommon_Z& z) { z.dualTubeSensorMode = 1; });
    const std::pair<const char*, UiTestKit::PageMaker> pages[] = {
        {"ZAxis_Move_Control", [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new ZAxis_Move_Control(&pm); }},
        {"ZAxis_Measure_Control",
         [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
             // This maker calls Initialize() itself, because the loop below shows what the maker
             // returns without doing so. The other two pages need no such call.
             auto* page = new ZAxis_Measure_Control(&pm);
             page->Initialize();
             return page;
         }},
        {"ZAxis_Other_Control", [](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* { return new ZAxis_Other_Control(&pm); }},
    };
    for (const auto& [name, make] : pages)
    {
        SCOPED_TRACE(name);
        EXPECT_UI_TREE_GOLDEN(name, make);
        UiTestKit::HostWindow host;
        // A second page from the same maker, built on this host's paint manager; the tree
        // comparison above has used its own.
        DuiLib::CControlUI* page = make(host.pm());
        MotionTest::show(host, page);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, name);
    }
}
