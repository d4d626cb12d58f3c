#include "SpitConfig_Control.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <limits>

#include "CCustomBoostLog.h"
#include "CPWCParam_SpitParam.h"
#include "CSerialize_PrintSpeed.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"

namespace
{
// The print speed mode whose speed bounds the spit frequency.
constexpr int32_t SpitConfig_Control_SpeedHigh = 3;
} // namespace

SpitConfig_Control::SpitConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (!Initialize_Control())
        return;
    Initialize_Layout();
}

bool SpitConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_SpitConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_SpitConfig::DisplayData_get";
        return false;
    }
    const int frequencyMax = std::max(1, GC_Helper::PrintSpeed().speed_value_get(SpitConfig_Control_SpeedHigh) / 2);
    const struct
    {
        QLabel*& label;
        QSpinBox*& box;
        const std::wstring& text;
        int minimum;
        int maximum;
        int value;
    } rows[] = {
        {m_spitCount_Label, m_spitCount_Control, m_displayData.spitCountText, 0, 5000, 1000},
        {m_frequency_Label, m_frequency_Control, m_displayData.frequencyText, 1, frequencyMax, 2000},
        {m_interval_Label, m_interval_Control, m_displayData.intervalText, 0, std::numeric_limits<int32_t>::max(), 200},
    };
    m_groupBox = new QGroupBox(LumbrelText::Join({395, 381}), this);
    for (const auto& row : rows)
    {
        row.label = StaticHelper_QT::label_create(row.text, this);
        row.box = StaticHelper_QT::spinBox_create(this);
        row.box->setAlignment(Qt::AlignCenter);
        row.box->setRange(row.minimum, row.maximum);
        row.box->setValue(row.value);
        connect(row.box, qOverload<int>(&QSpinBox::valueChanged), this, &SpitConfig_Control::On_UIData_Changed);
    }
    return true;
}

void SpitConfig_Control::Initialize_Layout()
{
    auto* boxes = new QGridLayout(m_groupBox);
    boxes->setContentsMargins(8, 8, 8, 8);
    boxes->setSpacing(4);
    int row = 0;
    for (const auto& [label, box] :
         {std::pair{m_spitCount_Label, m_spitCount_Control}, std::pair{m_frequency_Label, m_frequency_Control},
          std::pair{m_interval_Label, m_interval_Control}})
    {
        boxes->addWidget(label, row, 0);
        boxes->addWidget(box, row, 1);
        ++row;
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_groupBox, 0, 0);
}

bool SpitConfig_Control::On_UIData_Changed()
{
    if (m_frequency_Control->value() <= 0)
    {
        m_frequency_Control->setStyleSheet(QStringLiteral("QSpinBox{ background-color: red;}"));
        return false;
    }
    m_frequency_Control->setStyleSheet(QStringLiteral("QSpinBox{ background-color: white;}"));
    invoke_RunAction(EActionType_DataChanged);
    return true;
}

bool SpitConfig_Control::DataParam_Get(CPWCParam_SpitParam& record)
{
    if (m_spitCount_Control == nullptr)
        return true;
    record.interval_ms_Set(m_interval_Control->value());
    record.spitCount_Set(m_spitCount_Control->value());
    record.frquency_Hz_Set(m_frequency_Control->value());
    return true;
}

bool SpitConfig_Control::DataParam_Set(const CPWCParam_SpitParam& record)
{
    if (m_spitCount_Control == nullptr)
        return true;
    StaticHelper_QT::int32_2_spinBox(record.spitCount(), m_spitCount_Control);
    StaticHelper_QT::int32_2_spinBox(record.frquency_Hz(), m_frequency_Control);
    StaticHelper_QT::int32_2_spinBox(record.interval_ms(), m_interval_Control);
    return true;
}
