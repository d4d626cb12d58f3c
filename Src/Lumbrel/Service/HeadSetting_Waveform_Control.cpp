#include "HeadSetting_Waveform_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "EVoltageStyle.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"
#include "WaveCurveControl.h"

namespace
{
constexpr int HeadSetting_Waveform_Control_PercentMin = 20;
constexpr int HeadSetting_Waveform_Control_PercentMax = 180;

QSpinBox* HeadSetting_Waveform_Control_Percent(QWidget* parent, int value)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    box->setRange(HeadSetting_Waveform_Control_PercentMin, HeadSetting_Waveform_Control_PercentMax);
    box->setAlignment(Qt::AlignCenter);
    StaticHelper_QT::int32_2_spinBox(value, box);
    return box;
}

int HeadSetting_Waveform_Control_UnitPercent(const SVoltage_Single& entry)
{
    return entry.values.empty() ? 0 : entry.values.back();
}
} // namespace

HeadSetting_Waveform_Control::HeadSetting_Waveform_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure";
    Initialize_Layout();
}

HeadSetting_Waveform_Control::~HeadSetting_Waveform_Control() = default;

bool HeadSetting_Waveform_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_HeadSetting_Waveform::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_fixedWaveform_Radio = new QRadioButton(LumbrelText::Join({159, 468}), this);
    std::vector<std::pair<int, std::wstring>> modes;
    for (int mode = 1; mode <= 8; ++mode)
        modes.emplace_back(mode, Enum_2_String::from_EWaveformMode(static_cast<EWaveformMode>(mode)));
    m_fixedWaveform_Control = StaticHelper_QT::comboBox_create(modes, this);
    connect(m_fixedWaveform_Control, &QComboBox::currentTextChanged, this,
            &HeadSetting_Waveform_Control::m_fixedWaveform_Control_currentTextChanged);
    if (!Initialize_Control_customWaveform())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Initialize_Control_waveCurve())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_voltageStyle_Label = StaticHelper_QT::label_create(m_displayData.voltageStyle, this);
    std::vector<std::pair<int, std::wstring>> styles;
    for (const auto& [style, name] : m_displayData.voltageStyleList)
        styles.emplace_back(static_cast<int>(style), name);
    m_voltageStyle_Control = StaticHelper_QT::comboBox_create(styles, this);
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(GC_Helper::HeadSetting().Waveform().voltageStyleInfo().CurValue),
                                      m_voltageStyle_Control);
    connect(m_voltageStyle_Control, &QComboBox::currentTextChanged, this,
            &HeadSetting_Waveform_Control::m_voltageStyle_Control_currentTextChanged);
    m_button_Apply = StaticHelper_QT::button_create(m_displayData.buttonText, this);
    connect(m_button_Apply, &QPushButton::clicked, this, &HeadSetting_Waveform_Control::m_button_Apply_clicked);
    m_voltageLayout = new QGridLayout();
    SubControl_Reload();
    return Update_ConfigFile_2_UI();
}

bool HeadSetting_Waveform_Control::Initialize_Control_customWaveform()
{
    KLOG_SCOPE();
    m_customWaveform_Radio = new QRadioButton(LumbrelText::Join({85, 468}), this);
    std::vector<std::wstring> names;
    if (!Serialize_Waveform_Epson::Custom_Waveform_Name_get(names, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    names.emplace_back();
    m_customWaveform_Control = StaticHelper_QT::comboBox_create(names, this);
    connect(m_customWaveform_Control, &QComboBox::currentTextChanged, this,
            &HeadSetting_Waveform_Control::m_customWaveform_Control_currentTextChanged);
    return true;
}

bool HeadSetting_Waveform_Control::Initialize_Control_waveCurve()
{
    KLOG_SCOPE();
    m_waveCurve = new WaveCurveControl(this);
    if (!m_waveCurve->Initialize(m_serialize_Waveform))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool HeadSetting_Waveform_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_fixedWaveform_Radio, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_fixedWaveform_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_customWaveform_Radio, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_customWaveform_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_waveCurve, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_voltageStyle_Label, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_voltageStyle_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddLayout(grid, m_voltageLayout, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Apply, row, column, 2, 1, 2, Qt::AlignRight);
    return true;
}

bool HeadSetting_Waveform_Control::SubControl_Reload()
{
    KLOG_SCOPE();
    while (QLayoutItem* item = m_voltageLayout->takeAt(0))
        delete item;
    // Whatever the previous style showed goes: no control of another style is left behind.
    delete m_globalVoltage_Label;
    delete m_globalVoltagePercent_SpinBox;
    delete m_globalVoltagePercent_Slider;
    m_globalVoltage_Label = nullptr;
    m_globalVoltagePercent_SpinBox = nullptr;
    m_globalVoltagePercent_Slider = nullptr;
    for (SUnitRow& unit : m_unitRows)
    {
        delete unit.label;
        delete unit.spinBox;
    }
    m_unitRows.clear();

    const HeadSetting_Waveform& stored = GC_Helper::HeadSetting().Waveform();
    const int style = StaticHelper_QT::comboBox_2_int32(m_voltageStyle_Control, -1);
    if (style == static_cast<int>(EVoltageStyle::Global))
    {
        m_globalVoltage_Label = StaticHelper_QT::label_create(m_displayData.globalVoltage, this);
        m_globalVoltagePercent_SpinBox = HeadSetting_Waveform_Control_Percent(this, stored.GlobalVoltage());
        m_globalVoltagePercent_Slider = new QSlider(Qt::Horizontal, this);
        m_globalVoltagePercent_Slider->setRange(HeadSetting_Waveform_Control_PercentMin,
                                                HeadSetting_Waveform_Control_PercentMax);
        {
            const QSignalBlocker blocker(m_globalVoltagePercent_Slider);
            m_globalVoltagePercent_Slider->setValue(stored.GlobalVoltage());
        }
        connect(m_globalVoltagePercent_SpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
                &HeadSetting_Waveform_Control::m_globalVoltagePercent_SpinBox_valueChanged);
        connect(m_globalVoltagePercent_Slider, &QSlider::valueChanged, this,
                &HeadSetting_Waveform_Control::m_globalVoltagePercent_Slider_valueChanged);
        m_voltageLayout->addWidget(m_globalVoltage_Label, 0, 0);
        m_voltageLayout->addWidget(m_globalVoltagePercent_SpinBox, 0, 1);
        m_voltageLayout->addWidget(m_globalVoltagePercent_Slider, 1, 0, 1, 2);
        return true;
    }
    int row = 0;
    int column = 0;
    for (const SVoltage_Single& entry : stored.Voltage_Single_list())
    {
        SUnitRow unit;
        unit.voltage = entry;
        unit.label = StaticHelper_QT::label_create(entry.name, this);
        unit.spinBox = HeadSetting_Waveform_Control_Percent(this, HeadSetting_Waveform_Control_UnitPercent(entry));
        StaticHelper_QT::GridLayout_AddWidget(m_voltageLayout, unit.label, row, column, 4);
        StaticHelper_QT::GridLayout_AddWidget(m_voltageLayout, unit.spinBox, row, column, 4);
        m_unitRows.push_back(unit);
    }
    return true;
}

bool HeadSetting_Waveform_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_HeadSetting_Waveform::SCommonData data;
    if (!Info_HeadSetting_Waveform::CommonData_get(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(data.waveformMode), m_fixedWaveform_Control);
    StaticHelper_QT::bool_2_radioButton(true, data.customWaveform ? m_customWaveform_Radio : m_fixedWaveform_Radio);
    StaticHelper_QT::str_2_comboBox_userData(data.customWaveformName, m_customWaveform_Control);
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(data.voltageStyle), m_voltageStyle_Control);
    std::wstring errorMsg;
    WaveCurveControl_update(errorMsg);
    return true;
}

bool HeadSetting_Waveform_Control::WaveCurveControl_update(std::wstring& errorMsg)
{
    KLOG_SCOPE();
    const std::wstring name = StaticHelper_QT::comboBox_2_str_userData(m_customWaveform_Control, L"");
    std::wstring fullPath;
    if (!Serialize_Waveform_Epson::Custom_Waveform_Name_2_FullPath(name, fullPath, errorMsg))
    {
        errorMsg = L"Serialize_Waveform_Epson::Custom_Waveform_Name_2_FullPath(...) failure.";
        return false;
    }
    if (!m_serialize_Waveform.Deserialize(fullPath))
    {
        errorMsg = L"m_serialize_Waveform.Deserialize(...) failure.";
        return false;
    }
    if (m_waveCurve != nullptr)
        m_waveCurve->update();
    return true;
}

bool HeadSetting_Waveform_Control::Update_UI_2_ConfigFile(std::wstring& errorMsg)
{
    KLOG_SCOPE();
    Info_HeadSetting_Waveform::SCommonData data;
    data.waveformMode = static_cast<EWaveformMode>(StaticHelper_QT::comboBox_2_int32(m_fixedWaveform_Control, 0));
    data.customWaveform = StaticHelper_QT::radioButton_2_bool(m_customWaveform_Radio);
    data.customWaveformName = StaticHelper_QT::comboBox_2_str_userData(m_customWaveform_Control, L"");
    data.voltageStyle = static_cast<EVoltageStyle>(StaticHelper_QT::comboBox_2_int32(m_voltageStyle_Control, 0));
    if (data.voltageStyle == EVoltageStyle::Global)
        data.globalVoltage = StaticHelper_QT::spinBox_2_int32(m_globalVoltagePercent_SpinBox, 0);
    else
        for (const SUnitRow& unit : m_unitRows)
        {
            SVoltage_Single entry = unit.voltage;
            if (entry.values.empty())
                entry.values.push_back(0);
            entry.values.back() = StaticHelper_QT::spinBox_2_int32(unit.spinBox, 0);
            data.voltages.push_back(entry);
        }
    if (!Info_HeadSetting_Waveform::CommonData_set(data, errorMsg))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void HeadSetting_Waveform_Control::m_button_Apply_clicked()
{
    std::wstring errorMsg;
    if (Update_UI_2_ConfigFile(errorMsg))
        TolvUIHelper::MsgBox_Success(this);
    else
        TolvUIHelper::MsgBox(this, errorMsg);
}

void HeadSetting_Waveform_Control::m_voltageStyle_Control_currentTextChanged()
{
    KLOG_SCOPE();
    if (!SubControl_Reload())
        KLOG(Error) << "failure";
}

void HeadSetting_Waveform_Control::m_customWaveform_Control_currentTextChanged()
{
    std::wstring errorMsg;
    if (!WaveCurveControl_update(errorMsg))
        TolvUIHelper::MsgBox(this, errorMsg);
}

void HeadSetting_Waveform_Control::m_fixedWaveform_Control_currentTextChanged() {}

void HeadSetting_Waveform_Control::m_globalVoltagePercent_SpinBox_valueChanged(int value)
{
    if (m_globalVoltagePercent_Slider == nullptr)
        return;
    const QSignalBlocker blocker(m_globalVoltagePercent_Slider);
    m_globalVoltagePercent_Slider->setValue(value);
}

void HeadSetting_Waveform_Control::m_globalVoltagePercent_Slider_valueChanged(int value)
{
    StaticHelper_QT::int32_2_spinBox(value, m_globalVoltagePercent_SpinBox);
}
