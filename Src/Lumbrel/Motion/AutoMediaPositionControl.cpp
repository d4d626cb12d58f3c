/*
 * Lets the operator choose the sensor level for the media edge search and start that search, while
 * a timer keeps the page in step with the stored settings. A choice in the combo box is written to
 * the settings at once; each second timer_timeout reads the settings back and CommonData_set shows
 * them. The search itself is handed to TarnovelHelper. If the display texts cannot be read, no
 * controls and no timer are made, and the page stays empty.
 */
#include "AutoMediaPositionControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "AutoReportValue.h"
#include "CCustomBoostLog.h"
#include "CSerialize_SensorConfig.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"
#include "TarnovelHelper.h"

// Initialize has already run when the constructor returns. It has no guard against repetition, so
// a further call would build a second group and a second timer.
AutoMediaPositionControl::AutoMediaPositionControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

AutoMediaPositionControl::~AutoMediaPositionControl() = default;

bool AutoMediaPositionControl::Initialize()
{
    // Only the result of building the controls is returned. The layout and timer steps run
    // regardless and check m_group themselves.
    const bool built = Initialize_Control();
    Initialize_Layout();
    Initialize_Timer();
    return built;
}

void AutoMediaPositionControl::UnInitialize() {}

bool AutoMediaPositionControl::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_AutoMediaPosition::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_group = StaticHelper_QT::groupBox_create(m_display.title, this);
    m_sensorType = StaticHelper_QT::comboBox_create(m_display.sensorTypes, m_group);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_sensorType);
    m_length = StaticHelper_QT::doubleSpinBox_create(m_group);
    m_length->setRange(0, 99999);
    m_length->setDecimals(0);
    m_length->setAlignment(Qt::AlignCenter);
    m_length->setEnabled(false);
    m_media = StaticHelper_QT::CheckBox_Create(m_display.mediaAtPosition, m_group);
    m_media->setEnabled(false);
    m_start = StaticHelper_QT::button_create(m_display.run, m_group);
    // Slots run in the order they were connected. The choice must be stored first, because the
    // second slot reads the sensor type from the settings and would otherwise see the previous
    // one.
    connect(m_sensorType, &QComboBox::currentTextChanged, this, &AutoMediaPositionControl::On_DataChanged);
    connect(m_sensorType, &QComboBox::currentTextChanged, this, &AutoMediaPositionControl::sensorType_Control_currentTextChanged);
    connect(m_start, &QPushButton::clicked, this, &AutoMediaPositionControl::autoMediaPosition_Button_clicked);
    Info_AutoMediaPosition::SCommonData data;
    if (!Info_AutoMediaPosition::CommonData_get(data))
        KLOG(Error) << "failure";
    CommonData_set(data);
    return true;
}

bool AutoMediaPositionControl::Initialize_Layout()
{
    auto* outer = new QGridLayout(this);
    if (m_group == nullptr)
        return false;
    auto* grid = new QGridLayout(m_group);
    grid->addWidget(StaticHelper_QT::label_create(m_display.sensorType, m_group), 0, 0);
    grid->addWidget(m_sensorType, 0, 1);
    grid->addWidget(StaticHelper_QT::label_create(m_display.distance, m_group), 1, 0);
    grid->addWidget(m_length, 1, 1);
    grid->addWidget(m_media, 2, 0);
    grid->addWidget(m_start, 2, 1);
    outer->addWidget(m_group, 0, 0);
    return true;
}

bool AutoMediaPositionControl::Initialize_Timer()
{
    if (m_group == nullptr)
        return false;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &AutoMediaPositionControl::timer_timeout);
    m_timer->start(1000);
    return true;
}

bool AutoMediaPositionControl::CommonData_get(Info_AutoMediaPosition::SCommonData& data) const
{
    // The number from the combo box is cast directly to the enum, so the order of
    // m_display.sensorTypes has to agree with the values of ESensorTriggerType. CommonData_set
    // goes the other way by text, so the item texts must also match those of Enum_2_String.
    data.sensorType = static_cast<ESensorTriggerType>(StaticHelper_QT::comboBox_2_int32(m_sensorType, 0));
    return true;
}

bool AutoMediaPositionControl::CommonData_set(const Info_AutoMediaPosition::SCommonData& data)
{
    // Without controls there is nothing to show, which counts as success.
    if (m_group == nullptr)
        return true;
    StaticHelper_QT::str_2_comboBox_itemText(Enum_2_String::from_ESensorTriggerType(data.sensorType), m_sensorType);
    StaticHelper_QT::float_2_doubleSpinBox(data.distance, m_length);
    m_media->setChecked(data.mediaAtPosition);
    m_start->setEnabled(data.sensorType != ESensorTriggerType::None);
    return true;
}

bool AutoMediaPositionControl::On_DataChanged()
{
    KLOG_SCOPE();
    Info_AutoMediaPosition::SCommonData data;
    // Only sensorType is filled from the page here; the length and the media mark are display
    // values and are not read back.
    CommonData_get(data);
    if (!Info_AutoMediaPosition::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void AutoMediaPositionControl::sensorType_Control_currentTextChanged(const QString& /*text*/)
{
    const bool typeOn = GC_Helper::SensorConfig().AutoMediaPositionParam_Get().sensorType != ESensorTriggerType::None;
    m_start->setEnabled(typeOn && AutoReportValue::IsMediaExist());
}

void AutoMediaPositionControl::autoMediaPosition_Button_clicked()
{
    TarnovelHelper::AutoSetOrigin_X(true, true);
}

bool AutoMediaPositionControl::timer_timeout()
{
    KLOG_SCOPE();
    // The stored values overwrite the page on each tick. A new choice survives this because
    // On_DataChanged has stored it by then; if storing failed, the next tick brings back the
    // stored type.
    Info_AutoMediaPosition::SCommonData data;
    if (!Info_AutoMediaPosition::CommonData_get(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return CommonData_set(data);
}
