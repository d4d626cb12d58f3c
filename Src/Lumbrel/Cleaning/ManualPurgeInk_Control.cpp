#include "ManualPurgeInk_Control.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include <algorithm>

#include "CCustomBoostLog.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"

ManualPurgeInk_Control::ManualPurgeInk_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (Initialize_Control())
        Initialize_Layout();
}

ManualPurgeInk_Control::~ManualPurgeInk_Control()
{
    (void)AbsorbInk_Stop();
}

bool ManualPurgeInk_Control::Initialize_Control()
{
    for (const SPurgeInfo& info : GC_Helper::PurgeInk().PurgeInfo_list())
    {
        SPurgeCheck check;
        check.info = info;
        check.box = StaticHelper_QT::CheckBox_Create(StringUtils::string_2_wstring(info.name, CCharSetName::GBK), this);
        connect(check.box, &QCheckBox::stateChanged, this, &ManualPurgeInk_Control::checkBox_stateChanged);
        m_purgeCheck_list.push_back(check);
    }
    return true;
}

bool ManualPurgeInk_Control::Initialize_Layout()
{
    auto* group = new QGroupBox(LumbrelText::Join({346, 200}), this);
    auto* inner = new QGridLayout(group);
    int row = 0;
    int column = 0;
    for (const SPurgeCheck& check : m_purgeCheck_list)
        StaticHelper_QT::GridLayout_AddWidget(inner, check.box, row, column, 4);
    auto* grid = new QGridLayout(this);
    grid->addWidget(group, 0, 0);
    return true;
}

bool ManualPurgeInk_Control::checkBox_stateChanged()
{
    return AbsorbInk_Start();
}

bool ManualPurgeInk_Control::Outputs_Write(bool allOff)
{
    KLOG_SCOPE();
    std::vector<std::string> on;
    std::vector<std::string> off;
    for (const SPurgeCheck& check : m_purgeCheck_list)
    {
        if (!check.info.driveOutputName.empty())
            (!allOff && check.box->isChecked() ? on : off).push_back(check.info.driveOutputName);
    }
    // One output may serve two units: it stays on while either is checked.
    std::erase_if(off, [&](const std::string& name) { return std::find(on.begin(), on.end(), name) != on.end(); });
    // Through the device facade, which takes the outputs to the board of this machine's link. Each
    // output is switched by itself: a whole-word write of the names switches nothing for an empty
    // list and leaves outputs of unnamed boards on.
    if (!on.empty() && !DCC_Helper::DriveOutput_openCertain(on))
    {
        KLOG(Error) << "failure: DCC_Helper::DriveOutput_openCertain";
        return false;
    }
    if (!off.empty() && !DCC_Helper::DriveOutput_closeCertain(off))
    {
        KLOG(Error) << "failure: DCC_Helper::DriveOutput_closeCertain";
        return false;
    }
    return true;
}

bool ManualPurgeInk_Control::AbsorbInk_Start()
{
    KLOG_SCOPE();
    if (!Outputs_Write(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool ManualPurgeInk_Control::AbsorbInk_Stop()
{
    KLOG_SCOPE();
    const bool anyChecked = std::any_of(m_purgeCheck_list.begin(), m_purgeCheck_list.end(),
                                        [](const SPurgeCheck& check) { return check.box->isChecked(); });
    if (anyChecked && !Outputs_Write(true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
