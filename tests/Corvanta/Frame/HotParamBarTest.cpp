// The hot-parameter bar: its controls by the machine's flags, the commits of its fields and combos, the
// corrections, its answers to the bus messages through the main window's chain, the origin display,
// its menu, and its tree, geometry and shots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PrinterProperty.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "Fendrake.h"
#include "FrameFixture.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "MainWnd_HotParamBar.h"
#include "Menu_HotParamBar.h"
#include "MessageBoxUI.h"
#include "Morvayne.h"
#include "SpinBoxUI_Custom.h"
#include "Tessaline.h"
#include "UiShot.h"
#include "UiTree.h"

namespace corvantatest
{
namespace
{
namespace fs = std::filesystem;
using UiTestKit::UiMachine;

// The wParam of an inline bus message as the main window hands it on.
uint64_t hotParamBar_wParam(EBrannochId id, unsigned length)
{
    return 2u | (static_cast<uint64_t>(static_cast<uint32_t>(id)) << 8) | (static_cast<uint64_t>(length) << 40);
}

// The settings the cases change, in memory (a reload brings back the files).
template <class TRecord, class TGet, class TSet>
void hotParamBar_edit(TGet get, TSet set, const std::function<void(TRecord&)>& change)
{
    TRecord record = get();
    change(record);
    ASSERT_TRUE(set(record));
}
void axisX(const std::function<void(SAxisCommon_X&)>& change)
{
    hotParamBar_edit<SAxisCommon_X>([] { return GC_Helper::AxisParam().AxisCommon_x(); },
                                    [](const SAxisCommon_X& r) { return GC_Helper::AxisParam().AxisCommon_x_Set(r, false); }, change);
}
void axisY(const std::function<void(SAxisCommon_Y&)>& change)
{
    hotParamBar_edit<SAxisCommon_Y>([] { return GC_Helper::AxisParam().AxisCommon_y(); },
                                    [](const SAxisCommon_Y& r) { return GC_Helper::AxisParam().AxisCommon_y_Set(r, false); }, change);
}
void axisZ(const std::function<void(SAxisCommon_Z&)>& change)
{
    hotParamBar_edit<SAxisCommon_Z>([] { return GC_Helper::AxisParam().AxisCommon_z(); },
                                    [](const SAxisCommon_Z& r) { return GC_Helper::AxisParam().AxisCommon_z_Set(r, false); }, change);
}
void dpCommon(const std::function<void(SDPConfig_Common&)>& change)
{
    hotParamBar_edit<SDPConfig_Common>([] { return GC_Helper::DPConfig().CommonData(); },
                                       [](const SDPConfig_Common& r) { return GC_Helper::DPConfig().CommonData_Set(r, false); }, change);
}
void basicCommon(const std::function<void(SBasicCommonParam&)>& change)
{
    hotParamBar_edit<SBasicCommonParam>([] { return GC_Helper::BasicConfig().BasicCommonParam(); },
                                        [](const SBasicCommonParam& r) { return GC_Helper::BasicConfig().BasicCommonParam_Set(r, false); }, change);
}
void board(int kind, int heads)
{
    SPrinterProperty_Board record = GC_Helper::PrinterProperty().Board();
    record.HeadBoardType = static_cast<EHeadBoardType>(kind);
    record.HeadNums = heads;
    ASSERT_TRUE(GC_Helper::PrinterProperty().Board_Set(record, false));
}
void speedMode(int mode)
{
    SPrintSpeed record = GC_Helper::PrintSpeed().PrintSpeed();
    record.SpeedModeCur = mode;
    ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(record, true));
}
void configSets(const std::vector<std::wstring>& names, const std::wstring& current)
{
    ASSERT_TRUE(GC_Helper::ConfigType().items_Set(names, true));
    if (!current.empty())
    {
        ASSERT_TRUE(GC_Helper::ConfigType().Current_Name_Set(current));
    }
}

bool enabled(DuiLib::CControlUI* control)
{
    return control && control->IsEnabled();
}
bool shown(DuiLib::CControlUI* control)
{
    return control && control->IsVisible();
}

std::u16string utf16(const std::wstring& text)
{
    return std::u16string(text.begin(), text.end());
}

std::string fileText(const fs::path& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The refused X origin's three lines, in the id-text mode.
std::wstring refusedText(const std::wstring& typed, const std::wstring& lowest)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring limit = texts.StringConnect({6, 114});
    return L"S497 < " + limit + L"\n" + GeneralUnitHelper::AddCertainUnitAbbreviation_copy(L"S497", EGeneralUnit::Millimeter) + L" = " + typed +
           L"\n" + GeneralUnitHelper::AddCertainUnitAbbreviation_copy(limit, EGeneralUnit::Millimeter) + L" = " + lowest;
}

// A bar on a settings machine in a host window of the kit's screen width.
class HotParamBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        m_machine = std::make_unique<UiMachine>("usb3-default");
        m_machine->status(EFallowmere::Ready);
        // The job parameters the corrections go to, as the stack's start makes them.
        Tessaline::Initialize();
    }
    void TearDown() override
    {
        bar_close();
        Tessaline::UnInitialize();
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        GC_Helper::Is_Emulate_CertainPC_Set(false);
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        CSerialize_LocalString::IdText_Set(false);
    }

    MainWnd_HotParamBar* bar_open()
    {
        bar_close();
        m_host = std::make_unique<UiTestKit::HostWindow>(1920, 120);
        m_bar = new MainWnd_HotParamBar(m_host->pmp());
        m_host->add(m_bar);
        m_host->show();
        return m_bar;
    }
    void bar_close()
    {
        if (m_host)
            m_host->close();
        m_host.reset();
        m_bar = nullptr;
    }
    // A fresh store: every record as its file holds it.
    static void reread() { UiMachine::reloadSettings(); }

    std::unique_ptr<UiMachine> m_machine;
    std::unique_ptr<UiTestKit::HostWindow> m_host;
    MainWnd_HotParamBar* m_bar = nullptr;
};
} // namespace

// ---- construction by the machine's flags -----------------------------------------------------------

TEST_F(HotParamBar, OriginGroupsFollowTheirFlagsAndThePrinterStyle)
{
    const UiTestKit::WordsShown words;
    const struct
    {
        const char* name;
        std::function<void()> setup;
        std::function<void(MainWnd_HotParamBar&)> check;
    } cases[] = {
        {"style 6: negative X and Y fields", [] { dpCommon([](SDPConfig_Common& d) { d.PrinterStyle = 6; }); },
         [](MainWnd_HotParamBar& bar) {
             EXPECT_NE(bar.m_origin_x_Control_Negative, nullptr);
             EXPECT_NE(bar.m_origin_y_Control_Negative, nullptr);
             EXPECT_EQ(bar.m_origin_x_Grid->DataCount(), 3);
         }},
        {"style 1 with double Y: no negative field, Y holds check box, field and button",
         [] { dpCommon([](SDPConfig_Common& d) { d.PrinterStyle = 1; d.DoubleY_Enable = true; }); },
         [](MainWnd_HotParamBar& bar) {
             EXPECT_EQ(bar.m_origin_x_Control_Negative, nullptr);
             EXPECT_EQ(bar.m_origin_y_Control_Negative, nullptr);
             ASSERT_NE(bar.m_origin_y_Grid, nullptr);
             EXPECT_EQ(bar.m_origin_y_Grid->DataCount(), 3);
             EXPECT_NE(bar.m_origin_y_StartPos_Button, nullptr);
         }},
        {"X on-bar flag clear: no X group", [] { axisX([](SAxisCommon_X& x) { x.originOnBar = false; }); },
         [](MainWnd_HotParamBar& bar) {
             EXPECT_EQ(bar.m_origin_x_Grid, nullptr);
             EXPECT_EQ(bar.m_origin_x_Control_Positive, nullptr);
             EXPECT_NE(bar.m_origin_y_Grid, nullptr);
         }},
        {"Y on-bar flag clear: no Y group", [] { axisY([](SAxisCommon_Y& y) { y.originOnBar = false; }); },
         [](MainWnd_HotParamBar& bar) {
             EXPECT_EQ(bar.m_origin_y_Grid, nullptr);
             EXPECT_EQ(bar.m_origin_y_CheckBox, nullptr);
         }},
        {"Y editable flag clear: no Y controls", [] { axisY([](SAxisCommon_Y& y) { y.originEditable = false; }); },
         [](MainWnd_HotParamBar& bar) {
             EXPECT_EQ(bar.m_origin_y_CheckBox, nullptr);
             EXPECT_EQ(bar.m_origin_y_Control_Positive, nullptr);
             EXPECT_EQ(bar.m_origin_y_Grid, nullptr);
         }},
        {"Z fitted and on the bar, mode flag set: Z group shown",
         [] { axisZ([](SAxisCommon_Z& z) { z.zEnable = true; z.zAutoHeight = true; }); },
         [](MainWnd_HotParamBar& bar) {
             EXPECT_TRUE(shown(bar.m_origin_z_Grid));
             UiTestKit::shot(&bar, "MainWnd_HotParamBar", "z_group");
         }},
        {"Z fitted and on the bar, mode flag clear: Z group hidden",
         [] { axisZ([](SAxisCommon_Z& z) { z.zEnable = true; z.zAutoHeight = false; }); },
         [](MainWnd_HotParamBar& bar) {
             ASSERT_NE(bar.m_origin_z_Grid, nullptr);
             EXPECT_FALSE(bar.m_origin_z_Grid->IsVisible());
         }},
        {"Z not fitted: no Z group", [] { axisZ([](SAxisCommon_Z& z) { z.zEnable = false; z.zAutoHeight = true; }); },
         [](MainWnd_HotParamBar& bar) { EXPECT_EQ(bar.m_origin_z_Grid, nullptr); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        reread();
        c.setup();
        c.check(*bar_open());
        EXPECT_TRUE(UiTestKit::geometryViolations(m_host->root()).empty());
    }
}

TEST_F(HotParamBar, YControlsEnabledByTheDoubleYFlagsAndLockedOnMachineSeventeen)
{
    const struct
    {
        const char* name;
        bool doubleY;
        bool inUse;
        uint32_t machine;
        bool button, checkBox, fields;
    } cases[] = {
        {"double Y clear: no start button", false, false, 0, false, true, true},
        {"double Y set and in use: button on, fields off", true, true, 0, true, true, false},
        {"double Y set, not in use: button off, fields on", true, false, 0, false, true, true},
        {"machine 17, double Y clear: check box and fields off", false, false, 17, false, false, false},
        {"machine 17, double Y set: the check box on again", true, true, 17, true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        reread();
        Fendrake::CommonBasic().MachineIndex_Set(c.machine);
        axisY([](SAxisCommon_Y& y) { y.printFromOrigin_enable = true; });
        dpCommon([&](SDPConfig_Common& d) {
            d.DoubleY_Enable = c.doubleY;
            d.DoubleY_Print = c.inUse;
        });
        MainWnd_HotParamBar& bar = *bar_open();
        EXPECT_EQ(bar.m_origin_y_StartPos_Button != nullptr, c.doubleY);
        EXPECT_EQ(enabled(bar.m_origin_y_StartPos_Button), c.button);
        EXPECT_EQ(enabled(bar.m_origin_y_CheckBox), c.checkBox);
        EXPECT_TRUE(bar.m_origin_y_CheckBox->GetCheck());
        EXPECT_EQ(enabled(bar.m_origin_y_Control_Positive), c.fields);
    }
    Fendrake::CommonBasic().MachineIndex_Set(0);
}

TEST_F(HotParamBar, LoopModeAndConfigurationSetsShownOnlyWhenThereIsAChoice)
{
    reread();
    ASSERT_TRUE(GC_Helper::DPConfig().LoopModeInfo_Set({ELoopMode::Mode_1, {ELoopMode::Mode_1}}, false));
    configSets({L"A"}, L"A");
    MainWnd_HotParamBar* bar = bar_open();
    EXPECT_EQ(bar->m_loopMode_Label, nullptr);
    EXPECT_EQ(bar->m_loopMode_Control, nullptr);
    ASSERT_NE(bar->m_configType_Grid, nullptr);
    EXPECT_FALSE(bar->m_configType_Grid->IsVisible());

    ASSERT_TRUE(GC_Helper::DPConfig().LoopModeInfo_Set({ELoopMode::Mode_3, {ELoopMode::Mode_0, ELoopMode::Mode_3}}, false));
    configSets({L"A", L"B", L"C"}, L"B");
    bar = bar_open();
    ASSERT_NE(bar->m_loopMode_Label, nullptr);
    ASSERT_NE(bar->m_loopMode_Control, nullptr);
    EXPECT_EQ(bar->m_loopMode_Control->GetCount(), 2);
    EXPECT_EQ(ComboUI_Custom::selected_int(bar->m_loopMode_Control), 3);
    EXPECT_EQ(bar->m_loopMode_Control->GetText().str(), L"Mode_3");
    EXPECT_TRUE(bar->m_configType_Grid->IsVisible());
    EXPECT_EQ(bar->m_configType_Control->GetCount(), 3);
    EXPECT_EQ(bar->m_configType_Control->GetText().str(), L"B");
}

TEST_F(HotParamBar, WaveformLimitedHeadBoardsStoreSpeedModeThreeOthersShowTheStoredMode)
{
    reread();
    speedMode(1);
    board(193, 2);
    MainWnd_HotParamBar* bar = bar_open();
    EXPECT_EQ(ComboUI_Custom::selected_int(bar->m_printSpeed_Control), 3);
    reread();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_mode_cur(), 3);

    speedMode(1);
    board(1, 2);
    bar = bar_open();
    EXPECT_EQ(ComboUI_Custom::selected_int(bar->m_printSpeed_Control), 1);
    reread();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_mode_cur(), 1);
}

TEST(HotParamBarLogo, FittedToTenTimesTheComboHeightByTheCaptionBarsRule)
{
    const struct
    {
        SIZE image;
        SIZE shown;
    } cases[] = {{{1000, 100}, {200, 20}}, {{400, 20}, {200, 10}}, {{100, 20}, {100, 20}}};
    for (const auto& c : cases)
    {
        SIZE fitted{0, 0};
        ASSERT_TRUE(MainWnd_HotParamBar::LogoSize_Fit(c.image, 20, fitted)) << c.image.cx;
        EXPECT_EQ(fitted.cx, c.shown.cx) << c.image.cx;
        EXPECT_EQ(fitted.cy, c.shown.cy) << c.image.cx;
    }
    SIZE untouched{7, 7};
    EXPECT_FALSE(MainWnd_HotParamBar::LogoSize_Fit(SIZE{400, 20}, 0, untouched));
    EXPECT_EQ(untouched.cx, 7);
}

TEST_F(HotParamBar, CustomLogoFromTheSkinFolderOrNoneWithoutTheImage)
{
    const std::wstring skin = DuiLib::CPaintManagerUI::GetResourcePath().GetData();
    const fs::path folder = fs::current_path() / "skin";
    // A skin folder of the test's own: without the image, then with logos of two shapes.
    DuiLib::CPaintManagerUI::SetResourcePath(folder.wstring().c_str());
    MainWnd_HotParamBar* bar = bar_open();
    EXPECT_EQ(bar->m_logo_Label, nullptr);
    fs::create_directories(folder / "Logo");
    for (const SIZE image : {SIZE{1000, 100}, SIZE{400, 20}})
    {
        UiTestKit::RenderedImage logo;
        logo.width = image.cx;
        logo.height = image.cy;
        logo.argb.assign(static_cast<size_t>(image.cx * image.cy), 0xFF2060A0);
        ASSERT_TRUE(logo.savePng((folder / "Logo" / "Logo_Custom.png").string()));
        bar = bar_open();
        ASSERT_NE(bar->m_logo_Label, nullptr);
        SIZE expected{0, 0};
        ASSERT_TRUE(MainWnd_HotParamBar::LogoSize_Fit(image, bar->m_printSpeed_Control->GetFixedHeight(), expected));
        EXPECT_EQ(bar->m_logo_Label->GetFixedWidth(), expected.cx);
        EXPECT_EQ(bar->m_logo_Label->GetFixedHeight(), expected.cy);
    }
    bar_close();
    DuiLib::CPaintManagerUI::SetResourcePath(skin.c_str());
}

// The logo's cell takes the room the other cells leave: at any width of the bar the logo ends at the
// bar's right margin, vertically centred, and every other cell stays where it is.
TEST_F(HotParamBar, LogoAtTheBarsRightMarginTheOtherCellsInTheirPlacesAtAnyWidth)
{
    const RECT margins = DUI_Helper::rect_from_hex(Fendrake::UIConfig().SUIData_get().hotParamBar.margin_hex);
    std::vector<RECT> others;
    for (const int width : {1920, 1500})
    {
        SCOPED_TRACE(width);
        bar_close();
        m_host = std::make_unique<UiTestKit::HostWindow>(width, 120);
        m_bar = new MainWnd_HotParamBar(m_host->pmp());
        m_host->add(m_bar);
        m_host->show();
        UiTestKit::expectGeometryValid(m_host->root());
        ASSERT_NE(m_bar->m_logo_Label, nullptr) << "the skin has a custom logo";
        const RECT bar = m_bar->GetPos();
        const RECT logo = m_bar->m_logo_Label->GetPos();
        ASSERT_EQ(bar.right, width);
        EXPECT_EQ(logo.right, bar.right - m_bar->GetInset().right - margins.right);
        const RECT grid = m_bar->m_mainGrid->GetPos();
        const int rowMiddle = (grid.top + margins.top + grid.bottom - margins.bottom) / 2;
        EXPECT_LE(std::abs((logo.top + logo.bottom) / 2 - rowMiddle), 1);
        std::vector<RECT> cells;
        for (int index = 0; index < m_bar->m_mainGrid->GetCount(); ++index)
        {
            DuiLib::CControlUI* child = m_bar->m_mainGrid->GetItemAt(index);
            if (child != m_bar->m_logo_Label && child->IsVisible())
                cells.push_back(child->GetPos());
        }
        ASSERT_GE(cells.size(), 4u);
        EXPECT_LT(cells.back().right, logo.left);
        if (others.empty())
            others = cells;
        else
        {
            ASSERT_EQ(cells.size(), others.size());
            for (size_t index = 0; index < cells.size(); ++index)
            {
                EXPECT_EQ(cells[index].left, others[index].left) << index;
                EXPECT_EQ(cells[index].right, others[index].right) << index;
                EXPECT_EQ(cells[index].top, others[index].top) << index;
            }
        }
    }
}

// The bar's fields as its user sees them: framed in the field border colour, the frame in the focus
// colour while typing, and the text of a disabled field in the disabled colour, as every page's
// common edit has it.
TEST_F(HotParamBar, FieldsFramedTheFocusedInTheFocusColourTheDisabledWithGreyText)
{
    const UiTestKit::WordsShown words;
    MainWnd_HotParamBar* bar = bar_open();
    DuiLib::CEditUI* x = bar->m_origin_x_Control_Positive;
    DuiLib::CEditUI* y = bar->m_origin_y_Control_Positive;
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    ASSERT_FALSE(y->IsEnabled()) << "the Y origin is not in use on this machine";
    const auto sides = [](const UiTestKit::RenderedImage& image, DuiLib::CControlUI* c) {
        const RECT r = c->GetPos();
        const int cx = (r.left + r.right) / 2;
        const int cy = (r.top + r.bottom) / 2;
        return std::vector<uint32_t>{image.pixel(cx, r.top), image.pixel(r.right - 1, cy), image.pixel(cx, r.bottom - 1), image.pixel(r.left, cy)};
    };
    const auto distance = [](uint32_t a, uint32_t b) {
        int sum = 0;
        for (const int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        return sum;
    };
    // A glyph pixel: the one inside the frame farthest from the field's face.
    const auto ink = [&](const UiTestKit::RenderedImage& image, DuiLib::CEditUI* c) {
        const RECT r = c->GetPos();
        const uint32_t face = c->GetNativeEditBkColor() | 0xFF000000u;
        uint32_t found = face;
        for (int py = r.top + 2; py < r.bottom - 2; ++py)
            for (int px = r.left + 2; px < r.right - 2; ++px)
                if (distance(image.pixel(px, py), face) > distance(found, face))
                    found = image.pixel(px, py);
        return found;
    };
    UiTestKit::pump();
    const UiTestKit::RenderedImage still = UiTestKit::render(m_host->hwnd());
    const struct
    {
        const char* what;
        DuiLib::CEditUI* edit;
        uint32_t frame;
    } framed[] = {{"X, enabled", x, x->GetBorderColor()}, {"Y, disabled", y, y->GetBorderColor()}};
    for (const auto& c : framed)
    {
        for (const uint32_t side : sides(still, c.edit))
            EXPECT_EQ(side, c.frame | 0xFF000000u) << c.what;
    }
    EXPECT_EQ(ink(still, y), y->GetDisabledTextColor() | 0xFF000000u);
    EXPECT_NE(ink(still, x), x->GetDisabledTextColor() | 0xFF000000u) << "enabled text drawn as disabled";

    ASSERT_TRUE(UiTestKit::click(x));
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return x->IsFocused(); }));
    UiTestKit::pump();
    const UiTestKit::RenderedImage focused = UiTestKit::render(m_host->hwnd());
    for (const uint32_t side : sides(focused, x))
        EXPECT_EQ(side, x->GetFocusBorderColor() | 0xFF000000u);
}

// ---- the commits of the fields and combos ----------------------------------------------------------

TEST_F(HotParamBar, XOriginBelowTheLowestWithTheOffsetIsRefusedAtTheLimitAndAboveStored)
{
    reread();
    axisX([](SAxisCommon_X& x) {
        x.xMinOriginPos_mm = 5.0f;
        x.Origin_mm = 20.0f;
    });
    SAxisPrint_X print = GC_Helper::AxisPrint().AxisPrint_x();
    print.OriginOffset_mm = 1.0f;
    ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_x_Set(print, false));
    MainWnd_HotParamBar* bar = bar_open();
    const struct
    {
        const wchar_t* typed;
        bool refused;
        float stored;
    } cases[] = {{L"3.5", true, 20.0f}, {L"4", false, 4.0f}, {L"12.25", false, 12.25f}, {L"abc", true, 12.25f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::string(c.typed, c.typed + wcslen(c.typed)));
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::typeAndLeave(bar->m_origin_x_Control_Positive, c.typed));
        EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, c.stored);
        ASSERT_EQ(bus.count(EBrannochId::Text_Message), c.refused ? 1u : 0u);
        if (c.refused)
        {
            // An unreadable text counts as 0.
            const std::wstring typed = std::wstring(c.typed) == L"abc" ? L"0" : c.typed;
            EXPECT_EQ(bus.messages().front().Text_Get(), utf16(refusedText(typed, L"5")));
            EXPECT_EQ(bar->m_origin_x_Control_Positive->GetText().str(), EditUI_Custom::float_2_text(c.stored, 2));
        }
    }
    reread();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 12.25f);
}

TEST_F(HotParamBar, XOriginTypedInInchesIsStoredInMillimetresAndAFieldOnlyTabbedThroughStoresNothing)
{
    reread();
    axisX([](SAxisCommon_X& x) {
        x.xMinOriginPos_mm = 0.0f;
        x.Origin_mm = 100.0f;
    });
    ASSERT_TRUE(GC_Helper::AxisParam().Serialize());
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    MainWnd_HotParamBar* bar = bar_open();
    EXPECT_EQ(bar->m_origin_x_Control_Positive->GetText().str(), L"3.94");
    const fs::path file = fs::path(UiMachine::settingsFolder()) / "AxisParam.xml";
    const std::string before = fileText(file);
    {
        // Focus in and out with the text the bar showed: 100 mm stays exactly 100 mm.
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::typeAndLeave(bar->m_origin_x_Control_Positive, L"3.94"));
        EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 100.0f);
        EXPECT_EQ(fileText(file), before);
        EXPECT_EQ(bus.messages().size(), 0u);
    }
    ASSERT_TRUE(UiTestKit::typeAndLeave(bar->m_origin_x_Control_Positive, L"2"));
    reread();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 50.8f);
}

TEST_F(HotParamBar, YFieldsStoreAnyValueAndTheCheckBoxStoresTheUseOfTheOrigin)
{
    reread();
    dpCommon([](SDPConfig_Common& d) { d.PrinterStyle = 6; });
    axisY([](SAxisCommon_Y& y) { y.printFromOrigin_enable = true; });
    MainWnd_HotParamBar* bar = bar_open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(bar->m_origin_y_Control_Positive, L"12.5"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(bar->m_origin_y_Control_Negative, L"-3"));
    reread();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_y().Origin_mm, 12.5f);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_y().Origin_Negative_mm, -3.0f);

    // Off: the fields follow; with the double-Y positions in use the Y rule keeps them off after.
    ASSERT_TRUE(UiTestKit::toggle(bar->m_origin_y_CheckBox));
    EXPECT_FALSE(bar->m_origin_y_Control_Positive->IsEnabled());
    EXPECT_FALSE(bar->m_origin_y_Control_Negative->IsEnabled());
    ASSERT_TRUE(UiTestKit::toggle(bar->m_origin_y_CheckBox));
    EXPECT_TRUE(bar->m_origin_y_Control_Positive->IsEnabled());
    dpCommon([](SDPConfig_Common& d) {
        d.DoubleY_Enable = true;
        d.DoubleY_Print = true;
    });
    ASSERT_TRUE(UiTestKit::toggle(bar->m_origin_y_CheckBox));
    ASSERT_TRUE(UiTestKit::toggle(bar->m_origin_y_CheckBox));
    EXPECT_FALSE(bar->m_origin_y_Control_Positive->IsEnabled());
    reread();
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_y().printFromOrigin_enable);
}

TEST_F(HotParamBar, ZOriginAboveTheHighestWithItsOffsetIsClampedAndTheSecondaryFollows)
{
    reread();
    axisZ([](SAxisCommon_Z& z) {
        z.zEnable = true;
        z.zAutoHeight = true;
        z.printHeightOffset_mm = 2.0f;
        z.printOriginMax_include_offset_mm = 30.0f;
        z.secondaryOrigin_follow = true;
    });
    MainWnd_HotParamBar* bar = bar_open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(bar->m_origin_z_Control, L"40"));
    EXPECT_EQ(bar->m_origin_z_Control->GetText().str(), L"28.00");
    ASSERT_TRUE(UiTestKit::typeAndLeave(bar->m_origin_z_Control, L"27"));
    reread();
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm, 27.0f);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_z().secondaryOrigin_mm, 27.0f);
}

TEST_F(HotParamBar, PicksAreStoredAndSavedARefusedScanOrLoopStoreShowsTheFailureBox)
{
    reread();
    ASSERT_TRUE(GC_Helper::DPConfig().LoopModeInfo_Set({ELoopMode::Mode_0, {ELoopMode::Mode_0, ELoopMode::Mode_2}}, true));
    configSets({L"A", L"B"}, L"A");
    MainWnd_HotParamBar* bar = bar_open();
    ASSERT_TRUE(UiTestKit::pickItem(bar->m_printSpeed_Control, L"High"));
    ASSERT_TRUE(UiTestKit::pickItem(bar->m_scanMode_Control, 0));
    ASSERT_TRUE(UiTestKit::pickItem(bar->m_loopMode_Control, L"Mode_2"));
    ASSERT_TRUE(UiTestKit::pickItem(bar->m_configType_Control, L"B"));
    reread();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_mode_cur(), 3);
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam().ScanMode, 1);
    EXPECT_EQ(GC_Helper::DPConfig().LoopModeInfo().CurValue, ELoopMode::Mode_2);
    EXPECT_EQ(GC_Helper::ConfigType().Current_Name_Get(), L"B");

    for (const wchar_t* file : {L"BasicConfig.xml", L"DPConfig.xml"})
    {
        wendlecot_test::Serialize_Refuse(file);
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Param_Get().text, L"S155");
            modal.close(1);
        });
        const bool picked = std::wstring(file) == L"BasicConfig.xml" ? UiTestKit::pickItem(bar->m_scanMode_Control, 2)
                                                                      : UiTestKit::pickItem(bar->m_loopMode_Control, L"Mode_0");
        ASSERT_TRUE(picked);
        EXPECT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        wendlecot_test::Serialize_Refuse(L"");
    }
    reread();
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam().ScanMode, 1);
    EXPECT_EQ(GC_Helper::DPConfig().LoopModeInfo().CurValue, ELoopMode::Mode_2);
}

TEST_F(HotParamBar, StepCorrectionRoundedHalvesAwayFromZeroAndPostedARefusalPostsNothing)
{
    reread();
    basicCommon([](SBasicCommonParam& b) { b.CorrectionControls_Show = true; });
    MainWnd_HotParamBar* bar = bar_open();
    ASSERT_TRUE(bar->On_Brannoch_post(hotParamBar_wParam(EBrannochId::ColorGroup_Begin, 0), 0));
    ASSERT_TRUE(bar->m_stepCorrection_Control->IsEnabled());
    const struct
    {
        const wchar_t* typed;
        int stored;
    } cases[] = {{L"2.5", 3}, {L"-2.5", -3}};
    for (const auto& c : cases)
    {
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::typeAndReturn(bar->m_stepCorrection_Control->edit_get(), c.typed));
        EXPECT_EQ(Tessaline::PrintParam().StepCorrectDetailNozzle(), c.stored);
        EXPECT_EQ(bus.count(EBrannochId::StepCorrection_Changed), 1u);
    }
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Step.xml");
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::typeAndReturn(bar->m_stepCorrection_Control->edit_get(), L"7"));
    EXPECT_EQ(bus.count(EBrannochId::StepCorrection_Changed), 0u);
    EXPECT_FALSE(bar->m_stepCorrection_Control_valueChanged());
}

TEST_F(HotParamBar, BidirectionalCorrectionGoesToTheJobAndIsPosted)
{
    reread();
    basicCommon([](SBasicCommonParam& b) { b.CorrectionControls_Show = true; });
    MainWnd_HotParamBar* bar = bar_open();
    ASSERT_TRUE(bar->On_Brannoch_post(hotParamBar_wParam(EBrannochId::ColorGroup_Begin, 0), 0));
    UiTestKit::BusRecorder bus;
    ASSERT_TRUE(UiTestKit::typeAndReturn(bar->m_bidirCorrection_Control->edit_get(), L"1.25"));
    EXPECT_DOUBLE_EQ(bar->m_bidirCorrection_Control->value(), 1.25);
    EXPECT_EQ(bus.count(EBrannochId::BidirCorrection_Changed), 1u);
}

// ---- the menu ----------------------------------------------------------------------------------------

TEST_F(HotParamBar, MenuItemTickedByTheFlagAndABaseRefusalRaisesNothing)
{
    m_host = std::make_unique<UiTestKit::HostWindow>(400, 300);
    m_host->show();
    for (const bool flag : {false, true})
    {
        basicCommon([flag](SBasicCommonParam& b) { b.CorrectionControls_Show = flag; });
        auto menu = std::make_unique<Menu_HotParamBar>();
        ASSERT_TRUE(menu->CreateMenu(m_host->hwnd(), POINT{10, 10}));
        const std::vector<DuiLib::SPopupMenuItem>& items = menu->popupItems_get();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].text, CC_LocalString().StringConnect({12, 51, 206}) + L"(S350)");
        EXPECT_TRUE(items[0].enabled);
        EXPECT_EQ(items[0].checked, flag);
    }
    auto menu = std::make_unique<Menu_HotParamBar>();
    std::vector<int> actions;
    menu->connect_RunAction([&actions](int action, WindowImplBase_Custom*, void*) {
        actions.push_back(action);
        return true;
    });
    ASSERT_TRUE(menu->CreateMenu(m_host->hwnd(), POINT{10, 10}));
    MenuItem_Custom::SInParam disabled = MenuItem_Custom::inParam_create();
    disabled.id = Menu_HotParamBar::Item_Corrections;
    disabled.enabled = false;
    EXPECT_FALSE(menu->MenuItem_Custom_RunAction_Respond(MenuItem_Custom(disabled)));
    EXPECT_TRUE(actions.empty());
}

TEST_F(HotParamBar, RightButtonOnTheBarOrALabelOpensTheMenuWhoseItemSwitchesTheCorrections)
{
    reread();
    MainWnd_HotParamBar* bar = bar_open();
    ASSERT_FALSE(bar->m_stepCorrection_Control->IsVisible());
    const size_t seen = UiTestKit::modalsSeen().size();
    // A left click is no menu.
    ASSERT_TRUE(UiTestKit::click(bar->m_printSpeed_Label));
    UiTestKit::pump();
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);

    // The shots, of a bar built afresh in the operator's words in the state reached (the menu reads its ids).
    const auto shotInWords = [](const char* state) {
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow shown(1920, 120);
        auto* worded = new MainWnd_HotParamBar(shown.pmp());
        shown.add(worded);
        shown.show();
        UiTestKit::pump();
        EXPECT_TRUE(worded->m_stepCorrection_Control->IsVisible());
        UiTestKit::shot(worded, "MainWnd_HotParamBar", state);
    };
    const auto choose = [&](DuiLib::CControlUI* target) {
        UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext& modal) {
            EXPECT_TRUE(modal.chooseMenuItem(CC_LocalString().StringConnect({12, 51, 206}) + L"(S350)"));
        });
        ASSERT_TRUE(UiTestKit::rightClick(target));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
        UiTestKit::pump();
    };
    // Ready: shown, switched off.
    choose(bar->m_printSpeed_Label);
    EXPECT_EQ(UiTestKit::modalsSeen().back().items, std::vector<std::wstring>{CC_LocalString().StringConnect({12, 51, 206}) + L"(S350)"});
    EXPECT_TRUE(GC_Helper::BasicConfig().BasicCommonParam().CorrectionControls_Show);
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(bar->m_stepCorrection_Label),
                                        static_cast<DuiLib::CControlUI*>(bar->m_stepCorrection_Control),
                                        static_cast<DuiLib::CControlUI*>(bar->m_bidirCorrection_Label),
                                        static_cast<DuiLib::CControlUI*>(bar->m_bidirCorrection_Control)})
        EXPECT_TRUE(control->IsVisible());
    EXPECT_FALSE(bar->m_stepCorrection_Control->IsEnabled());
    EXPECT_TRUE(UiTestKit::geometryViolations(m_host->root()).empty());
    shotInWords("corrections");

    // In memory only, until the next saved store of the record.
    EXPECT_EQ(fileText(fs::path(UiMachine::settingsFolder()) / "BasicConfig.xml").find("<CorrectionControls_Show>true"), std::string::npos);

    // The second toggle from the bar's own right button down (as the layer sends it for a press on
    // the bar's background) restores the visibility; other events open nothing.
    for (const int type : {DuiLib::UIEVENT_BUTTONDOWN, DuiLib::UIEVENT_BUTTONUP, DuiLib::UIEVENT_DBLCLICK})
    {
        DuiLib::TEventUI event{};
        event.Type = type;
        event.pSender = bar;
        bar->Event(event);
    }
    UiTestKit::pump();
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen + 1);
    UiTestKit::expectModal(UiTestKit::EModalKind::Menu, [](UiTestKit::ModalContext& modal) {
        EXPECT_TRUE(modal.chooseMenuItem(CC_LocalString().StringConnect({12, 51, 206}) + L"(S350)"));
    });
    DuiLib::TEventUI press{};
    press.Type = DuiLib::UIEVENT_RBUTTONDOWN;
    press.pSender = bar;
    bar->Event(press);
    ASSERT_TRUE(UiTestKit::waitUntil([] { return UiTestKit::modalsPending() == 0; }));
    UiTestKit::pump();
    EXPECT_FALSE(bar->m_stepCorrection_Control->IsVisible());
    EXPECT_FALSE(bar->m_bidirCorrection_Label->IsVisible());

    // Printing: shown and switched on.
    m_machine->status(EFallowmere::Printing);
    choose(bar->m_scanMode_Label);
    EXPECT_TRUE(bar->m_stepCorrection_Control->IsVisible());
    EXPECT_TRUE(bar->m_stepCorrection_Control->IsEnabled());
    EXPECT_TRUE(bar->m_bidirCorrection_Control->IsEnabled());
    shotInWords("corrections_on");
    m_machine->status(EFallowmere::Ready);

    ASSERT_TRUE(UiTestKit::pickItem(bar->m_scanMode_Control, 1));
    reread();
    EXPECT_TRUE(GC_Helper::BasicConfig().BasicCommonParam().CorrectionControls_Show);
    EXPECT_TRUE(bar->Menu_HotParamBar_RunAction(5));
}

// ---- bus messages through the main window's chain -------------------------------------------------

class HotParamBarFrame : public FrameTest
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        Tessaline::Initialize();
    }
    void TearDown() override
    {
        if (m_machine)
            m_machine->status(EFallowmere::Ready);
        FrameTest::TearDown();
        Tessaline::UnInitialize();
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        CSerialize_LocalString::IdText_Set(false);
    }
    MainWnd_HotParamBar* frame_bar(const std::function<void()>& before = {})
    {
        m_beforeCreate = before;
        if (!Frame_Open("usb3-default"))
            return nullptr;
        // The window maximises itself once shown; then the machine's size, wide enough for the bar.
        if (!UiTestKit::waitUntil([this] { return m_frame->IsZoomed(); }))
            return nullptr;
        Frame_MachineSize();
        UiTestKit::advance(100);
        return m_frame->HotParamBar_Get();
    }
    // Posts the message on the bus and lets the main window hand it on.
    static void post(EBrannochId id, const void* payload = nullptr, int length = 0)
    {
        ASSERT_TRUE(CM_Helper::post_message(id, payload, length));
        UiTestKit::pump();
    }
    static void post_int(EBrannochId id, int32_t value) { post(id, &value, 4); }
};

TEST_F(HotParamBarFrame, StatusLcdKeysAndCorrectionsArriveThroughTheChain)
{
    MainWnd_HotParamBar* bar = frame_bar([] {
        SBasicCommonParam b = GC_Helper::BasicConfig().BasicCommonParam();
        b.CorrectionControls_Show = true;
        GC_Helper::BasicConfig().BasicCommonParam_Set(b, false);
    });
    ASSERT_NE(bar, nullptr);
    m_machine->status(EFallowmere::Printing);
    post_int(EBrannochId::Fallowmere_Changed, static_cast<int32_t>(EFallowmere::Printing));
    EXPECT_FALSE(bar->m_scanMode_Control->IsEnabled());
    m_machine->status(EFallowmere::Ready);
    post_int(EBrannochId::Fallowmere_Changed, static_cast<int32_t>(EFallowmere::Ready));
    EXPECT_TRUE(bar->m_scanMode_Control->IsEnabled());

    Morvayne::LcdCurrentData_Get().PrintSpeedData_Set(1);
    Morvayne::LcdCurrentData_Get().scan_mode_x_Set(2);
    post_int(EBrannochId::LcdKey_Notify, 27);
    post_int(EBrannochId::LcdKey_Notify, 28);
    Morvayne::LcdCurrentData_Get().PrintSpeedData_Set(3);
    post_int(EBrannochId::LcdKey_Notify, 5);
    EXPECT_EQ(ComboUI_Custom::selected_int(bar->m_printSpeed_Control), 1);
    EXPECT_EQ(ComboUI_Custom::selected_int(bar->m_scanMode_Control), 2);
    UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_mode_cur(), 1);
    EXPECT_EQ(GC_Helper::BasicConfig().BasicCommonParam().ScanMode, 2);

    // A colour group: the spins on and loaded from the job; its end switches them off.
    SBasicCommonParam b = GC_Helper::BasicConfig().BasicCommonParam();
    b.CorrectionControls_Show = true;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(b, false));
    bar->m_stepCorrection_Control->value(7);
    bar->m_bidirCorrection_Control->value(7);
    post(EBrannochId::ColorGroup_Begin);
    EXPECT_TRUE(bar->m_stepCorrection_Control->IsEnabled());
    EXPECT_TRUE(bar->m_bidirCorrection_Control->IsEnabled());
    EXPECT_EQ(bar->m_stepCorrection_Control->value(), Tessaline::PrintParam().StepCorrectDetailNozzle());
    EXPECT_FLOAT_EQ(static_cast<float>(bar->m_bidirCorrection_Control->value()), Tessaline::PrintParam().UnitInfo_Horizon().Bidir_Left2Right());
    post(EBrannochId::ColorGroup_End);
    EXPECT_FALSE(bar->m_stepCorrection_Control->IsEnabled());
    b.CorrectionControls_Show = false;
    ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(b, false));
    post(EBrannochId::ColorGroup_Begin);
    EXPECT_FALSE(bar->m_stepCorrection_Control->IsEnabled());
}

TEST_F(HotParamBarFrame, SettingsPagesMessagesReloadReshowAndResize)
{
    MainWnd_HotParamBar* bar = frame_bar([] {
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        z.zAutoHeight = false;
        GC_Helper::AxisParam().AxisCommon_z_Set(z, false);
        SDPConfig_Common d = GC_Helper::DPConfig().CommonData();
        d.DoubleY_Enable = true;
        d.DoubleY_Print = false;
        GC_Helper::DPConfig().CommonData_Set(d, false);
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.printFromOrigin_enable = true;
        GC_Helper::AxisParam().AxisCommon_y_Set(y, false);
    });
    ASSERT_NE(bar, nullptr);

    configSets({L"A", L"B", L"C"}, L"C");
    post(EBrannochId::ConfigType_List_Edited);
    EXPECT_EQ(bar->m_configType_Control->GetCount(), 3);
    EXPECT_EQ(bar->m_configType_Control->GetText().str(), L"C");
    EXPECT_TRUE(bar->m_configType_Grid->IsVisible());

    ASSERT_FALSE(bar->m_origin_z_Grid->IsVisible());
    axisZ([](SAxisCommon_Z& z) { z.zAutoHeight = true; });
    post(EBrannochId::PrintHeightMode_Z_Changed);
    EXPECT_TRUE(bar->m_origin_z_Grid->IsVisible());
    axisZ([](SAxisCommon_Z& z) { z.zAutoHeight = false; });
    post(EBrannochId::PrintHeightMode_Z_Changed);
    EXPECT_FALSE(bar->m_origin_z_Grid->IsVisible());

    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    axisZ([](SAxisCommon_Z& z) { z.printOrigin_mm = 50.8f; });
    post(EBrannochId::PrintOrigin_Z_Changed);
    EXPECT_EQ(bar->m_origin_z_Control->GetText().str(), L"2.00");
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));

    speedMode(1);
    board(193, 2);
    post_int(EBrannochId::Waveform_Write_Progress, 99);
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_mode_cur(), 1);
    for (const int32_t percent : {100, 220})
    {
        speedMode(1);
        post_int(EBrannochId::Waveform_Write_Progress, percent);
        EXPECT_EQ(GC_Helper::PrintSpeed().speed_mode_cur(), 3) << percent;
        EXPECT_EQ(ComboUI_Custom::selected_int(bar->m_printSpeed_Control), 3) << percent;
    }

    ASSERT_NE(bar->m_origin_y_StartPos_Button, nullptr);
    EXPECT_TRUE(bar->m_origin_y_Control_Positive->IsEnabled());
    dpCommon([](SDPConfig_Common& d) { d.DoubleY_Print = true; });
    post(EBrannochId::DoubleY_Option_Changed);
    EXPECT_TRUE(bar->m_origin_y_StartPos_Button->IsEnabled());
    EXPECT_FALSE(bar->m_origin_y_Control_Positive->IsEnabled());
    EXPECT_EQ(bar->m_origin_y_Grid->GetFixedWidth(), bar->m_origin_y_Grid->PreferredContainerWidth());
    dpCommon([](SDPConfig_Common& d) { d.DoubleY_Enable = false; });
    post(EBrannochId::DoubleY_Option_Changed);
    EXPECT_FALSE(bar->m_origin_y_StartPos_Button->IsEnabled());
    EXPECT_EQ(bar->m_origin_y_Grid->GetFixedWidth(), bar->m_origin_y_Grid->PreferredContainerWidth());
}

TEST_F(HotParamBarFrame, OriginDisplayWritesTheXOrYBoxInTheDisplayUnit)
{
    MainWnd_HotParamBar* bar = frame_bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    axisX([](SAxisCommon_X& x) { x.Origin_mm = 25.4f; });
    axisY([](SAxisCommon_Y& y) { y.Origin_mm = 50.8f; });
    post_int(EBrannochId::Origin_Display, 0);
    EXPECT_EQ(bar->m_origin_x_Control_Positive->GetText().str(), L"1.00");
    post_int(EBrannochId::Origin_Display, 1);
    EXPECT_EQ(bar->m_origin_y_Control_Positive->GetText().str(), L"2.00");
    const std::wstring x = bar->m_origin_x_Control_Positive->GetText().str();
    const unsigned char axis2[4] = {2, 0, 0, 0};
    EXPECT_FALSE(m_frame->On_Origin_Display(axis2, 4));
    EXPECT_FALSE(m_frame->On_Origin_Display(axis2, 2));
    EXPECT_EQ(bar->m_origin_x_Control_Positive->GetText().str(), x);
    // The shown value stands for the stored one: leaving the box stores nothing rounded.
    const fs::path file = fs::path(UiMachine::settingsFolder()) / "AxisParam.xml";
    const std::string before = fileText(file);
    ASSERT_TRUE(UiTestKit::typeAndLeave(bar->m_origin_x_Control_Positive, L"1.00"));
    EXPECT_EQ(fileText(file), before);
    // A window without its bar writes nothing and refuses nothing.
    MainFrameWnd bare(false);
    const unsigned char axis0[4] = {0, 0, 0, 0};
    EXPECT_TRUE(bare.On_Origin_Display(axis0, 4));
}

// ---- trees, geometry and shots ----------------------------------------------------------------------

TEST(HotParamBarTree, TreeGeometryAndShotsOfTheThreeProfiles)
{
    CSerialize_LocalString::IdText_Set(true);
    for (const std::string profile : {"usb3-default", "usb3-double-fibre", "packet-link"})
    {
        SCOPED_TRACE(profile);
        UiMachine machine(profile);
        machine.status(EFallowmere::Ready);
        EXPECT_UI_TREE_GOLDEN("MainWnd_HotParamBar_" + profile, [](DuiLib::CPaintManagerUI& pm) { return new MainWnd_HotParamBar(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host(1920, 120);
        auto* bar = new MainWnd_HotParamBar(host.pmp());
        host.add(bar);
        host.show();
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(bar, "MainWnd_HotParamBar", profile);
        host.close();
    }
    CSerialize_LocalString::IdText_Set(false);
}

TEST_F(HotParamBarFrame, TheMainWindowWithTheWholeFrameShot)
{
    const UiTestKit::WordsShown words;
    MainWnd_HotParamBar* bar = frame_bar();
    ASSERT_NE(bar, nullptr);
    UiTestKit::expectGeometryValid(m_frame->GetPaintManager().GetRoot());
    EXPECT_GT(bar->GetFixedHeight(), 0);
    UiTestKit::shot(m_frame->GetHWND(), "MainFrameWnd", "whole_frame");
}
} // namespace corvantatest
