/*
 * Joins the spit parameter editor and one check box per configured spit unit into the editor of a
 * simple spit step. Initialize_Control creates both parts and passes their changes on as the same
 * data-changed action, and the constructor then places what exists. Param_Get and Param_Set split
 * a record between the parameter editor and the unit list.
 */
#include "PwcSpitSimple_Control.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "CCustomBoostLog.h"
#include "CSerialize_SpitMode.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PWCParam_Steps.h"
#include "SpitConfig_Control.h"
#include "StringUtils.h"

PwcSpitSimple_Control::PwcSpitSimple_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    grid->addWidget(m_spitConfig_Control, 0, 0);
    // The group box exists only when the configuration has at least one spit unit.
    if (m_groupBox != nullptr)
        grid->addWidget(m_groupBox, 1, 0);
}

bool PwcSpitSimple_Control::Initialize_Control()
{
    setWindowTitle(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(EPwcOperationType::Spit_Simple)));
    m_spitConfig_Control = new SpitConfig_Control(this);
    // Other actions of the parameter editor end here and are not passed on.
    m_spitConfig_Control->connect_RunAction([this](EActionType action) {
        if (action == EActionType_DataChanged)
            invoke_RunAction(EActionType_DataChanged);
        return true;
    });
    for (const SSpitMode_Unit& unit : GC_Helper::SpitMode().Unit_list())
    {
        auto* box =
            new QCheckBox(QString::fromStdWString(StringUtils::string_2_wstring(unit.Name, CCharSetName::GBK)), this);
        // Checked before the connection is made, so building the editor reports no change.
        box->setChecked(true);
        connect(box, &QCheckBox::stateChanged, this, [this] { invoke_RunAction(EActionType_DataChanged); });
        // The name is stored in its own bytes and just the box text is converted, so it can be
        // compared with the record's names byte by byte.
        m_spitUnit_List.emplace_back(unit.Name, box);
    }
    if (!m_spitUnit_List.empty())
    {
        m_groupBox = new QGroupBox(LumbrelText::Join({395, 265}), this);
        auto* boxes = new QGridLayout(m_groupBox);
        boxes->setContentsMargins(8, 8, 8, 8);
        boxes->setSpacing(4);
        PwcUnitChecks::Layout(m_spitUnit_List, boxes);
    }
    return true;
}

bool PwcSpitSimple_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    auto* spit = dynamic_cast<CPWCParam_Spit_Simple*>(record);
    if (spit == nullptr)
    {
        KLOG(Error) << "failure: not a simple spit step";
        return false;
    }
    // From the record's own parameters, so that the spit range, which is not shown, is kept.
    CPWCParam_SpitParam parameters = spit->pwcParam_SpitParam();
    m_spitConfig_Control->DataParam_Get(parameters);
    spit->m_spitParam = parameters;
    // The whole list is replaced; with no box checked it becomes empty.
    spit->m_spitUnitNames = PwcUnitChecks::Checked(m_spitUnit_List);
    return true;
}

bool PwcSpitSimple_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const auto* spit = dynamic_cast<const CPWCParam_Spit_Simple*>(record);
    // The cast gives null for a null record as well as for another step type, so both end here.
    if (spit == nullptr)
    {
        KLOG(Error) << "failure: not a simple spit step";
        return false;
    }
    m_spitConfig_Control->DataParam_Set(spit->pwcParam_SpitParam());
    PwcUnitChecks::Show(m_spitUnit_List, spit->Spit_Unit_Name_list());
    return true;
}
