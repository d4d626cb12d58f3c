#pragma once
// Device-drive settings: the machine's named switched outputs (each a device index and a drive-output
// word: bits 0-15 the main board's outputs, bits 16-31 the ink pumps) and the common flags. File
// "DeviceDrive.xml"; the common record, the white-ink records and the output list are optional, each
// value of a record too (absent: the value stays), but each "Output" of the list needs its name, device
// and output word: an output read without them would be switched on another device. An ink-bag flag
// other than 0 or 1 fails the read.
#include <cstdint>
#include <string>
#include <vector>

#include "GCSerialize_Base.h"

// What one output name turns into.
struct SDeviceDriveParam_Output
{
    int32_t DeviceIndex = 0;
    uint32_t Output = 0;
    bool operator==(const SDeviceDriveParam_Output&) const = default;
};

struct SDD_CommonData
{
    uint8_t InkBag = 0;  // 1 on machines with ink bags: the pump outputs are driven only then
    bool SuctionPort_Enable = false; // switch the suction port on before carriage moves
    std::string SuctionPort_OutputName; // the drive output of the suction port
    // The signal output pulsed (polarity 1, high) or switched off (2, low) at the end of a job.
    std::string PrintCompleteSignal_OutputName;
    int32_t PrintCompleteSignal_OnTime_ms = 1000;
    int32_t PrintCompleteSignal_Polarity = 1;
    // The output switched on alone once the print-start signal is there (empty: none).
    std::string PrintStartSignal_OutputName;
    // The impact-alarm output (switched on by an emergency stop on some machines) and its entry's value,
    // which some machines read at the print start to set the print-complete output: 1 off, 2 on.
    std::string ImpactAlarm_OutputName;
    int32_t ImpactAlarm_Value = 0;
    bool autoOfferInk = false; // automatic ink supply (the combined settings page)
    // Columns of the drive-button grid of the peripheral check page (the grid takes below 1 as one).
    int32_t driveColumnCount = 4;
    int32_t PrintStartSignal_Time = 0; // the printing signal's time; stored for the devices, not read here
    bool operator==(const SDD_CommonData&) const = default;
};

// A drive output as one bit of one device's main-board output word.
struct SDeviceDriveParam
{
    int32_t DeviceIndex = 0;
    int32_t Bit = 0;
    bool operator==(const SDeviceDriveParam&) const = default;
};

// White-ink circulation and stirring: the output runs RunTime_s seconds every Interval_s seconds.
struct SWhiteInk_Drive
{
    bool Enable = false;
    std::string DriveName;
    int32_t Interval_s = 600;
    int32_t RunTime_s = 10;
    bool operator==(const SWhiteInk_Drive&) const = default;
};
struct SWhiteInk_loop : SWhiteInk_Drive
{
    bool operator==(const SWhiteInk_loop&) const = default;
};
struct SWhiteInk_stir : SWhiteInk_Drive
{
    bool operator==(const SWhiteInk_stir&) const = default;
};

// One named output of the machine.
struct SDeviceDrive_Output
{
    std::string Name;
    SDeviceDriveParam_Output Param;
    bool operator==(const SDeviceDrive_Output&) const = default;
};

class Serialize_DeviceDrive : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "DeviceDrive",
        "DeviceDrive/DD_CommonData/**",
        "DeviceDrive/WhiteInk_loop/**",
        "DeviceDrive/WhiteInk_stir/**",
        "DeviceDrive/Output_list",
        "DeviceDrive/Output_list/Output",
    };

    const SDD_CommonData& DD_CommonData() const { return m_common; }
    bool DD_CommonData_Set(const SDD_CommonData& value, bool save) { return Record_Set(m_common, value, save); }
    const std::vector<SDeviceDrive_Output>& Output_list() const { return m_outputs; }
    bool Output_list_Set(const std::vector<SDeviceDrive_Output>& value, bool save)
    {
        return Record_Set(m_outputs, value, save);
    }

    const SWhiteInk_loop& WhiteInk_loop() const { return m_whiteLoop; }
    bool WhiteInk_loop_Set(const SWhiteInk_loop& value, bool save) { return Record_Set(m_whiteLoop, value, save); }
    const SWhiteInk_stir& WhiteInk_stir() const { return m_whiteStir; }
    bool WhiteInk_stir_Set(const SWhiteInk_stir& value, bool save) { return Record_Set(m_whiteStir, value, save); }

    // The device and bit of a named main-board output. False ("failure") for an unknown name or an output
    // that is not exactly one of the main board's 16 output bits (a pump or a group of outputs).
    bool Drive_Name_2_Param(const std::string& name, SDeviceDriveParam& param) const;

protected:
    std::wstring XmlFileName() const override { return L"DeviceDrive.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SDD_CommonData m_common;
    std::vector<SDeviceDrive_Output> m_outputs;
    SWhiteInk_loop m_whiteLoop;
    SWhiteInk_stir m_whiteStir;
};
