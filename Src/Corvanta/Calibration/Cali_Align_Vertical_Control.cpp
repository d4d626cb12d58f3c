/*
 * Stacks the display page over the print page and keeps the two in step. When values change,
 * control runs from the print page's signal to a reload of the display page, whose own signal then
 * has the grid laid out and the stack resized. The two pages do not know each other; this class
 * connects them and owns the order.
 */
#include "Cali_Align_Vertical_Control.h"

#include "CaliPageFrame.h"
#include "Cali_Align_Vertical_Display_Control.h"
#include "Cali_Align_Vertical_Print_Control.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"

using CaliPageFrame::Failure;

Cali_Align_Vertical_Control::Cali_Align_Vertical_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    // The stack is built and sized when the constructor returns, which Container_Build relies on
    // when it measures the stack right afterwards.
    Initialize();
}

Cali_Align_Vertical_Control::~Cali_Align_Vertical_Control()
{
    Notifier_Remove();
}

bool Cali_Align_Vertical_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_display = nullptr;
    m_separator = nullptr;
    m_print = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
        return Failure("controls");
    m_grid = new GridLayoutUI(1);
    m_grid->Spacing(4, 4);
    m_grid->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_grid);
    m_grid->AddData(GridData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, m_grid->ColumnCount(), 1));
    m_grid->AddData(m_display, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    m_grid->AddData(m_separator, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill);
    m_grid->AddData(m_print, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    const SIZE size = m_grid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_grid, size);
    // The stack takes exactly the grid's size, so a container that measures the stack gets the
    // size of its content.
    DUI_Helper::set_fixed_size(this, size);
    Add(m_grid);
    Notifier_Add();
    return true;
}

bool Cali_Align_Vertical_Control::Initialize_Control()
{
    // Created before the display page, so m_display is still null while this page is being built;
    // the signal handler tests for that.
    m_print = new Cali_Align_Vertical_Print_Control(m_pm);
    m_print->connect_RunAction(
        [this](int action, Cali_Align_Vertical_Print_Control*, void*) { return Cali_Align_Vertical_Print_Control_RunAction(action); });
    m_separator = CaliPageFrame::Separator_create();
    // The display page reports its first load before this connection exists: nobody hears it.
    m_display = new Cali_Align_Vertical_Display_Control(m_pm);
    m_display->connect_RunAction(
        [this](int action, Cali_Align_Vertical_Display_Control*, void*) { return Cali_Align_Vertical_Display_Control_RunAction(action); });
    return true;
}

bool Cali_Align_Vertical_Control::Cali_Align_Vertical_Print_Control_RunAction(int action)
{
    if (action == Cali_Align_Vertical_Print_Control::Action_ValuesChanged)
    {
        // Ends with the display page's own action 1, which resizes the stack.
        if (m_display)
            m_display->Update_ConfigFile_2_UI();
    }
    else if (action == Cali_Align_Vertical_Print_Control::Action_Relayout && m_grid)
    {
        // Laid out before measuring, so that the size taken next belongs to the changed cells.
        m_grid->Layout();
        DUI_Helper::set_fixed_size(m_grid, m_grid->PreferredContainerSize());
    }
    return true;
}

bool Cali_Align_Vertical_Control::Cali_Align_Vertical_Display_Control_RunAction(int action)
{
    // m_grid stays null until both pages exist, so a signal that came during building would change
    // no size. An action other than Action_Reloaded is ignored and still answered with true.
    if (action == Cali_Align_Vertical_Display_Control::Action_Reloaded && m_grid)
    {
        m_grid->Layout();
        const SIZE size = m_grid->PreferredContainerSize();
        // The grid keeps up with its cells, so that nothing reaches outside it.
        DUI_Helper::set_fixed_size(m_grid, size);
        DUI_Helper::set_fixed_size(this, size);
    }
    return true;
}

void Cali_Align_Vertical_Control::Notify(DuiLib::TNotifyUI&) {}
