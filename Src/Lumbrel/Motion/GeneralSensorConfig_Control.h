/*
 * Ties two pairs of combo boxes to one stored record: the constructor fills them from it, and a
 * user's change in one box sends both pairs back through On_UIData_Changed. A sensor's display
 * name and its key are two views of the same box, so setting one changes what the other returns.
 * Qt's parent tree owns the widgets, so the pointers handed out are valid no longer than the page.
 */
#pragma once
// Which configured input serves as the media-present and the ink-present sensor, and with which
// trigger type; above them one row per motor sensor, below them one print-start row per step motor.
// Every change is stored at once.
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "ESensorTriggerType.h"
#include "SSensorParam_Key.h"

class MotorSensor_Control;
class PrintStartSignal_Control;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;

class GeneralSensorConfig_Control : public QWidget
{
    Q_OBJECT

public:
    explicit GeneralSensorConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GeneralSensorConfig_Control() override;

    // Stores what the four boxes show; false when the record cannot be read or written.
    bool On_UIData_Changed();

    ESensorTriggerType mediaSensor_Type_get() const;
    void mediaSensor_Type_set(ESensorTriggerType type);
    std::wstring mediaSensor_DisplayName_get() const;
    void mediaSensor_DisplayName_set(const std::wstring& name);
    // Translated from the selected display name; a default key when the sensor configuration does
    // not know that name.
    SSensorParam_Key mediaSensor_Key_get() const;
    // A key without a display name leaves the selection unchanged.
    void mediaSensor_Key_set(const SSensorParam_Key& key);
    ESensorTriggerType inkSensor_Type_get() const;
    void inkSensor_Type_set(ESensorTriggerType type);
    std::wstring inkSensor_DisplayName_get() const;
    void inkSensor_DisplayName_set(const std::wstring& name);
    SSensorParam_Key inkSensor_Key_get() const;
    void inkSensor_Key_set(const SSensorParam_Key& key);

    const std::vector<MotorSensor_Control*>& MotorSensors() const { return m_motorSensors; }
    const std::vector<PrintStartSignal_Control*>& PrintStartSignals() const { return m_printStartSignals; }
    // The two groups are null when there are no rows to put in them.
    QGroupBox* MotorSensorGroup() const { return m_motorSensorGroup; }
    QGroupBox* PrintStartGroup() const { return m_printStartGroup; }
    QComboBox* MediaType() const { return m_mediaType; }
    QComboBox* MediaName() const { return m_mediaName; }
    QComboBox* InkType() const { return m_inkType; }
    QComboBox* InkName() const { return m_inkName; }

public slots:
    bool m_mediaSensor_Type_currentTextChanged();
    bool m_mediaSensor_DisplayName_currentTextChanged();
    bool m_inkSensor_Type_currentTextChanged();
    bool m_inkSensor_DisplayName_currentTextChanged();

private:
    struct SData;
    bool Initialize_Control();
    bool Initialize_Control_MotorSensor_list();
    bool Initialize_Control_MediaExist();
    bool Initialize_Control_InkExist();
    bool Initialize_Control_PrintStartSignal();
    bool Initialize_Layout();
    // row and column carry the page position from one layout step to the next.
    bool Initialize_Layout_MotorSensor_list(QGridLayout* page, int& row, int& column);
    bool Initialize_Layout_sensor_1(QGridLayout* page, int& row, int& column);
    bool Initialize_Layout_PrintStartSignal(QGridLayout* page, int& row, int& column);
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

    std::unique_ptr<SData> m_data;
    // Plain pointers for access only: the widgets are deleted by their Qt parents, not through
    // these lists.
    std::vector<MotorSensor_Control*> m_motorSensors;
    std::vector<PrintStartSignal_Control*> m_printStartSignals;
    QGroupBox* m_motorSensorGroup = nullptr;
    // This and the five pointers to the other labels and boxes stay null when the display texts
    // cannot be loaded; the getters and setters above need them created.
    QLabel* m_mediaLabel = nullptr;
    QComboBox* m_mediaType = nullptr;
    QComboBox* m_mediaName = nullptr;
    QLabel* m_inkLabel = nullptr;
    QComboBox* m_inkType = nullptr;
    QComboBox* m_inkName = nullptr;
    QGridLayout* m_sensorRow = nullptr;
    QGroupBox* m_printStartGroup = nullptr;
};
