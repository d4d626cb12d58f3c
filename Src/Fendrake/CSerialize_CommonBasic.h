#pragma once
// "CommonBasic.xml": board link, start-up role, settings password and two flags. The password is kept
// only as a salted hash (see CPasswordHash); a clear value from an older file is hashed at load.
// Every element is optional (absent: the field stays, the two flags become false). A name that matches
// no value reads as value 0 and an unreadable flag as false; either keeps the file aside as unreadable.
#include <cstdint>
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "EMacAddress.h"

enum class ECommunicationType : uint8_t
{
    NetWork = 0,
    USB2 = 1,
    USB3 = 2,
    USB_NetWork = 3,
};

enum class EUsbInitType : uint8_t
{
    Printer = 0,
    Tool = 1,
};

struct SCB_CommonData
{
    EMacAddress mac_first_channel = EMacAddress::Mac_1;
    // The stored (hashed) form once the record belongs to a settings object.
    std::wstring Password;
    ECommunicationType CommunicationType = ECommunicationType::NetWork;
    EUsbInitType UsbInitType = EUsbInitType::Printer;
    bool IsDebugMode = false;
    bool IsemergencyTriggered = false;

    bool operator==(const SCB_CommonData&) const = default;
};

class CSerialize_CommonBasic : public BoostXmlSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    CSerialize_CommonBasic();
    CSerialize_CommonBasic(const CSerialize_CommonBasic&) = default;
    CSerialize_CommonBasic& operator=(const CSerialize_CommonBasic&) = default;
    ~CSerialize_CommonBasic() override = default;

    const SCB_CommonData& CommonData() const { return m_data; }
    // Replaces the record (a Password that differs from the stored form is taken as a new clear
    // password and hashed); save writes the file.
    bool CommonData(const SCB_CommonData& data, bool save);
    // True when clear is the settings password.
    bool Password_Verify(const std::wstring& clear) const;

    void MachineIndex_Set(uint32_t index) { m_machineIndex = index; }
    uint32_t MachineIndex_Get() const { return m_machineIndex; }

    // The installation's initial settings password: "InitialPassword" of "Installation.xml", else the
    // build setting FENDRAKE_INITIAL_PASSWORD.
    static std::wstring InitialPassword_Get();

protected:
    std::wstring XmlFileName() const override { return L"CommonBasic.xml"; }
    bool AllowAbsentFile() override { return true; }
    bool Read_After() override;
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    bool CommonData_Write(boost::property_tree::ptree& root) const;
    bool CommonData_Read(const boost::property_tree::ptree& node);

    SCB_CommonData m_data;
    uint32_t m_machineIndex = 0;
    // A clear password was read from the file: it is rewritten hashed after the load.
    bool m_passwordUpgraded = false;
};
