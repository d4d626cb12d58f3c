#pragma once
// "BoostLog.xml": switches file logging and flushing. The library only reads it. Both switches are
// optional (absent: on); a value that is not a flag fails the read, and both stay on.
#include "BoostXmlSerialize_Base.h"

// Hidden like the library's private copy of its base.
class __attribute__((visibility("hidden"))) Serialize_BoostLog : public BoostXmlSerialize_Base
{
public:
    // Every element is optional (paths as BoostXmlSerialize_Base.h describes them).
    static constexpr const char* OptionalElements[] = {"**"};

    struct SCommonData
    {
        bool enable_log_file = true;
        bool auto_flash = true;
    };

    bool AllowAbsentFile() override { return true; }
    const SCommonData& CommonData_Get() const { return m_data; }

protected:
    std::wstring XmlFileName() const override { return L"BoostLog.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    SCommonData m_data;
};
