/*
 * Shows one check box per configured purge unit and moves the checked names between the boxes and
 * a purge record. Initialize_Control builds the boxes, the constructor then lays them out, and
 * Param_Get and Param_Set later work on the same list. The list keeps wide names, which are turned
 * into GBK on each use because the shared helpers take narrow ones.
 */
#include "PwcPurgeInk_Control.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "CCustomBoostLog.h"
#include "CPWCParam_PurgeInk.h"
#include "PwcUnitChecks.h"
#include "StringUtils.h"

namespace
{
// The wide names as the settings keep them, for the shared check-box helpers.
PwcUnitChecks::List PwcPurgeInk_Narrow(const std::vector<std::pair<std::wstring, QCheckBox*>>& list)
{
    // The names are converted but the box pointers are copied, so the result acts on the same
    // check boxes.
    PwcUnitChecks::List narrow;
    for (const auto& [name, box] : list)
        narrow.emplace_back(StringUtils::wstring_2_string(name, CCharSetName::GBK), box);
    return narrow;
}
} // namespace

PwcPurgeInk_Control::PwcPurgeInk_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // Without display data there is no group box to lay out, so the widget stays empty.
    if (!Initialize_Control())
        return;
    auto* boxes = new QGridLayout(m_groupBox);
    PwcUnitChecks::Layout(PwcPurgeInk_Narrow(m_purgeUnit_List), boxes);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_groupBox, 0, 0);
}

bool PwcPurgeInk_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PwcPurgeInk::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_PwcPurgeInk::DisplayData_get";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    m_groupBox = new QGroupBox(QString::fromStdWString(m_displayData.title), this);
    for (const std::wstring& name : m_displayData.purgeNames)
    {
        auto* box = new QCheckBox(QString::fromStdWString(name), this);
        connect(box, &QCheckBox::toggled, this, &PwcPurgeInk_Control::checkBox_toggled);
        m_purgeUnit_List.emplace_back(name, box);
    }
    return true;
}

bool PwcPurgeInk_Control::checkBox_toggled()
{
    return invoke_RunAction(EActionType_DataChanged);
}

bool PwcPurgeInk_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    // A null record also fails this cast, so it is reported like a step of another type.
    auto* purge = dynamic_cast<CPWCParam_PurgeInk*>(record);
    if (purge == nullptr)
    {
        KLOG(Error) << "failure: not a purge step";
        return false;
    }
    purge->m_purgeUnitNames = PwcUnitChecks::Checked(PwcPurgeInk_Narrow(m_purgeUnit_List));
    return true;
}

bool PwcPurgeInk_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const auto* purge = dynamic_cast<const CPWCParam_PurgeInk*>(record);
    if (purge == nullptr)
    {
        KLOG(Error) << "failure: not a purge step";
        return false;
    }
    // Boxes whose name is not in the record are cleared, so nothing of the step shown before
    // remains.
    PwcUnitChecks::Show(PwcPurgeInk_Narrow(m_purgeUnit_List), purge->PurgeUnitName_list());
    return true;
}
