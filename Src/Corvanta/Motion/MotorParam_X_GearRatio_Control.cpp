/*
 * Builds a page on which the X gear ratio is measured, shown or typed in, and passes each result
 * on through Info_GearRatio. The constructor creates the controls, lays them out and only then
 * registers for bus messages and UI notifications; the destructor ends both registrations before
 * it discards controls. After that the page reacts to three inputs: a Fallowmere_Changed message,
 * carried over to the UI thread, a lost focus on the ratio edit, and a click on one of the two
 * buttons. m_gearRatio_Value ties these together by remembering what the edit last showed, so that
 * only a real change is sent.
 */
#include "MotorParam_X_GearRatio_Control.h"

#include <cmath>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GearRatioPage_Kit.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "Info_Toolbar.h"
#include "MessageBoxUI.h"
#include "MotionPage_Kit.h"
#include "PS_Helper.h"
#include "UiThread.h"

MotorParam_X_GearRatio_Control::MotorParam_X_GearRatio_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

MotorParam_X_GearRatio_Control::~MotorParam_X_GearRatio_Control()
{
    // Both registrations end before any control is discarded, so that no handler runs against a
    // control that is going away.
    UnInitialize();
    // Matters after an Initialize that stopped before the layout: the controls then have no parent
    // container that would delete them.
    MotionPage_Kit::discard_unparented(m_gearRatio_Label, m_gearRatio_Control, m_speed_Label, m_speed_Control, m_moveDistance_Label,
                                       m_moveDistance_Control, m_button_Set, m_button_Home, m_groupBox);
}

// Runs once per page, from the constructor: the pointers are set to null without deleting
// anything, so a second run would lose the controls already held.
bool MotorParam_X_GearRatio_Control::Initialize()
{
    KLOG_SCOPE();
    m_groupBox = nullptr;
    m_gearRatio_Label = nullptr;
    m_gearRatio_Control = nullptr;
    m_speed_Label = nullptr;
    m_speed_Control = nullptr;
    m_moveDistance_Label = nullptr;
    m_moveDistance_Control = nullptr;
    m_button_Set = nullptr;
    m_button_Home = nullptr;
    m_outerGrid = nullptr;
    // The texts are fetched first because Initialize_Control takes its captions from m_texts.
    if (!Info_GearRatio::DisplayData_get(m_texts) || !Initialize_Control())
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    SetInset(RECT{0, 0, 0, 0});
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: layout";
        return false;
    }
    // Comes after controls and layout, since a message may arrive from another thread as soon as
    // the callback is known, and its handler uses the ratio edit.
    if (!CM_Helper::Callback_Add(this, &MotorParam_X_GearRatio_Control::BrannochProc))
    {
        KLOG(Error) << "failure: bus callback";
        return false;
    }
    // Reached only when every step before it succeeded, so focus and click notifications go to a
    // complete page.
    Notifier_Add();
    return true;
}

bool MotorParam_X_GearRatio_Control::UnInitialize()
{
    KLOG_SCOPE();
    Notifier_Remove();
    // Waits for a callback running on another thread, so that none reads the page once it is gone.
    if (!CM_Helper::Callback_Remove(this, &MotorParam_X_GearRatio_Control::BrannochProc))
    {
        KLOG(Error) << "failure: bus callback";
        return false;
    }
    return true;
}

// Creates all controls first and tests them together; when one is missing, the others stay in
// their members for the destructor to discard.
bool MotorParam_X_GearRatio_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({174, 399}));
    m_gearRatio_Label = DUI_Helper::label_create(m_pm, m_texts.gearRatio_X, true);
    m_gearRatio_Control = DUI_Helper::editBox_create(m_pm, true);
    m_speed_Label = DUI_Helper::label_create(m_pm, m_texts.speedLabel, true);
    m_speed_Control = DUI_Helper::editBox_create(m_pm, true);
    m_moveDistance_Label = DUI_Helper::label_create(m_pm, m_texts.distanceLabel, true);
    m_moveDistance_Control = DUI_Helper::editBox_create(m_pm, true);
    m_button_Set = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(442));
    m_button_Home = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(194));
    if (!m_groupBox || !m_gearRatio_Label || !m_gearRatio_Control || !m_speed_Label || !m_speed_Control || !m_moveDistance_Label ||
        !m_moveDistance_Control || !m_button_Set || !m_button_Home)
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    // The labels get their size from their text now, because the layout fixes the grids to the
    // preferred size of their contents.
    for (DuiLib::CLabelUI* label : {m_gearRatio_Label, m_speed_Label, m_moveDistance_Label})
        DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
    // The tracker needs the finished edit. The ratio has no unit and takes the plain form, whereas
    // the distance below takes the length form.
    m_gearRatio_Value = EditShownValue(m_gearRatio_Control, EditShownValue::Form_Plain(4));
    m_gearRatio_Control->SetEnabled(false);
    // 15000 and the 500 below are only starting values: they are not read from a store, and no
    // focus handler saves them. m_button_Set_clicked reads both edits when it needs them.
    EditUI_Custom::int32_2_EditUI(15000, m_speed_Control);
    m_moveDistance_Value = EditShownValue(m_moveDistance_Control, EditShownValue::Form_Length(2));
    // The value is in millimetres, as m_button_Set_clicked hands it to mm_2_pixel_X.
    m_moveDistance_Value.show_float(500.0f);
    // The first ratio is part of the build: if it cannot be read, Initialize fails too.
    return ratio_show();
}

// Works from the inside out: each grid is filled and fixed to its preferred size before its parent
// is measured, because the parent's size is derived from it. Measuring a parent earlier would
// leave it too small.
bool MotorParam_X_GearRatio_Control::Initialize_Layout()
{
    // Two columns, so the three caption and edit pairs below make three rows.
    auto* values = new GridLayoutUI(2);
    values->Spacing(4, 4);
    for (const auto& [caption, edit] : {std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*>{m_speed_Label, m_speed_Control},
                                        {m_moveDistance_Label, m_moveDistance_Control},
                                        {m_gearRatio_Label, m_gearRatio_Control}})
    {
        values->AddData(caption, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        values->AddData(edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    DUI_Helper::set_fixed_size(values, values->PreferredContainerSize());
    auto* buttons = new GridLayoutUI(1);
    buttons->Spacing(4, 4);
    buttons->AddData(m_button_Set, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    buttons->AddData(m_button_Home, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::set_fixed_size(buttons, buttons->PreferredContainerSize());
    auto* inner = new GridLayoutUI(2);
    inner->Spacing(4, 4);
    inner->AddData(values, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    inner->AddData(buttons, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Bottom, true, false);
    DUI_Helper::set_fixed_size(inner, inner->PreferredContainerSize());
    m_groupBox->Add(inner);
    DUI_Helper::adjust_fixed_size(m_groupBox, inner->PreferredContainerSize());
    m_outerGrid = new GridLayoutUI(1);
    m_outerGrid->Spacing(4, 4);
    m_outerGrid->Margins(0, 0, 0, 0);
    m_outerGrid->AddData(m_groupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(this, m_outerGrid->PreferredContainerSize());
    Add(m_outerGrid);
    return true;
}

// Replaces whatever the edit holds with the ratio from Info_GearRatio, narrowed from double to
// float. The shown value then becomes the one that changed() compares with.
bool MotorParam_X_GearRatio_Control::ratio_show()
{
    KLOG_SCOPE();
    Info_GearRatio::SCommonData data;
    if (!Info_GearRatio::CommonData_get(data) || !m_gearRatio_Value.show_float(static_cast<float>(data.gearRatio_X)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MotorParam_X_GearRatio_Control::BrannochProc(void* owner, EBrannochId id, const unsigned char*, unsigned int)
{
    if (!owner)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no owner";
        return false;
    }
    // Other messages are of no interest here and count as handled, not as failures.
    if (id != EBrannochId::Fallowmere_Changed)
        return true;
    // The cast is right only if the registered owner was a pointer of exactly this class, as in
    // Initialize. The class has several bases, so a pointer to one of them could hold a different
    // address.
    auto* page = static_cast<MotorParam_X_GearRatio_Control*>(owner);
    // The status is read on the posting thread and captured by value, so the UI thread applies the
    // state seen at the message, not the one at the time the post runs.
    const bool ready = PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
    // The page removes this callback in its destructor, which waits for a running one: the page lives
    // while the post reads it, and the post is dropped once the page is gone.
    UiThread::post(page, [page, ready] { page->Status_Apply(ready); });
    return true;
}

// On a change away from Ready the page is only disabled and the ratio stays as shown; it is read
// again on Ready, since it may have changed meanwhile.
void MotorParam_X_GearRatio_Control::Status_Apply(bool ready)
{
    SetEnabled(ready);
    if (ready)
        ratio_show();
}

void MotorParam_X_GearRatio_Control::Notify(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE(); // the page's handlers report in this scope
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        // Speed and distance edits that lose the focus match nothing here and are read only on a
        // click.
        if (msg.pSender == m_gearRatio_Control && !Update_UI_2_ConfigFile())
            KLOG(Error) << "failure: On_UIData_Changed";
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_Home)
            m_button_Home_clicked();
        else if (msg.pSender == m_button_Set)
            m_button_Set_clicked();
    }
}

bool MotorParam_X_GearRatio_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // Left as shown: the board keeps its ratio and nothing is stored.
    if (!m_gearRatio_Value.changed())
        return true;
    // A number beyond a float is refused and the stored ratio shown again.
    const std::optional<float> read = m_gearRatio_Value.float_read(0.0f);
    if (!read)
        return false;
    const float typed = *read;
    Info_GearRatio::SCommonData data;
    data.gearRatio_X = static_cast<double>(typed);
    if (!Info_GearRatio::CommonData_set(data))
    {
        // The edit keeps the typed value.
        KLOG(Error) << "failure: the ratio " << typed << " was not taken";
        return false;
    }
    // Done only after success. Until then changed() stays true, so a refused value is tried again
    // at the next lost focus; once 1.3 is accepted over 1.25, a further lost focus does nothing.
    m_gearRatio_Value.accept_float(typed);
    return true;
}

void MotorParam_X_GearRatio_Control::DoEvent(DuiLib::TEventUI& event)
{
    GearRatioPage_Kit::caption_doubleClick(event, m_gearRatio_Label, m_gearRatio_Control);
}

// Turns the typed distance from millimetres into whole pixels, then into motor pulses by the ratio
// now in use, and starts the measuring move with the typed speed. Nothing moves unless the
// confirmation and both range checks pass.
bool MotorParam_X_GearRatio_Control::m_button_Set_clicked()
{
    KLOG_SCOPE();
    const HWND owner = m_pm ? m_pm->GetPaintWindow() : nullptr;
    if (MessageBoxUI::MsgBox_Confirm(owner, CC_LocalString().StringConnect({395, 174}) + L"?", L"Tip") != MessageBoxUI::Result_Ok)
        return false;
    const int pixels = GC_Helper::mm_2_pixel_X(m_moveDistance_Value.float_get(0.0f));
    // The fraction is cut towards zero: 1001 pixels at a ratio of 2.5 give 2502.5 and so 2502
    // pulses, and -1001 pixels give -2502.
    const double target = std::trunc(pixels * GC_Helper::AxisParam().AxisCommon_x().gearRatio);
    // A ratio so large (or not a number) that the target is no int starts nothing.
    if (!(target >= -2147483648.0 && target < 2147483648.0))
    {
        KLOG(Error) << "failure: a target of " << target << " pulses";
        return false;
    }
    int speed = 0;
    // A speed beyond a 32-bit integer starts nothing (logged with its text).
    if (!EditUI_Custom::EditUI_2_int32(m_speed_Control, 0, speed))
        return false;
    KLOG(Info) << "GearRatio_Set: speed = " << speed << ", target = " << static_cast<int>(target);
    // The procedure reports its outcome itself; the new ratio shows at the next change to Ready.
    if (!Info_GearRatio::GearRatio_Set(static_cast<unsigned int>(speed), static_cast<int>(target)))
    {
        KLOG(Error) << "failure: not started";
        return false;
    }
    return true;
}

bool MotorParam_X_GearRatio_Control::m_button_Home_clicked()
{
    KLOG_SCOPE();
    // The link type is read at each click, so a changed connection takes effect without rebuilding
    // the page.
    const bool network = Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork;
    return network ? Info_Toolbar::GotoOrigin_X() : Info_Toolbar::GotoSpitPosition_X();
}
