/*
 * Wraps one vertical alignment print page in a one-column grid, registers with the notifier once
 * that page is in place and takes the registration back in the destructor.
 */
#include "Cali_LineLocation_Control.h"

#include "Cali_Align_Vertical_Print_Control.h"
#include "DUI_Helper.h"
#include "GridLayoutUI.h"

Cali_LineLocation_Control::Cali_LineLocation_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    // The embedded page's constructor does its whole set-up.
    m_print_Control = new Cali_Align_Vertical_Print_Control(pm);
    m_layout = new GridLayoutUI(1);
    m_layout->Spacing(4, 4);
    m_layout->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_layout);
    m_layout->AddData(m_print_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    // Measured after the page went in, so that the fixed size covers it.
    DUI_Helper::set_fixed_size(m_layout, m_layout->PreferredContainerSize());
    Add(m_layout);
    Notifier_Add();
}

Cali_LineLocation_Control::~Cali_LineLocation_Control()
{
    Notifier_Remove();
}

void Cali_LineLocation_Control::Notify(DuiLib::TNotifyUI& /*msg*/) {}
