/*
 * Shows the four lamp offsets in a two-column grid of captions and edits inside a group box,
 * refilled from the main board by a paint-manager timer. The constructor runs Initialize, which
 * creates the controls, nests the grids, and only then starts the timer and registers for
 * notifications. Ticks arrive in Notify and pass to Notify_Timer, which reads, converts and shows
 * one offset after another. The static OffsetCaption and Edit_create also serve the UV distance
 * window, so that both label and draw their offset rows alike.
 */
#include "UVDistanceReg_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MotionPage_Kit.h"
#include "UILib.h"
#include "UVR_Helper.h"

// The row number carries two choices: offset / 2 picks the lamp and offset % 2 the side. Offset 1
// gives lamp 235 with side 376, offset 2 gives lamp 376 with side 235. The number is not
// range-checked here; callers loop from 0 to OffsetCount - 1.
std::wstring UVDistanceReg_Control::OffsetCaption(int offset)
{
    // Lamp (235 left, 376 right), 232, side (235 left, 376 right), 296.
    const int lamp = offset < 2 ? 235 : 376;
    const int side = offset % 2 == 0 ? 235 : 376;
    return MotionPage_Kit::text_length({lamp, 232, side, 296});
}

EditUI_Custom* UVDistanceReg_Control::Edit_create(DuiLib::CPaintManagerUI* pm)
{
    EditUI_Custom* edit = EditUI_Custom::create_instance(pm);
    if (edit)
        edit->SetNativeEditBkColor(UVDistanceReg_Control::EditGround);
    return edit;
}

UVDistanceReg_Control::UVDistanceReg_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

UVDistanceReg_Control::~UVDistanceReg_Control()
{
    KLOG_SCOPE();
    // Before anything else: no lamp may stay lit once the panel is gone.
    if (!DCC_Helper::UV_Right_Close() || !DCC_Helper::UV_Left_Close())
        KLOG(Error) << "failure: a UV lamp was not switched off";
    Notifier_Remove();
    // Controls that were added to a layout go with their parent. These calls are for those left
    // without one because Initialize returned before the layout step.
    MotionPage_Kit::discard_unparented(m_groupBox);
    for (int i = 0; i < OffsetCount; ++i)
        MotionPage_Kit::discard_unparented(m_captions[i], m_edits[i]);
}

bool UVDistanceReg_Control::Initialize()
{
    KLOG_SCOPE();
    m_groupBox = nullptr;
    m_grid = nullptr;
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
    // Reached only when both steps above succeeded, so a tick finds every edit in place and
    // Notify_Timer can fill them without null checks.
    m_pm->SetTimer(this, TimerId, TimerPeriod_ms);
    Notifier_Add();
    return true;
}

bool UVDistanceReg_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringConnect({367, 485}));
    for (int i = 0; i < OffsetCount; ++i)
    {
        m_captions[i] = DUI_Helper::label_create(m_pm, OffsetCaption(i), true);
        m_edits[i] = Edit_create(m_pm);
        if (!m_captions[i] || !m_edits[i])
        {
            KLOG(Error) << "failure: offset row " << i;
            return false;
        }
        DUI_Helper::Update_FixedSize_by_Text(m_pm, m_captions[i]);
    }
    if (!m_groupBox)
    {
        KLOG(Error) << "failure: group box";
        return false;
    }
    return true;
}

bool UVDistanceReg_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!Initialize_Layout_main())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The grid's preferred size is known only once its cells are in, so the panel takes its size
    // after Initialize_Layout_main.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    return true;
}

bool UVDistanceReg_Control::Initialize_Layout_main()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    if (!Initialize_Layout_groupBox())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_grid->AddData(m_groupBox, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    return true;
}

bool UVDistanceReg_Control::Initialize_Layout_groupBox()
{
    KLOG_SCOPE();
    if (!m_groupBox)
    {
        KLOG(Error) << "failure: no group box";
        return false;
    }
    m_groupGrid = new GridLayoutUI(2);
    m_groupGrid->Spacing(8, 8);
    m_groupGrid->Margins(0, 0, 0, 0);
    for (int i = 0; i < OffsetCount; ++i)
    {
        m_groupGrid->AddData(m_captions[i], GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        m_groupGrid->AddData(m_edits[i], GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    // Sizes are settled from the inside out: the filled grid first, then the group box around it,
    // and the panel last in Initialize_Layout.
    DUI_Helper::set_fixed_size(m_groupGrid, m_groupGrid->PreferredContainerSize());
    DUI_Helper::adjust_fixed_size(m_groupBox, m_groupGrid->PreferredContainerSize());
    m_groupBox->Add(m_groupGrid);
    return true;
}

void UVDistanceReg_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_TIMER)
        Notify_Timer(msg);
}

bool UVDistanceReg_Control::Notify_Timer(DuiLib::TNotifyUI& msg)
{
    KLOG_SCOPE();
    // The notifier also hears messages of other controls, so both the sender and the timer id must
    // match.
    if (msg.pSender != this || msg.wParam != TimerId)
        return false;
    if (!DCC_Helper::Version_Main_Exist_UV(0))
        return true;
    using Read = bool (*)(float&);
    // The order must match OffsetCaption and m_edits: entry 1 is the left lamp's right offset,
    // entry 2 the right lamp's left offset.
    static constexpr Read reads[OffsetCount] = {&UVR_Helper::LeftUV_LeftOffset_mm_get, &UVR_Helper::LeftUV_RightOffset_mm_get,
                                                &UVR_Helper::RightUV_LeftOffset_mm_get, &UVR_Helper::RightUV_RightOffset_mm_get};
    for (int i = 0; i < OffsetCount; ++i)
    {
        float mm = 0.0f;
        if (!reads[i](mm))
        {
            KLOG(Error) << "failure: offset " << i << " was not read";
            return false;
        }
        EditUI_Custom::float_2_EditUI(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm), m_edits[i], 2);
    }
    return true;
}
