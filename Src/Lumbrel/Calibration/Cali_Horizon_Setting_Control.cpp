/*
 * Offers the print speed, X resolution and, where there are modes to choose from, the waveform,
 * and stores them in the horizontal parameter record. A change in one of the boxes goes through
 * Changed, which stores the boxes together and then emits signal_UIData_Changed for the listening
 * page. The record also holds the selected calibration type, so writes start from a copy of the
 * stored record. Initialization replaces an unlisted resolution before the boxes are loaded.
 */
#include "Cali_Horizon_Setting_Control.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"

Cali_Horizon_Setting_Control::Cali_Horizon_Setting_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

Cali_Horizon_Setting_Control::~Cali_Horizon_Setting_Control() = default;

// Creates the boxes and loads their stored values. When the display data cannot be read it returns
// early with the pointers null, which Initialize_Layout allows for.
bool Cali_Horizon_Setting_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Horizon_Setting::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_printSpeed_Label = StaticHelper_QT::label_create(m_displayData.printSpeedLabel, this);
    m_printSpeed_Control = StaticHelper_QT::comboBox_create(m_displayData.printSpeedList, this);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_printSpeed_Control);
    connect(m_printSpeed_Control, &QComboBox::currentTextChanged, this,
            &Cali_Horizon_Setting_Control::printSpeed_Control_currentTextChanged);

    m_xResolution_Label = StaticHelper_QT::label_create(m_displayData.xResolutionLabel, this);
    m_xResolution_Control = StaticHelper_QT::comboBox_create(m_displayData.xResolutionList, this);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_xResolution_Control);
    // A stored resolution the machine no longer supports would key values nothing can print with.
    const Info_OptionList& resolutions = m_displayData.xResolutionList;
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    // With a list of 300 and 600, a stored 720 is replaced by 300, the first entry, and written
    // back; a stored 600 is left alone. An empty list offers no replacement, so the stored value
    // stays.
    if (!resolutions.empty() && std::none_of(resolutions.begin(), resolutions.end(),
                                             [&](const auto& item) { return item.first == param.xResolution; }))
    {
        param.xResolution = resolutions.front().first;
        if (!GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true))
            KLOG(Error) << "failure";
    }
    connect(m_xResolution_Control, &QComboBox::currentTextChanged, this,
            &Cali_Horizon_Setting_Control::m_xResolution_Control_currentTextChanged);

    // Without waveform modes neither the label nor the box is created; later code tests the
    // pointer before using it.
    if (!m_displayData.waveformModeList.empty())
    {
        m_waveform_Label = StaticHelper_QT::label_create(m_displayData.waveformModeLabel, this);
        m_waveform_Control = StaticHelper_QT::comboBox_create(m_displayData.waveformModeList, this);
        StaticHelper_QT::ComboBox_AdjustItemWidth(m_waveform_Control);
        connect(m_waveform_Control, &QComboBox::currentTextChanged, this,
                &Cali_Horizon_Setting_Control::m_waveform_Control_currentTextChanged);
    }

    Info_Cali_Horizon_Setting::SCommonData stored;
    // Read after the resolution was corrected, so the box receives the replacement. Being a copy
    // taken before any box moves, it also gives the later boxes their stored values whatever the
    // change slots write in between.
    Info_Cali_Horizon_Setting::CommonData_get(stored);
    StaticHelper_QT::ComboBox_SetValue_int(m_printSpeed_Control, stored.printSpeed);
    StaticHelper_QT::ComboBox_SetValue_int(m_xResolution_Control, stored.xResolution);
    if (m_waveform_Control)
        StaticHelper_QT::ComboBox_SetValue_int(m_waveform_Control, stored.waveformMode);
    return true;
}

// Skips controls that were not created, so it also works after a failed initialization.
void Cali_Horizon_Setting_Control::Initialize_Layout()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : {static_cast<QWidget*>(m_printSpeed_Label), static_cast<QWidget*>(m_printSpeed_Control),
                            static_cast<QWidget*>(m_xResolution_Label), static_cast<QWidget*>(m_xResolution_Control)})
        if (widget)
            layout->addWidget(widget);
    if (m_waveform_Label && m_waveform_Control)
    {
        layout->addWidget(m_waveform_Label);
        layout->addWidget(m_waveform_Control);
    }
    // The stretch takes the spare width and keeps the controls together at the left.
    layout->addStretch(1);
}

bool Cali_Horizon_Setting_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // Starting from the stored record keeps the fields this bar does not edit, such as the
    // calibration type.
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    param.printSpeed = StaticHelper_QT::comboBox_2_int32(m_printSpeed_Control, 0);
    param.xResolution = StaticHelper_QT::comboBox_2_int32(m_xResolution_Control, 0);
    // Without a waveform box the stored mode is left as it is rather than overwritten with 0.
    if (m_waveform_Control)
        param.waveformMode = StaticHelper_QT::comboBox_2_int32(m_waveform_Control, 0);
    if (!GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Stores before it signals, because a listener reloading first would still find the old key.
void Cali_Horizon_Setting_Control::Changed()
{
    // The listening page reloads under whatever key is stored, the new one or the one kept.
    Update_UI_2_ConfigFile();
    emit signal_UIData_Changed();
}

// The three slots need no details of the change, since Changed reads the boxes again.
void Cali_Horizon_Setting_Control::printSpeed_Control_currentTextChanged()
{
    Changed();
}

void Cali_Horizon_Setting_Control::m_xResolution_Control_currentTextChanged()
{
    Changed();
}

void Cali_Horizon_Setting_Control::m_waveform_Control_currentTextChanged()
{
    Changed();
}
