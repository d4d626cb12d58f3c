/*
 * Stacks up to three settings pages in one column. The display data of the head and group spacing
 * is read here just to decide whether each page is needed; the pages read their own copy when they
 * are built.
 */
#include "Cali_Setting_Control.h"

#include <QGridLayout>

#include "CCustomBoostLog.h"
#include "Cali_Setting_GroupSpace_Control.h"
#include "Cali_Setting_HeadSpace_Control.h"
#include "Cali_Setting_Normal_Control.h"
#include "Info_Cali_Setting.h"
#include "Info_Cali_Setting_GroupSpace.h"
#include "Info_Cali_Setting_HeadSpace.h"

Cali_Setting_Control::Cali_Setting_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    KLOG_SCOPE();
    Info_Cali_Setting::SDisplayData display;
    if (!Info_Cali_Setting::DisplayData_get(display))
    {
        KLOG(Error) << "failure";
        return;
    }
    m_normal = new Cali_Setting_Normal_Control(this, Qt::WindowFlags());
    Info_Cali_Setting_HeadSpace::SDisplayData heads;
    // An empty list means there is no such spacing to set, so the page is not created and its
    // pointer stays null.
    if (Info_Cali_Setting_HeadSpace::DisplayData_get(heads) && !heads.headSpaceList.empty())
        m_headSpace = new Cali_Setting_HeadSpace_Control(this, Qt::WindowFlags());
    Info_Cali_Setting_GroupSpace::SDisplayData groups;
    if (Info_Cali_Setting_GroupSpace::DisplayData_get(groups) && !groups.groupSpaceList.empty())
        m_groupSpace = new Cali_Setting_GroupSpace_Control(this, Qt::WindowFlags());
    auto* grid = new QGridLayout(this);
    int row = 0;
    // The casts give the list one element type. The row advances only for a page that exists:
    // without head spacing, the group page moves up to row 1.
    for (QWidget* page : {static_cast<QWidget*>(m_normal), static_cast<QWidget*>(m_headSpace), static_cast<QWidget*>(m_groupSpace)})
    {
        if (page != nullptr)
            grid->addWidget(page, row++, 0);
    }
}

Cali_Setting_Control::~Cali_Setting_Control() = default;
