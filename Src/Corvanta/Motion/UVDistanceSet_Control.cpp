/*
 * Runs the dialog in which the UV lamp offsets are typed in or taken from the carriage position.
 * InitWindow builds the controls and the layout; afterwards clicks, edits and the check box report
 * to Notify, while press and release of the jog and lamp buttons report to OnHandleButtonEvent.
 * Edits are filled and read through EditShownValue members, which keep the exact value behind the
 * rounded text. A changed setting goes through On_UIData_Changed, which writes the whole page to
 * the UV parameters and then shows the page again from them. The move distance stays outside this
 * cycle and lives only in its edit.
 */
#include "UVDistanceSet_Control.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "AutoReportValue_Help.h"
#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_MotorParam.h"
#include "CheckBoxUI_Custom.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EDirectionGeneral.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "Info_Toolbar.h"
#include "MessageBoxUI.h"
#include "MotionPage_Kit.h"
#include "Osmiral.h"
#include "SMotorParam.h"
#include "Serialize_UVParam.h"
#include "SoftPassword.h"
#include "TarnovelHelper.h"
#include "UILib.h"
#include "UVDistanceReg_Control.h"

namespace
{
// The move-distance edit's first value.
constexpr float UVDistanceSet_MoveDistance_mm = 5.0f;
} // namespace

UVDistanceSet_Control::UVDistanceSet_Control(bool selfDelete) : WindowImplBase_Custom(selfDelete) {}

UVDistanceSet_Control::~UVDistanceSet_Control()
{
    KLOG_SCOPE();
    // Before anything else: closing the window never leaves a lamp burning.
    if (!DCC_Helper::UV_Right_Close() || !DCC_Helper::UV_Left_Close())
        KLOG(Error) << "failure: a UV lamp was not switched off";
    // The buttons go with the paint manager, after this object.
    buttonEvents_attach(false);
}

void UVDistanceSet_Control::InitWindow()
{
    KLOG_SCOPE();
    if (!m_pm.GetRoot())
        return;
    if (!Initialize())
        KLOG(Error) << "failure: the UV lamp distance window";
    m_pm.SetRoundCorner(m_cornerSize.cx, m_cornerSize.cy);
    // An empty size box leaves no border by which the window could be dragged to another size, so
    // it keeps the size fitted to the grid below.
    RECT noSizeBox{0, 0, 0, 0};
    m_pm.SetSizeBox(noSizeBox);
    // Comes after Initialize because the main grid gets its fixed size at the very end of
    // Initialize_Layout.
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_mainGrid);
}

bool UVDistanceSet_Control::Initialize()
{
    KLOG_SCOPE();
    // Set before the layout is built: the same radius rounds the main grid's border there and the
    // window's corners in InitWindow, so the two outlines coincide.
    m_cornerSize = SIZE{10, 10};
    m_titleLabel = nullptr;
    m_closeButton = nullptr;
    m_separator = nullptr;
    m_readOut = nullptr;
    m_mainGrid = m_titleGrid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: layout";
        return false;
    }
    // The last step, when all six press-and-release buttons are known to exist. A failed
    // Initialize leaves m_eventsAttached false, and the destructor's detach then has nothing to
    // do.
    buttonEvents_attach(true);
    return true;
}

ButtonUI_Custom* UVDistanceSet_Control::JogButton_Get(int index) const
{
    // The position in this array is the index callers use, so reordering it changes which button
    // they get. An index outside 0 to 3 gives null, as does a button not yet created.
    ButtonUI_Custom* const buttons[] = {m_button_xLeft, m_button_xRight, m_button_yDown2Up, m_button_yUp2Down};
    return index >= 0 && index < 4 ? buttons[index] : nullptr;
}

void UVDistanceSet_Control::buttonEvents_attach(bool attach)
{
    // m_eventsAttached remembers the current state, so asking for the same state twice changes
    // nothing and attach and detach stay paired.
    if (attach == m_eventsAttached)
        return;
    // Only buttons that act while held are listed. The print, move and set buttons act on a click
    // and are handled in Notify.
    for (ButtonUI_Custom* button : {m_button_xLeft, m_button_xRight, m_button_yDown2Up, m_button_yUp2Down, m_button_uvLeft, m_button_uvRight})
    {
        if (!button)
            continue;
        if (attach)
            button->OnEvent += DuiLib::MakeDelegate(this, &UVDistanceSet_Control::OnHandleButtonEvent);
        else
            button->OnEvent -= DuiLib::MakeDelegate(this, &UVDistanceSet_Control::OnHandleButtonEvent);
    }
    m_eventsAttached = attach;
}

bool UVDistanceSet_Control::Initialize_Control_title()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    if (!MessageBoxUI::Initialize_Control_title(&m_pm, texts.StringConnect({std::wstring(L"UV"), texts.StringResource(399)}),
                                                m_titleLabel, m_closeButton, m_separator))
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    // The button exists only from here on, because the call above hands it back through its
    // reference argument.
    m_closeButton->SetName(L"UVDistanceSet_Close");
    return true;
}

// Works in a fixed order: create the controls, check them for null, bind the EditShownValue
// members to their edits, and load the stored values last. Update_ConfigFile_2_UI writes through
// those bindings, so it must not run before they are made.
bool UVDistanceSet_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = &m_pm;
    const CSerialize_LocalString& texts = CC_LocalString();
    if (!Initialize_Control_title())
        return false;
    m_label_distance = DUI_Helper::label_create(pm, MotionPage_Kit::text_length({51, 499}), true);
    m_edit_distance = UVDistanceReg_Control::Edit_create(pm);
    if (!m_label_distance || !m_edit_distance)
    {
        KLOG(Error) << "failure: the distance row";
        return false;
    }
    m_button_print = ButtonUI_Custom::create_instance(pm, texts.StringConnect({339, 51}));
    m_button_xLeft = ButtonUI_Custom::create_instance(pm, texts.StringResource(280));
    m_button_xRight = ButtonUI_Custom::create_instance(pm, texts.StringResource(281));
    m_button_yDown2Up = ButtonUI_Custom::create_instance(pm, texts.StringResource(283));
    m_button_yUp2Down = ButtonUI_Custom::create_instance(pm, texts.StringResource(279));
    m_checkBox_varnish = CheckBoxUI_Custom::create_instance(pm, texts.StringConnect({486, 482, 376, 232}));
    // A blank cell. In the four-column grid the second row is the check box, this label and the
    // two lamp buttons, which puts the lamp buttons in columns three and four, under the feed
    // buttons.
    m_empty = new DuiLib::CLabelUI();
    m_button_uvLeft = ButtonUI_Custom::create_instance(pm, texts.StringConnect({121, 235, 232}));
    m_button_uvRight = ButtonUI_Custom::create_instance(pm, texts.StringConnect({121, 376, 232}));
    // Builds the caption of a move button. The edit between the two buttons has no label of its
    // own, so the unit its number is in is given on the buttons.
    const auto moveText = [&](int id) {
        std::wostringstream text;
        text << texts.StringResource(id) << L" - " << texts.StringResource(270);
        return GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(text.str());
    };
    m_button_moveLeft = ButtonUI_Custom::create_instance(pm, moveText(280));
    m_edit_moveDistance = UVDistanceReg_Control::Edit_create(pm);
    m_button_moveRight = ButtonUI_Custom::create_instance(pm, moveText(281));
    for (int i = 0; i < OffsetCount; ++i)
    {
        m_label_offset[i] = DUI_Helper::label_create(pm, UVDistanceReg_Control::OffsetCaption(i), true);
        m_edit_offset[i] = UVDistanceReg_Control::Edit_create(pm);
        m_button_set[i] = ButtonUI_Custom::create_instance(pm, texts.StringConnect({75, 114}));
        if (!m_label_offset[i] || !m_edit_offset[i] || !m_button_set[i])
        {
            KLOG(Error) << "failure: offset row " << i;
            return false;
        }
        DUI_Helper::Update_FixedSize_by_Text(pm, m_label_offset[i]);
        // Bound only after the null check above. The row's value works in mm, while the edit shows
        // it in the operator's unit.
        m_offsetValue[i] = EditShownValue(m_edit_offset[i], EditShownValue::Form_Length(2));
    }
    m_label_scale = DUI_Helper::label_create(pm, L"UV " + texts.StringConnect({360, 361}), true);
    m_edit_scale = UVDistanceReg_Control::Edit_create(pm);
    if (!m_button_print || !m_button_xLeft || !m_button_xRight || !m_button_yDown2Up || !m_button_yUp2Down || !m_checkBox_varnish ||
        !m_button_uvLeft || !m_button_uvRight || !m_button_moveLeft || !m_edit_moveDistance || !m_button_moveRight || !m_label_scale ||
        !m_edit_scale)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    DUI_Helper::Update_FixedSize_by_Text(pm, m_label_scale);
    DUI_Helper::Update_FixedSize_by_Text(pm, m_label_distance);
    // The distances use the length form, which follows the operator's unit; the scale is a bare
    // factor and uses the plain form, so a change of unit leaves it as it is.
    m_distanceValue = EditShownValue(m_edit_distance, EditShownValue::Form_Length(2));
    m_scaleValue = EditShownValue(m_edit_scale, EditShownValue::Form_Plain(2));
    m_moveDistanceValue = EditShownValue(m_edit_moveDistance, EditShownValue::Form_Length(2));
    // This value has no place in the configuration, so each new window starts again at 5 mm,
    // whatever was typed the last time.
    m_moveDistanceValue.show_float(UVDistanceSet_MoveDistance_mm);
    // Without the access right m_readOut stays null: the layout then leaves the panel out, and no
    // timer polls the board from this window.
    if (BI_Helper::SoftPassword_get().permit_function(EFunctionId(ReadOutFunction)))
        m_readOut = new UVDistanceReg_Control(pm);
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure: the values";
        return false;
    }
    return true;
}

// The list is given row by row: with three columns, cells 0 to 2 form the first row and cells 3 to
// 5 the second.
GridLayoutUI* UVDistanceSet_Control::Initialize_Layout_cells(int columns, std::initializer_list<DuiLib::CControlUI*> cells)
{
    auto* grid = new GridLayoutUI(columns);
    grid->Spacing(8, 8);
    grid->Margins(0, 0, 0, 0);
    for (DuiLib::CControlUI* cell : cells)
        grid->AddData(cell, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // Must follow the loop, since the preferred size is worked out from the cells already added.
    DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    return grid;
}

bool UVDistanceSet_Control::Initialize_Layout_title()
{
    if (!m_titleLabel || !m_closeButton)
        return false;
    m_titleGrid = MessageBoxUI::Initialize_Layout_title(m_titleLabel, m_closeButton, m_separator);
    return m_titleGrid != nullptr;
}

bool UVDistanceSet_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    const SUIData& look = Fendrake::UIConfig().SUIData_get();
    m_mainGrid = new GridLayoutUI(1);
    m_mainGrid->Spacing(8, 8);
    // The inset keeps the rows clear of the rounded border, which is drawn by this grid and not by
    // the window.
    m_mainGrid->SetInset(RECT{10, 10, 10, 10});
    m_mainGrid->SetBorderSize(2);
    m_mainGrid->SetBorderRound(m_cornerSize);
    m_mainGrid->SetBorderColor(look.common_Dlg.color_border);
    DUI_Helper::SetBkImage(m_mainGrid, L"Common/PopDlg/bk.png", false, false);
    if (!Initialize_Layout_title())
    {
        KLOG(Error) << "failure: the title row";
        return false;
    }
    m_mainGrid->AddData(m_titleGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_mainGrid->AddData(Initialize_Layout_cells(3, {m_label_distance, m_edit_distance, m_button_print}), GridLayoutHAlignment_Left,
                        GridLayoutVAlignment_Fill, true, false);
    m_mainGrid->AddData(Initialize_Layout_cells(4, {m_button_xLeft, m_button_xRight, m_button_yDown2Up, m_button_yUp2Down, m_checkBox_varnish,
                                                    m_empty, m_button_uvLeft, m_button_uvRight}),
                        GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    m_mainGrid->AddData(Initialize_Layout_cells(3, {m_button_moveLeft, m_edit_moveDistance, m_button_moveRight}), GridLayoutHAlignment_Fill,
                        GridLayoutVAlignment_Fill, true, false);
    // Four offset rows of three cells and a scale row of two make 14 controls. The scale has no
    // set button, so the last cell of the fifth row stays free; a control added in between would
    // shift all the cells after it.
    m_mainGrid->AddData(Initialize_Layout_cells(3, {m_label_offset[0], m_edit_offset[0], m_button_set[0], m_label_offset[1], m_edit_offset[1],
                                                    m_button_set[1], m_label_offset[2], m_edit_offset[2], m_button_set[2], m_label_offset[3],
                                                    m_edit_offset[3], m_button_set[3], m_label_scale, m_edit_scale}),
                        GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    if (m_readOut)
        m_mainGrid->AddData(m_readOut, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, true, false);
    // Taken after the optional read-out panel was added, so that the window, which InitWindow fits
    // to this grid, has room for it.
    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

// Fills the page from the UV parameters in memory. It also runs after each store, so the edits end
// up showing what was really kept, for example 0 where a negative distance was typed.
bool UVDistanceSet_Control::Update_ConfigFile_2_UI()
{
    const Serialize_UVParam& uv = GC_Helper::UVParam();
    const SUVCommonParam& common = uv.UVCommonParam();
    m_distanceValue.show_float(uv.caliParam_UVPosition().distance_mm);
    m_scaleValue.show_float(common.UVRange_Scale);
    // The order is that of the rows, and it must stay the same here, in Update_UI_2_ConfigFile and
    // in OffsetCaption; otherwise a value would be shown under one caption and stored under
    // another.
    const float offsets[OffsetCount] = {common.LeftUV_LeftOffset_mm, common.LeftUV_RightOffset_mm, common.RightUV_LeftOffset_mm,
                                        common.RightUV_RightOffset_mm};
    for (int i = 0; i < OffsetCount; ++i)
        m_offsetValue[i].show_float(offsets[i]);
    DUI_Helper::bool_2_checkBox(common.Varnish_LeftUV_Off, m_checkBox_varnish);
    return true;
}

float UVDistanceSet_Control::distance_mm_get() const
{
    // A typed -3 counts as 0. The formula in m_button_Set_clicked and the stored calibration both
    // take the distance from here, so they agree.
    return std::max(m_distanceValue.float_get(0.0f), 0.0f);
}

bool UVDistanceSet_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Serialize_UVParam& uv = GC_Helper::UVParam();
    // Changed as a copy and handed back whole, so the other fields of the calibration record keep
    // their values.
    SCaliParam_UVPosition cali = uv.caliParam_UVPosition();
    cali.distance_mm = distance_mm_get();
    // In memory only: the UV record's save below writes the file that holds both.
    if (!uv.caliParam_UVPosition_Set(cali, false))
    {
        KLOG(Error) << "failure: the calibration distance was not stored";
        return false;
    }
    // A copy of the whole record: the fields of the UV settings page keep their values.
    SUVCommonParam common = uv.UVCommonParam();
    common.UVRange_Scale = m_scaleValue.float_get(0.0f);
    // These pointers lead into the local copy, so nothing reaches the store until
    // UVCommonParam_Set below.
    float* const offsets[OffsetCount] = {&common.LeftUV_LeftOffset_mm, &common.LeftUV_RightOffset_mm, &common.RightUV_LeftOffset_mm,
                                         &common.RightUV_RightOffset_mm};
    // Offsets are stored without a lower limit, unlike the distance: m_button_Set_clicked can
    // rightly produce a negative one, depending on where the carriage stands.
    for (int i = 0; i < OffsetCount; ++i)
        *offsets[i] = m_offsetValue[i].float_get(0.0f);
    common.Varnish_LeftUV_Off = DUI_Helper::checkBox_2_bool(m_checkBox_varnish);
    if (!uv.UVCommonParam_Set(common, true))
    {
        KLOG(Error) << "failure: the UV record was not stored";
        return false;
    }
    return true;
}

bool UVDistanceSet_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    // Storing must come first. Showing the page first would overwrite the operator's new text with
    // the old values. When storing fails, the reload is not reached and the typed text stays in
    // the edits.
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Tells whether leaving this control calls for a store. The move-distance edit is deliberately
// absent from the tests and ends at false, because its value is read at the moment a move button
// is clicked.
bool UVDistanceSet_Control::edit_changed(DuiLib::CControlUI* sender) const
{
    if (sender == m_edit_distance)
        return m_distanceValue.changed();
    if (sender == m_edit_scale)
        return m_scaleValue.changed();
    for (int i = 0; i < OffsetCount; ++i)
        if (sender == m_edit_offset[i])
            return m_offsetValue[i].changed();
    return false;
}

void UVDistanceSet_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    // A click of a jog or lamp button matches no branch here, since their work is done on press
    // and release in OnHandleButtonEvent.
    if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_closeButton)
            Close(1);
        else if (msg.pSender == m_button_print)
        {
            if (!Osmiral::Print_Pattern_UVLampPosition())
                MessageBoxUI::MsgBox_Failure(GetHWND());
        }
        else if (msg.pSender == m_button_moveLeft)
            m_button_X_Move_Distance_Left_clicked();
        else if (msg.pSender == m_button_moveRight)
            m_button_X_Move_Distance_Right_clicked();
        else
        {
            // Reached for any other sender as well; a control that is no set button matches
            // nothing and is ignored.
            for (int i = 0; i < OffsetCount; ++i)
                if (msg.pSender == m_button_set[i])
                    m_button_Set_clicked(i);
        }
    }
    // An edit left as shown stands for its exact stored value: nothing to store.
    else if (msg.sType == DUI_MSGTYPE_KILLFOCUS && edit_changed(msg.pSender))
        On_UIData_Changed();
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_checkBox_varnish)
        On_UIData_Changed();
}

// Turns the present carriage position into the offset of one row. The result depends on which end
// of X the origin lies at and on which side the row stands for; the lamp itself plays no part, so
// rows 0 and 2 get the same value at the same position, as do rows 1 and 3.
bool UVDistanceSet_Control::m_button_Set_clicked(int offset)
{
    KLOG_SCOPE();
    if (offset < 0 || offset >= OffsetCount)
        return false;
    const std::optional<float> reported = MotionPage_Kit::reportedPosition([] { return AutoReportValue_Help::MotorPos_x_mm(); });
    if (!reported)
        return false;
    const float x = *reported;
    // The print origin measured along X: the print offset plus the axis origin. Offset 10 and
    // origin 5 give a base of 15 mm.
    const float base = GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm + GC_Helper::AxisParam().AxisCommon_x().Origin_mm;
    const float width = static_cast<float>(GC_Helper::CartUnit().cart_width_mm());
    // Distance from the carriage to the base, positive while the carriage has not reached it. With
    // base 15, x = 5 gives 10 and x = 40 gives -25.
    const float nearSide = base - x;
    // How far the carriage stands beyond the far edge of the pattern. With base 15, width 500 and
    // distance 20 that edge is at 535, so x = 600 gives 65.
    const float farSide = x - (width + (distance_mm_get() + base));
    const bool originLeft = GC_Helper::MotorParam().MotorOriginType().X == ELocationType_X(1);
    // The left offsets (rows 0 and 2) take the near side with the origin on the left.
    const bool leftOffset = offset % 2 == 0;
    // Equality covers both origins. With the origin on the left, left rows take the near side and
    // right rows the far side; with the origin on the right, false == false gives the right rows
    // the near side.
    const float value = leftOffset == originLeft ? nearSide : farSide;
    // Through the edit's value, so that the exact result is stored.
    m_offsetValue[offset].show_float(value);
    // Stores the whole page, so other edits are written along with this offset.
    return On_UIData_Changed();
}

// Sends one relative move and returns once it has been handed over, not when the carriage has
// arrived. The distance is limited to 0 and up, so a negative entry gives a count of 0 and cannot
// turn a left move into a right one.
bool UVDistanceSet_Control::X_Move_Distance(bool towardLeft)
{
    KLOG_SCOPE();
    SParam_MoveByDir request;
    // Fills in the stored X motor profile, of which only the pulse count is replaced for this
    // move.
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, request.motorParam))
    {
        KLOG(Error) << "failure: no manual X profile";
        return false;
    }
    // The carriage counts its travel in X pixels.
    request.motorParam.pulseCount = GC_Helper::mm_2_pixel_X(std::max(m_moveDistanceValue.float_get(0.0f), 0.0f));
    // Moving toward the origin is the negative direction. With origin 1 (left) the left button
    // gives Negative and the right one Positive; with origin 2 it is the other way round.
    const ELocationType_X origin = GC_Helper::MotorParam().MotorOriginType().X;
    const bool negative = towardLeft ? origin == ELocationType_X(1) : origin == ELocationType_X(2);
    request.generalDir = negative ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = true;
    request.prepareMove = true;
    // The motor number comes from the profile loaded above, so this line has to follow
    // MotorParam_Get.
    request.motorIds = {request.motorParam.motor};
    // The motion layer's thread runs the move; the window stays responsive.
    TarnovelHelper::Move_Dir(request, true);
    return true;
}

bool UVDistanceSet_Control::m_button_X_Move_Distance_Left_clicked()
{
    return X_Move_Distance(true);
}

bool UVDistanceSet_Control::m_button_X_Move_Distance_Right_clicked()
{
    return X_Move_Distance(false);
}

// Makes the buttons work only while held: the press starts a movement or lights a lamp, the
// release ends it. DuiLib hands the delegate a pointer to the TEventUI, hence the cast.
bool UVDistanceSet_Control::OnHandleButtonEvent(void* param)
{
    KLOG_SCOPE();
    const auto* event = static_cast<const DuiLib::TEventUI*>(param);
    if (!event)
    {
        KLOG(Error) << "failure: no event";
        return false;
    }
    const DuiLib::CControlUI* sender = event->pSender;
    if (event->Type == DuiLib::UIEVENT_BUTTONDOWN)
    {
        if (sender == m_button_xLeft)
            Info_Toolbar::Move_X_Right2Left_Start();
        else if (sender == m_button_xRight)
            Info_Toolbar::Move_X_Left2Right_Start();
        else if (sender == m_button_yUp2Down)
            Info_Toolbar::Move_Y_Up2Down_Start();
        else if (sender == m_button_yDown2Up)
            Info_Toolbar::Move_Y_Down2Up_Start();
        else if (sender == m_button_uvLeft)
            DCC_Helper::UV_Left_Open();
        else if (sender == m_button_uvRight)
            DCC_Helper::UV_Right_Open();
    }
    else if (event->Type == DuiLib::UIEVENT_BUTTONUP)
    {
        // Either X button stops the X axis, and either feed button the Y axis, as one stop serves
        // both directions. The lamps are switched separately, so each button closes its own.
        if (sender == m_button_xLeft || sender == m_button_xRight)
            Info_Toolbar::Move_X_Stop();
        else if (sender == m_button_yUp2Down || sender == m_button_yDown2Up)
            Info_Toolbar::Move_Y_Stop();
        else if (sender == m_button_uvLeft)
            DCC_Helper::UV_Left_Close();
        else if (sender == m_button_uvRight)
            DCC_Helper::UV_Right_Close();
    }
    // DuiLib runs a control's own event handling only when its delegates return true. Returning
    // false here would keep the button from showing its pressed state and from handling the other
    // events that pass through.
    return true;
}
