/*
 * Builds a one-row strip of quick print settings from the stored configuration records and writes
 * the operator's changes back to them. Initialize_Control makes the controls, leaving the pointer
 * null for each one this machine does not use, and Initialize_Layout puts the existing ones into
 * the grid, so the two must run in that order. An operator's change comes in through Notify, whose
 * handlers copy a record, alter one field and store the copy. Changes made elsewhere arrive in
 * On_Brannoch_post, which refreshes or switches the controls. The corrections for step and
 * bidirectional printing go to the running job's parameters instead of a record.
 */
#include "MainWnd_HotParamBar.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PrinterProperty.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DLM_Helper.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EPrinterStyle.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "MainWnd_CaptionBar.h"
#include "Menu_HotParamBar.h"
#include "MessageBoxUI.h"
#include "Morvayne.h"
#include "PS_Helper.h"
#include "SpinBoxUI_Custom.h"
#include "Tessaline.h"

namespace
{
// The machine whose Y origin is not the operator's to change on the bar.
constexpr uint32_t HotParamBar_LockedMachineIndex = 17;
// The operator-panel keys the bar answers.
constexpr int32_t HotParamBar_Key_PrintSpeed = 27;
constexpr int32_t HotParamBar_Key_ScanMode = 28;

// Selects the item of that value; none is selected when no item has it.
void hotParamBar_select(ComboUI_Custom* combo, int value)
{
    // When select_int finds no item the old choice would stay on display and pass for the stored
    // value, so it is cleared. With items 1, 2 and 3 and a value of 5, a combo showing 2 ends up
    // with nothing selected. The GetCurSel test skips the call when nothing was selected anyway.
    if (combo && !ComboUI_Custom::select_int(value, combo) && combo->GetCurSel() >= 0)
        combo->SelectItem(-1, false, false);
}

// Head-board kinds whose waveforms limit the print speed.
bool hotParamBar_SpeedLimitedBoard(int kind)
{
    // The order of the kinds does not matter, as the list is searched from end to end. Adding one
    // has an effect beyond display: PrintSpeed_Select then overwrites the stored speed mode on
    // machines with that board.
    static constexpr int kinds[] = {193, 194, 198, 202, 66, 68, 72, 82, 84, 88};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// A one-row grid fixed to the size its cells ask for.
void hotParamBar_fix(GridLayoutUI* grid)
{
    // One column for each cell makes the grid a single row, and the size is taken after that
    // because it depends on the columns. Call it after the last AddData, and again when a cell's
    // state has changed the size the grid asks for.
    grid->ColumnCount(grid->DataCount());
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
}

// A label of the bar, fixed to its text.
DuiLib::CLabelUI* hotParamBar_label(DuiLib::CPaintManagerUI* pm, const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(pm, text, true);
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    return label;
}

uint32_t hotParamBar_word(int64_t lParam)
{
    // Keeps the low 32 bits, going through an unsigned type so that a negative lParam is masked by
    // its bit pattern. An lParam of 0x100000064 gives 100, and one of -1 gives 0xFFFFFFFF, which
    // the callers' cast to int32_t turns back into -1.
    return static_cast<uint32_t>(static_cast<uint64_t>(lParam) & 0xFFFFFFFFu);
}
} // namespace

// Each step relies on the one before: the layout needs the controls, the bar's height needs the
// filled grid, and the reload of the configuration sets resizes m_configType_Grid and lays out
// m_mainGrid, which exist only after Initialize_Layout. Registering for notifications comes last,
// so none is delivered through the notifier to a half-built bar.
MainWnd_HotParamBar::MainWnd_HotParamBar(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    KLOG_SCOPE();
    SetName(L"MainWnd_HotParamBar");
    Initialize_Control();
    DUI_Helper::SetBkImage(this, L"HotParamBar\\bk.png", false, false);
    Initialize_Layout();
    if (m_mainGrid)
    {
        SetFixedHeight(m_mainGrid->PreferredContainerHeight());
        Add(m_mainGrid);
    }
    Reload_ConfigType_2_Control();
    Notifier_Add();
}

MainWnd_HotParamBar::~MainWnd_HotParamBar()
{
    // Unregisters while the members still exist, so that no event or message is delivered to
    // handlers of an object being taken apart.
    Notifier_Remove();
}

// Decides which controls this machine gets. A control that is not wanted stays null, and the
// layout, the handlers and the message cases test for that, so a new optional control needs the
// same tests. The choice is made from the records as they are read here; a later change of
// originOnBar adds or removes nothing.
bool MainWnd_HotParamBar::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    // Fills the labels, tool tips and the lists of speed and scan modes that the rest of the
    // method reads, so it has to come first.
    Info_HotParamBar::DisplayData_get(m_displayData);
    const CSerialize_LocalString& texts = CC_LocalString();
    const SAxisCommon_X& x = GC_Helper::AxisParam().AxisCommon_x();
    // This printer style has a second X origin for the negative direction; the Y origin follows
    // the same rule in Initialize_Control_origin_y.
    const bool style6 = GC_Helper::DPConfig().CommonData().PrinterStyle == static_cast<int32_t>(EPrinterStyle::Ve06);

    if (x.originOnBar)
    {
        m_origin_x_Label = hotParamBar_label(pm, m_displayData.origin_X);
        m_origin_x_Control_Positive = EditUI_Custom::create_instance(pm);
        m_origin_x_Control_Positive->SetName(L"HotParamBar_Origin_X_Positive");
        m_origin_x_Control_Positive->SetToolTip(m_displayData.origin_X_Positive.c_str());
        // Ties the edit to the value it displays, so that the commit can tell an edit left alone
        // from one typed into. Where no edit is built the member stays as constructed, and
        // origin_x_commit gives up when edit() returns null.
        m_origin_x_Positive_Shown = EditShownValue(m_origin_x_Control_Positive, EditShownValue::Form_Length());
        m_origin_x_Positive_Shown.show_float(x.Origin_mm);
        if (style6)
        {
            m_origin_x_Control_Negative = EditUI_Custom::create_instance(pm);
            m_origin_x_Control_Negative->SetName(L"HotParamBar_Origin_X_Negative");
            m_origin_x_Control_Negative->SetToolTip(m_displayData.origin_X_Negative.c_str());
            m_origin_x_Negative_Shown = EditShownValue(m_origin_x_Control_Negative, EditShownValue::Form_Length());
            m_origin_x_Negative_Shown.show_float(x.Origin_Negative_mm);
        }
    }

    Initialize_Control_origin_y();

    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    // Both switches are needed: a machine without a Z axis gets no field even if the origin is
    // marked for the bar.
    if (z.zEnable && z.originOnBar)
    {
        m_origin_z_Label = hotParamBar_label(pm, m_displayData.origin_Z);
        m_origin_z_Control = EditUI_Custom::create_instance(pm);
        m_origin_z_Control->SetName(L"HotParamBar_Origin_Z");
        m_origin_z_Shown = EditShownValue(m_origin_z_Control, EditShownValue::Form_Length());
        m_origin_z_Shown.show_float(z.printOrigin_mm);
        m_origin_z_Grid = new GridLayoutUI(1);
        m_origin_z_Grid->SetChildPadding(8);
        m_origin_z_Grid->AddData(m_origin_z_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        m_origin_z_Grid->AddData(m_origin_z_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        hotParamBar_fix(m_origin_z_Grid);
        // Shown only while Z follows the print height mode the Z-axis page selects.
        m_origin_z_Grid->SetVisible(z.zAutoHeight);
    }

    m_printSpeed_Label = hotParamBar_label(pm, m_displayData.printSpeed);
    m_printSpeed_Control = ComboUI_Custom::create_instance_int(pm, m_displayData.printSpeedModes);
    m_printSpeed_Control->SetName(L"HotParamBar_PrintSpeed");
    // Not a display step alone: on a board whose waveforms limit the speed, this call also stores
    // the derived mode while the bar is being built.
    PrintSpeed_Select();

    m_scanMode_Label = hotParamBar_label(pm, m_displayData.scanMode);
    m_scanMode_Control = ComboUI_Custom::create_instance_int(pm, m_displayData.scanModes);
    m_scanMode_Control->SetName(L"HotParamBar_ScanMode");
    hotParamBar_select(m_scanMode_Control, GC_Helper::BasicConfig().BasicCommonParam().ScanMode);

    const SCurValueAndList<ELoopMode>& loop = GC_Helper::DPConfig().LoopModeInfo();
    // A single loop mode leaves nothing to choose, so the label and combo are made only from two
    // modes up.
    if (loop.List.size() >= 2)
    {
        m_loopMode_Label = hotParamBar_label(pm, texts.StringConnect({247, 274}));
        std::vector<std::pair<int, std::wstring>> items;
        for (const ELoopMode mode : loop.List)
            items.emplace_back(static_cast<int>(mode), Enum_2_String::from_ELoopMode(mode));
        m_loopMode_Control = ComboUI_Custom::create_instance_int(pm, items);
        m_loopMode_Control->SetName(L"HotParamBar_LoopMode");
        hotParamBar_select(m_loopMode_Control, static_cast<int>(loop.CurValue));
    }

    m_configType_Label = hotParamBar_label(pm, m_displayData.extraLabel);
    // Made empty here. Reload_ConfigType_2_Control fills it at the end of the constructor and
    // whenever the list of sets is edited.
    m_configType_Control = ComboUI_Custom::create_instance(pm);
    m_configType_Control->SetName(L"HotParamBar_ConfigType");

    const bool corrections = GC_Helper::BasicConfig().BasicCommonParam().CorrectionControls_Show;
    m_stepCorrection_Label = hotParamBar_label(pm, texts.StringResource(427));
    SpinBoxUI_Custom::SInParam step = SpinBoxUI_Custom::inParam_create();
    step.minimum = -1000;
    step.maximum = 1000;
    step.decimals = 0;
    m_stepCorrection_Control = SpinBoxUI_Custom::create_instance(pm, step);
    m_stepCorrection_Control->SetName(L"HotParamBar_StepCorrection");
    // The start value is set before the slot is connected, so it is not passed on to the job as if
    // the operator had entered a correction.
    m_stepCorrection_Control->value(0);
    // The slot captures this. Tracking the bar's lifetime object makes the signal drop the slot by
    // itself once that object is gone, so no disconnect is needed in the destructor.
    m_stepCorrection_Control->connect_RunAction(
        SpinBoxUI_Custom::slot_type([this](int, SpinBoxUI_Custom*, void*) { return m_stepCorrection_Control_valueChanged(); })
            .track_foreign(lifetime_get()));

    m_bidirCorrection_Label = hotParamBar_label(pm, texts.StringResource(38));
    // A copy of the step's settings: the range of -1000 to 1000 carries over and only the decimals
    // differ, 2 instead of 0. A change to the step's limits above therefore changes this box as
    // well.
    SpinBoxUI_Custom::SInParam bidir = step;
    bidir.decimals = 2;
    m_bidirCorrection_Control = SpinBoxUI_Custom::create_instance(pm, bidir);
    m_bidirCorrection_Control->SetName(L"HotParamBar_BidirCorrection");
    m_bidirCorrection_Control->value(0);
    m_bidirCorrection_Control->connect_RunAction(
        SpinBoxUI_Custom::slot_type([this](int, SpinBoxUI_Custom*, void*) { return m_bidirCorrection_Control_valueChanged(); })
            .track_foreign(lifetime_get()));
    // Loaded and switched on only while a job's colour groups are processed.
    corrections_show(corrections, false);

    if (GC_Helper::Is_Emulate_CertainPC())
    {
        m_test_Button = ButtonUI_Custom::create_instance(pm, L"Test");
        m_test_Button->SetName(L"HotParamBar_Test");
    }

    // Comes after the speed combo is made, since the logo's size is worked out from that combo's
    // height.
    Initialize_Control_logo();
    return true;
}

// Has three outcomes: no Y origin on the bar at all, an origin shown but not editable, for which
// no field is made, and an editable one with its check box. A start-position button is added for
// double-Y machines and a negative field for the one printer style that has it.
bool MainWnd_HotParamBar::Initialize_Control_origin_y()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    const SDPConfig_Common& dp = GC_Helper::DPConfig().CommonData();
    if (!y.originOnBar)
        return true;
    if (y.originEditable)
    {
        m_origin_y_CheckBox = CheckBoxUI_Custom::create_instance(pm, m_displayData.origin_Y);
        m_origin_y_CheckBox->SetName(L"HotParamBar_Origin_Y_InUse");
        // The second argument is false so that loading the stored state raises no select event;
        // otherwise it could be taken for a click and stored again.
        m_origin_y_CheckBox->SetCheck(y.printFromOrigin_enable, false);
        m_origin_y_CheckBox->SetEnabled(y.originCheckBox_enable);
        m_origin_y_Control_Positive = EditUI_Custom::create_instance(pm);
        m_origin_y_Control_Positive->SetName(L"HotParamBar_Origin_Y_Positive");
        m_origin_y_Control_Positive->SetToolTip(m_displayData.origin_Y_Positive.c_str());
        m_origin_y_Positive_Shown = EditShownValue(m_origin_y_Control_Positive, EditShownValue::Form_Length());
        m_origin_y_Positive_Shown.show_float(y.Origin_mm);
        // The field follows the check box: an origin that printing does not start from cannot be
        // edited. m_origin_y_CheckBox_stateChanged applies the same rule after a click.
        m_origin_y_Control_Positive->SetEnabled(y.printFromOrigin_enable);
        if (dp.DoubleY_Enable)
        {
            const CSerialize_LocalString& texts = CC_LocalString();
            m_origin_y_StartPos_Button = ButtonUI_Custom::create_instance(
                pm, texts.StringConnect({std::wstring(L"Y"), texts.StringResource(255), texts.StringResource(183), texts.StringResource(74)}));
            m_origin_y_StartPos_Button->SetName(L"HotParamBar_Origin_Y_StartPos");
        }
        if (dp.PrinterStyle == static_cast<int32_t>(EPrinterStyle::Ve06))
        {
            m_origin_y_Control_Negative = EditUI_Custom::create_instance(pm);
            m_origin_y_Control_Negative->SetName(L"HotParamBar_Origin_Y_Negative");
            m_origin_y_Control_Negative->SetToolTip(m_displayData.origin_Y_Negative.c_str());
            m_origin_y_Negative_Shown = EditShownValue(m_origin_y_Control_Negative, EditShownValue::Form_Length());
            m_origin_y_Negative_Shown.show_float(y.Origin_Negative_mm);
            m_origin_y_Control_Negative->SetEnabled(y.printFromOrigin_enable);
        }
    }
    if (Fendrake::CommonBasic().MachineIndex_Get() == HotParamBar_LockedMachineIndex)
    {
        // A braced list in a range-for must hold one type, and the check box and the edits are
        // different classes, hence the casts to the common base. A null pointer stays null through
        // the cast, so the test inside still works.
        for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_origin_y_CheckBox),
                                            static_cast<DuiLib::CControlUI*>(m_origin_y_Control_Positive),
                                            static_cast<DuiLib::CControlUI*>(m_origin_y_Control_Negative)})
        {
            if (control)
                control->SetEnabled(false);
        }
    }
    return Update_Origin_Y_Enable();
}

// The logo may be as high as a combo and ten times as wide. With a combo height of 30 the limit is
// 300 x 30, so a 600 x 100 image is reduced by 0.3, the smaller of the two ratios, to 180 x 30.
// Returns false when a side is not above 0.
bool MainWnd_HotParamBar::LogoSize_Fit(SIZE imageSize, int comboHeight, SIZE& fitted)
{
    return MainWnd_CaptionBar::LogoSize_Fit(imageSize, SIZE{10 * comboHeight, comboHeight}, fitted);
}

bool MainWnd_HotParamBar::Initialize_Control_logo()
{
    SIZE image{0, 0};
    // No readable logo image is a normal case, not a failure: m_logo_Label stays null and the
    // layout leaves its cell out.
    if (!DUI_Helper::ImageSize_get(m_logoPath, image))
        return true;
    m_logo_Label = DUI_Helper::label_create(paintManager_get(), L"", false);
    m_logo_Label->SetName(L"HotParamBar_Logo");
    m_logo_Label->SetBkImage(m_logoPath.c_str());
    SIZE fitted{0, 0};
    if (m_printSpeed_Control && LogoSize_Fit(image, m_printSpeed_Control->GetFixedHeight(), fitted))
        DUI_Helper::set_fixed_size(m_logo_Label, fitted);
    return true;
}

// The order in which cells are added is their order from left to right. Origins, speed, scan mode,
// loop mode, configuration set, corrections, test button and logo follow one another, and each
// absent one is skipped without leaving a gap.
bool MainWnd_HotParamBar::Initialize_Layout()
{
    KLOG_SCOPE();
    m_mainGrid = new GridLayoutUI(1);
    m_mainGrid->Spacing(8, 8);
    const RECT margins = DUI_Helper::rect_from_hex(Fendrake::UIConfig().SUIData_get().hotParamBar.margin_hex);
    m_mainGrid->Margins(margins.left, margins.top, margins.right, margins.bottom);
    // Lets the optional controls be passed without a test at each call: a null pointer adds no
    // cell, so DataCount counts the real cells only.
    const auto cell = [this](DuiLib::CControlUI* control, int h, int v, bool grabH, bool grabV) {
        if (control)
            m_mainGrid->AddData(control, h, v, grabH, grabV);
    };

    if (m_origin_x_Label || m_origin_x_Control_Positive)
    {
        m_origin_x_Grid = new GridLayoutUI(1);
        m_origin_x_Grid->SetChildPadding(8);
        if (m_origin_x_Label)
            m_origin_x_Grid->AddData(m_origin_x_Label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        for (DuiLib::CControlUI* field : {m_origin_x_Control_Positive, m_origin_x_Control_Negative})
        {
            if (field)
                m_origin_x_Grid->AddData(field, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        }
        // Fixed only after its cells are in, and before the grid goes into the main grid, which
        // then works with the final size.
        hotParamBar_fix(m_origin_x_Grid);
        cell(m_origin_x_Grid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    }

    if (m_origin_y_CheckBox || m_origin_y_Control_Positive || m_origin_y_Control_Negative || m_origin_y_StartPos_Button)
    {
        m_origin_y_Grid = new GridLayoutUI(1);
        m_origin_y_Grid->SetChildPadding(8);
        if (m_origin_y_CheckBox)
            m_origin_y_Grid->AddData(m_origin_y_CheckBox);
        for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_origin_y_Control_Positive),
                                            static_cast<DuiLib::CControlUI*>(m_origin_y_Control_Negative),
                                            static_cast<DuiLib::CControlUI*>(m_origin_y_StartPos_Button)})
        {
            if (control)
                m_origin_y_Grid->AddData(control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
        }
        hotParamBar_fix(m_origin_y_Grid);
        cell(m_origin_y_Grid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    }

    if (m_origin_z_Grid)
        m_mainGrid->AddData(m_origin_z_Grid);

    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_printSpeed_Label), static_cast<DuiLib::CControlUI*>(m_printSpeed_Control),
                                        static_cast<DuiLib::CControlUI*>(m_scanMode_Label), static_cast<DuiLib::CControlUI*>(m_scanMode_Control)})
        cell(control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, true);
    if (m_loopMode_Label && m_loopMode_Control)
    {
        cell(m_loopMode_Label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, true);
        cell(m_loopMode_Control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, true);
    }

    if (m_configType_Label || m_configType_Control)
    {
        m_configType_Grid = new GridLayoutUI(1);
        m_configType_Grid->Spacing(8, 8);
        m_configType_Grid->Margins(0, 0, 0, 0);
        for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_configType_Label), static_cast<DuiLib::CControlUI*>(m_configType_Control)})
        {
            if (control)
                m_configType_Grid->AddData(control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, true);
        }
        hotParamBar_fix(m_configType_Grid);
        cell(m_configType_Grid, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, true);
    }

    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_stepCorrection_Label), static_cast<DuiLib::CControlUI*>(m_stepCorrection_Control),
                                        static_cast<DuiLib::CControlUI*>(m_bidirCorrection_Label), static_cast<DuiLib::CControlUI*>(m_bidirCorrection_Control),
                                        static_cast<DuiLib::CControlUI*>(m_test_Button)})
        cell(control, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, true);
    cell(m_logo_Label, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, true);

    // The grid starts with one column and gets its true number here, once the cells can be
    // counted. A bar with no origins, loop mode, test button or logo has 4 cells for speed and
    // scan mode, 1 for the configuration set and 4 for the corrections, so 9 columns. A cell added
    // after this line would wrap to a second row.
    m_mainGrid->ColumnCount(m_mainGrid->DataCount());
    return true;
}

void MainWnd_HotParamBar::SetPos(RECT rc, bool bNeedInvalidate)
{
    CHorizontalLayoutUI::SetPos(rc, bNeedInvalidate);
    // The grid spans the whole bar, so that the logo's cell, the only one that grabs the extra width,
    // takes the room the other cells leave and the logo ends at the bar's right margin.
    if (m_mainGrid && m_mainGrid->IsVisible())
    {
        // Read back after the base call, so the grid follows the rectangle the bar really has. A
        // bar from 0 to 1200 with insets of 10 on the left and right gives the grid 10 to 1190.
        const RECT bar = GetPos();
        const RECT inset = GetInset();
        m_mainGrid->SetPos(RECT{bar.left + inset.left, bar.top + inset.top, bar.right - inset.right, bar.bottom - inset.bottom}, false);
    }
}

// Brings the Y controls in line with the double-Y options. On a machine without double Y it only
// disables the start-position button and leaves the check box and fields as the other methods set
// them.
bool MainWnd_HotParamBar::Update_Origin_Y_Enable()
{
    const SDPConfig_Common& dp = GC_Helper::DPConfig().CommonData();
    if (!dp.DoubleY_Enable)
    {
        if (m_origin_y_StartPos_Button)
            m_origin_y_StartPos_Button->SetEnabled(false);
        return true;
    }
    // With the double-Y start positions in use, those positions decide where Y starts, not the fields.
    const bool inUse = dp.DoubleY_Print;
    if (m_origin_y_StartPos_Button)
        m_origin_y_StartPos_Button->SetEnabled(inUse);
    if (m_origin_y_CheckBox)
    {
        // Set again from the record and not from the control, without an event, so the box shows
        // what is stored even if storing the last click failed.
        m_origin_y_CheckBox->SetCheck(GC_Helper::AxisParam().AxisCommon_y().printFromOrigin_enable, false);
        m_origin_y_CheckBox->SetEnabled(true);
    }
    for (DuiLib::CEditUI* field : {m_origin_y_Control_Positive, m_origin_y_Control_Negative})
    {
        if (field)
            field->SetEnabled(!inUse);
    }
    return true;
}

// Refills the combo from the stored sets and selects the current one. False when the bar has no
// such combo or the names cannot be read; in the second case the old list stays as it was.
bool MainWnd_HotParamBar::Reload_ConfigType_2_Control()
{
    KLOG_SCOPE();
    if (!m_configType_Control)
        return false;
    std::vector<std::wstring> names;
    if (!GC_Helper::ConfigType().item_name_list(names))
    {
        KLOG(Error) << "failure: the configuration sets could not be read";
        return false;
    }
    ComboUI_Custom::reload(m_configType_Control, names);
    if (m_configType_Grid)
    {
        // With fewer than two sets there is nothing to switch between, so label and combo are
        // hidden together. The grid is then laid out before its size is read, and the main grid
        // after that, so that the neighbouring cells take up the change.
        m_configType_Grid->SetVisible(names.size() >= 2);
        m_configType_Grid->Layout();
        DUI_Helper::set_fixed_size(m_configType_Grid, m_configType_Grid->PreferredContainerSize());
    }
    if (m_mainGrid)
        m_mainGrid->Layout();
    // Has to follow the reload, which replaces the items a selection would refer to.
    DUI_Helper::str_2_comboBox_userData(GC_Helper::ConfigType().Current_Name_Get(), m_configType_Control);
    return true;
}

// Shows the stored speed mode, after deriving it from the waveforms on the boards that limit it.
// The combo is set in either case, so a failed store still leaves it showing what the speed record
// holds; the return value tells whether the store worked.
bool MainWnd_HotParamBar::PrintSpeed_Select()
{
    KLOG_SCOPE();
    CSerialize_PrintSpeed& speed = GC_Helper::PrintSpeed();
    const CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
    bool stored = true;
    if (hotParamBar_SpeedLimitedBoard(static_cast<int>(property.EHeadBoardType_Get())))
    {
        // The slowest head's waveform decides.
        const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
        // Starts at the highest mode this loop can give and only goes down. If the heads'
        // waveforms yield 4, 3 and 5, less one each they are 3, 2 and 4, and the result is 2. A
        // single head yielding 5 gives 3, and with no heads the mode stays 3.
        int mode = 3;
        for (int head = 0; head < property.HeadNums_Get(); ++head)
            mode = std::min(mode, HeadSetting_Waveform::Waveform2SpeedmodeUsb_Get(waveform.WaveformUsb_Get(head)) - 1);
        SPrintSpeed record = speed.PrintSpeed();
        record.SpeedModeCur = mode;
        if (!speed.PrintSpeed_Set(record, true))
        {
            KLOG(Error) << "failure: the speed mode " << mode << " of the waveforms was not stored";
            stored = false;
        }
    }
    hotParamBar_select(m_printSpeed_Control, speed.speed_mode_cur());
    return stored;
}

// Takes the X origin typed into one of the two fields and stores it if the machine can reach it.
// Returns false when there is no field, the number cannot be used or the store fails; an origin
// refused for being too low counts as dealt with once the operator has been told.
bool MainWnd_HotParamBar::origin_x_commit(bool positive)
{
    KLOG_SCOPE();
    EditShownValue& shown = positive ? m_origin_x_Positive_Shown : m_origin_x_Negative_Shown;
    if (!shown.edit())
        return false;
    // Left as shown: it stands for the stored value exactly, nothing to store.
    if (!shown.changed())
        return true;
    // A number beyond the stored float is refused, the field shows the stored origin again.
    const std::optional<float> typed = shown.float_read(0.0f);
    if (!typed)
        return false;
    const float v = *typed;
    // Works on a copy of the record, so a refused number never gets into the stored one. origin
    // refers into that copy: it still holds the old value when the refusal shows it again, and
    // receives the new one afterwards.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    float& origin = positive ? x.Origin_mm : x.Origin_Negative_mm;
    // The offset the pre-print width check adds to the origin.
    const float offset = GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm;
    // The lowest position is compared with the origin plus the offset. With a lowest position of
    // -5 and an offset of 2, typing -8 gives -6 and is refused, while -7 gives exactly -5 and is
    // accepted.
    if (x.xMinOriginPos_mm > offset + v)
    {
        shown.show_float(origin);
        const CSerialize_LocalString& texts = CC_LocalString();
        const std::wstring lowest = texts.StringConnect({6, 114});
        std::wostringstream text;
        text << texts.StringResource(497) << L" < " << lowest << L"\n"
             << GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringResource(497), EGeneralUnit::Millimeter) << L" = " << v
             << L"\n"
             << GeneralUnitHelper::AddCertainUnitAbbreviation_copy(lowest, EGeneralUnit::Millimeter) << L" = " << x.xMinOriginPos_mm;
        if (!CM_Helper::post_message_Text(text.str()))
        {
            KLOG(Error) << "failure: the refused X origin " << v << " could not be reported";
            return false;
        }
        return true;
    }
    origin = v;
    if (!GC_Helper::AxisParam().AxisCommon_x_Set(x, true))
    {
        KLOG(Error) << "failure: the X origin " << v << " was not stored";
        return false;
    }
    // Only after the store has worked is the typed number taken as the value shown. Until then the
    // field still differs from what it last stood for.
    shown.accept_float(v);
    return true;
}

bool MainWnd_HotParamBar::m_origin_x_Control_Positive_valueChanged()
{
    return origin_x_commit(true);
}

bool MainWnd_HotParamBar::m_origin_x_Control_Negative_valueChanged()
{
    return origin_x_commit(false);
}

// Works like origin_x_commit but without a lowest position: each number the field can read is
// stored. An untouched field returns early, so merely passing through it writes nothing.
bool MainWnd_HotParamBar::origin_y_commit(bool positive)
{
    KLOG_SCOPE();
    EditShownValue& shown = positive ? m_origin_y_Positive_Shown : m_origin_y_Negative_Shown;
    if (!shown.edit())
        return false;
    if (!shown.changed())
        return true;
    const std::optional<float> typed = shown.float_read(0.0f);
    if (!typed)
        return false;
    const float v = *typed;
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    (positive ? y.Origin_mm : y.Origin_Negative_mm) = v;
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(y, true))
    {
        KLOG(Error) << "failure: the Y origin " << v << " was not stored";
        return false;
    }
    shown.accept_float(v);
    return true;
}

bool MainWnd_HotParamBar::m_origin_y_Control_Positive_valueChanged()
{
    return origin_y_commit(true);
}

bool MainWnd_HotParamBar::m_origin_y_Control_Negative_valueChanged()
{
    return origin_y_commit(false);
}

bool MainWnd_HotParamBar::m_origin_y_CheckBox_stateChanged()
{
    KLOG_SCOPE();
    if (!m_origin_y_CheckBox)
        return false;
    const bool inUse = m_origin_y_CheckBox->GetCheck();
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.printFromOrigin_enable = inUse;
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(y, true))
    {
        KLOG(Error) << "failure: the use of the Y origin was not stored";
        return false;
    }
    // Reached only when the new state is stored. After a failed store the fields keep the state
    // that matches the record.
    for (DuiLib::CEditUI* field : {m_origin_y_Control_Positive, m_origin_y_Control_Negative})
    {
        if (field)
            field->SetEnabled(inUse);
    }
    return true;
}

// Stores the Z print origin when the field is left, lowered to the limit if necessary. Too high a
// value is corrected without a message, unlike a too low X origin, which is refused and reported.
bool MainWnd_HotParamBar::m_origin_z_Control_valueChanged()
{
    KLOG_SCOPE();
    if (!m_origin_z_Shown.edit())
        return false;
    if (!m_origin_z_Shown.changed())
        return true;
    const std::optional<float> typed = m_origin_z_Shown.float_read(0.0f);
    if (!typed)
        return false;
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.printOrigin_mm = *typed;
    // The limit applies to the origin with the print height offset included, so the offset is
    // taken off again to get the value to store. With a limit of 100 and an offset of 2, a typed
    // 99 counts as 101 and becomes 98, while 98 counts as 100 and stays.
    const bool clamped = z.printOrigin_mm_include_offset() > z.printOriginMax_include_offset_mm;
    if (clamped)
    {
        z.printOrigin_mm = z.printOriginMax_include_offset_mm - z.printHeightOffset_mm;
        m_origin_z_Shown.show_float(z.printOrigin_mm);
    }
    // Placed after the limit, so that a secondary origin that follows takes the corrected value
    // and not the typed one.
    if (z.secondaryOrigin_follow)
        z.secondaryOrigin_mm = z.printOrigin_mm;
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(z, true))
    {
        KLOG(Error) << "failure: the Z print origin " << z.printOrigin_mm << " was not stored";
        return false;
    }
    // A corrected value has already been written to the field by show_float, so only a number kept
    // as typed still has to be accepted.
    if (!clamped)
        m_origin_z_Shown.accept_float(z.printOrigin_mm);
    return true;
}

// Serves both a choice in the combo and the operator panel's key. The whole record is copied
// first, so its other fields go back unchanged.
bool MainWnd_HotParamBar::m_printSpeed_Control_currentTextChanged()
{
    KLOG_SCOPE();
    SPrintSpeed record = GC_Helper::PrintSpeed().PrintSpeed();
    record.SpeedModeCur = ComboUI_Custom::selected_int(m_printSpeed_Control);
    if (!GC_Helper::PrintSpeed().PrintSpeed_Set(record, true))
    {
        KLOG(Error) << "failure: the print speed " << record.SpeedModeCur << " was not stored";
        return false;
    }
    return true;
}

// A failed store is reported in a message box and the method still returns true, as the loop
// mode's handler does; the print speed's handler only logs and returns false.
bool MainWnd_HotParamBar::m_scanMode_Control_currentTextChanged()
{
    KLOG_SCOPE();
    SBasicCommonParam record = GC_Helper::BasicConfig().BasicCommonParam();
    record.ScanMode = ComboUI_Custom::selected_int(m_scanMode_Control);
    if (!GC_Helper::BasicConfig().BasicCommonParam_Set(record, true))
    {
        KLOG(Error) << "failure: the X scan mode " << record.ScanMode << " was not stored";
        MessageBoxUI::MsgBox_Failure(paintManager_get()->GetPaintWindow());
    }
    return true;
}

bool MainWnd_HotParamBar::m_loopMode_Control_currentTextChanged()
{
    KLOG_SCOPE();
    SCurValueAndList<ELoopMode> record = GC_Helper::DPConfig().LoopModeInfo();
    record.CurValue = static_cast<ELoopMode>(ComboUI_Custom::selected_int(m_loopMode_Control));
    if (!GC_Helper::DPConfig().LoopModeInfo_Set(record, true))
    {
        KLOG(Error) << "failure: the loop mode " << static_cast<int>(record.CurValue) << " was not stored";
        MessageBoxUI::MsgBox_Failure(paintManager_get()->GetPaintWindow());
    }
    return true;
}

bool MainWnd_HotParamBar::m_configType_Control_currentTextChanged()
{
    KLOG_SCOPE();
    // The sets are told apart by the string kept as the item's user data, the same one
    // Reload_ConfigType_2_Control selects by.
    if (!GC_Helper::ConfigType().Current_Name_Set(DUI_Helper::comboBox_2_str_userData(m_configType_Control)))
    {
        KLOG(Error) << "failure: the configuration set was not switched";
        return false;
    }
    return true;
}

bool MainWnd_HotParamBar::m_stepCorrection_Control_valueChanged()
{
    KLOG_SCOPE();
    if (!m_stepCorrection_Control)
        return false;
    // Whole nozzles, halves away from zero.
    const int nozzles = static_cast<int>(std::lround(m_stepCorrection_Control->value()));
    // The job takes whole numbers only: 2.5 arrives as 3 and -2.5 as -3. The value is handed over
    // before the message is posted, so whoever reads it on receiving the message finds the new
    // one; a refused value posts nothing.
    if (!Tessaline::PrintParam().StepCorrectDetailNozzle(nozzles))
    {
        KLOG(Error) << "failure: the step correction " << nozzles << " was refused";
        return false;
    }
    if (!CM_Helper::post_message(EBrannochId::StepCorrection_Changed, nullptr, 0))
    {
        KLOG(Error) << "failure: the step correction's change was not posted";
        return false;
    }
    return true;
}

bool MainWnd_HotParamBar::m_bidirCorrection_Control_valueChanged()
{
    KLOG_SCOPE();
    KLOG(Info) << "bidirCorrection_Control_valueChanged";
    if (!m_bidirCorrection_Control)
        return false;
    const auto value = static_cast<float>(m_bidirCorrection_Control->value());
    // Passed on with its decimals, unlike the step correction. Here too the message follows only
    // an accepted value.
    if (!Tessaline::Bidir_Left2Right_Set(value))
    {
        KLOG(Error) << "failure: the bidirectional correction " << value << " was refused";
        return false;
    }
    if (!CM_Helper::post_message(EBrannochId::BidirCorrection_Changed, nullptr, 0))
    {
        KLOG(Error) << "failure: the bidirectional correction's change was not posted";
        return false;
    }
    return true;
}

// Sorts the window's notifications by type, then by sender. The origin fields are stored when they
// lose the focus and not at each keystroke, so a half-typed number is never checked or saved.
void MainWnd_HotParamBar::Notify(DuiLib::TNotifyUI& msg)
{
    DuiLib::CControlUI* sender = msg.pSender;
    // Needed for the comparisons below: a control this machine lacks is a null pointer, and a null
    // sender would match the first such member and run its handler.
    if (!sender)
        return;
    const DuiLib::CDuiString& type = msg.sType;
    if (type == DUI_MSGTYPE_KILLFOCUS)
    {
        if (sender == m_origin_x_Control_Positive)
            m_origin_x_Control_Positive_valueChanged();
        else if (sender == m_origin_x_Control_Negative)
            m_origin_x_Control_Negative_valueChanged();
        else if (sender == m_origin_y_Control_Positive)
            m_origin_y_Control_Positive_valueChanged();
        else if (sender == m_origin_y_Control_Negative)
            m_origin_y_Control_Negative_valueChanged();
        else if (sender == m_origin_z_Control)
            m_origin_z_Control_valueChanged();
    }
    else if (type == DUI_MSGTYPE_ITEMSELECT)
        Notify_ItemSelect(sender);
    else if (type == DUI_MSGTYPE_SELECTCHANGED)
    {
        if (sender == m_origin_y_CheckBox)
        {
            m_origin_y_CheckBox_stateChanged();
            // Runs after the click has been stored because it reads the record again. On a
            // double-Y machine it then sets the fields by whether the start positions are in use,
            // replacing what the handler just set.
            Update_Origin_Y_Enable();
        }
    }
    else if (type == DUI_MSGTYPE_CLICK)
    {
        if (m_origin_y_StartPos_Button && sender == m_origin_y_StartPos_Button)
        {
            if (!CM_Helper::post_message(EBrannochId::DoubleY_StartPos_Show, nullptr, 0))
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: the double-Y start positions were not asked for";
            }
        }
        else if (m_test_Button && sender == m_test_Button)
        {
            if (!DLM_Helper::USB_RetStart_0())
            {
                KLOG_SCOPE();
                KLOG(Error) << "failure: the USB restart";
            }
        }
    }
}

// Returns the result of the matching handler. The selection of a combo that is not on the bar is
// not its concern and gives true.
bool MainWnd_HotParamBar::Notify_ItemSelect(DuiLib::CControlUI* sender)
{
    if (!sender)
        return false;
    if (sender == m_printSpeed_Control)
        return m_printSpeed_Control_currentTextChanged();
    if (sender == m_scanMode_Control)
        return m_scanMode_Control_currentTextChanged();
    if (m_loopMode_Control && sender == m_loopMode_Control)
        return m_loopMode_Control_currentTextChanged();
    if (sender == m_configType_Control)
        return m_configType_Control_currentTextChanged();
    return true;
}

void MainWnd_HotParamBar::DoEvent(DuiLib::TEventUI& event)
{
    // The right button down, also passed up by a child; nothing else, not even the container's own.
    if (event.Type == DuiLib::UIEVENT_RBUTTONDOWN)
        Menu_HotParamBar_Popup();
}

// Opens the bar's context menu at the mouse pointer. Once shown, the menu frees itself, so no
// pointer to it is kept; only the path on which it cannot be created deletes it here.
bool MainWnd_HotParamBar::Menu_HotParamBar_Popup()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    if (!pm)
    {
        KLOG(Error) << "failure: no paint manager";
        return false;
    }
    auto* menu = new Menu_HotParamBar();
    // The menu lives on after this method returns and could outlast the bar. Tracking the bar's
    // lifetime object keeps a late choice from calling into a bar that no longer exists.
    menu->connect_RunAction(WindowImplBase_Custom::slot_type([this](int action, WindowImplBase_Custom*, void*) {
                                return Menu_HotParamBar_RunAction(action);
                            }).track_foreign(lifetime_get()));
    // GetCursorPos gives screen coordinates, while the point handed to the menu is relative to the
    // paint window, hence the conversion.
    POINT point{0, 0};
    ::GetCursorPos(&point);
    ::ScreenToClient(pm->GetPaintWindow(), &point);
    if (!menu->CreateMenu(pm->GetPaintWindow(), point))
    {
        // Never shown, so it would never free itself.
        delete menu;
        KLOG(Error) << "failure: the menu is not made";
        return false;
    }
    menu->ShowWindow(true, true);
    return true;
}

bool MainWnd_HotParamBar::Menu_HotParamBar_RunAction(int action)
{
    KLOG_SCOPE();
    if (action != MenuAction_Corrections)
        return true;
    // In memory only: the next saved store of the record writes it.
    SBasicCommonParam record = GC_Helper::BasicConfig().BasicCommonParam();
    record.CorrectionControls_Show = !record.CorrectionControls_Show;
    if (!GC_Helper::BasicConfig().BasicCommonParam_Set(record, false))
    {
        KLOG(Error) << "failure: the correction controls' switch was not kept";
        return false;
    }
    // Showing the boxes and letting them be used are separate: switched on while nothing prints,
    // they appear but stay disabled until a job's colour groups begin.
    corrections_show(record.CorrectionControls_Show, record.CorrectionControls_Show && PS_Helper::Fallowmere_IsPrinting());
    return true;
}

// Labels and boxes are shown or hidden together, while the second argument acts on the two boxes
// alone. Calling it with shown false and on true would enable hidden boxes, so the callers pass
// true for on only along with shown.
void MainWnd_HotParamBar::corrections_show(bool shown, bool on)
{
    for (DuiLib::CControlUI* control : {static_cast<DuiLib::CControlUI*>(m_stepCorrection_Label), static_cast<DuiLib::CControlUI*>(m_stepCorrection_Control),
                                        static_cast<DuiLib::CControlUI*>(m_bidirCorrection_Label),
                                        static_cast<DuiLib::CControlUI*>(m_bidirCorrection_Control)})
    {
        if (control)
            control->SetVisible(shown);
    }
    spins_switch(on);
}

void MainWnd_HotParamBar::spins_switch(bool on)
{
    for (SpinBoxUI_Custom* spin : {m_stepCorrection_Control, m_bidirCorrection_Control})
    {
        if (spin)
            spin->custom_enable(on);
    }
}

// Answers a key of the operator panel by taking over the panel's value. The handler is called
// directly after the selection, so the storing does not depend on an event from the combo. Other
// keys are ignored and give true.
bool MainWnd_HotParamBar::lcdKey(int32_t key)
{
    const CLcdCurrentData& panel = Morvayne::LcdCurrentData_Get();
    if (key == HotParamBar_Key_PrintSpeed)
    {
        hotParamBar_select(m_printSpeed_Control, panel.PrintSpeedData_Get());
        return m_printSpeed_Control_currentTextChanged();
    }
    if (key == HotParamBar_Key_ScanMode)
    {
        hotParamBar_select(m_scanMode_Control, panel.scan_mode_x());
        return m_scanMode_Control_currentTextChanged();
    }
    return true;
}

// Applies changes made elsewhere in the program to the bar. It returns true for each message, also
// for those it does not know, and a failure inside a case is left to the called method's own log.
bool MainWnd_HotParamBar::On_Brannoch_post(uint64_t wParam, int64_t lParam)
{
    KLOG_SCOPE();
    // The id sits in bits 8 to 39 of wParam and the length in bits 40 to 55; the lowest 8 bits are
    // not used here. A wParam of 0x40000000500 therefore means id 5 with length 4.
    const auto id = static_cast<EBrannochId>(static_cast<int32_t>(static_cast<uint32_t>(wParam >> 8)));
    const unsigned int length = static_cast<unsigned int>((wParam >> 40) & 0xFFFFu);
    switch (id)
    {
    case EBrannochId::Fallowmere_Changed:
        // The scan mode can be changed only while the state is Ready; any other state greys the
        // combo out but leaves its selection.
        if (m_scanMode_Control)
            m_scanMode_Control->SetEnabled(PS_Helper::Fallowmere_Get() == EFallowmere::Ready);
        break;
    case EBrannochId::ColorGroup_Begin:
    {
        // The boxes become usable only if the operator has them on show. Their values are loaded
        // from the job either way, so they are right if they are made visible in the middle of it.
        spins_switch(GC_Helper::BasicConfig().BasicCommonParam().CorrectionControls_Show);
        CPrintParamGlobal& job = Tessaline::PrintParam();
        if (m_stepCorrection_Control)
            m_stepCorrection_Control->value(job.StepCorrectDetailNozzle());
        if (m_bidirCorrection_Control)
            m_bidirCorrection_Control->value(job.UnitInfo_Horizon().Bidir_Left2Right());
        break;
    }
    case EBrannochId::ColorGroup_End: spins_switch(false); break;
    case EBrannochId::LcdKey_Notify:
        // lParam is read as a 32-bit number only when the message states at least 4 bytes; a
        // shorter one is dropped. The waveform progress below is guarded in the same way.
        if (length >= 4)
            lcdKey(static_cast<int32_t>(hotParamBar_word(lParam)));
        break;
    case EBrannochId::ConfigType_List_Edited: Reload_ConfigType_2_Control(); break;
    case EBrannochId::PrintHeightMode_Z_Changed:
        if (m_origin_z_Grid)
        {
            // Hiding or showing the Z group changes the room the other cells get, so the main grid
            // has to be laid out again right after.
            m_origin_z_Grid->SetVisible(GC_Helper::AxisParam().AxisCommon_z().zAutoHeight);
            if (m_mainGrid)
                m_mainGrid->Layout();
        }
        break;
    case EBrannochId::PrintOrigin_Z_Changed:
        // Tests the control first, since m_origin_z_Shown has no edit to write to on a machine
        // without the field. Showing the value stores nothing.
        if (m_origin_z_Control)
            m_origin_z_Shown.show_float(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm);
        break;
    case EBrannochId::Waveform_Write_Progress:
        // The speed mode may depend on the waveforms, so it is derived again once they are
        // completely written. Progress of 99 does nothing, 100 or more triggers it.
        if (length >= 4 && static_cast<int32_t>(hotParamBar_word(lParam)) >= 100)
            PrintSpeed_Select();
        break;
    case EBrannochId::DoubleY_Option_Changed:
        Update_Origin_Y_Enable();
        if (m_origin_y_Grid)
            hotParamBar_fix(m_origin_y_Grid);
        break;
    default: break;
    }
    return true;
}

// Displays an origin that was set elsewhere and writes no record. False when the bar has no such
// field, which depends on the machine's settings, so a caller should not take it for an error in
// the value.
bool MainWnd_HotParamBar::Origin_x_Positive_Show(float mm)
{
    if (!m_origin_x_Control_Positive)
        return false;
    return m_origin_x_Positive_Shown.show_float(mm);
}

bool MainWnd_HotParamBar::Origin_y_Positive_Show(float mm)
{
    // The Y field is missing not only when the origin is off the bar but also when it is not
    // editable.
    if (!m_origin_y_Control_Positive)
        return false;
    return m_origin_y_Positive_Shown.show_float(mm);
}
