/*
 * Collects one output path and a varying number of input paths and sends them to the service in
 * one call. Construction creates the fixed controls, places them in a grid and then builds the
 * input rows; a later change of the count comes through the spin box's callback and is posted, so
 * the rebuild runs after the event that caused it. Clicks are routed either to the start command
 * or to the file dialog of the row whose button was pressed. The row list and the grid showing it
 * must change together, because the list holds bare pointers to controls that the grid destroys.
 */
#include "Rip_zolv_Open_Control.h"

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "RipPage_Kit.h"
#include "SpinBoxUI_Custom.h"
#include "Stelvar_zolv.h"
#include "UIControls.h"
#include "UiThread.h"

namespace
{
constexpr int openPage_PathWidth = 400;

// The result is always false, so a failing step can log and leave in one return statement.
bool openPage_Failure(const char* what)
{
    KLOG(Error) << "failure: " << what;
    return false;
}
} // namespace

Rip_zolv_Open_Control::Rip_zolv_Open_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    Initialize();
}

Rip_zolv_Open_Control::~Rip_zolv_Open_Control()
{
    Notifier_Remove();
}

// The order is fixed: SubControl_Reload resizes m_grid and fills m_grid_rows, so both must exist
// and be placed before it runs. Registration as a notifier comes last, so a set-up that stops
// early registers nothing.
bool Rip_zolv_Open_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_button_start = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        // No grid has taken these controls yet, so no parent would free them. Those after the
        // failing step are still null.
        RipPage_Kit::unplaced_discard({m_outputPath_label, m_outputPath, m_outputPath_Select, m_count_label, m_count, m_grid_rows, m_button_start});
        return openPage_Failure("the open page's controls");
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    // m_rows is empty and the count is 1, so the numbers differ and the first row is built here.
    SubControl_Reload();
    Notifier_Add();
    return true;
}

bool Rip_zolv_Open_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Initialize_Control_output())
        return openPage_Failure("the output row");
    if (!Initialize_Control_count())
        return openPage_Failure("the count row");
    m_grid_rows = new GridLayoutUI(1);
    m_button_start = ButtonUI_Custom::create_instance(paintManager_get(), CC_LocalString().StringConnect({300}));
    return true;
}

bool Rip_zolv_Open_Control::Initialize_Control_output()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    m_outputPath_label = RipPage_Kit::label_create(pm, CC_LocalString().StringConnect({305, 160}) + L"(*.prn)");
    m_outputPath = EditUI_Custom::create_instance(pm);
    EditUI_Custom::str_2_EditUI(OutputPath_Initial, m_outputPath);
    m_outputPath_Select = ButtonUI_Custom::create_instance(pm, L"...");
    return true;
}

// With whole steps, no decimals and a range of 1 to 10, the casts of the value to int elsewhere
// lose nothing.
bool Rip_zolv_Open_Control::Initialize_Control_count()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    m_count_label = RipPage_Kit::label_create(pm, CC_LocalString().StringConnect({221, 160, 86}));
    SpinBoxUI_Custom::SInParam param = SpinBoxUI_Custom::inParam_create();
    param.minimum = 1.0;
    param.maximum = 10.0;
    param.step = 1.0;
    param.decimals = 0;
    m_count = SpinBoxUI_Custom::create_instance(pm, param);
    if (!m_count)
        return false;
    // Set before the callback is connected, so this first value does not ask for a rebuild while
    // m_grid is still null.
    m_count->value(1.0);
    m_count->connect_RunAction([this](int action, SpinBoxUI_Custom*, void*) { return SpinBoxUI_Custom_RunAction(action); });
    return true;
}

// Three columns: label, edit, button. Items without a partner span the rest, such as the count box
// with 2 after its label, or the row grid and the start button with 3.
bool Rip_zolv_Open_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(3);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    m_grid->AddData(GridData(m_title, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 3, 1));
    m_grid->AddData(m_outputPath_label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    m_grid->AddData(m_outputPath, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    m_grid->AddData(m_outputPath_Select, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    m_grid->AddData(m_count_label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    m_grid->AddData(GridData(m_count, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 2, 1));
    m_grid->AddData(GridData(m_grid_rows, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, true, false, 3, 1));
    m_grid->AddData(GridData(m_button_start, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 3, 1));
    return true;
}

bool Rip_zolv_Open_Control::SpinBoxUI_Custom_RunAction(int action)
{
    // After the event that changed the count: a count typed and left by Tab or a click hands the focus
    // to a row's edit, which the rebuild destroys; freed during that hand-over the focus would land on
    // a control that is gone.
    if (action == SpinBoxUI_Custom::Action_ValueChanged)
        UiThread::post(this, [this] { SubControl_Reload(); });
    return true;
}

// The comparison makes repeated calls cheap: if two changes post two calls, the first brings the
// rows to the final count and the second returns at once.
bool Rip_zolv_Open_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    const int count = static_cast<int>(m_count->value());
    if (static_cast<int>(m_rows.size()) == count)
        return true;
    if (!SubControl_Layout_Clear())
        return openPage_Failure("the input rows were not cleared");
    SubControl_Create();
    m_grid_rows->ColumnCount(3);
    m_grid_rows->Spacing(4, 4);
    m_grid_rows->Margins(0, 0, 0, 0);
    for (const SInputControlParam& row : m_rows)
    {
        m_grid_rows->AddData(row.label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
        m_grid_rows->AddData(row.edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
        m_grid_rows->AddData(row.button, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    }
    // Sizes go from the inside out: the row grid is fixed to its new content, the outer grid then
    // takes that over and lays itself out, and the page finally adopts the outer grid's size.
    DUI_Helper::set_fixed_size(m_grid_rows, m_grid_rows->PreferredContainerSize());
    m_grid->UpdateData(m_grid_rows);
    m_grid->Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    return true;
}

// Both steps belong together: once the grid has destroyed its controls, the pointers in m_rows
// refer to nothing, and Notify or the start command would still walk them.
bool Rip_zolv_Open_Control::SubControl_Layout_Clear()
{
    if (!m_grid_rows)
        return openPage_Failure("no input-row grid");
    m_grid_rows->ClearData(true);
    m_rows.clear();
    return true;
}

bool Rip_zolv_Open_Control::SubControl_Create()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    const int count = static_cast<int>(m_count->value());
    for (int i = 0; i < count; ++i)
    {
        SInputControlParam row;
        row.label = RipPage_Kit::label_create(pm, CC_LocalString().StringResource(160));
        row.edit = EditUI_Custom::create_instance(pm);
        row.edit->SetFixedWidth(openPage_PathWidth);
        row.button = ButtonUI_Custom::create_instance(pm, L"...");
        m_rows.push_back(row);
    }
    return true;
}

// A row is recognised by comparing the sender with the buttons in m_rows, so rows added by a
// rebuild work without being registered anywhere.
void Rip_zolv_Open_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender)
        return;
    if (msg.pSender == m_button_start)
    {
        m_button_start_clicked();
        return;
    }
    for (const SInputControlParam& row : m_rows)
    {
        if (msg.pSender == row.button)
        {
            // A copy: the dialog's modal loop may run other notifications.
            const SInputControlParam chosen = row;
            // The method returns straight afterwards: had m_rows been rebuilt during the dialog,
            // the loop could not go on over it.
            select_input_file_path(chosen);
            return;
        }
    }
}

bool Rip_zolv_Open_Control::select_input_file_path(const SInputControlParam& row)
{
    KLOG_SCOPE();
    RipPage_Kit::SPickParam param;
    param.filterName = CC_LocalString().StringConnect({221, 160});
    param.patterns = {L"tif", L"png", L"bmp", L"jpg", L"pdf"};
    std::wstring path;
    switch (RipPage_Kit::file_pick(paintManager_get()->GetPaintWindow(), param, path))
    {
    case RipPage_Kit::EPick::Cancelled:
        return true;
    case RipPage_Kit::EPick::Failed:
        return false;
    case RipPage_Kit::EPick::Chosen:
        break;
    }
    return EditUI_Custom::str_2_EditUI(path, row.edit);
}

// One entry per row in the order shown, blank rows included: three rows send three strings. A
// failure is shown to the operator in a message box.
bool Rip_zolv_Open_Control::m_button_start_clicked()
{
    KLOG_SCOPE();
    std::vector<std::wstring> inputs;
    for (const SInputControlParam& row : m_rows)
        inputs.push_back(EditUI_Custom::EditUI_2_str(row.edit));
    Serialize_cmd_result result;
    if (!Stelvar_zolv::cmd_start(EditUI_Custom::EditUI_2_str(m_outputPath), inputs, result))
    {
        MessageBoxUI::MsgBox_Failure(paintManager_get()->GetPaintWindow());
        return false;
    }
    return true;
}
