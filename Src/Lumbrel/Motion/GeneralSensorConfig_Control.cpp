/*
 * Builds the sensor page in two passes and keeps its four combo boxes in step with one stored
 * record. The first pass creates the controls and loads the record into the boxes; the second only
 * places what the first has created. After that a change in a box runs its slot, then
 * On_UIData_Changed, then Update_UI_2_ConfigFile, which reads all four boxes and writes the record
 * back. The name boxes work with display names while the record holds keys, so
 * GC_Helper::SensorConfig() translates in both directions. Motor-sensor and print-start rows are
 * separate widgets that this page creates and arranges but does not store.
 */
#include "GeneralSensorConfig_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_SensorConfig.h"
#include "GC_Helper.h"
#include "Info_GeneralSensorConfig.h"
#include "MotorSensor_Control.h"
#include "PrintStartSignal_Control.h"
#include "StaticHelper_QT.h"

// The texts and list entries stay here after loading because the layout pass still needs the group
// titles.
struct GeneralSensorConfig_Control::SData
{
    Info_GeneralSensorConfig::SDisplayData texts;
};

namespace
{
// The enum passes through the box as a plain integer, the reverse of the cast in the type setters.
// The result is not checked against the enumerators, so the numbers behind the entries have to
// match ESensorTriggerType.
ESensorTriggerType GeneralSensorConfig_Control_Type(QComboBox* box)
{
    return static_cast<ESensorTriggerType>(StaticHelper_QT::comboBox_2_int32(box, 0));
}

// Turns the selected display name into the key the record stores. When the lookup fails, a fresh
// default key is returned instead of key, which the failed call may have changed.
SSensorParam_Key GeneralSensorConfig_Control_Key(QComboBox* box)
{
    KLOG_SCOPE();
    SSensorParam_Key key;
    if (!GC_Helper::SensorConfig().SensorParam_DisplayName_2_Key(StaticHelper_QT::comboBox_2_str_userData(box, L""), key))
    {
        KLOG(Error) << "failure";
        return SSensorParam_Key();
    }
    return key;
}

// The reverse way, from stored key to selection. A key without a display name is logged and the
// box keeps the selection it has.
void GeneralSensorConfig_Control_KeySet(const SSensorParam_Key& key, QComboBox* box)
{
    KLOG_SCOPE();
    std::wstring name;
    if (!GC_Helper::SensorConfig().SensorParam_Key_2_DisplayName(key, name))
    {
        KLOG(Error) << "failure";
        return;
    }
    StaticHelper_QT::str_2_comboBox_userData(name, box);
}
} // namespace

// The order matters: the layout pass reads the members the control pass fills. If the texts cannot
// be loaded, the lists are empty and m_mediaLabel is null, so each layout step returns true at
// once and the page stays empty.
GeneralSensorConfig_Control::GeneralSensorConfig_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_data(std::make_unique<SData>())
{
    Initialize_Control();
    Initialize_Layout();
}

// Defined here, where SData is complete, because the unique_ptr has to delete it.
GeneralSensorConfig_Control::~GeneralSensorConfig_Control() = default;

bool GeneralSensorConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_GeneralSensorConfig::DisplayData_get(m_data->texts))
    {
        KLOG(Error) << "failure";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_data->texts.title));
    Initialize_Control_MotorSensor_list();
    Initialize_Control_MediaExist();
    Initialize_Control_InkExist();
    Initialize_Control_PrintStartSignal();
    // Loading comes last because a change in one box can make Update_UI_2_ConfigFile read all
    // four, so the media and ink boxes must both exist by now. A failed load is only logged and
    // the page stays usable.
    if (!Update_ConfigFile_2_UI())
        KLOG(Error) << "failure";
    return true;
}

// Makes one row per configured motor sensor, in the order of the configuration. Each row gets its
// own parameters before it is kept for the layout pass.
bool GeneralSensorConfig_Control::Initialize_Control_MotorSensor_list()
{
    for (const SMotorSensorParam& param : GC_Helper::SensorConfig().MotorSensorParam_list())
    {
        auto* page = new MotorSensor_Control(this);
        page->Param_Set(param);
        m_motorSensors.push_back(page);
    }
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Control_MediaExist()
{
    const Info_GeneralSensorConfig::SDisplayData& texts = m_data->texts;
    m_mediaLabel = StaticHelper_QT::label_create(texts.existMedia, this);
    m_mediaType = StaticHelper_QT::comboBox_create(texts.existMediaTriggerList, this);
    m_mediaName = StaticHelper_QT::comboBox_create(texts.existMediaSensorList, this);
    // Connected after creation, so whatever the box selects while it is being filled does not
    // reach the store.
    connect(m_mediaType, &QComboBox::currentTextChanged, this, &GeneralSensorConfig_Control::m_mediaSensor_Type_currentTextChanged);
    connect(m_mediaName, &QComboBox::currentTextChanged, this, &GeneralSensorConfig_Control::m_mediaSensor_DisplayName_currentTextChanged);
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Control_InkExist()
{
    const Info_GeneralSensorConfig::SDisplayData& texts = m_data->texts;
    m_inkLabel = StaticHelper_QT::label_create(texts.existInk, this);
    m_inkType = StaticHelper_QT::comboBox_create(texts.existInkTriggerList, this);
    m_inkName = StaticHelper_QT::comboBox_create(texts.existInkSensorList, this);
    connect(m_inkType, &QComboBox::currentTextChanged, this, &GeneralSensorConfig_Control::m_inkSensor_Type_currentTextChanged);
    connect(m_inkName, &QComboBox::currentTextChanged, this, &GeneralSensorConfig_Control::m_inkSensor_DisplayName_currentTextChanged);
    return true;
}

// Makes one row per step motor in the axis parameters. The order of the list becomes the order of
// the rows from top to bottom.
bool GeneralSensorConfig_Control::Initialize_Control_PrintStartSignal()
{
    for (const SStepMotorInfo& info : GC_Helper::AxisParam().StepMotorInfo_list())
    {
        // Without a parent: the layout takes it.
        auto* row = new PrintStartSignal_Control();
        row->Initialize(info);
        m_printStartSignals.push_back(row);
    }
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    auto* page = new QGridLayout(this);
    // One position on the page grid, handed by reference through the three steps, so their call
    // order is the order on the page: motor sensors, media and ink row, print-start rows.
    int row = 0;
    int column = 0;
    if (!Initialize_Layout_MotorSensor_list(page, row, column) || !Initialize_Layout_sensor_1(page, row, column) ||
        !Initialize_Layout_PrintStartSignal(page, row, column))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Layout_MotorSensor_list(QGridLayout* page, int& row, int& column)
{
    // With nothing to show, row and column stay as they are and no empty group appears. That
    // counts as success, so the following steps still run.
    if (m_motorSensors.empty())
        return true;
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    int r = 0;
    int c = 0;
    // r and c belong to the inner grid and are separate from the page position in row and column.
    for (MotorSensor_Control* sensor : m_motorSensors)
        StaticHelper_QT::GridLayout_AddWidget(grid, sensor, r, c, 2, Qt::AlignLeft);
    m_motorSensorGroup = StaticHelper_QT::groupBox_create(m_data->texts.subTitle, this);
    m_motorSensorGroup->setLayout(grid);
    StaticHelper_QT::GridLayout_AddWidget(page, m_motorSensorGroup, row, column, 1);
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Layout_sensor_1(QGridLayout* page, int& row, int& column)
{
    // The label stands for all six widgets of the row, since the media and ink controls are
    // created together or not at all.
    if (m_mediaLabel == nullptr)
        return true;
    m_sensorRow = new QGridLayout;
    int r = 0;
    int c = 0;
    // The order of the list is the order on the page: label, trigger type and sensor name for the
    // media, then the same for the ink.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_mediaLabel, m_mediaType, m_mediaName, m_inkLabel, m_inkType, m_inkName})
        StaticHelper_QT::GridLayout_AddWidget(m_sensorRow, widget, r, c, 6);
    StaticHelper_QT::GridLayout_AddLayout(page, m_sensorRow, row, column, 1);
    return true;
}

bool GeneralSensorConfig_Control::Initialize_Layout_PrintStartSignal(QGridLayout* page, int& row, int& column)
{
    if (m_printStartSignals.empty())
        return true;
    auto* grid = new QGridLayout;
    for (size_t i = 0; i < m_printStartSignals.size(); ++i)
        grid->addWidget(m_printStartSignals[i], static_cast<int>(i), 0);
    m_printStartGroup = StaticHelper_QT::groupBox_create(m_data->texts.oneKeyPrint, this);
    // Installing the layout makes the group the parent of the rows, which were created without
    // one; from here on the group deletes them.
    m_printStartGroup->setLayout(grid);
    StaticHelper_QT::GridLayout_AddWidget(page, m_printStartGroup, row, column, 1, Qt::AlignLeft);
    return true;
}

// Reads the record before touching a box, so a failed read leaves all four as they were. The
// values come from this local copy, so a store set off by one setter cannot alter what the next
// one shows.
bool GeneralSensorConfig_Control::Update_ConfigFile_2_UI()
{
    Info_GeneralSensorConfig::SCommonData record;
    if (!Info_GeneralSensorConfig::CommonData_get(record))
        return false;
    mediaSensor_Type_set(record.existMedia.TriggerType);
    mediaSensor_Key_set(record.existMedia.Key);
    inkSensor_Type_set(record.existInk.TriggerType);
    inkSensor_Key_set(record.existInk.Key);
    return true;
}

bool GeneralSensorConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_GeneralSensorConfig::SCommonData record;
    // Reading first is required because the record is written back whole. Going on after a failed
    // read would replace the entries this page does not show with default values.
    if (!Info_GeneralSensorConfig::CommonData_get(record))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Only the two entries this page shows change; the other six go back as they were read.
    record.existMedia.TriggerType = mediaSensor_Type_get();
    record.existMedia.Key = mediaSensor_Key_get();
    record.existInk.TriggerType = inkSensor_Type_get();
    record.existInk.Key = inkSensor_Key_get();
    if (!Info_GeneralSensorConfig::CommonData_set(record))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Common end of the four box slots; it can also be called directly to store the current
// selections.
bool GeneralSensorConfig_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

ESensorTriggerType GeneralSensorConfig_Control::mediaSensor_Type_get() const
{
    return GeneralSensorConfig_Control_Type(m_mediaType);
}

void GeneralSensorConfig_Control::mediaSensor_Type_set(ESensorTriggerType type)
{
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(type), m_mediaType);
}

std::wstring GeneralSensorConfig_Control::mediaSensor_DisplayName_get() const
{
    return StaticHelper_QT::comboBox_2_str_userData(m_mediaName, L"");
}

void GeneralSensorConfig_Control::mediaSensor_DisplayName_set(const std::wstring& name)
{
    StaticHelper_QT::str_2_comboBox_userData(name, m_mediaName);
}

SSensorParam_Key GeneralSensorConfig_Control::mediaSensor_Key_get() const
{
    // Looked up at each call from the selected name; the page keeps no key of its own.
    return GeneralSensorConfig_Control_Key(m_mediaName);
}

void GeneralSensorConfig_Control::mediaSensor_Key_set(const SSensorParam_Key& key)
{
    GeneralSensorConfig_Control_KeySet(key, m_mediaName);
}

ESensorTriggerType GeneralSensorConfig_Control::inkSensor_Type_get() const
{
    return GeneralSensorConfig_Control_Type(m_inkType);
}

void GeneralSensorConfig_Control::inkSensor_Type_set(ESensorTriggerType type)
{
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(type), m_inkType);
}

std::wstring GeneralSensorConfig_Control::inkSensor_DisplayName_get() const
{
    return StaticHelper_QT::comboBox_2_str_userData(m_inkName, L"");
}

void GeneralSensorConfig_Control::inkSensor_DisplayName_set(const std::wstring& name)
{
    StaticHelper_QT::str_2_comboBox_userData(name, m_inkName);
}

SSensorParam_Key GeneralSensorConfig_Control::inkSensor_Key_get() const
{
    return GeneralSensorConfig_Control_Key(m_inkName);
}

void GeneralSensorConfig_Control::inkSensor_Key_set(const SSensorParam_Key& key)
{
    GeneralSensorConfig_Control_KeySet(key, m_inkName);
}

// Takes no argument although the signal carries the new text: Qt allows a slot to drop it, and the
// store reads the boxes anyway.
bool GeneralSensorConfig_Control::m_mediaSensor_Type_currentTextChanged()
{
    On_UIData_Changed();
    return true;
}

bool GeneralSensorConfig_Control::m_mediaSensor_DisplayName_currentTextChanged()
{
    On_UIData_Changed();
    return true;
}

bool GeneralSensorConfig_Control::m_inkSensor_Type_currentTextChanged()
{
    On_UIData_Changed();
    return true;
}

bool GeneralSensorConfig_Control::m_inkSensor_DisplayName_currentTextChanged()
{
    On_UIData_Changed();
    return true;
}
