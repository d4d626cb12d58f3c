/*
 * Drives X and Y to an entered point and Z to a height derived from the media and print heights.
 * The boxes hold the display unit; the values become millimetres, then axis positions, and each
 * move is the distance from the position just read, run with a stored motor profile. The X/Y move
 * runs on a worker thread with a copy of the inputs, and its future m_moveWorker prevents a second
 * start and makes the destructor wait. The Z move is started on the calling thread and its target
 * announced by ZOrigin_pulse_Changed. Measuring is handed to PWC_Helper; no code here fills in its
 * result.
 */
#include "MeasureHeightControl.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "DCC_Helper.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LumbrelText.h"
#include "PWC_Helper.h"
#include "SMotorParam.h"
#include "StaticHelper_QT.h"
#include "TarnovelHelper.h"
#include "TolvUIHelper.h"

namespace
{
// Negative values are allowed because the same box serves offsets as well as positions. Two
// decimals apply to the display unit, so the step in millimetres depends on the unit chosen.
QDoubleSpinBox* MeasureHeightControl_SpinBox(QWidget* parent)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setRange(-99999, 99999);
    box->setDecimals(2);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return box;
}

QLabel* MeasureHeightControl_UnitLabel(const QString& text, QWidget* parent)
{
    return StaticHelper_QT::label_create(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(text.toStdWString()), parent);
}

// The boxes show the current display unit while the height calculation works in millimetres, so
// each value has to pass through here first.
float MeasureHeightControl_Box_mm(const QDoubleSpinBox* box)
{
    return GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(box->value()));
}

// One axis of the move to the measuring point: from the current position to target by the stored
// profile (its pulse count replaced by the distance).
bool MeasureHeightControl_MoveAxis(int32_t target, int current, EMotorParamType type, EMotorId motor, bool switchStatus)
{
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, profile))
        return false;
    SParam_MoveByDir param;
    param.motorParam = profile;
    // Widened to 64 bits so that the subtraction itself cannot overflow. The count carries no
    // sign; the direction below does: from 1500 to 1000 gives 500 pulses and Negative.
    param.motorParam.pulseCount = static_cast<int32_t>(std::llabs(static_cast<long long>(target) - current));
    param.motorIds = {motor};
    // A target equal to the current position gives Positive with a count of 0, and the move is
    // still issued.
    param.generalDir = target >= current ? EDirectionGeneral::Positive : EDirectionGeneral::Negative;
    param.switchStatus = switchStatus;
    param.prepareMove = true;
    TarnovelHelper::Move_Dir(param, false);
    return true;
}
} // namespace

MeasureHeightControl::MeasureHeightControl(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    // The signal's argument by its own name, so queued receivers and spies can carry it.
    qRegisterMetaType<int32_t>("int32_t");
    m_xOffset = MeasureHeightControl_SpinBox(this);
    m_yOffset = MeasureHeightControl_SpinBox(this);
    m_xDestination = MeasureHeightControl_SpinBox(this);
    m_yDestination = MeasureHeightControl_SpinBox(this);
    m_mediaHeight = MeasureHeightControl_SpinBox(this);
    m_printHeight = MeasureHeightControl_SpinBox(this);
    float mm = 0.0f;
    // The destination starts as the current position. When the read fails, the box keeps its
    // initial value and the dialog opens all the same.
    if (DCC_Helper::MotorPos_X_Get_mm(mm))
        m_xDestination->setValue(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm));
    if (DCC_Helper::MotorPos_Y_Get_mm(mm))
        m_yDestination->setValue(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm));
    m_move = StaticHelper_QT::button_create(LumbrelText::Join({269, 424, 102}).toStdWString(), this);
    m_measure = StaticHelper_QT::button_create(LumbrelText::Join({249, 182}).toStdWString(), this);
    m_accept = StaticHelper_QT::button_create(LumbrelText::Text(329).toStdWString(), this);
    m_apply = StaticHelper_QT::button_create(LumbrelText::Text(20).toStdWString(), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(StaticHelper_QT::label_create(LumbrelText::Text(286).toStdWString(), this), 0, 0);
    grid->addWidget(MeasureHeightControl_UnitLabel(QStringLiteral("X ") + LumbrelText::Text(286), this), 0, 1);
    grid->addWidget(m_xOffset, 0, 2);
    grid->addWidget(MeasureHeightControl_UnitLabel(QStringLiteral("Y ") + LumbrelText::Text(286), this), 0, 3);
    grid->addWidget(m_yOffset, 0, 4);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);
    grid->addWidget(StaticHelper_QT::label_create(LumbrelText::Text(318).toStdWString(), this), 1, 0);
    grid->addWidget(MeasureHeightControl_UnitLabel(QStringLiteral("X"), this), 1, 1);
    grid->addWidget(m_xDestination, 1, 2);
    grid->addWidget(MeasureHeightControl_UnitLabel(QStringLiteral("Y"), this), 1, 3);
    grid->addWidget(m_yDestination, 1, 4);
    grid->addWidget(m_move, 1, 5);
    grid->addWidget(m_measure, 2, 0, 1, 6, Qt::AlignLeft);
    grid->addWidget(StaticHelper_QT::label_create(LumbrelText::Join({251, 182}).toStdWString(), this), 3, 0);
    grid->addWidget(m_mediaHeight, 3, 1, 1, 5);
    grid->addWidget(StaticHelper_QT::label_create(LumbrelText::Join({329, 182}).toStdWString(), this), 4, 0);
    grid->addWidget(m_printHeight, 4, 1, 1, 5);
    grid->addWidget(m_accept, 5, 0, 1, 3, Qt::AlignLeft);
    grid->addWidget(m_apply, 5, 3, 1, 3, Qt::AlignRight);

    connect(m_move, &QPushButton::clicked, this, &MeasureHeightControl::button_Move2Destination_clicked);
    connect(m_measure, &QPushButton::clicked, this, &MeasureHeightControl::button_MeasureHeight_clicked);
    // This button only closes the dialog with the accepted result; the Z move and the signal come
    // from m_apply.
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_apply, &QPushButton::clicked, this, &MeasureHeightControl::button_Apply_clicked);
}

// The future is valid only once a move has been started, and calling wait() on an invalid one is
// undefined, hence the test.
MeasureHeightControl::~MeasureHeightControl()
{
    // The motion layer's own waits bound the move; the worker must not outlive what it runs on.
    if (m_moveWorker.valid())
        m_moveWorker.wait();
}

void MeasureHeightControl::AcceptButton_Visible_Set(bool visible)
{
    m_accept->setVisible(visible);
}

void MeasureHeightControl::xOffset_Control_valueChanged(double /*value*/) {}

void MeasureHeightControl::yOffset_Control_valueChanged(double /*value*/) {}

void MeasureHeightControl::printHeight_Control_valueChanged(double /*value*/) {}

std::optional<int32_t> MeasureHeightControl::Round_Away(double value)
{
    // Needed for NaN above all: it fails both comparisons below, so rounded would stay 0 and
    // position 0 would be returned as a real target.
    if (!std::isfinite(value))
        return std::nullopt;
    double rounded = 0.0;
    if (value >= 0.5)
    {
        rounded = std::ceil(value);
        if (rounded - value > 0.5)
            rounded -= 1.0;
    }
    else if (value <= -0.5)
    {
        rounded = std::floor(value);
        if (value - rounded > 0.5)
            rounded += 1.0;
    }
    // A target beyond the counter's range is no position the board could reach.
    if (rounded < static_cast<double>(std::numeric_limits<int32_t>::min()) || rounded > static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

// Works on its argument, the configuration and the motion helpers alone, without any dialog
// member, which is what lets the worker thread run it. X is handled first, and a failure there
// returns before Y is started.
bool MeasureHeightControl::Move2Destination(const SDestination& destination)
{
    KLOG_SCOPE();
    const float x_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(destination.x + destination.xOffset));
    const float xOrigin_mm = GC_Helper::AxisParam().AxisCommon_x().Origin_mm;
    // X is counted in dots of the highest X resolution, measured from the axis origin. With 720
    // dots per inch, x at 100 mm and an origin of 27 mm, 127 mm are 5 inches and the target is
    // 3600.
    const float xProduct = static_cast<float>(GC_Helper::Resolution().XPrinterResolution_Max_Get()) * ((x_mm + xOrigin_mm) / 25.4f);
    const std::optional<int32_t> xTarget = Round_Away(xProduct);
    // A distance from a position that was never read would move the axis by the whole target.
    int xCurrent = 0;
    // The order of the conditions matters: the target is dereferenced and the move issued only
    // after the target is known to exist and the position has been read.
    if (!xTarget || !DCC_Helper::MotorPos_X_Get(xCurrent) ||
        !MeasureHeightControl_MoveAxis(*xTarget, xCurrent, EMotorParamType::X_Origin, EMotorId::X, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const float y_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(destination.y + destination.yOffset));
    const float yOrigin_mm = GC_Helper::AxisParam().AxisCommon_y().Origin_mm;
    // Y uses the calibrated pulses per inch instead of a resolution. With 1000 pulses per inch, y
    // at 50.8 mm and an origin of 0, the target is 2000.
    const double yProduct = GC_Helper::CaliInfo_Step().PulsePerInch(EMotorId::Y) * static_cast<double>((y_mm + yOrigin_mm) / 25.4f);
    const std::optional<int32_t> yTarget = Round_Away(yProduct);
    int yCurrent = 0;
    if (!yTarget || !DCC_Helper::MotorPos_Y_Get(yCurrent) ||
        !MeasureHeightControl_MoveAxis(*yTarget, yCurrent, EMotorParamType::Y_Move, EMotorId::Y, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // One wait covers both axes, after both moves have been issued, so the worker's result is not
    // ready before this call returns.
    TarnovelHelper::WaitMotorIdle({EMotorId::X, EMotorId::Y}, true, true);
    return true;
}

bool MeasureHeightControl::Move_IsRunning() const
{
    // A wait of zero seconds only asks for the state and does not block the UI. Before the first
    // move the future is invalid and the answer is false.
    return m_moveWorker.valid() && m_moveWorker.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void MeasureHeightControl::button_Move2Destination_clicked()
{
    KLOG_SCOPE();
    // Besides keeping two moves apart, this protects the UI thread: assigning over the future of a
    // running std::async task would block until that task has finished.
    if (Move_IsRunning())
    {
        KLOG(Error) << "failure: the move to the destination is still under way";
        return;
    }
    // The values are taken here, on the UI thread; the worker never touches the dialog.
    const SDestination destination{m_xDestination->value(), m_yDestination->value(), m_xOffset->value(), m_yOffset->value()};
    // Exceptions are caught and logged inside the worker. Left to the future they would surface
    // only in get(), which nothing here calls.
    auto worker = [destination] {
        try
        {
            return Move2Destination(destination);
        }
        catch (const std::exception& exception)
        {
            KLOG(Error) << "failure: " << exception.what();
        }
        catch (...)
        {
            KLOG(Error) << "failure: unknown exception";
        }
        return false;
    };
    // std::async throws when no thread can be started. The assignment then does not happen,
    // m_moveWorker keeps its finished or empty state, and the button can be tried again.
    try
    {
        m_moveWorker = std::async(std::launch::async, worker);
    }
    catch (const std::system_error& error)
    {
        KLOG(Error) << "failure: no worker: " << error.what();
    }
}

void MeasureHeightControl::button_MeasureHeight_clicked()
{
    KLOG_SCOPE();
    const QString text = LumbrelText::Join({83, 318, 249, 182}) + QStringLiteral("?");
    if (QMessageBox::question(this, QStringLiteral("Title"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    // A style path that cannot be found does not stop the measurement: it is logged and the
    // operation starts with an empty path.
    std::wstring path;
    if (!TolvUIHelper::FileFullPath_MeasureHeight_Style_1_Get(path))
    {
        KLOG(Error) << "failure";
        path.clear();
    }
    PWC_Helper::MultipleOperation(true, path, EFallowmere::Measure_Height, true);
}

bool MeasureHeightControl::button_Apply_clicked()
{
    KLOG_SCOPE();
    const float print_mm = MeasureHeightControl_Box_mm(m_printHeight);
    const float height_mm = MeasureHeightControl_Box_mm(m_mediaHeight);
    const float zPrintOrigin_mm = GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm_include_offset();
    // The media and print heights both come off the Z print origin. With an origin of 100 mm,
    // media of 2 mm and a print height of 1.5 mm, the target is 96.5 mm, converted to pulses.
    const int32_t zOrigin_pulse = GC_Helper::mm_2_pulse_Z(zPrintOrigin_mm - height_mm - print_mm);
    int current = 0;
    if (!DCC_Helper::MotorPos_Z_Get(current))
    {
        // Without the current position neither the distance nor the need of a move is known.
        KLOG(Error) << "failure: Z position";
        return false;
    }
    // When Z already stands at the target, no profile is needed and no move is issued; the signal
    // below is still sent.
    if (zOrigin_pulse != current)
    {
        SMotorParam profile;
        if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, profile))
        {
            KLOG(Error) << "failure";
            return false;
        }
        SParam_MoveByDir param;
        param.motorParam = profile;
        param.motorParam.pulseCount = static_cast<int32_t>(std::llabs(static_cast<long long>(zOrigin_pulse) - current));
        // The motor comes from the stored profile here, whereas the X and Y moves name theirs
        // explicitly.
        param.motorIds = {profile.motor};
        param.generalDir = zOrigin_pulse >= current ? EDirectionGeneral::Positive : EDirectionGeneral::Negative;
        param.switchStatus = true;
        param.prepareMove = false;
        TarnovelHelper::Move_Dir(param, true);
    }
    // Both failure returns lie above, so a receiver gets the target only after the move call has
    // returned or when no move was needed.
    emit ZOrigin_pulse_Changed(zOrigin_pulse);
    return true;
}
