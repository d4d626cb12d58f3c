#pragma once
// Device-drive settings: the machine's named switched outputs (each a device index and a drive-output
// word: bits 0-15 the main board's outputs, bits 16-31 the ink pumps) and the common flags. File
// "DeviceDrive.xml".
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
    bool operator==(const SDD_CommonData&) const = default;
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
    const SDD_CommonData& DD_CommonData() const { return m_common; }
    bool DD_CommonData_Set(const SDD_CommonData& value, bool save) { return Record_Set(m_common, value, save); }
    const std::vector<SDeviceDrive_Output>& Output_list() const { return m_outputs; }
    bool Output_list_Set(const std::vector<SDeviceDrive_Output>& value, bool save)
    {
        return Record_Set(m_outputs, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"DeviceDrive.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SDD_CommonData m_common;
    std::vector<SDeviceDrive_Output> m_outputs;
};
