/*
 * Hosts its pages side by side in a row layout with both scroll bars, all built in the
 * constructor.
 */
#include "Cali_Setting_Control.h"

#include "Cali_Setting_Normal_Control.h"
#include "DUI_Helper.h"
#include "RowLayoutUI.h"

Cali_Setting_Control::Cali_Setting_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    m_pages.push_back(new Cali_Setting_Normal_Control(pm));
    m_layout = new RowLayoutUI(RowLayoutUI::Orientation_Horizontal);
    m_layout->Spacing(4, 4);
    m_layout->Margins(0, 0, 0, 0);
    DUI_Helper::ScrollBar_Enable_Horizontal(m_layout, 16);
    DUI_Helper::ScrollBar_Enable_Vertical(m_layout, 16);
    for (DuiLib::CContainerUI* page : m_pages)
        m_layout->AddData(RowData(page));
    Add(m_layout);
    // Registration comes last, once the pages and the layout are in place; the destructor undoes
    // it.
    Notifier_Add();
}

Cali_Setting_Control::~Cali_Setting_Control()
{
    Notifier_Remove();
}

void Cali_Setting_Control::Notify(DuiLib::TNotifyUI&) {}
