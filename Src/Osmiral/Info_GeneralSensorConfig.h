#pragma once
// The general sensor configuration page: which input, and with which trigger, each of eight machine
// functions uses (media present, ink present, one-key print, height measuring, pause, on-line, safety
// gate, latched printing). Settings only: the device layers read them when they evaluate the sensors.
#include <string>
#include <vector>

#include "CSerialize_SensorConfig.h"
#include "Info_Base.h"

class Info_GeneralSensorConfig : public Info_Base
{
public:
    struct SCommonData
    {
        SCertainSensorParam existMedia;
        SCertainSensorParam existInk;
        SCertainSensorParam oneKeyPrint;
        SCertainSensorParam measureHigh;
        SCertainSensorParam pause;
        SCertainSensorParam onLine;
        SCertainSensorParam safetyGate;
        SCertainSensorParam latchedPrinting;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring subTitle;
        std::wstring existMedia;
        Info_OptionList existMediaTriggerList;
        std::vector<std::wstring> existMediaSensorList;
        std::wstring existInk;
        Info_OptionList existInkTriggerList;
        std::vector<std::wstring> existInkSensorList;
        std::wstring oneKeyPrint;
        Info_OptionList oneKeyPrintTriggerList;
        std::vector<std::wstring> oneKeyPrintSensorList;
        Info_OptionList measureHighTriggerList;
        std::vector<std::wstring> measureHighSensorList;
        Info_OptionList pauseTriggerList;
        std::vector<std::wstring> pauseSensorList;
        Info_OptionList onLineTriggerList;
        std::vector<std::wstring> onLineSensorList;
        Info_OptionList safetyGateTriggerList;
        std::vector<std::wstring> safetyGateSensorList;
        Info_OptionList latchedPrintingTriggerList;
        std::vector<std::wstring> latchedPrintingSensorList;
    };

    static bool CommonData_get(SCommonData& data);
    // The eight records in memory, in the record's order, then the sensor settings file once.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
