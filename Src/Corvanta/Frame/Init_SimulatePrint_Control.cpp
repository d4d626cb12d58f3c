/*
 * Builds a page with a title and three length rows, and writes a row's value to the axis settings
 * when its edit loses the focus. Initialize makes the controls, lays them out in a two-column grid
 * and registers for notifications last. From then on Notify passes the sender to Notify_KillFocus,
 * which picks the row's function, and all three of those end in store with a pointer to the
 * matching record member. The row's EditShownValue tells store whether there is anything to write.
 */
#include "Init_SimulatePrint_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "SInitParam.h"

namespace
{
// One row: its label text (with the unit) and an edit holding the stored value in the display unit.
bool simulatePrint_row(DuiLib::CPaintManagerUI* pm, const std::wstring& text, float mm, DuiLib::CLabelUI*& label, EditUI_Custom*& edit,
                       EditShownValue& value)
{
    // The last three parameters are outputs: the caller's members are filled here, and value ends
    // up bound to the new edit with mm as its reference.
    label = DUI_Helper::label_create(pm, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(text), true);
    edit = EditUI_Custom::create_instance(pm);
    if (!label || !edit)
        return false;
    DUI_Helper::Update_FixedSize_by_Text(pm, label);
    value = EditShownValue(edit, EditShownValue::Form_Length(2));
    return value.show_float(mm);
}
} // namespace

Init_SimulatePrint_Control::Init_SimulatePrint_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

Init_SimulatePrint_Control::~Init_SimulatePrint_Control()
{
    // Pairs with the Notifier_Add at the end of Initialize, and also runs when Initialize failed
    // before reaching it.
    Notifier_Remove();
}

bool Init_SimulatePrint_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the simulated-print page's controls";
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->SetInset(RECT{8, 8, 8, 8});
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    const std::pair<DuiLib::CLabelUI*, EditUI_Custom*> rows[] = {
        {m_x_startMovePos_Label, m_x_startMovePos_Edit}, {m_x_moveDis_Label, m_x_moveDis_Edit}, {m_y_moveDis_Label, m_y_moveDis_Edit}};
    // The order of the adds makes the layout: in a grid of two columns, label then edit gives one
    // row per distance.
    for (const auto& [label, edit] : rows)
    {
        grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        grid->AddData(edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    Add(grid);
    // The size comes from the grid's content, so it is taken after all cells have been added.
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Notifier_Add();
    return true;
}

bool Init_SimulatePrint_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(m_pm, texts.StringConnect({402, 339, 311}));
    if (!m_title)
    {
        KLOG(Error) << "failure: title";
        return false;
    }
    const SSimulatePrintParam& stored = GC_Helper::AxisParam().simulatePrintParam();
    if (!simulatePrint_row(m_pm, texts.StringConnect({L"X", texts.StringResource(422), texts.StringResource(328)}),
                           stored.x_startMovePos_mm, m_x_startMovePos_Label, m_x_startMovePos_Edit,
                           m_x_startMovePos_Value))
    {
        KLOG(Error) << "failure: X start position";
        return false;
    }
    if (!simulatePrint_row(m_pm, texts.StringConnect({L"X", texts.StringResource(278), texts.StringResource(114)}),
                           stored.x_moveDis_mm, m_x_moveDis_Label, m_x_moveDis_Edit,
                           m_x_moveDis_Value))
    {
        KLOG(Error) << "failure: X move distance";
        return false;
    }
    if (!simulatePrint_row(m_pm, texts.StringConnect({L"Y", texts.StringResource(278), texts.StringResource(114)}),
                           stored.y_moveDis_mm, m_y_moveDis_Label, m_y_moveDis_Edit,
                           m_y_moveDis_Value))
    {
        KLOG(Error) << "failure: Y move distance";
        return false;
    }
    return true;
}

void Init_SimulatePrint_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        Notify_KillFocus(msg.pSender);
}

bool Init_SimulatePrint_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    if (!sender)
        return true;
    // Senders are matched by pointer; a control that is none of the three edits falls through and
    // counts as success.
    if (sender == m_x_startMovePos_Edit)
        return x_startMovePos_mm_UI2File();
    if (sender == m_x_moveDis_Edit)
        return x_moveDis_mm_UI2File();
    if (sender == m_y_moveDis_Edit)
        return y_moveDis_mm_UI2File();
    return true;
}

bool Init_SimulatePrint_Control::store(EditShownValue& value, float SSimulatePrintParam::*field)
{
    KLOG_SCOPE();
    if (!value.changed())
        return true;
    // The whole record is copied, one member replaced and the record set again, so the other two
    // distances go back as they were read.
    SSimulatePrintParam record = GC_Helper::AxisParam().simulatePrintParam();
    // A refused number comes back as the reference, so the record is then set with the value the
    // edit stood for before.
    record.*field = value.float_get(0.0f);
    if (!GC_Helper::AxisParam().simulatePrintParam_Set(record, true))
    {
        KLOG(Error) << "failure: the simulated-print distances were not stored";
        return false;
    }
    // Reached after a successful set. A failed one leaves the old reference, so the text still
    // counts as changed and the next loss of focus tries again.
    value.accept_float(record.*field);
    return true;
}

bool Init_SimulatePrint_Control::x_startMovePos_mm_UI2File()
{
    return store(m_x_startMovePos_Value, &SSimulatePrintParam::x_startMovePos_mm);
}

bool Init_SimulatePrint_Control::x_moveDis_mm_UI2File()
{
    return store(m_x_moveDis_Value, &SSimulatePrintParam::x_moveDis_mm);
}

bool Init_SimulatePrint_Control::y_moveDis_mm_UI2File()
{
    return store(m_y_moveDis_Value, &SSimulatePrintParam::y_moveDis_mm);
}
