#include "CombineSetting_1_Control.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"

CombineSetting_1_Control::CombineSetting_1_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

CombineSetting_1_Control::~CombineSetting_1_Control() = default;

QCheckBox* CombineSetting_1_Control::flag_CheckBox(int index) const
{
    QCheckBox* const boxes[] = {m_flag1_CheckBox, m_flag2_CheckBox, m_flag3_CheckBox, m_flag4_CheckBox,
                                m_flag5_CheckBox};
    return index >= 0 && index < 5 ? boxes[index] : nullptr;
}

bool CombineSetting_1_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_CombineSetting_1::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Each box under the words the main program's page shows for the same flag.
    auto create = [this](const std::wstring& text) {
        QCheckBox* box = StaticHelper_QT::CheckBox_Create(text, this);
        connect(box, &QCheckBox::stateChanged, this, &CombineSetting_1_Control::On_UIData_Changed);
        return box;
    };
    m_flag1_CheckBox = create(m_displayData.stepJobLastWhiteLabel);
    m_flag2_CheckBox = create(m_displayData.autoOfferInkLabel);
    if (GC_Helper::Is_Emulate_Debug())
        m_flag3_CheckBox = create(m_displayData.dpFlagALabel);
    m_flag4_CheckBox = create(m_displayData.isEmergencyTriggeredLabel);
    m_flag5_CheckBox = create(m_displayData.dpFlagBSwitchText);
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CombineSetting_1_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_CombineSetting_1::SCommonData data;
    if (!Info_CombineSetting_1::CommonData_get(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const bool flags[] = {data.stepJobLastWhite, data.autoOfferInk, data.dpFlagA, data.isEmergencyTriggered,
                          data.dpFlagB};
    for (int index = 0; index < 5; ++index)
    {
        QCheckBox* box = flag_CheckBox(index);
        if (!box)
            continue;
        StaticHelper_QT::bool_2_checkBox(flags[index], box);
    }
    return true;
}

bool CombineSetting_1_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout();
    int row = 0;
    int column = 0;
    for (int index = 0; index < 5; ++index)
        if (QCheckBox* box = flag_CheckBox(index))
            StaticHelper_QT::GridLayout_AddWidget(grid, box, row, column, 1);
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    group->setLayout(grid);
    auto* outer = new QGridLayout(this);
    outer->addWidget(group, 0, 0);
    return true;
}

bool CombineSetting_1_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // From the stored record, so that the value this cell does not show stays as stored.
    Info_CombineSetting_1::SCommonData data;
    if (!Info_CombineSetting_1::CommonData_get(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    data.stepJobLastWhite = StaticHelper_QT::checkBox_2_bool(m_flag1_CheckBox);
    data.autoOfferInk = StaticHelper_QT::checkBox_2_bool(m_flag2_CheckBox);
    data.dpFlagA = m_flag3_CheckBox ? StaticHelper_QT::checkBox_2_bool(m_flag3_CheckBox) : false;
    data.isEmergencyTriggered = StaticHelper_QT::checkBox_2_bool(m_flag4_CheckBox);
    data.dpFlagB = StaticHelper_QT::checkBox_2_bool(m_flag5_CheckBox);
    if (!Info_CombineSetting_1::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CombineSetting_1_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Update_ConfigFile_2_UI();
}
