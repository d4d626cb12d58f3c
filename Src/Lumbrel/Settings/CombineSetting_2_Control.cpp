#include "CombineSetting_2_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_DPConfig.h"
#include "EBrannochId.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

CombineSetting_2_Control::CombineSetting_2_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

CombineSetting_2_Control::~CombineSetting_2_Control() = default;

QComboBox* CombineSetting_2_Control::choice_ComboBox(int index) const
{
    QComboBox* const boxes[] = {m_choiceA_ComboBox, m_choiceB_ComboBox, m_choiceC_ComboBox};
    return index >= 0 && index < 3 ? boxes[index] : nullptr;
}

QComboBox* CombineSetting_2_Control::Choice_Create(const Info_OptionList& items)
{
    QComboBox* box = StaticHelper_QT::comboBox_create(items, this);
    StaticHelper_QT::ComboBox_AdjustItemWidth(box);
    connect(box, &QComboBox::currentTextChanged, this, &CombineSetting_2_Control::On_UIData_Changed);
    return box;
}

QSpinBox* CombineSetting_2_Control::Number_Create()
{
    auto* box = StaticHelper_QT::spinBox_create(this);
    box->setRange(0, 99999);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &CombineSetting_2_Control::On_UIData_Changed);
    return box;
}

bool CombineSetting_2_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_CombineSetting_2::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_lcdRowMode_Label = StaticHelper_QT::label_create(m_displayData.lcdRowModeLabel, this);
    // The store runs first, then the restart request.
    m_lcdRowMode_Control = Choice_Create(m_displayData.lcdRowModeItems);
    connect(m_lcdRowMode_Control, &QComboBox::currentTextChanged, this,
            &CombineSetting_2_Control::m_lcdRowMode_Control_currentTextChanged);
    m_option_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.optionLabel, this);
    connect(m_option_CheckBox, &QCheckBox::toggled, this, &CombineSetting_2_Control::On_UIData_Changed);
    m_option_SpinBox = Number_Create();
    m_choiceA_Label = StaticHelper_QT::label_create(m_displayData.choiceALabel, this);
    m_choiceA_ComboBox = Choice_Create(m_displayData.choiceAItems);
    m_choiceB_Label = StaticHelper_QT::label_create(m_displayData.choiceBLabel, this);
    m_choiceB_ComboBox = Choice_Create(m_displayData.choiceBItems);
    m_choiceC_Label = StaticHelper_QT::label_create(m_displayData.choiceCLabel, this);
    m_choiceC_ComboBox = Choice_Create(m_displayData.choiceCItems);
    if (GC_Helper::DPConfig().StepModeParam().StepMode == 2)
    {
        m_stepValue_Label = StaticHelper_QT::label_create(m_displayData.stepValueLabel, this);
        m_stepValue_SpinBox = Number_Create();
    }
    return Update_ConfigFile_2_UI();
}

bool CombineSetting_2_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_CombineSetting_2::SCommonData data;
    if (!Info_CombineSetting_2::CommonData_get(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The helpers block the widgets' signals: loading stores nothing.
    StaticHelper_QT::int32_2_comboBox(data.lcdRowMode, m_lcdRowMode_Control);
    StaticHelper_QT::bool_2_checkBox(data.optionFlag, m_option_CheckBox);
    StaticHelper_QT::int32_2_spinBox(data.optionNumber, m_option_SpinBox);
    StaticHelper_QT::int32_2_comboBox(data.choiceA, m_choiceA_ComboBox);
    StaticHelper_QT::int32_2_comboBox(data.choiceB, m_choiceB_ComboBox);
    StaticHelper_QT::int32_2_comboBox(data.choiceC, m_choiceC_ComboBox);
    StaticHelper_QT::int32_2_spinBox(data.stepValue, m_stepValue_SpinBox);
    return true;
}

bool CombineSetting_2_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout();
    int row = 0;
    int column = 0;
    for (QWidget* widget : {static_cast<QWidget*>(m_lcdRowMode_Label), static_cast<QWidget*>(m_lcdRowMode_Control),
                            static_cast<QWidget*>(m_option_CheckBox), static_cast<QWidget*>(m_option_SpinBox),
                            static_cast<QWidget*>(m_choiceA_Label), static_cast<QWidget*>(m_choiceA_ComboBox),
                            static_cast<QWidget*>(m_choiceB_Label), static_cast<QWidget*>(m_choiceB_ComboBox),
                            static_cast<QWidget*>(m_choiceC_Label), static_cast<QWidget*>(m_choiceC_ComboBox),
                            static_cast<QWidget*>(m_stepValue_Label), static_cast<QWidget*>(m_stepValue_SpinBox)})
        if (widget)
            StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    group->setLayout(grid);
    auto* outer = new QGridLayout(this);
    outer->addWidget(group, 0, 0);
    return true;
}

bool CombineSetting_2_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_CombineSetting_2::SCommonData data;
    // Outside step mode 2 the stay offset is not shown; it keeps its stored value rather than being
    // wiped by an unrelated change.
    if (!m_stepValue_SpinBox && !Info_CombineSetting_2::CommonData_get(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    data.lcdRowMode = StaticHelper_QT::comboBox_2_int32(m_lcdRowMode_Control, 0);
    data.optionFlag = StaticHelper_QT::checkBox_2_bool(m_option_CheckBox);
    data.optionNumber = StaticHelper_QT::spinBox_2_int32(m_option_SpinBox, 0);
    data.choiceA = StaticHelper_QT::comboBox_2_int32(m_choiceA_ComboBox, 0);
    data.choiceB = StaticHelper_QT::comboBox_2_int32(m_choiceB_ComboBox, 0);
    data.choiceC = StaticHelper_QT::comboBox_2_int32(m_choiceC_ComboBox, 0);
    data.stepValue = StaticHelper_QT::spinBox_2_int32(m_stepValue_SpinBox, data.stepValue);
    if (!Info_CombineSetting_2::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CombineSetting_2_Control::On_UIData_Changed()
{
    // A refusal is logged by the store and here; the widget keeps what the operator chose.
    m_lastStore_Ok = Update_UI_2_ConfigFile();
    return true;
}

bool CombineSetting_2_Control::m_lcdRowMode_Control_currentTextChanged()
{
    KLOG_SCOPE();
    if (!m_lastStore_Ok)
    {
        // The new mode is not stored: a restart would bring back the old one.
        KLOG(Error) << "failure: the LCD row mode was not stored";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    TolvUIHelper::MsgBox_RestartApplication(this);
    if (!CM_Helper::post_message(EBrannochId::MainWindow_Close, nullptr, 0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
