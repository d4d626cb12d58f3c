/*
 * Shows the stored UV record in one combo box and four spin boxes and writes edits straight back.
 * The constructor makes the controls from the display texts, fills them from the record and then
 * lays them out. Both kinds of change signal end in On_UIData_Changed, which reads the stored
 * record afresh, puts the five shown values over it and stores it. There is no save button, and a
 * failed store is only logged.
 */
#include "UVSetting_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "StaticHelper_QT.h"

// The layout comes second because it places the controls made by the first step. The result of
// that step is not looked at: when it fails, the page still gets its group box.
UVSetting_Control::UVSetting_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

UVSetting_Control::~UVSetting_Control() = default;

// The index counts from 1, as the member names do, so a caller looping from 0 gets null first.
QDoubleSpinBox* UVSetting_Control::Value(int index) const
{
    switch (index)
    {
    case 1:
        return m_uvValue1_Control;
    case 2:
        return m_uvValue2_Control;
    case 3:
        return m_uvValue3_Control;
    case 4:
        return m_uvValue4_Control;
    default:
        return nullptr;
    }
}

bool UVSetting_Control::Initialize_Control_uvLampMode()
{
    m_uvLampMode_Label = StaticHelper_QT::label_create(m_displayData.uvLampModeLabel, this);
    m_uvLampMode_ComboBox = StaticHelper_QT::comboBox_create(m_displayData.uvLampModeList, this);
    connect(m_uvLampMode_ComboBox, &QComboBox::currentTextChanged, this, &UVSetting_Control::On_UIData_Changed);
    return true;
}

bool UVSetting_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // Without the texts no control is made. The pointers stay null, and the layout, Value and
    // Update_UI_2_ConfigFile each allow for that.
    if (!Info_UVSetting::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the UV page's texts";
        return false;
    }
    Initialize_Control_uvLampMode();
    // Three arrays in step: index 0 ties the first text to the label and the box that Value(1)
    // returns. The double pointers let the loop write the members themselves.
    const std::wstring* labels[] = {&m_displayData.uvLengthLabel1, &m_displayData.uvLengthLabel2,
                                    &m_displayData.uvLengthLabel3, &m_displayData.uvLengthLabel4};
    QLabel** labelMembers[] = {&m_uvValue1_Label, &m_uvValue2_Label, &m_uvValue3_Label, &m_uvValue4_Label};
    QDoubleSpinBox** boxMembers[] = {&m_uvValue1_Control, &m_uvValue2_Control, &m_uvValue3_Control,
                                     &m_uvValue4_Control};
    for (int i = 0; i < 4; ++i)
    {
        *labelMembers[i] = StaticHelper_QT::label_create(*labels[i], this);
        auto* box = StaticHelper_QT::doubleSpinBox_create(this);
        box->setAlignment(Qt::AlignCenter);
        // Range and decimals are set before the value is filled in, since the box clamps and
        // rounds what it is given. With Qt's default maximum of 99.99 a stored 150 would turn into
        // 99.99; with two decimals 12.346 shows as 12.35.
        box->setRange(0.0, 999999.0);
        box->setDecimals(2);
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &UVSetting_Control::On_UIData_Changed);
        *boxMembers[i] = box;
    }
    Info_UVSetting::SCommonData data;
    if (!Info_UVSetting::CommonData_get(data))
    {
        KLOG(Error) << "failure: the UV settings";
        return false;
    }
    StaticHelper_QT::ComboBox_SetValue_int(m_uvLampMode_ComboBox, data.uvLampMode);
    const float values[] = {data.lampDistance1, data.lampDistance2, data.lampDistance3, data.lampDistance4};
    for (int i = 0; i < 4; ++i)
        StaticHelper_QT::float_2_doubleSpinBox(values[i], *boxMembers[i]);
    return true;
}

void UVSetting_Control::Initialize_Layout()
{
    auto* page = new QGridLayout(this);
    auto* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    page->addWidget(group, 0, 0);
    auto* grid = new QGridLayout(group);
    // Controls the texts could not be read for do not exist: the rows that do are laid out.
    const std::pair<QLabel*, QWidget*> rows[] = {{m_uvLampMode_Label, m_uvLampMode_ComboBox},
                                                 {m_uvValue1_Label, m_uvValue1_Control},
                                                 {m_uvValue2_Label, m_uvValue2_Control},
                                                 {m_uvValue3_Label, m_uvValue3_Control},
                                                 {m_uvValue4_Label, m_uvValue4_Control}};
    int row = 0;
    int column = 0;
    for (const auto& [label, control] : rows)
    {
        if (label == nullptr || control == nullptr)
            continue;
        StaticHelper_QT::GridLayout_AddWidget(grid, label, row, column, 2);
        StaticHelper_QT::GridLayout_AddWidget(grid, control, row, column, 2);
    }
}

bool UVSetting_Control::On_UIData_Changed()
{
    Update_UI_2_ConfigFile();
    return true;
}

bool UVSetting_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    if (m_uvLampMode_ComboBox == nullptr)
        return false;
    // The values the page does not show go back as they are stored.
    Info_UVSetting::SCommonData data;
    // A failed read ends the update. Going on would store a record whose other values were never
    // read.
    if (!Info_UVSetting::CommonData_get(data))
    {
        KLOG(Error) << "failure: the UV settings";
        return false;
    }
    data.uvLampMode = StaticHelper_QT::comboBox_2_int32(m_uvLampMode_ComboBox, 0);
    data.lampDistance1 = StaticHelper_QT::doubleSpinBox_2_float(m_uvValue1_Control, 0.0f);
    data.lampDistance2 = StaticHelper_QT::doubleSpinBox_2_float(m_uvValue2_Control, 0.0f);
    data.lampDistance3 = StaticHelper_QT::doubleSpinBox_2_float(m_uvValue3_Control, 0.0f);
    data.lampDistance4 = StaticHelper_QT::doubleSpinBox_2_float(m_uvValue4_Control, 0.0f);
    if (!Info_UVSetting::CommonData_set_All(data))
    {
        KLOG(Error) << "failure: the UV settings were not stored";
        return false;
    }
    return true;
}
