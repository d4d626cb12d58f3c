#include "PrintParam_1_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "EBrannochId.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

PrintParam_1_Control::PrintParam_1_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

PrintParam_1_Control::~PrintParam_1_Control() = default;

QComboBox* PrintParam_1_Control::Choice_Create(const Info_OptionList& items)
{
    QComboBox* box = StaticHelper_QT::comboBox_create(items, this);
    StaticHelper_QT::ComboBox_AdjustItemWidth(box);
    connect(box, &QComboBox::currentTextChanged, this, &PrintParam_1_Control::On_UIData_Changed);
    return box;
}

QDoubleSpinBox* PrintParam_1_Control::Length_Create()
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setRange(0.0, 999999.0);
    box->setDecimals(2);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &PrintParam_1_Control::On_UIData_Changed);
    return box;
}

bool PrintParam_1_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PrintParam_1::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_xMaxResolution_Label = StaticHelper_QT::label_create(m_displayData.xResolutionLabel, this);
    // The values are stored first, then the restart is asked for.
    m_xMaxResolution_Control = Choice_Create(m_displayData.xResolutionList);
    connect(m_xMaxResolution_Control, &QComboBox::currentTextChanged, this,
            &PrintParam_1_Control::m_xMaxResolution_Control_currentTextChanged);

    m_onlinePort_Label = StaticHelper_QT::label_create(m_displayData.onlinePortLabel, this);
    m_onlinePort_SpinBox = StaticHelper_QT::spinBox_create(this);
    m_onlinePort_SpinBox->setRange(0, 999999);
    m_onlinePort_SpinBox->setSingleStep(1);
    m_onlinePort_SpinBox->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(m_onlinePort_SpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &PrintParam_1_Control::On_UIData_Changed);

    m_onlineRipMode_Label = StaticHelper_QT::label_create(m_displayData.onlineRipModeLabel, this);
    m_onlineRipMode_ComboBox = Choice_Create(m_displayData.onlineRipModeList);
    m_basicLengthA_Label = StaticHelper_QT::label_create(m_displayData.basicLengthALabel, this);
    m_basicLengthA_SpinBox = Length_Create();
    m_basicLengthB_Label = StaticHelper_QT::label_create(m_displayData.basicLengthBLabel, this);
    m_basicLengthB_SpinBox = Length_Create();
    m_jobTaskRemove_Label = StaticHelper_QT::label_create(m_displayData.jobTaskRemoveLabel, this);
    m_jobTaskRemove_ComboBox = Choice_Create(m_displayData.jobTaskRemoveList);
    m_xStartPositionMode_Label = StaticHelper_QT::label_create(m_displayData.xStartPositionModeLabel, this);
    m_xStartPositionMode_ComboBox = Choice_Create(m_displayData.xStartPositionModeList);

    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintParam_1_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout();
    int row = 0;
    int column = 0;
    const std::pair<QWidget*, QWidget*> rows[] = {
        {m_xMaxResolution_Label, m_xMaxResolution_Control},
        {m_onlinePort_Label, m_onlinePort_SpinBox},
        {m_onlineRipMode_Label, m_onlineRipMode_ComboBox},
        {m_basicLengthA_Label, m_basicLengthA_SpinBox},
        {m_basicLengthB_Label, m_basicLengthB_SpinBox},
        {m_jobTaskRemove_Label, m_jobTaskRemove_ComboBox},
        {m_xStartPositionMode_Label, m_xStartPositionMode_ComboBox},
    };
    for (const auto& [label, input] : rows)
    {
        StaticHelper_QT::GridLayout_AddWidget(grid, label, row, column, 2);
        StaticHelper_QT::GridLayout_AddWidget(grid, input, row, column, 2);
    }
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    group->setLayout(grid);
    auto* outer = new QGridLayout(this);
    outer->addWidget(group, 0, 0);
    return true;
}

bool PrintParam_1_Control::Update_ConfigFile_2_UI()
{
    Info_PrintParam_1::SCommonData data;
    Info_PrintParam_1::CommonData_get(data);
    // The helpers block the widgets' signals: loading stores nothing. A value no item carries leaves
    // the selection as it is.
    StaticHelper_QT::int32_2_comboBox(data.xPrinterResolutionMax, m_xMaxResolution_Control);
    StaticHelper_QT::int32_2_spinBox(data.onlinePort, m_onlinePort_SpinBox);
    StaticHelper_QT::ComboBox_SetValue_int(m_onlineRipMode_ComboBox, data.onlineRipMode);
    StaticHelper_QT::float_2_doubleSpinBox(data.basicLengthA, m_basicLengthA_SpinBox);
    StaticHelper_QT::float_2_doubleSpinBox(data.basicLengthB, m_basicLengthB_SpinBox);
    StaticHelper_QT::ComboBox_SetValue_int(m_jobTaskRemove_ComboBox, data.jobTaskRemove);
    StaticHelper_QT::ComboBox_SetValue_int(m_xStartPositionMode_ComboBox, data.xPrintStartPositionMode);
    return true;
}

bool PrintParam_1_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // From the stored values: the raster resolution and the dot size, not shown here, keep theirs.
    Info_PrintParam_1::SCommonData data;
    Info_PrintParam_1::CommonData_get(data);
    data.xPrinterResolutionMax = StaticHelper_QT::comboBox_2_int32(m_xMaxResolution_Control, 0);
    data.onlinePort = StaticHelper_QT::spinBox_2_int32(m_onlinePort_SpinBox, 0);
    data.onlineRipMode = StaticHelper_QT::comboBox_2_int32(m_onlineRipMode_ComboBox, 0);
    data.basicLengthA = StaticHelper_QT::doubleSpinBox_2_float(m_basicLengthA_SpinBox, 0.0f);
    data.basicLengthB = StaticHelper_QT::doubleSpinBox_2_float(m_basicLengthB_SpinBox, 0.0f);
    data.jobTaskRemove = StaticHelper_QT::comboBox_2_int32(m_jobTaskRemove_ComboBox, 0);
    data.xPrintStartPositionMode = StaticHelper_QT::comboBox_2_int32(m_xStartPositionMode_ComboBox, 0);
    if (!Info_PrintParam_1::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintParam_1_Control::On_UIData_Changed()
{
    m_lastStore_Ok = Update_UI_2_ConfigFile();
    return true;
}

bool PrintParam_1_Control::m_xMaxResolution_Control_currentTextChanged()
{
    KLOG_SCOPE();
    if (!m_lastStore_Ok)
    {
        // The new resolution is not stored: a restart would bring back the old one.
        KLOG(Error) << "failure: the largest X resolution was not stored";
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
