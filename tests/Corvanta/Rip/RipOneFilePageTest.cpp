// The page that rips one image through the stand-in RIP service: its set-up from the driver list and
// the property table, the group chosen by resolution, ink and paper, the input and output files with
// their dialogs, the size kept in proportion, the settings stored at once, the spot-colour channels
// and the request of a RIP, and the job monitor's messages reaching the page on the UI thread.
#include <gtest/gtest.h>

#include <cstring>

#include "ButtonUI_Custom.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_PreviewFilePath.h"
#include "CTiberonClock.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GeneralUnitHelper.h"
#include "CSerialize_OptionBasic.h"
#include "Kelmarsh.h"
#include "MessageBoxUI.h"
#include "ProgressUI_Custom.h"
#include "Rip_zolv_Container.h"
#include "Rip_zolv_Driver_Control.h"
#include "Rip_zolv_Rip_Control.h"
#include "RipParam_Template_Control.h"
#include "RipServicePageTestSupport.h"
#include "SStelvarRipParam.h"
#include "Serialize_RipColorTemplate.h"
#include "Stelvar_zolv.h"
#include "UiShot.h"
#include "UiTree.h"

using namespace ripservicetest;
using Texts = std::vector<std::wstring>;

namespace
{
// The selected driver is the second one, so a page that simply took the first would show N1 and
// fail.
const char* const oneFile_DriverList =
    R"({"ec":0,"driverInfoList":[{"driverId":"D1","driverName":"N1"},{"driverId":"D2","driverName":"N2"}],"selectedDriverId":"D2"})";

// Group 0 is the service's; group 1 holds the channels W1, W2 and C; groups 2 and 3 have none. The
// inks include one beyond the 16-bit plane and one just below its end.
std::string oneFile_Table(int current)
{
    // The groups are chosen so that single picks move between known places. T0 and T1 differ in
    // resolution only, so 720 to 600x1200 leads from group 0 to group 1. Film is found only in T2,
    // so Film with CMYK matches nothing. The two inks with byte escapes stand in ordinary
    // literals, because raw strings do not process escapes.
    return R"({"ec":0,"driverPropertyTable":{"colorCorrectionGroupList":[)"
           R"({"text":"T0","dpi":"720","ink":"CMYK","paper":"PP","inkChannelList":[{"channelName":"C"},{"channelName":"K"}]},)"
           R"({"text":"T1","dpi":"600x1200","ink":"CMYK","paper":"PP","inkChannelList":[{"channelName":"W1"},{"channelName":"W2"},{"channelName":"C"}]},)"
           "{\"text\":\"T2\",\"dpi\":\"600\",\"ink\":\"\xF0\x9F\x98\x80\",\"paper\":\"Film\"},"
           "{\"text\":\"T3\",\"dpi\":\"720\",\"ink\":\"\xEF\xBC\xA1\",\"paper\":\"PP\"}],"
           R"("dynamicPropertyList":[{"id":7,"index":2,"name":"speed","valueList":["a","b"]}],)"
           R"("curColorCorrectionGroupIndex":)" +
           std::to_string(current) + "}}";
}

// The spots text is pasted between the brackets as it is, so the caller brings the JSON quotes
// along. When it is empty the whole key is left out.
std::string oneFile_Image(float width, float height, const std::string& spots = "")
{
    return R"({"ec":0,"propertiesInfo":{"width":)" + std::to_string(width) + R"(,"height":)" + std::to_string(height) +
           R"(,"resX":300.0,"resY":300.0,"colorType":1,"isAlpha":false,"bit":8)" +
           (spots.empty() ? std::string() : R"(,"spotColorChannels":[)" + spots + "]") + "}}";
}

std::wstring oneFile_Text(DuiLib::CControlUI* control)
{
    return control->GetText().str();
}

// The failure box (155, "Tips"), answered with OK.
void oneFile_FailureBox()
{
    // Registered ahead of the click that opens the box. The ASSERT ends only this handler, not the
    // test.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Param_Get().text, L"S155");
        EXPECT_EQ(box->Param_Get().title, L"Tips");
        EXPECT_TRUE(modal.clickButton(L"S297"));
    });
}

class RipOneFile : public CRipServicePageTest
{
protected:
    void SetUp() override
    {
        // The base class comes first because the replies need a running service. They are set
        // here, before a test opens a page, because the page asks for both while it is built.
        CRipServicePageTest::SetUp();
        Service().Reply_Set("query:driverList", oneFile_DriverList);
        Service().Reply_Set("query:driverPropertyTable", oneFile_Table(0));
        m_images = settingstest::StartFolder() / "img";
        fs::create_directories(m_images);
    }
    void TearDown() override
    {
        // The length unit is an option of the whole process and one test changes it to inches, so
        // it is put back for the tests that follow.
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        // A job's monitor still running would query a service that is gone.
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_bus.count(EBrannochId::RipFile_Add_2_TaskList) >= m_jobs; }, 600000));
        // Comes after the wait above, because the base class takes the service down.
        CRipServicePageTest::TearDown();
    }
    std::wstring Image(const std::string& name) const { return FileHelper::wide_path_get(m_images / name); }
    // The input typed and left.
    void Input(Rip_zolv_Rip_Control* page, const std::wstring& path) { ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_inFilePath_Control, path)); }
    // Rip clicked and the job followed to its end; the request as the service read it.
    Serialize_cmd_rip Rip(Rip_zolv_Rip_Control* page)
    {
        // Earlier jobs leave their requests in the list, so the new one is recognised by a count
        // exactly one higher.
        const size_t before = Service().Requests_Of("rip").size();
        EXPECT_TRUE(UiTestKit::click(page->m_rip_Control));
        const auto requests = Service().Requests_Of("rip");
        Serialize_cmd_rip command;
        // Returns before the wait, which would otherwise run to its limit for a job that never
        // began.
        if (requests.size() != before + 1)
        {
            ADD_FAILURE() << "no rip request";
            return command;
        }
        // Raised only when a request was really sent. TearDown waits for this many job ends, so
        // counting a press that was turned down would make it wait in vain.
        ++m_jobs;
        // Two signs are awaited: the end message on the bus, and the button enabled again, which
        // shows that the page has handled that message too. With the first alone the next press
        // could meet a button that is still off.
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_bus.count(EBrannochId::RipFile_Add_2_TaskList) >= m_jobs && page->m_rip_Control->IsEnabled(); },
                                         600000));
        EXPECT_TRUE(command.Deserialize_from_str(requests.back().text));
        return command;
    }
    // Returned by value, so a test can change the record freely; the settings change only when the
    // record is handed back to be stored.
    static SStelvarRipParam Stored() { return GC_Helper::BasicConfig().stelvarRipParam(); }

    fs::path m_images;
    // The number of end messages that TearDown waits for. A test that clicks the button itself or
    // posts an end message by hand raises it too.
    size_t m_jobs = 0;
};
} // namespace

// Mend: the template page made before the driver list failed is freed with the page.
TEST_F(RipOneFile, ServiceDownLeavesThePageEmptyWithoutCallbackOrNotifier)
{
    Service_Down();
    const CLogMark info("Info");
    const int64_t before = CTiberonClock::Now_ms();
    auto* page = Open<Rip_zolv_Rip_Control>();
    // Ten attempts have to take nine seconds or more, so a page that gave up at the first refused
    // connection, or tried again without a pause, would fail here.
    EXPECT_GE(CTiberonClock::Now_ms() - before, 9000);
    EXPECT_TRUE(info.Has("connect attempt 10 of 10"));
    EXPECT_FALSE(info.Has("connect attempt 11"));
    ASSERT_EQ(BusTexts().size(), 1u);
    EXPECT_NE(BusTexts()[0].find(L"(connect server failure.)"), std::wstring::npos);
    EXPECT_EQ(page->GetCount(), 0);
    // The page has no children and its control pointers stay null, so code that handles a message
    // may not assume that the controls exist.
    EXPECT_EQ(page->m_rip_Control, nullptr);
    EXPECT_FALSE(CM_Helper::Callback_Remove(page, &Rip_zolv_Rip_Control::Brannoch_callback)) << "no bus callback";
    EXPECT_FALSE(m_host.pm().RemoveNotifier(page)) << "no notifier";
    // An end message for a page that has no controls. Were the callback still registered, it would
    // reach for the button, which is null here.
    const std::wstring path = Image("late.prn");
    EXPECT_TRUE(CM_Helper::post_message(EBrannochId::RipFile_Add_2_TaskList, path.data(), 0));
    UiTestKit::pump();
    ASSERT_NE(page->templatePage(), nullptr);
    // The template page exists but was never placed in the control tree, so the tree cannot free
    // it and the page has to.
    EXPECT_EQ(page->templatePage()->GetParent(), nullptr);
    // Taken while the template page lives. After the close it is only a key for the lookup.
    DuiLib::INotifyUI* templateNotifier = page->templatePage();
    Close(page);
    EXPECT_FALSE(m_host.pm().RemoveNotifier(templateNotifier)) << "the template page went with the page";
}

TEST_F(RipOneFile, ASilentDriverListEndsBySilenceBound)
{
    ripstandin::SRawReply silent;
    // The service takes the request and sends nothing back, which differs from a refused
    // connection: the wait has to end by its own limit. Only the lower bound is checked, so a slow
    // machine does not fail the test.
    silent.silent = true;
    Service().Raw_Push(silent);
    const int64_t before = CTiberonClock::Now_ms();
    auto* page = Open<Rip_zolv_Rip_Control>();
    EXPECT_GE(CTiberonClock::Now_ms() - before, int64_t(ProcessCmd_zolv::ReceiveSilence_ms));
    EXPECT_EQ(page->GetCount(), 0);
    EXPECT_EQ(BusTexts().size(), 1u);
}

TEST_F(RipOneFile, TheDriverTableFillsTheCombos)
{
    auto* page = Open<Rip_zolv_Rip_Control>();
    EXPECT_EQ(Items_Of(page->m_driverId_Control), (Texts{L"N1", L"N2"}));
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(page->m_driverId_Control), L"D2");
    // One request, made in the course of opening the page; the language is part of its key.
    EXPECT_EQ(Service().Requests_Of("query:driverPropertyTable:Chinese").size(), 1u);
    // The four groups hold 720, 600x1200, 600 and 720 again. The list shows each value once,
    // sorted as text and not as a number, with 600 ahead of 600x1200 because it is its beginning.
    EXPECT_EQ(Items_Of(page->m_dpi_Control), (Texts{L"600", L"600x1200", L"720"}));
    // By UTF-16 code units: the pair of surrogates (0xD83D) before 0xFF21.
    EXPECT_EQ(Items_Of(page->m_ink_Control), (Texts{L"CMYK", L"\U0001F600", L"\uFF21"}));
    EXPECT_EQ(Items_Of(page->m_paper_Control), (Texts{L"Film", L"PP"}));
    // Group 0 is the current one, so its three values are selected and its text is shown. The
    // width stays at 0.00 until an image has been asked about.
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(page->m_dpi_Control), L"720");
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(page->m_ink_Control), L"CMYK");
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(page->m_paper_Control), L"PP");
    EXPECT_EQ(oneFile_Text(page->m_colorCorrection_Control), L"T0");
    EXPECT_TRUE(page->m_rip_Control->IsEnabled());
    EXPECT_EQ(oneFile_Text(page->m_width_Control), L"0.00");
    UiTestKit::expectGeometryValid(m_host.root());
    Close(page);

    // The table's group out of range: the page selects nothing.
    Service().Reply_Set("query:driverPropertyTable", oneFile_Table(4));
    // The table is read while the page is built, so the changed reply needs a new page.
    page = Open<Rip_zolv_Rip_Control>();
    // -1 is the combo's value for no selection.
    for (DuiLib::CComboUI* combo : {page->m_dpi_Control, page->m_ink_Control, page->m_paper_Control})
        EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(oneFile_Text(page->m_colorCorrection_Control), L"");
}

TEST_F(RipOneFile, APickedDriverIsSelectedThenItsTableRead)
{
    auto* page = Open<Rip_zolv_Rip_Control>();
    // D2 is the driver selected at opening, so picking N1 is a real change.
    ASSERT_TRUE(UiTestKit::pickItem(page->m_driverId_Control, L"N1"));
    const auto requests = Service().Requests();
    // Guards the index below: size() is unsigned, and with fewer than two requests size() - 2
    // would wrap around.
    ASSERT_GE(requests.size(), 2u);
    // The order matters because the query for the table names no driver in its key: the service
    // has to know the new driver before its table is read.
    EXPECT_EQ(requests[requests.size() - 2].key, "selectDriver");
    EXPECT_NE(requests[requests.size() - 2].text.find(R"("driverId":"D1")"), std::string::npos) << requests[requests.size() - 2].text;
    EXPECT_EQ(requests.back().key, "query:driverPropertyTable:Chinese");
}

TEST_F(RipOneFile, TheThreeSelectionsPickTheGroupOrShowTheRedLabel)
{
    auto* page = Open<Rip_zolv_Rip_Control>();
    // Together with the ink CMYK and the paper PP, still selected from group 0, this is group 1.
    ASSERT_TRUE(UiTestKit::pickItem(page->m_dpi_Control, L"600x1200"));
    EXPECT_EQ(oneFile_Text(page->m_colorCorrection_Control), L"T1");
    EXPECT_EQ(page->m_colorCorrection_Control->GetBkColor(), 0u);
    const auto modify = Service().Requests_Of("modifyDriverPropertyTable");
    ASSERT_EQ(modify.size(), 1u);
    Serialize_cmd_modifyDriverPropertyTable sent;
    ASSERT_TRUE(sent.Deserialize_from_str(modify[0].text));
    EXPECT_EQ(sent.arg().driverId(), L"D2");
    // The new group index goes out together with the dynamic properties exactly as the table
    // brought them, so a change of group does not lose them.
    EXPECT_EQ(sent.arg().curColorCorrectionGroupIndex(), 1);
    ASSERT_EQ(sent.arg().dynamicProperty_list().size(), 1u);
    EXPECT_EQ(sent.arg().dynamicProperty_list()[0].id(), 7);
    EXPECT_EQ(sent.arg().dynamicProperty_list()[0].index(), 2);
    EXPECT_EQ(sent.arg().dynamicProperty_list()[0].value_list(), (Texts{L"a", L"b"}));
    // The service was told 1 and the page's copy still says 0, so this index cannot be used to
    // learn which group is chosen now.
    EXPECT_EQ(page->propertyTable().curColorCorrectionGroupIndex(), 0) << "the page's table stays as received";

    // 600x1200, CMYK and Film occur together in no group. The label then shows S273 on opaque red
    // instead of a group's text.
    ASSERT_TRUE(UiTestKit::pickItem(page->m_paper_Control, L"Film"));
    EXPECT_EQ(oneFile_Text(page->m_colorCorrection_Control), L"S273");
    EXPECT_EQ(page->m_colorCorrection_Control->GetBkColor(), 0xFFFF0000u);
    // The one request is that of the first pick. A choice without a group has no index that could
    // be sent.
    EXPECT_EQ(Service().Requests_Of("modifyDriverPropertyTable").size(), 1u) << "nothing sent";
    UiTestKit::expectGeometryValid(m_host.root());
    {
        // The shot, of the page opened again in the operator's words on the same choice (the red
        // label above reads its id).
        const UiTestKit::WordsShown words;
        // A reopened page starts from the table again, with 720, CMYK and PP, so Film has to be
        // picked once more. That again matches no group.
        Close(page);
        page = Open<Rip_zolv_Rip_Control>();
        ASSERT_TRUE(UiTestKit::pickItem(page->m_paper_Control, L"Film"));
        EXPECT_EQ(page->m_colorCorrection_Control->GetBkColor(), 0xFFFF0000u);
        UiTestKit::expectGeometryValid(m_host.root());
        UiTestKit::shot(m_host.hwnd(), "Rip_zolv_Rip_Control", "no_group");
    }

    // Without a group the press is answered with the failure box and no request leaves. The press
    // does not go through Rip(), which expects a request and reports its absence.
    oneFile_FailureBox();
    ASSERT_TRUE(UiTestKit::click(page->m_rip_Control));
    EXPECT_TRUE(Service().Requests_Of("rip").empty());
}

TEST_F(RipOneFile, TheInputAsksForItsSizeAndNamesTheOutput)
{
    const struct
    {
        // Whether the output path is the operator's own. If not, it is made from the input by
        // adding ".prn" to the whole name, so a.tif becomes a.tif.prn.
        bool manual;
        std::wstring output;
    } cases[] = {{false, Image("a.tif") + L".prn"}, {true, L"/out/x.prn"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.manual ? "manual" : "automatic");
        SStelvarRipParam record = Stored();
        record.out_prn_path_Manual(c.manual);
        // Stored in both cases, so the automatic case also shows that a stored path gives way to
        // the name made from the input.
        record.out_prn_path(L"/out/x.prn");
        // Stored before the page opens, because the page takes its output settings from the record
        // while it is built.
        ASSERT_TRUE(GC_Helper::BasicConfig().stelvarRipParam(record, true));
        auto* page = Open<Rip_zolv_Rip_Control>();
        EXPECT_EQ(page->m_outputFilePath_Control->IsEnabled(), c.manual);
        EXPECT_EQ(page->m_outputFilePath_Select->IsEnabled(), c.manual);
        Input(page, Image("a.tif"));
        EXPECT_EQ(Service().Requests_Of("query:fileProperties").back().image, FileHelper::fs_path(Image("a.tif")).string());
        EXPECT_EQ(oneFile_Text(page->m_outputFilePath_Control), c.output);
        EXPECT_TRUE(page->m_rip_Control->IsEnabled());
        EXPECT_EQ(oneFile_Text(page->m_width_Control), L"100.00");
        EXPECT_EQ(oneFile_Text(page->m_height_Control), L"50.00");
        Close(page);
    }

    // The query fails: "Rip" off, the size as it was.
    auto* page = Open<Rip_zolv_Rip_Control>();
    // A first image that answers, so there is a size which the failed query can be seen to leave
    // alone.
    Input(page, Image("a.tif"));
    Service().Reply_Set("query:fileProperties", R"({"ec":3,"info":"unreadable"})");
    Input(page, Image("b.tif"));
    EXPECT_FALSE(page->m_rip_Control->IsEnabled());
    EXPECT_EQ(oneFile_Text(page->m_width_Control), L"100.00");
    // The image size kept inside the page also stays that of the last successful answer, not only
    // the text on show.
    EXPECT_EQ(page->imageWidth(), 100.0f);
}

TEST_F(RipOneFile, TheSizeKeepsTheImagesProportion)
{
    auto* page = Open<Rip_zolv_Rip_Control>();
    // Before any successful query nothing follows.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_width_Control, L"50"));
    // With no image known there is no proportion to apply, so the height keeps its opening value.
    EXPECT_EQ(oneFile_Text(page->m_height_Control), L"0.00");

    Service().Reply_Set("query:fileProperties", oneFile_Image(200, 100));
    Input(page, Image("a.tif"));
    // The image is 200 by 100, so the width is twice the height: width 50 gives height 25, and
    // height 80 gives width 160. Text that is no number counts as zero and brings the other side
    // to 0.00.
    const struct
    {
        bool width;
        const wchar_t* typed;
        const wchar_t* other;
    } cases[] = {{true, L"50", L"25.00"}, {false, L"80", L"160.00"}, {true, L"abc", L"0.00"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(StringUtils::wstring_2_string(c.typed));
        // The cases share one page. Each result follows from the image's own size and not from the
        // numbers last shown, so even the zero of one case could not spoil the next.
        ASSERT_TRUE(UiTestKit::typeAndLeave(c.width ? page->m_width_Control : page->m_height_Control, c.typed));
        EXPECT_EQ(oneFile_Text(c.width ? page->m_height_Control : page->m_width_Control), c.other);
    }
}

TEST_F(RipOneFile, SizesShowInTheDisplayUnitAndTravelInMillimetres)
{
    // Set before the page opens and put back by TearDown. The answer of the service stays in
    // millimetres: 254 / 25.4 shows as 10.00 inches and 127 / 25.4 as 5.00.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    Service().Reply_Set("query:fileProperties", oneFile_Image(254, 127));
    auto* page = Open<Rip_zolv_Rip_Control>();
    Input(page, Image("a.tif"));
    EXPECT_EQ(oneFile_Text(page->m_width_Control), L"10.00");
    EXPECT_EQ(oneFile_Text(page->m_height_Control), L"5.00");
    const Serialize_cmd_rip sent = Rip(page);
    ASSERT_EQ(sent.arg().layout().ImageInfo_list().size(), 1u);
    const std::vector<float> rect = sent.arg().layout().ImageInfo_list()[0].rect();
    ASSERT_EQ(rect.size(), 4u);
    // On the way out the inches become millimetres again, 10 x 25.4 = 254. The tolerance allows
    // for floating-point rounding in the two conversions.
    EXPECT_NEAR(rect[2], 254.0f, 0.01f);
    EXPECT_NEAR(rect[3], 127.0f, 0.01f);
}

TEST_F(RipOneFile, ARotationOfNinetyOrTwoSeventySwapsTheRect)
{
    auto* page = Open<Rip_zolv_Rip_Control>();
    Input(page, Image("a.tif"));
    // The default image is 100 by 50, so width 200 already brings the height to 100, and typing
    // 100 there leads back to 200. Both sides agree whichever is typed last.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_width_Control, L"200"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_height_Control, L"100"));
    const struct
    {
        // The rect holds left, top, width and height. A quarter turn either way swaps the last
        // two, 200 by 100 becoming 100 by 200, while a half turn keeps them.
        int rotation;
        std::vector<float> rect;
    } cases[] = {{0, {0, 0, 200, 100}}, {90, {0, 0, 100, 200}}, {180, {0, 0, 200, 100}}, {270, {0, 0, 100, 200}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rotation);
        ASSERT_TRUE(UiTestKit::pickItem(page->m_rotation_Control, std::to_wstring(c.rotation)));
        // Each case runs a whole job to its end, so the button is on again when the next one
        // starts.
        const Serialize_cmd_rip sent = Rip(page);
        ASSERT_EQ(sent.arg().layout().ImageInfo_list().size(), 1u);
        EXPECT_EQ(sent.arg().layout().ImageInfo_list()[0].rect(), c.rect);
        EXPECT_EQ(sent.arg().layout().ImageInfo_list()[0].rotation(), c.rotation);
    }
}

TEST_F(RipOneFile, RotationMirrorAndOutputAreStoredAtOnce)
{
    auto* page = Open<Rip_zolv_Rip_Control>();
    ASSERT_TRUE(UiTestKit::pickItem(page->m_rotation_Control, L"90"));
    ASSERT_TRUE(UiTestKit::pickItem(page->m_mirror_Control, L"S196"));
    // Switches the output path to manual. This must come before the typing, because the output
    // edit is disabled while the path is made automatically.
    ASSERT_TRUE(UiTestKit::toggle(page->m_outFilePath_Manual));
    EXPECT_TRUE(page->m_outputFilePath_Control->IsEnabled());
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_outputFilePath_Control, L"/out/typed.prn"));
    EXPECT_EQ(Stored().rotation(), 90);
    EXPECT_EQ(Stored().mirror(), 1);
    EXPECT_TRUE(Stored().out_prn_path_Manual());
    EXPECT_EQ(Stored().out_prn_path(), L"/out/typed.prn");
    Close(page);

    // Drops the settings held in memory, so the values checked from here on can only have come
    // from the file.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(Stored().out_prn_path(), L"/out/typed.prn") << "in the file";
    page = Open<Rip_zolv_Rip_Control>();
    EXPECT_EQ(ComboUI_Custom::selected_int(page->m_rotation_Control), 90);
    EXPECT_EQ(ComboUI_Custom::selected_int(page->m_mirror_Control), 1);
    EXPECT_TRUE(DUI_Helper::checkBox_2_bool(page->m_outFilePath_Manual));
    EXPECT_EQ(oneFile_Text(page->m_outputFilePath_Control), L"/out/typed.prn");

    // Refused: logged, the pick stays on the page, the store as it was.
    wendlecot_test::RecordSet_Refuse("SStelvarRipParam");
    const settingstest::CErrorLogMark errors;
    // After a refused store the page and the settings differ on purpose: the combo shows 180 while
    // the record still holds 90, and the error log tells why.
    ASSERT_TRUE(UiTestKit::pickItem(page->m_rotation_Control, L"180"));
    EXPECT_TRUE(errors.Has("failure: the rotation was not stored"));
    EXPECT_EQ(ComboUI_Custom::selected_int(page->m_rotation_Control), 180);
    EXPECT_EQ(Stored().rotation(), 90);
}

TEST_F(RipOneFile, TheInputDialogStartsAtThePreviousPathAndStoresTheChoice)
{
    const fs::path previous = m_images / "earlier";
    fs::create_directories(previous);
    // The previous path is a folder here, and the dialog is expected to open in that folder
    // itself.
    ASSERT_TRUE(GC_Helper::GeneralConfig().PreviousFilePath(FileHelper::wide_path_get(previous), true));
    auto* page = Open<Rip_zolv_Rip_Control>();
    const CDialogRecorder dialogs;
    // The cancelled dialog is recorded too, as entry 0, so the accepted one is entry 1 further
    // down.
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    ASSERT_TRUE(UiTestKit::click(page->m_inFilePath_Select));
    EXPECT_TRUE(Service().Requests_Of("query:fileProperties").empty());
    EXPECT_EQ(oneFile_Text(page->m_inFilePath_Control), L"");

    settingstest::File_Write(m_images / "chosen.tif", "image");
    const std::wstring chosen = Image("chosen.tif");
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({chosen}));
    ASSERT_TRUE(UiTestKit::click(page->m_inFilePath_Select));
    ASSERT_EQ(dialogs.seen().size(), 2u);
    const SDialogSeen& seen = dialogs.seen()[1];
    EXPECT_FALSE(seen.save);
    // Still the folder set at the beginning, since the cancelled dialog did not change the
    // previous path.
    EXPECT_EQ(seen.folder, FileHelper::wide_path_get(previous));
    ASSERT_EQ(seen.filters.size(), 2u);
    EXPECT_EQ(seen.filters[0].name, L"S221 S160");
    EXPECT_EQ(seen.filters[0].patterns, (Texts{L"tif", L"png", L"bmp", L"jpg", L"pdf"}));
    EXPECT_EQ(seen.filters[1].patterns, Texts{L"*"});
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), chosen);
    EXPECT_EQ(oneFile_Text(page->m_inFilePath_Control), chosen);
    // A file chosen in the dialog has the same effects as a typed one: its size is asked for and
    // the output is named after it.
    EXPECT_EQ(Service().Requests_Of("query:fileProperties").size(), 1u);
    EXPECT_EQ(oneFile_Text(page->m_outputFilePath_Control), chosen + L".prn");
}

TEST_F(RipOneFile, TheOutputDialogProposesTheInputsStem)
{
    SStelvarRipParam record = Stored();
    // The output button is enabled only when the path is manual, so the record is changed before
    // the page opens.
    record.out_prn_path_Manual(true);
    ASSERT_TRUE(GC_Helper::BasicConfig().stelvarRipParam(record, true));
    auto* page = Open<Rip_zolv_Rip_Control>();
    Input(page, L"/img/a.tif");
    const CDialogRecorder dialogs;
    const std::wstring chosen = Image("out.prn");
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({chosen}));
    ASSERT_TRUE(UiTestKit::click(page->m_outputFilePath_Select));
    ASSERT_EQ(dialogs.seen().size(), 1u);
    EXPECT_TRUE(dialogs.seen()[0].save);
    // The proposed name is the input without its folder and extension: /img/a.tif gives "a".
    EXPECT_EQ(dialogs.seen()[0].fileName, L"a");
    ASSERT_EQ(dialogs.seen()[0].filters.size(), 2u);
    EXPECT_EQ(dialogs.seen()[0].filters[0].name, L"S305 S160");
    EXPECT_EQ(dialogs.seen()[0].filters[0].patterns, Texts{L"prn"});
    EXPECT_EQ(oneFile_Text(page->m_outputFilePath_Control), chosen);
    // The chosen path goes into the record at once, like a typed one, without waiting for a job.
    EXPECT_EQ(Stored().out_prn_path(), chosen);

    // The previous path not stored: the choice is not used.
    wendlecot_test::RecordSet_Refuse("SUIRestoreData");
    const settingstest::CErrorLogMark errors;
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({Image("other.prn")}));
    // The button opens a dialog that accepts other.prn, but the page needs the previous path
    // stored first. As that is refused, the edit keeps the earlier choice and the failure is
    // logged.
    ASSERT_TRUE(UiTestKit::click(page->m_outputFilePath_Select));
    EXPECT_EQ(oneFile_Text(page->m_outputFilePath_Control), chosen);
    EXPECT_TRUE(errors.Has("failure"));
}

TEST_F(RipOneFile, TheRequestCarriesTheImageAndTheTemplatesColours)
{
    auto* page = Open<Rip_zolv_Rip_Control>();
    Serialize_RipColorTemplate colours;
    // One value away from its default is enough to show that the template's colours travel with
    // the image. The gammas checked below keep their defaults of 1.
    colours.ripParam_CMYK().colorChannelsControl().brightness(0.25f);
    ASSERT_TRUE(page->templatePage()->DataParam(colours));
    ASSERT_TRUE(UiTestKit::pickItem(page->m_mirror_Control, L"S489"));
    Input(page, Image("a.tif"));
    const settingstest::CErrorLogMark errors;
    // The job runs until the test lets it end, so that the click's own event pump cannot see it end.
    Service().StatusScript_Set({R"({"ec":0,"status":1,"progress":10})"});
    // Pressed directly and not through Rip(), which would wait for an end that the script does not
    // yet allow.
    ASSERT_TRUE(UiTestKit::click(page->m_rip_Control));
    ++m_jobs;
    EXPECT_FALSE(page->m_rip_Control->IsEnabled()) << "while the monitor runs";
    // The monitor asks for the status again and again, so replacing the script ends the running
    // job at its next question.
    Service().StatusScript_Set({R"({"ec":0,"status":2,"progress":100.0})"});
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return page->m_rip_Control->IsEnabled(); }, 600000));
    const auto requests = Service().Requests_Of("rip");
    ASSERT_EQ(requests.size(), 1u);
    Serialize_cmd_rip sent;
    ASSERT_TRUE(sent.Deserialize_from_str(requests[0].text));
    EXPECT_EQ(sent.arg().prn(), Image("a.tif") + L".prn");
    EXPECT_EQ(sent.arg().tiff(), Serialize_cmd_rip::temp_output_tiff_path());
    ASSERT_EQ(sent.arg().layout().ImageInfo_list().size(), 1u);
    const SImageInfo_rip& image = sent.arg().layout().ImageInfo_list()[0];
    EXPECT_EQ(image.image(), Image("a.tif"));
    // Left and top are zero and the rest is the default image size, 100 by 50, because no rotation
    // was picked.
    EXPECT_EQ(image.rect(), (std::vector<float>{0, 0, 100, 50}));
    EXPECT_EQ(image.mirror(), EMirrorMode_zolv::vertical);
    EXPECT_FLOAT_EQ(image.colorChannelsControl().brightness(), 0.25f);
    EXPECT_EQ(image.colorChannelsControl().gammas(), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(errors.Text(), "");

    // The print file's preview cannot be forgotten: nothing is sent, nothing shown.
    ASSERT_TRUE(GC_Helper::PreviewFilePath().PreviewFilePath_Add(Image("a.tif") + L".prn", Image("a.png"), true));
    // The preview entry added above belongs to this job's print file. With its store refusing to
    // be written the entry cannot be removed, and the page has to stop before it sends anything.
    wendlecot_test::Serialize_Refuse(L"PreviewFilePath.xml");
    const size_t texts = BusTexts().size();
    ASSERT_TRUE(UiTestKit::click(page->m_rip_Control));
    EXPECT_EQ(Service().Requests_Of("rip").size(), 1u);
    EXPECT_EQ(BusTexts().size(), texts);
    // No job was started, so no end message would come to enable the button again. It has to be
    // left on.
    EXPECT_TRUE(page->m_rip_Control->IsEnabled());
}

TEST_F(RipOneFile, SpotColourChannelsComeFromTheGroupTheTemplateAndTheImage)
{
    auto* page = Open<Rip_zolv_Rip_Control>();
    Input(page, Image("a.tif"));
    SSpotColorChannelControl control;
    // A name that no channel of the group has. What is sent bears the name W1, so the name comes
    // from the group and only the settings from the template.
    control.name(L"X");
    control.produceType(ESpotColor_ProduceType::color100);
    control.spotColorIndex(4);
    control.isDecrease(true);
    control.Decrease_list({1, 2, 3, 4});
    Serialize_RipColorTemplate withOne;
    withOne.SpotColorChannelControl_list({control}, false);

    {
        SCOPED_TRACE("group W1, W2, C; no template list; the image names W2");
        ASSERT_TRUE(UiTestKit::pickItem(page->m_dpi_Control, L"600x1200"));
        // Set after the input was entered, so the channel names can only come from a second query
        // made at the press. The group's channels are W1, W2 and C, counted from 0, so W2 is sent
        // with index 1, and the two that the image does not name are left out.
        Service().Reply_Set("query:fileProperties", oneFile_Image(100, 50, R"("W2")"));
        const auto sent = Rip(page).arg().layout().SpotColorChannel_list();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), L"W2");
        EXPECT_EQ(sent[0].spotColorIndex(), 1);
        EXPECT_EQ(sent[0].produceType(), ESpotColor_ProduceType::spotcolor);
    }
    {
        SCOPED_TRACE("one template control");
        // The image still names W2, yet W1 is sent: a template list takes the place of the image's
        // names. Its first control goes to the group's first channel, and the channels without a
        // control are not sent.
        ASSERT_TRUE(page->templatePage()->DataParam(withOne));
        const auto sent = Rip(page).arg().layout().SpotColorChannel_list();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), L"W1");
        EXPECT_EQ(sent[0].produceType(), ESpotColor_ProduceType::color100);
        EXPECT_EQ(sent[0].spotColorIndex(), 4);
        EXPECT_TRUE(sent[0].isDecrease());
        EXPECT_EQ(sent[0].Decrease_list(), (std::vector<int32_t>{1, 2, 3, 4}));
    }
    {
        SCOPED_TRACE("no template list; the image query fails");
        // An empty template list makes the page ask the image again, so a failing query now
        // matters: the failure box opens and no request is sent.
        ASSERT_TRUE(page->templatePage()->DataParam(Serialize_RipColorTemplate()));
        Service().Reply_Set("query:fileProperties", R"({"ec":3,"info":"gone"})");
        const size_t before = Service().Requests_Of("rip").size();
        oneFile_FailureBox();
        ASSERT_TRUE(UiTestKit::click(page->m_rip_Control));
        EXPECT_EQ(Service().Requests_Of("rip").size(), before);
    }
    {
        SCOPED_TRACE("a group without channels");
        // The image names W1, but the chosen group has no channels that could match, so the list
        // stays empty and the job still runs.
        Service().Reply_Set("query:fileProperties", oneFile_Image(100, 50, R"("W1")"));
        // After this pick the choice, 600x1200 with the new ink, has no group. Only the resolution
        // picked next completes T3, which the ASSERT confirms before the job.
        ASSERT_TRUE(UiTestKit::pickItem(page->m_ink_Control, L"\uFF21"));
        ASSERT_TRUE(UiTestKit::pickItem(page->m_dpi_Control, L"720"));
        ASSERT_EQ(oneFile_Text(page->m_colorCorrection_Control), L"T3");
        EXPECT_TRUE(Rip(page).arg().layout().SpotColorChannel_list().empty());
    }
}

// Mend: the monitor's messages reach the controls on the UI thread only (the kit fails a test on any
// call of the UI layer from another thread), and only while the page lives.
TEST_F(RipOneFile, TheMonitorsMessagesMoveTheBarAndEnableRipOnTheUiThread)
{
    auto* page = Open<Rip_zolv_Rip_Control>();
    Input(page, Image("a.tif"));
    Service().StatusScript_Set({R"({"ec":0,"status":1,"progress":25.5})"});
    ASSERT_TRUE(UiTestKit::click(page->m_rip_Control));
    ++m_jobs;
    // 25.5 has an exact binary form, so the float can be compared with == here.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return page->m_progress_Control->value() == 25.5f; }, 600000));
    EXPECT_FALSE(page->m_rip_Control->IsEnabled());
    Service().StatusScript_Set({R"({"ec":0,"status":2,"progress":100.0})"});
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return page->m_rip_Control->IsEnabled(); }, 600000));
    // The value of the last status has reached the bar as well, so it does not stop at the 25.5 of
    // the running job.
    EXPECT_EQ(page->m_progress_Control->value(), 100.0f);

    // A failed job: its text, and "Rip" stays off until the input changes.
    Service().StatusScript_Set({R"({"ec":0,"status":4,"info":"ink missing"})"});
    // This job is not added to m_jobs: its end is followed by the error text and not by an end
    // message.
    ASSERT_TRUE(UiTestKit::click(page->m_rip_Control));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return !BusTexts().empty() && BusTexts().back() == L"S155\nink missing"; }, 600000));
    // Lets messages still waiting reach the page, so that the button is seen off after they were
    // handled and not merely before.
    UiTestKit::pump();
    EXPECT_FALSE(page->m_rip_Control->IsEnabled());
    // The new input is asked about with success, and that is what enables the button again after a
    // failed job.
    Input(page, Image("b.tif"));
    EXPECT_TRUE(page->m_rip_Control->IsEnabled());

    // Another poster's messages act the same.
    page->m_rip_Control->SetEnabled(false);
    const float value = 12.5f;
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Progress_Value, &value, sizeof value));
    // The path travels as 16-bit units whatever the width of wchar_t, and its length is given in
    // bytes: six characters make 12.
    const std::u16string path = u"/x.prn";
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::RipFile_Add_2_TaskList, path.data(), static_cast<int>(path.size() * 2)));
    // The bus counts a message posted by hand like the end of a job, so the number TearDown waits
    // for goes up with it.
    ++m_jobs;
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return page->m_rip_Control->IsEnabled(); }, 600000));
    EXPECT_EQ(page->m_progress_Control->value(), 12.5f);
}

TEST_F(RipOneFile, ATabChangedWhileAJobRunsLeavesItsLaterMessagesToNobody)
{
    auto* container = Open<Rip_zolv_Container>();
    auto* page = dynamic_cast<Rip_zolv_Rip_Control*>(container->page());
    ASSERT_NE(page, nullptr);
    Input(page, Image("a.tif"));
    Service().StatusScript_Set({R"({"ec":0,"status":1,"progress":25.5})"});
    ASSERT_TRUE(UiTestKit::click(page->m_rip_Control));
    ++m_jobs;
    // The progress on the bar proves that the monitor runs and that its messages reach this page,
    // so the tab is changed in the middle of a job.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return page->m_progress_Control->value() == 25.5f; }, 600000));
    for (const auto& [type, option] : container->items())
    {
        if (type == Rip_zolv_Container::EItemType_Driver)
        {
            ASSERT_TRUE(UiTestKit::click(option));
        }
    }
    // The driver page is shown now (the RIP page is freed: its address may come again).
    ASSERT_NE(dynamic_cast<Rip_zolv_Driver_Control*>(container->page()), nullptr);
    // Only now may the job end, when the page that started it no longer exists.
    Service().StatusScript_Set({R"({"ec":0,"status":2,"progress":100.0})"});
    // The test's own recorder sees the end message, so the wait does not depend on the page.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_bus.count(EBrannochId::RipFile_Add_2_TaskList) >= 1; }, 600000));
    // Gives a message still on its way to the freed page the chance to arrive inside this test,
    // where the harm would be noticed.
    UiTestKit::pump();
}

TEST_F(RipOneFile, TreesAndShots)
{
    const UiTestKit::PageMaker make = [](DuiLib::CPaintManagerUI& pm) { return new Rip_zolv_Rip_Control(&pm); };
    EXPECT_UI_TREE_GOLDEN("Rip_zolv_Rip_Control_table", make);
    EXPECT_UI_TREE_GOLDEN("Rip_zolv_Rip_Control_no_group", make, [](DuiLib::CControlUI* control) {
        auto* page = dynamic_cast<Rip_zolv_Rip_Control*>(control);
        ASSERT_NE(page, nullptr);
        // With 720 and CMYK selected by the table, Film matches no group, so this tree holds the
        // red label.
        ASSERT_TRUE(UiTestKit::pickItem(page->m_paper_Control, L"Film"));
    });
    {
        const UiTestKit::WordsShown words;
        auto* page = Open<Rip_zolv_Rip_Control>();
        UiTestKit::expectGeometryValid(m_host.root());
        UiTestKit::shot(m_host.hwnd(), "Rip_zolv_Rip_Control", "table");
        Close(page);
    }

    // Everything that needs the driver table is done by now. The page built from here on stays
    // without controls.
    Service_Down();
    EXPECT_UI_TREE_GOLDEN("Rip_zolv_Rip_Control_service_down", make);
    const UiTestKit::WordsShown words;
    // The returned page is not needed: it is empty, and only the window is checked and drawn.
    Open<Rip_zolv_Rip_Control>();
    UiTestKit::expectGeometryValid(m_host.root());
    UiTestKit::shot(m_host.hwnd(), "Rip_zolv_Rip_Control", "service_down");
}
