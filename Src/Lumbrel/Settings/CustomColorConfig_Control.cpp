#include "CustomColorConfig_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "EnumHelper.h"
#include "LumbrelText.h"
#include "Mirrowen.h"
#include "PrintElement_Job.h"
#include "Serialize_JobInformation.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

CustomColorConfig_Control::CustomColorConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

CustomColorConfig_Control::~CustomColorConfig_Control() = default;

int CustomColorConfig_Control::Run(QWidget* parent, PrintElement_Job* job, const std::wstring& colorGroupKey,
                                   EColorCode colorCode)
{
    CustomColorConfig_Control dialog(parent);
    dialog.Initialize(job, colorGroupKey, colorCode);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

bool CustomColorConfig_Control::Initialize(PrintElement_Job* job, const std::wstring& colorGroupKey,
                                           EColorCode colorCode)
{
    Initialize_Variable(job, colorGroupKey, colorCode);
    Initialize_Control();
    Initialize_Layout();
    return true;
}

QRadioButton* CustomColorConfig_Control::Operation(int operation) const
{
    switch (static_cast<ECustomColorOperation>(operation))
    {
    case ECustomColorOperation::FF:
        return m_radio_FF;
    case ECustomColorOperation::Or:
        return m_radio_Or;
    case ECustomColorOperation::And:
        return m_radio_And;
    case ECustomColorOperation::Not:
        return m_radio_Not;
    default:
        return nullptr;
    }
}

bool CustomColorConfig_Control::Initialize_Variable(PrintElement_Job* job, const std::wstring& colorGroupKey,
                                                    EColorCode colorCode)
{
    KLOG_SCOPE();
    m_job = job;
    m_colorGroupKey = colorGroupKey;
    m_colorCode = colorCode;
    if (m_job == nullptr || !m_job->JobInformation_Get() ||
        !m_job->JobInformation_Get()->CustomColorParam_Get(m_colorGroupKey, m_colorCode, m_param))
    {
        KLOG(Error) << "failure: no custom colour parameters of colour " << static_cast<int>(colorCode);
        return false;
    }
    return true;
}

bool CustomColorConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_CustomColorConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the custom colour texts";
        return false;
    }
    m_radio_FF = StaticHelper_QT::RadioButton_Create(m_displayData.operationFFText, this);
    m_radio_Or = StaticHelper_QT::RadioButton_Create(m_displayData.operationOrText, this);
    m_radio_Not = StaticHelper_QT::RadioButton_Create(m_displayData.operationNotText, this);
    m_radio_And = StaticHelper_QT::RadioButton_Create(m_displayData.operationAndText, this);
    for (QRadioButton* radio : {m_radio_FF, m_radio_Or, m_radio_Not, m_radio_And})
        connect(radio, &QRadioButton::toggled, this, &CustomColorConfig_Control::radioButton_toggled);
    StaticHelper_QT::bool_2_radioButton(true, Operation(static_cast<int>(m_param.Operation)));
    const bool operationOne = m_param.Operation == ECustomColorOperation::FF;

    m_dotSize_ComboBox = StaticHelper_QT::comboBox_create(m_displayData.dotSizes, this);
    m_dotSize_ComboBox->setEnabled(operationOne);
    StaticHelper_QT::ComboBox_SetValue_int(m_dotSize_ComboBox, static_cast<int>(m_param.DotSizeMode));

    m_ripColor_GroupBox = StaticHelper_QT::groupBox_create(m_displayData.labelText1, this);
    m_ripColor_GroupBox->setEnabled(!operationOne);
    Initialize_Control_RipColor_list();

    m_button_OK = StaticHelper_QT::button_create(m_displayData.buttonText1, this);
    m_button_Cancel = StaticHelper_QT::button_create(m_displayData.buttonText2, this);
    connect(m_button_OK, &QPushButton::clicked, this, &CustomColorConfig_Control::m_button_OK_clicked);
    connect(m_button_Cancel, &QPushButton::clicked, this, &CustomColorConfig_Control::m_button_Cancel_clicked);
    return true;
}

bool CustomColorConfig_Control::Initialize_Control_RipColor_list()
{
    KLOG_SCOPE();
    std::vector<EColorCode> colours;
    if (m_job == nullptr || !m_job->JobInformation_Get() ||
        !Mirrowen::RipColorInfoList_Get(m_job->JobInformation_Get()->JobFileFullPath(), colours))
    {
        KLOG(Error) << "failure: the RIP file's colours";
        return false;
    }
    auto* grid = new QGridLayout(m_ripColor_GroupBox);
    int row = 0;
    int column = 0;
    for (const EColorCode colour : colours)
    {
        auto* box = StaticHelper_QT::CheckBox_Create(EnumHelper::Enum2WString_Eng(colour), m_ripColor_GroupBox);
        box->setProperty("ColorCode", static_cast<int>(colour));
        const bool listed =
            std::find(m_param.ColorCodes.begin(), m_param.ColorCodes.end(), colour) != m_param.ColorCodes.end();
        StaticHelper_QT::bool_2_checkBox(listed, box);
        StaticHelper_QT::GridLayout_AddWidget(grid, box, row, column, 4, Qt::AlignCenter);
        m_ripColor_CheckBoxes.push_back(box);
    }
    return true;
}

void CustomColorConfig_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    if (m_radio_FF == nullptr)
        return;
    grid->addWidget(m_radio_FF, 0, 0);
    grid->addWidget(m_dotSize_ComboBox, 0, 1);
    grid->addWidget(m_radio_Or, 1, 0, 1, 2);
    grid->addWidget(m_radio_And, 2, 0, 1, 2);
    grid->addWidget(m_radio_Not, 3, 0, 1, 2);
    grid->addWidget(m_ripColor_GroupBox, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_button_OK);
    buttons->addWidget(m_button_Cancel);
    grid->addLayout(buttons, 5, 0, 1, 2, Qt::AlignRight);
}

bool CustomColorConfig_Control::radioButton_toggled(bool)
{
    const bool operationOne = m_radio_FF != nullptr && m_radio_FF->isChecked();
    if (m_ripColor_GroupBox != nullptr)
        m_ripColor_GroupBox->setEnabled(!operationOne);
    if (m_dotSize_ComboBox != nullptr)
        m_dotSize_ComboBox->setEnabled(operationOne);
    return true;
}

bool CustomColorConfig_Control::m_button_Cancel_clicked()
{
    reject();
    return true;
}

bool CustomColorConfig_Control::m_button_OK_clicked()
{
    KLOG_SCOPE();
    std::vector<EColorCode> colours;
    for (QCheckBox* box : m_ripColor_CheckBoxes)
    {
        if (box->isChecked())
            colours.push_back(static_cast<EColorCode>(box->property("ColorCode").toInt()));
    }
    int operation = 0;
    for (int candidate = 1; candidate <= 4; ++candidate)
    {
        if (Operation(candidate) != nullptr && Operation(candidate)->isChecked())
            operation = candidate;
    }
    if (operation != static_cast<int>(ECustomColorOperation::FF) && colours.empty())
    {
        TolvUIHelper::MsgBox(this, LumbrelText::Join({280, 64}).toStdWString());
        return true;
    }
    SCustomColorParam param = m_param;
    param.ColorCodes = colours;
    param.Operation = static_cast<ECustomColorOperation>(operation);
    param.DotSizeMode = static_cast<EDotSizeMode>(StaticHelper_QT::comboBox_2_int32(m_dotSize_ComboBox, 0));
    if (m_job == nullptr || !m_job->JobInformation_Get() ||
        !m_job->JobInformation_Get()->CustomColorParam_Update(m_colorGroupKey, param))
    {
        KLOG(Error) << "failure: the custom colour parameters were not written";
        return false;
    }
    m_param = param;
    if (!Belcaster::Serialize_JobInformation().Serialize())
        KLOG(Error) << "failure: the job list was not saved";
    accept();
    return true;
}
