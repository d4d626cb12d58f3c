#include "MotorMove_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

#include "CConsecutiveMoveSet.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "Info_MotorMove.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "StaticHelper_QT.h"
#include "TarnovelHelper.h"
#include "TolvUIHelper.h"

struct MotorMove_Control::SData
{
    Info_MotorMove::SDisplayData texts;
    // The motors of the consecutive moves started here and not yet stopped here; stopped when the
    // page goes, since nobody else would stop them.
    CConsecutiveMoveSet<EMotorId> consecutiveMoves{&DCC_Helper::Cmd_Move_Stop};
};

namespace
{
// The X print pass may not accelerate faster than the Y step of a print (the partner profile).
constexpr int MotorMove_Control_XPrint = 2;
constexpr int MotorMove_Control_YPrintStep = 9;

QSpinBox* MotorMove_Control_SpinBox(QWidget* parent, int minimum, int maximum, int value)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QSpinBox* MotorMove_Control_ReadOnly(QWidget* parent, int minimum)
{
    QSpinBox* box = MotorMove_Control_SpinBox(parent, minimum, INT_MAX, 0);
    box->setReadOnly(true);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}
} // namespace

MotorMove_Control::MotorMove_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), m_data(std::make_unique<SData>())
{
    Initialize_Control();
    Initialize_Layout();
    // The status rule from the start: the direct board commands have no other guard.
    Fallowmere_Enable();
}

MotorMove_Control::~MotorMove_Control() = default; // the consecutive moves stop with m_data

int MotorMove_Control::SelectedType() const
{
    return StaticHelper_QT::comboBox_2_int32(m_paramType_Control, 0);
}

int MotorMove_Control::SelectedDirection() const
{
    return StaticHelper_QT::comboBox_2_int32(m_direction, 0);
}

bool MotorMove_Control::Profile_Get(int type, SMotorParam& profile) const
{
    return GC_Helper::MotorParam().MotorParam_Get(static_cast<EMotorParamType>(type), profile);
}

bool MotorMove_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_MotorMove::DisplayData_get(m_data->texts))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const Info_MotorMove::SDisplayData& t = m_data->texts;
    const auto label = [this](const std::wstring& text) { return StaticHelper_QT::label_create(text, this); };
    const auto button = [this](const std::wstring& text) { return StaticHelper_QT::button_create(text, this); };
    m_paramTypeLabel = label(t.paramTypeLabel);
    m_paramType_Control = StaticHelper_QT::comboBox_create(t.paramTypeList, this);
    if (m_paramType_Control->count() > 0)
        m_paramType_Control->setCurrentIndex(0);
    m_motorLabel = label(t.motorId);
    m_motorName = label(L"");
    m_motorName->setAlignment(Qt::AlignCenter);
    m_maxFreqLabel = label(t.maxFreq);
    m_maxFreq = MotorMove_Control_SpinBox(this, 0, INT_MAX, 20000);
    m_minFreqLabel = label(t.minFreq);
    m_minFreq = MotorMove_Control_SpinBox(this, 0, 999999, 50);
    m_minFreq->setEnabled(false);
    m_pulseCountLabel = label(t.pulseCountLabel);
    m_pulseCount = MotorMove_Control_SpinBox(this, 0, INT_MAX, 1000);
    m_accelerateTimeLabel = label(t.accTime_ms);
    m_accelerateTime_ms_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_accelerateTime_ms_Control->setDecimals(0);
    m_accelerateTime_ms_Control->setRange(1, 99999);
    m_accelerateTime_ms_Control->setValue(400);
    m_accelerateTime_ms_Control->setAlignment(Qt::AlignCenter);
    m_directionLabel = label(t.directionLabel);
    m_direction = StaticHelper_QT::comboBox_create(t.directionList, this);
    if (m_direction->count() > 0)
        m_direction->setCurrentIndex(0);
    m_button_GotoOrigin = button(t.gotoOriginText);
    m_button_Move = button(t.moveText);
    m_startPosLabel = label(t.startPositionLabel);
    m_startPos = MotorMove_Control_ReadOnly(this, 0);
    m_currentPosLabel = label(t.currentPositionLabel);
    m_currentPos = MotorMove_Control_ReadOnly(this, 0);
    m_movedDistanceLabel = label(t.distanceLabel);
    m_movedDistance = MotorMove_Control_ReadOnly(this, INT_MIN);
    m_button_Read = button(t.readPositionText);
    m_button_ConsecutiveMove = button(t.continuousMoveText);
    m_button_MoveStop = button(t.stopText);
    m_button_SimpleMove = button(t.simpleMoveText);
    m_button_Simple_GotoOrigin = button(t.simpleGotoOriginText);

    connect(m_button_Read, &QPushButton::clicked, this, &MotorMove_Control::m_button_Read_clicked);
    connect(m_button_Move, &QPushButton::clicked, this, &MotorMove_Control::m_button_Move_clicked);
    connect(m_button_SimpleMove, &QPushButton::clicked, this, &MotorMove_Control::m_button_SimpleMove_clicked);
    connect(m_button_ConsecutiveMove, &QPushButton::clicked, this, &MotorMove_Control::m_button_ConsecutiveMove_clicked);
    connect(m_button_MoveStop, &QPushButton::clicked, this, &MotorMove_Control::m_button_MoveStop_clicked);
    connect(m_button_GotoOrigin, &QPushButton::clicked, this, &MotorMove_Control::m_button_GotoOrigin_clicked);
    connect(m_button_Simple_GotoOrigin, &QPushButton::clicked, this, &MotorMove_Control::m_button_Simple_GotoOrigin_clicked);
    connect(m_paramType_Control, &QComboBox::currentTextChanged, this, &MotorMove_Control::m_paramType_Control_currentTextChanged);
    connect(m_maxFreq, qOverload<int>(&QSpinBox::valueChanged), this, &MotorMove_Control::On_UIData_Changed);
    connect(m_minFreq, qOverload<int>(&QSpinBox::valueChanged), this, &MotorMove_Control::On_UIData_Changed);
    connect(m_accelerateTime_ms_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &MotorMove_Control::On_UIData_Changed);
    connect(m_accelerateTime_ms_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MotorMove_Control::m_accelerateTime_ms_Control_valueChanged);
    Update_ConfigFile_2_UI();
    return true;
}

void MotorMove_Control::Initialize_Layout()
{
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_data->texts.title, this);
    auto* grid = new QGridLayout(group);
    int row = 0;
    int column = 0;
    const auto add = [&](QWidget* widget) { StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2); };
    for (QWidget* widget : std::initializer_list<QWidget*>{m_paramTypeLabel, m_paramType_Control, m_motorLabel, m_motorName, m_maxFreqLabel,
                                                           m_maxFreq, m_minFreqLabel, m_minFreq, m_pulseCountLabel, m_pulseCount,
                                                           m_accelerateTimeLabel, m_accelerateTime_ms_Control, m_directionLabel, m_direction,
                                                           m_button_GotoOrigin, m_button_Move, m_startPosLabel, m_startPos,
                                                           m_currentPosLabel, m_currentPos, m_movedDistanceLabel, m_movedDistance})
        add(widget);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Read, row, column, 2, 1, 2, Qt::AlignRight);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_button_ConsecutiveMove, m_button_MoveStop, m_button_SimpleMove,
                                                           m_button_Simple_GotoOrigin})
        add(widget);
    auto* page = new QGridLayout(this);
    page->addWidget(group, 0, 0);
}

bool MotorMove_Control::Update_ConfigFile_2_UI()
{
    if (m_paramType_Control == nullptr)
        return false;
    Info_MotorMove::SCommonData record;
    if (!Info_MotorMove::CommonData_get(static_cast<EMotorParamType>(SelectedType()), record))
    {
        // Nothing to show for a type the store lacks: no motor name, the values as they were.
        m_motorName->clear();
        return false;
    }
    m_motorName->setText(QString::fromStdWString(EnumHelper::Enum2WString_Eng(static_cast<EMotorId>(record.motorId))));
    StaticHelper_QT::int32_2_spinBox(record.maxFreq, m_maxFreq);
    StaticHelper_QT::int32_2_spinBox(record.minFreq, m_minFreq);
    StaticHelper_QT::float_2_doubleSpinBox(static_cast<float>(record.accTime_ms), m_accelerateTime_ms_Control);
    return true;
}

bool MotorMove_Control::Update_UI_2_ConfigFile()
{
    Info_MotorMove::SCommonData record;
    record.maxFreq = StaticHelper_QT::spinBox_2_int32(m_maxFreq, 0);
    record.minFreq = StaticHelper_QT::spinBox_2_int32(m_minFreq, 0);
    record.accTime_ms = static_cast<int>(m_accelerateTime_ms_Control->value());
    return Info_MotorMove::CommonData_set(static_cast<EMotorParamType>(SelectedType()), record);
}

void MotorMove_Control::m_paramType_Control_currentTextChanged()
{
    Update_ConfigFile_2_UI();
}

bool MotorMove_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        KLOG(Error) << "failure";
    AccelerateTime_Check();
    return true;
}

void MotorMove_Control::m_accelerateTime_ms_Control_valueChanged()
{
    AccelerateTime_Check();
}

bool MotorMove_Control::AccelerateTime_Check()
{
    static const QString red = QStringLiteral("QDoubleSpinBox{ background-color: red;}");
    static const QString white = QStringLiteral("QDoubleSpinBox{ background-color: white;}");
    const double value = m_accelerateTime_ms_Control->value();
    if (value < 10 || value > 2000)
    {
        m_accelerateTime_ms_Control->setStyleSheet(red);
        return false;
    }
    m_accelerateTime_ms_Control->setStyleSheet(white);
    const int type = SelectedType();
    if (type != MotorMove_Control_XPrint && type != MotorMove_Control_YPrintStep)
        return true;
    SMotorParam partner;
    if (!Profile_Get(type == MotorMove_Control_XPrint ? MotorMove_Control_YPrintStep : MotorMove_Control_XPrint, partner))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    const bool valid = type == MotorMove_Control_XPrint ? value >= partner.accTime_ms : value <= partner.accTime_ms;
    m_accelerateTime_ms_Control->setStyleSheet(valid ? white : red);
    return valid;
}

bool MotorMove_Control::m_button_Move_clicked()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!Profile_Get(SelectedType(), profile))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    profile.pulseCount = m_pulseCount->value();
    int position = 0;
    if (!DCC_Helper::MotorPos_Get(profile.motor, position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    StaticHelper_QT::int32_2_spinBox(position, m_startPos);
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorIds = {profile.motor};
    request.generalDir = static_cast<EDirectionGeneral>(SelectedDirection());
    request.switchStatus = true;
    request.prepareMove = true;
    if (!TarnovelHelper::Move_Dir(request, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_positionPending.store(true);
    return true;
}

bool MotorMove_Control::Fallowmere_Enable()
{
    const bool ready = PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
    setEnabled(ready);
    return ready;
}

void MotorMove_Control::On_Fallowmere_Changed()
{
    const bool ready = Fallowmere_Enable();
    if (ready && m_positionPending.load())
    {
        ReadMotor_CurrentPos();
        m_positionPending.exchange(false);
    }
}

void MotorMove_Control::ReadMotor_CurrentPos()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!Profile_Get(SelectedType(), profile))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return;
    }
    int position = 0;
    if (!DCC_Helper::MotorPos_Get(profile.motor, position))
    {
        KLOG(Error) << "failure";
        return;
    }
    StaticHelper_QT::int32_2_spinBox(position, m_currentPos);
    // Positions span the whole int range: the distance is taken in 64 bits and shown at the box's bound
    // rather than wrapped to the other sign.
    const int64_t moved = static_cast<int64_t>(position) - m_startPos->value();
    StaticHelper_QT::int32_2_spinBox(static_cast<int>(std::clamp<int64_t>(moved, INT_MIN, INT_MAX)), m_movedDistance);
}

void MotorMove_Control::m_button_Read_clicked()
{
    if (m_startPos == nullptr)
        return;
    StaticHelper_QT::int32_2_spinBox(m_currentPos->value(), m_startPos);
    ReadMotor_CurrentPos();
}

bool MotorMove_Control::SimpleMove(int pulseCount, bool& profileWritten, EMotorId& motor)
{
    KLOG_SCOPE();
    profileWritten = false;
    SMotorParam profile;
    if (!Profile_Get(SelectedType(), profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    motor = profile.motor;
    profile.pulseCount = pulseCount;
    if (!DCC_Helper::MotorParam_Set(profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    profileWritten = true;
    // The profile just written goes with the start: a USB board takes both in one command.
    if (!DCC_Helper::Cmd_Move_Start(profile.motor, static_cast<EDirectionGeneral>(SelectedDirection()), profile, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MotorMove_Control::m_button_SimpleMove_clicked()
{
    bool written = false;
    EMotorId motor = EMotorId::None;
    if (!SimpleMove(m_pulseCount->value(), written, motor))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    return true;
}

bool MotorMove_Control::m_button_ConsecutiveMove_clicked()
{
    bool written = false;
    EMotorId motor = EMotorId::None;
    if (!SimpleMove(INT_MAX, written, motor))
    {
        // A refused start is only logged; a missing or refused profile is shown.
        if (!written)
            TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    m_data->consecutiveMoves.Motor_Add(motor);
    return true;
}

bool MotorMove_Control::m_button_MoveStop_clicked()
{
    KLOG_SCOPE();
    SMotorParam profile;
    const bool selected = Profile_Get(SelectedType(), profile);
    if (!selected)
        KLOG(Error) << "failure: no profile " << SelectedType();
    CConsecutiveMoveSet<EMotorId>& moves = m_data->consecutiveMoves;
    bool stopped = selected && moves.Motor_Stop(profile.motor);
    // A consecutive move started under another profile runs on whatever profile is shown now.
    if (!moves.Others_Stop(selected ? std::optional<EMotorId>(profile.motor) : std::nullopt))
        stopped = false;
    if (!stopped)
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    return true;
}

bool MotorMove_Control::m_button_GotoOrigin_clicked()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!Profile_Get(SelectedType(), profile))
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    if (!TarnovelHelper::Motor2Origin(profile.motor, true, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MotorMove_Control::m_button_Simple_GotoOrigin_clicked()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!Profile_Get(SelectedType(), profile) || !DCC_Helper::Cmd_Motor2Origin(profile.motor))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
