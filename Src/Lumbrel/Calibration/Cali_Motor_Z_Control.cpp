/*
 * Calibrates the Z axis by comparing the motor's pulse count with a position the operator has
 * measured. A one-second timer keeps two disabled boxes on the current motor position, in pulses
 * and in the operator's unit. The button asks for confirmation, then Update_Z_Resolution reads the
 * motor again, works out the resolution and stores it. The refresh converts pulses with GC_Helper
 * while the calibration writes the unit factors, and neither relies on the numbers shown in the
 * disabled boxes.
 */
#include "Cali_Motor_Z_Control.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include <boost/math/special_functions/round.hpp>

#include <cmath>
#include <limits>
#include <sstream>

#include "CCustomBoostLog.h"
#include "CSerialize_UnitConvert.h"
#include "DCC_Helper.h"
#include "EGeneralUnit.h"
#include "EMotorId.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LocalStringEarlierMap.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"

namespace
{
// The Z axis is driven by the Z motor; the store names no other motor for it.
constexpr EMotorId Cali_Motor_Z_Control_Motor = EMotorId::Z;
} // namespace

// The timer starts last, because its slot writes to the position boxes. As a child of the page it
// is destroyed with it, so no tick can outlive the widgets.
Cali_Motor_Z_Control::Cali_Motor_Z_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &Cali_Motor_Z_Control::timer_timeout);
    m_timer->start(1000);
}

Cali_Motor_Z_Control::~Cali_Motor_Z_Control() = default;

void Cali_Motor_Z_Control::Initialize_Control()
{
    const std::wstring position = LocalStringEarlierMap::StringConnect({83, 318});
    m_motorPos_pulse_Label = StaticHelper_QT::label_create(
        GeneralUnitHelper::AddCertainUnitAbbreviation_copy(position, EGeneralUnit::Pulse), this);
    m_motorPos_pulse_Control = StaticHelper_QT::spinBox_create(this);
    m_motorPos_pulse_Control->setAlignment(Qt::AlignCenter);
    // A new spin box covers only 0 to 99, so the full int range is needed to show large or
    // negative counts unclamped.
    m_motorPos_pulse_Control->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Disabled, so the operator can read the motor position but not edit it.
    m_motorPos_pulse_Control->setEnabled(false);
    {
        // Until the first refresh the box shows 0; a range change alone leaves its text unset.
        const QSignalBlocker blocker(m_motorPos_pulse_Control);
        m_motorPos_pulse_Control->setValue(1);
        m_motorPos_pulse_Control->setValue(0);
    }

    m_motorPos_cur_Label =
        StaticHelper_QT::label_create(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(position), this);
    m_motorPos_cur_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_motorPos_cur_Control->setAlignment(Qt::AlignCenter);
    m_motorPos_cur_Control->setDecimals(2);
    m_motorPos_cur_Control->setRange(0, 99999);
    m_motorPos_cur_Control->setEnabled(false);

    m_actualPos_cur_Label = StaticHelper_QT::label_create(
        GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(LocalStringEarlierMap::StringConnect({8, 318})), this);
    m_actualPos_cur_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_actualPos_cur_Control->setAlignment(Qt::AlignCenter);
    m_actualPos_cur_Control->setDecimals(2);
    m_actualPos_cur_Control->setRange(0, 99999);
    // The only box the operator fills in. Its start value of 0 is refused by Update_Z_Resolution,
    // so pressing the button without an entry changes nothing in the store.
    m_actualPos_cur_Control->setValue(0);

    m_calibration_button = StaticHelper_QT::button_create(LocalStringEarlierMap::StringResource(49), this);
    connect(m_calibration_button, &QPushButton::clicked, this, &Cali_Motor_Z_Control::m_calibration_button_clicked);
}

void Cali_Motor_Z_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_motorPos_pulse_Label, row, column, 3, Qt::Alignment());
    StaticHelper_QT::GridLayout_AddWidget(grid, m_motorPos_pulse_Control, row, column, 3, 1, 2, Qt::Alignment());
    StaticHelper_QT::GridLayout_AddWidget(grid, m_motorPos_cur_Label, row, column, 3, Qt::Alignment());
    StaticHelper_QT::GridLayout_AddWidget(grid, m_motorPos_cur_Control, row, column, 3, 1, 2, Qt::Alignment());
    StaticHelper_QT::GridLayout_AddWidget(grid, m_actualPos_cur_Label, row, column, 3, Qt::Alignment());
    StaticHelper_QT::GridLayout_AddWidget(grid, m_actualPos_cur_Control, row, column, 3, Qt::Alignment());
    StaticHelper_QT::GridLayout_AddWidget(grid, m_calibration_button, row, column, 3, Qt::Alignment());
    // Row 3 and column 3 take the spare room, so the widgets before them stay together at the top
    // left when the page grows.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);
}

// The result is dropped on purpose of the cycle: a failed read is logged by the callee and the
// next tick tries again.
void Cali_Motor_Z_Control::timer_timeout()
{
    Update_ZMotorPos_2_UI();
}

bool Cali_Motor_Z_Control::Update_ZMotorPos_2_UI()
{
    KLOG_SCOPE();
    int count = 0;
    // On a failed read both boxes keep the last position shown.
    if (!DCC_Helper::MotorPos_Get(Cali_Motor_Z_Control_Motor, count))
    {
        KLOG(Error) << "failure";
        return false;
    }
    StaticHelper_QT::int32_2_spinBox(count, m_motorPos_pulse_Control);
    // Both boxes are fed from one reading, so they describe the same moment. The count goes from
    // pulses to millimetres and then to the operator's unit.
    StaticHelper_QT::float_2_doubleSpinBox(
        GeneralUnitHelper::Millimeter_2_CurrentUnitValue(GC_Helper::pulse_2_mm_Z(count)), m_motorPos_cur_Control);
    return true;
}

// Returns true only after the new resolution was stored. False means either that the operator
// declined, which shows no further message, or that the calibration failed, which shows the
// reason.
bool Cali_Motor_Z_Control::m_calibration_button_clicked()
{
    KLOG_SCOPE();
    const QString question = QString::fromStdWString(LocalStringEarlierMap::StringConnect({12, 357}) + L"(Z)?");
    if (QMessageBox::question(this, QString(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) !=
        QMessageBox::Yes)
        return false;
    std::wstring reason;
    if (Update_Z_Resolution(reason))
    {
        TolvUIHelper::MsgBox_Success(this);
        return true;
    }
    TolvUIHelper::MsgBox(this, LocalStringEarlierMap::StringResource(148) + L" : " + reason);
    return false;
}

// Works out whole pulses per inch and stores them as pulses per millimetre. With a count of 20000
// and a measured 50.8 mm, that is 2 inches, 10000 pulses per inch and about 393.7 pulses per
// millimetre. The count is used as it stands, not as a difference, so the measured distance must
// start where the count is zero. On failure reason holds the details; on success it is left
// untouched.
bool Cali_Motor_Z_Control::Update_Z_Resolution(std::wstring& reason)
{
    KLOG_SCOPE();
    std::wostringstream text;
    // Converted first, so the limit below means 1 mm whichever unit the operator works in.
    const float measured_mm =
        GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(m_actualPos_cur_Control->value()));
    int count = 0;
    // Exactly 1 mm is refused as well. The check also keeps zero out of the division below.
    if (measured_mm <= 1.0f)
        text << L"(actualPos_mm <= 1.0F)" << L"actualPos_mm = " << measured_mm;
    else if (!DCC_Helper::MotorPos_Get(Cali_Motor_Z_Control_Motor, count))
        text << L"motorId = " << EnumHelper::Enum2WString_Eng(Cali_Motor_Z_Control_Motor);
    else
    {
        const float inches = measured_mm / 25.4f;
        // Rounds to a whole number of pulses per inch, so 1000.4 becomes 1000.
        const float rounded = boost::math::round(static_cast<float>(count) / inches);
        // A value past the 32-bit range is refused before it is narrowed.
        const bool fits = std::isfinite(rounded) && rounded >= -2147483648.0f && rounded < 2147483648.0f;
        // The upper bound excludes 2147483648 itself, since int32_t ends one below it. The cast
        // runs only when the value fits, because converting an out-of-range float is undefined.
        // The 0 stands in otherwise.
        const int32_t pulsesPerInch = fits ? static_cast<int32_t>(rounded) : 0;
        // A count of 0 gives 0 and a negative count gives a negative resolution; both are refused
        // here, before the store is touched.
        if (!fits || pulsesPerInch <= 0)
        {
            text << L"motorPos_pulse = " << count << L", actualPos_inch = " << inches << L", pulsePerInch = ";
            if (fits)
                text << pulsesPerInch;
            else
                text << rounded;
        }
        else
        {
            // The store keeps the Z resolution as pulses per millimetre.
            CSerialize_UnitConvert& units = GC_Helper::UnitConvert();
            // A copy of all the factors, so that only the Z value differs when it is written back.
            SUnitFactor factor = units.UnitFactor();
            factor.PulsePerMm_Z = static_cast<float>(pulsesPerInch) / 25.4f;
            // The only way to succeed; the other branches fall through to the shared failure
            // ending with their text filled in.
            if (units.UnitFactor_Set(factor, true))
                return true;
            text << L"write config file failure.";
        }
    }
    // The caller shows this text to the operator, while the log gets the same text converted to
    // GBK bytes.
    reason = text.str();
    KLOG(Error) << StringUtils::wstring_2_string(reason, CCharSetName::GBK);
    return false;
}
