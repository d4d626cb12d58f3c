/*
 * Builds a form for one stored parameter set and fills it from the nozzle-check configuration
 * during construction. From then on a change in a value, count, mode or flag control runs
 * Config_UI_2_File, which gathers the whole form and stores it, so the Print button has nothing
 * left to save. Lengths are kept in millimetres and converted to and from the current unit at the
 * boxes. A control is connected only after it has its stored value, because the store step reads
 * all the controls and needs them all to exist.
 */
#include "Cali_CheckNozzle_Print_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "Osmiral.h"
#include "PageRules.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

namespace
{
// Value 4 (index 2) is shown as stored; the others are lengths.
constexpr bool Cali_CheckNozzle_Print_Control_IsLength[5] = {true, true, false, true, true};

// The index selects both the conversion and the slot in m_values. Index 0 passes through the
// millimetre conversion, index 2 comes back unchanged, and an index outside 0 to 4 would read past
// the table.
float Cali_CheckNozzle_Print_Control_Shown(int index, float stored)
{
    return Cali_CheckNozzle_Print_Control_IsLength[index] ? GeneralUnitHelper::Millimeter_2_CurrentUnitValue(stored) : stored;
}

// Counterpart of the Shown helper: both consult the same table, so an entry changed there switches
// display and storage together. Converting on one side only would rescale the stored value at
// every change.
float Cali_CheckNozzle_Print_Control_Stored(int index, const QDoubleSpinBox* box)
{
    const float shown = static_cast<float>(box->value());
    return Cali_CheckNozzle_Print_Control_IsLength[index] ? GeneralUnitHelper::CurrentUnitValue_2_Millimeter(shown) : shown;
}
} // namespace

Cali_CheckNozzle_Print_Control::Cali_CheckNozzle_Print_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
}

Cali_CheckNozzle_Print_Control::~Cali_CheckNozzle_Print_Control() = default;

// A false return leaves before any control is made, so every control pointer is still null; the
// null tests in the two event handlers cover that case.
bool Cali_CheckNozzle_Print_Control::Initialize_Control()
{
    KLOG_SCOPE();
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignCenter);
    if (!Info_Cali_CheckNozzle_Print::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const SCaliParam_CheckNozzle& stored = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    // Rows 0 to 5: value 1, the count, values 3, 4, 5 and 6.
    const std::wstring* labels[5] = {&m_displayData.lengthALabel, &m_displayData.lengthBLabel, &m_displayData.fontSizeLabel,
                                     &m_displayData.lengthCLabel, &m_displayData.lengthDLabel};
    // Entries of labels, values and rows belong together by position and follow the order of
    // m_values. Row 1 is left out for the count, so index 1 lands in row 2 and index 4 in row 5.
    const float values[5] = {stored.lengthA, stored.lengthB, stored.fontSize, stored.lengthC, stored.lengthD};
    const int rows[5] = {0, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i)
    {
        m_values[i] = StaticHelper_QT::doubleSpinBox_create(this);
        m_values[i]->setAlignment(Qt::AlignCenter);
        // Wide enough for what the main program's free text fields store: a clamped box would write
        // its bound back over the stored value at the next change of any control here.
        m_values[i]->setDecimals(2);
        m_values[i]->setRange(0.0, 99999.0);
        // Set before the connect below: a signal at this point would run the store step while
        // later boxes and m_count_Control are still null.
        StaticHelper_QT::float_2_doubleSpinBox(Cali_CheckNozzle_Print_Control_Shown(i, values[i]), m_values[i]);
        connect(m_values[i], qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &Cali_CheckNozzle_Print_Control::Config_UI_2_File);
        grid->addWidget(StaticHelper_QT::label_create(*labels[i], this), rows[i], 0);
        grid->addWidget(m_values[i], rows[i], 1);
    }
    m_count_Control = StaticHelper_QT::spinBox_create(this);
    m_count_Control->setAlignment(Qt::AlignCenter);
    m_count_Control->setRange(1, 99999);
    StaticHelper_QT::int32_2_spinBox(stored.countA, m_count_Control);
    connect(m_count_Control, qOverload<int>(&QSpinBox::valueChanged), this, &Cali_CheckNozzle_Print_Control::Config_UI_2_File);
    grid->addWidget(StaticHelper_QT::label_create(m_displayData.countALabel, this), 1, 0);
    grid->addWidget(m_count_Control, 1, 1);

    m_mode_Control = StaticHelper_QT::comboBox_create(m_displayData.modeList, this);
    StaticHelper_QT::ComboBox_SetValue_int(m_mode_Control, stored.modeValue);
    connect(m_mode_Control, &QComboBox::currentTextChanged, this, &Cali_CheckNozzle_Print_Control::Config_UI_2_File);
    grid->addWidget(StaticHelper_QT::label_create(m_displayData.modeLabel, this), 6, 0);
    grid->addWidget(m_mode_Control, 6, 1);

    m_flagA_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.optionLabel, this);
    m_flagB_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.extraLabel, this);
    StaticHelper_QT::bool_2_checkBox(stored.flagA, m_flagA_CheckBox);
    StaticHelper_QT::bool_2_checkBox(stored.flagB, m_flagB_CheckBox);
    // Hidden flags still hold their stored state and are written with the rest, so a flag that is
    // on stays on without being shown.
    for (QCheckBox* flag : {m_flagA_CheckBox, m_flagB_CheckBox})
    {
        flag->setVisible(false);
        connect(flag, &QCheckBox::stateChanged, this, &Cali_CheckNozzle_Print_Control::Config_UI_2_File);
    }
    grid->addWidget(m_flagA_CheckBox, 7, 0, 1, 2);
    grid->addWidget(m_flagB_CheckBox, 8, 0, 1, 2);

    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(false, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_CheckNozzle_Print_Control::m_applyPrintButtonControl_clicked_Print);
    grid->addWidget(m_applyPrintButtonControl, 9, 0, 1, 2, Qt::AlignRight);
    return true;
}

bool Cali_CheckNozzle_Print_Control::Config_UI_2_File()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_CheckNozzle& config = GC_Helper::CaliConfig_CheckNozzle();
    // Starting from a copy keeps any field this form does not show, and nothing reaches the
    // configuration until CheckNozzleParam_Set gets the full set.
    SCaliParam_CheckNozzle copy(config.CheckNozzleParam());
    copy.lengthA = Cali_CheckNozzle_Print_Control_Stored(0, m_values[0]);
    copy.countA = m_count_Control->value();
    copy.lengthB = Cali_CheckNozzle_Print_Control_Stored(1, m_values[1]);
    copy.fontSize = Cali_CheckNozzle_Print_Control_Stored(2, m_values[2]);
    copy.lengthC = Cali_CheckNozzle_Print_Control_Stored(3, m_values[3]);
    copy.lengthD = Cali_CheckNozzle_Print_Control_Stored(4, m_values[4]);
    copy.modeValue = StaticHelper_QT::comboBox_2_int32(m_mode_Control, copy.modeValue);
    copy.flagA = m_flagA_CheckBox->isChecked();
    copy.flagB = m_flagB_CheckBox->isChecked();
    if (!config.CheckNozzleParam_Set(copy, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void Cali_CheckNozzle_Print_Control::m_applyPrintButtonControl_clicked_Print()
{
    // Every change is stored at once: the pattern prints what the page shows.
    if (!Osmiral::Print_Pattern_CheckNozzle())
        TolvUIHelper::MsgBox_Failure(this);
}

void Cali_CheckNozzle_Print_Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    for (QCheckBox* flag : {m_flagA_CheckBox, m_flagB_CheckBox})
    {
        if (flag != nullptr)
            flag->setVisible(true);
    }
}

void Cali_CheckNozzle_Print_Control::keyPressEvent(QKeyEvent* event)
{
    // QWidget's handler leaves the key event ignored, so a parent widget still receives it;
    // showing the flag does not change that.
    QWidget::keyPressEvent(event);
    // Any key with the chord, the reveal key or another.
    if (PageRules::Chord_Of(event) != PageRules::EChord::None && m_flagA_CheckBox != nullptr)
        m_flagA_CheckBox->setVisible(true);
}
