#pragma once
// The sensor settings page of machines whose boards are reached over USB: the trigger type and input
// of all eight sensor functions (media present, ink present, one-key print, height measuring, pause,
// on-line, safety gate, latched printing), two to a line. Each choice stores all eight with the sensor
// settings file and then shows what the store holds. Nothing goes to a board.
#include "GeneralSensorPage_Kit.h"
#include "ICustomNotifier.h"
#include "Info_GeneralSensorConfig.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;

class GeneralSensorConfig_Control_U : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit GeneralSensorConfig_Control_U(DuiLib::CPaintManagerUI* pm);
    ~GeneralSensorConfig_Control_U() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Control_OneKeyPrintSensor();
    bool Initialize_Control_MeasurHighSensor();
    bool Initialize_Control_PauseSensor();
    bool Initialize_Control_OnLineSensor();
    bool Initialize_Control_SafetyGateSensor();
    bool Initialize_Control_LatchedPrintingSensor();
    bool Initialize_Layout();
    bool Initialize_Layout_sensor();

    // Each get: the key of the sensor the row's combo names; the key stored for the row ("failure"
    // logged) when it names no configured sensor. Each set: selects the sensor with the key; "failure"
    // and the combo unchanged when no configured sensor has it.
    SSensorParam_Key mediaSensor_Key_get();
    void mediaSensor_Key_set(const SSensorParam_Key& key);
    SSensorParam_Key inkSensor_Key_get();
    void inkSensor_Key_set(const SSensorParam_Key& key);
    SSensorParam_Key OneKeyPrintSensor_Key_get();
    void OneKeyPrintSensor_Key_set(const SSensorParam_Key& key);
    SSensorParam_Key MeasurHighSensor_Key_get();
    void MeasurHighSensor_Key_set(const SSensorParam_Key& key);
    SSensorParam_Key PauseSensor_Key_get();
    void PauseSensor_Key_set(const SSensorParam_Key& key);

    // Controls to record: a trigger combo without a selection reads as 1; a row whose combo names no
    // configured sensor keeps the record's key.
    bool CommonData_get(Info_GeneralSensorConfig::SCommonData& data);
    // Record to controls: an entry the lists do not hold leaves its combo as it is.
    bool CommonData_set(const Info_GeneralSensorConfig::SCommonData& data);
    bool Update_ConfigFile_2_UI();
    // The stored record with every row as shown, stored with the file; false ("failure") when refused.
    bool Update_UI_2_ConfigFile();
    // Stores, then shows the stored values; a refused store leaves the controls as the operator set them.
    bool On_UIData_Changed();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The rows in the order of the record's entries.
    enum ERow
    {
        Row_Media,
        Row_Ink,
        Row_OneKeyPrint,
        Row_MeasurHigh,
        Row_Pause,
        Row_OnLine,
        Row_SafetyGate,
        Row_LatchedPrinting,
        Row_Count,
    };

private:
    bool row_create(ERow row, const std::vector<int32_t>& ids, const Info_OptionList& triggers, const std::vector<std::wstring>& sensors);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    SGeneralSensorRow m_rows[Row_Count];
    GridLayoutUI* m_sensor_Grid = nullptr;
    GridLayoutUI* m_grid = nullptr;
    Info_GeneralSensorConfig::SDisplayData m_displayData;
};
