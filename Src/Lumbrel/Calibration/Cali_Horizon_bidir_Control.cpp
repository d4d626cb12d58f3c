/*
 * Runs the bidirectional calibration page, where two kinds of input are treated differently. Dot
 * size, image count and the unidirectional check box are stored as soon as they change. The
 * measured offset has no change signal connected and stays on the page until Apply passes it on
 * and reloads, which shows the stored value again and puts the offset back to 0. Print applies
 * first and then asks for the pattern.
 */
#include "Cali_Horizon_bidir_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CaliPage_Common.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"

Cali_Horizon_bidir_Control::Cali_Horizon_bidir_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

Cali_Horizon_bidir_Control::~Cali_Horizon_bidir_Control() = default;

bool Cali_Horizon_bidir_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Horizon_bidir::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The dot size is optional: with an empty list both pointers stay null, so the layout and the
    // reload check for that before using them.
    if (!GC_Helper::CaliConfig_Horizon().ConfigParam_Bidir().dotSizeMode_list.empty())
    {
        m_dotSizeMode_Label = StaticHelper_QT::label_create(m_displayData.dotSizeModeLabel, this);
        m_dotSizeMode_Control = StaticHelper_QT::comboBox_create(m_displayData.dotSizeModeList, this);
        StaticHelper_QT::ComboBox_AdjustItemWidth(m_dotSizeMode_Control);
        connect(m_dotSizeMode_Control, &QComboBox::currentTextChanged, this,
                &Cali_Horizon_bidir_Control::On_UIData_Changed);
    }
    m_imageCount_Label = StaticHelper_QT::label_create(m_displayData.patternRangeLabel, this);
    m_imageCount_Control = StaticHelper_QT::spinBox_create(this);
    m_imageCount_Control->setAlignment(Qt::AlignCenter);
    // The range is set before the signal is connected, because moving the value from 0 to 1 to fit
    // emits valueChanged. The slot would then read the check box, which does not exist yet.
    m_imageCount_Control->setRange(1, 100);
    connect(m_imageCount_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_Horizon_bidir_Control::On_UIData_Changed);

    m_currentValue_Label = StaticHelper_QT::label_create(m_displayData.bidirValueLabel, this);
    m_currentValue_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_currentValue_Control->setAlignment(Qt::AlignCenter);
    m_currentValue_Control->setRange(-9999, 9999);
    m_currentValue_Control->setDecimals(2);
    m_currentValue_Control->setEnabled(false);

    m_measured_Label = StaticHelper_QT::label_create(m_displayData.correctionLabel, this);
    m_measured_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_measured_Control->setAlignment(Qt::AlignCenter);
    m_measured_Control->setRange(-99999, 99999);
    m_measured_Control->setDecimals(2);

    m_applyUnidir_Control = StaticHelper_QT::CheckBox_Create(m_displayData.applyUnidirText, this);
    connect(m_applyUnidir_Control, &QCheckBox::toggled, this, &Cali_Horizon_bidir_Control::On_UIData_Changed);

    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(true, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Apply, this,
            &Cali_Horizon_bidir_Control::m_applyPrintButtonControl_clicked_Apply);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_Horizon_bidir_Control::m_applyPrintButtonControl_clicked_Print);
    return Update_ConfigFile_2_UI();
}

void Cali_Horizon_bidir_Control::Initialize_Layout()
{
    auto* inner = new QWidget(this);
    auto* grid = new QGridLayout(inner);
    grid->setAlignment(Qt::AlignCenter);
    int row = 0;
    int column = 0;
    if (m_dotSizeMode_Control)
    {
        StaticHelper_QT::GridLayout_AddWidget(grid, m_dotSizeMode_Label, row, column, 2, Qt::Alignment());
        StaticHelper_QT::GridLayout_AddWidget(grid, m_dotSizeMode_Control, row, column, 2, Qt::Alignment());
    }
    // The element type is spelled out because the labels and the two kinds of spin box give no
    // single type to deduce. The order is label, then control, for each pair.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_imageCount_Label, m_imageCount_Control, m_currentValue_Label,
                                         m_currentValue_Control, m_measured_Label, m_measured_Control})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2, Qt::Alignment());
    StaticHelper_QT::GridLayout_AddWidget(grid, m_applyUnidir_Control, row, column, 2, 1, 2, Qt::AlignLeft);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_applyPrintButtonControl, row, column, 2, 1, 2, Qt::AlignRight);
    CaliPage_Common::Scroll_Place(this, inner);
}

bool Cali_Horizon_bidir_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    if (!m_imageCount_Control)
        return false;
    Info_Cali_Horizon_bidir::SCommonData data{};
    Info_Cali_Horizon_bidir::CommonData_get(data);
    if (m_dotSizeMode_Control)
        StaticHelper_QT::ComboBox_SetValue_int(m_dotSizeMode_Control, data.dotSizeMode);
    StaticHelper_QT::int32_2_spinBox(data.patternRange, m_imageCount_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.bidirValue, m_currentValue_Control);
    // Once applied, the offset must not count again: with 0.25 entered, the first Apply passes
    // 0.25 and this line clears it, so a second press passes 0.
    StaticHelper_QT::float_2_doubleSpinBox(0.0f, m_measured_Control);
    // setChecked emits toggled when the state changes, and On_UIData_Changed would then write the
    // page back in the middle of a reload. The blocker lasts until the method returns.
    const QSignalBlocker blocker(m_applyUnidir_Control);
    m_applyUnidir_Control->setChecked(data.applyUnidir);
    return true;
}

bool Cali_Horizon_bidir_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // bidirValue is not filled in: this page changes it through Apply_CalibrationVlue, not here.
    Info_Cali_Horizon_bidir::SCommonData data{};
    data.dotSizeMode = StaticHelper_QT::comboBox_2_int32(m_dotSizeMode_Control, 0);
    data.patternRange = m_imageCount_Control->value();
    data.applyUnidir = m_applyUnidir_Control->isChecked();
    if (!Info_Cali_Horizon_bidir::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Stores without reloading, unlike Apply, because a reload clears the measured offset. If 0.25 has
// been typed and the image count is then changed from 10 to 12, the 0.25 is still there to apply.
bool Cali_Horizon_bidir_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_Horizon_bidir_Control::Apply()
{
    KLOG_SCOPE();
    // If the first call fails the reload is skipped, so the offset entered stays in its box and
    // can be applied again.
    if (!Info_Cali_Horizon_bidir::Apply_CalibrationVlue(static_cast<float>(m_measured_Control->value())) ||
        !Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_Horizon_bidir_Control::Print()
{
    return CaliPage_Common::Pattern_Print(EPrintType::Pattern_Bidirection);
}

void Cali_Horizon_bidir_Control::m_applyPrintButtonControl_clicked_Apply()
{
    KLOG_SCOPE();
    if (!Apply())
        KLOG(Error) << "failure";
}

void Cali_Horizon_bidir_Control::m_applyPrintButtonControl_clicked_Print()
{
    // The measured offset counts even when the pattern is then refused.
    Apply();
    // Follows whatever Apply returned; a failure there has been logged but does not stop the
    // pattern.
    Print();
}
