#pragma once
// Automatic cleaning: before a job (every jobInterval jobs), during a job (every passInterval passes)
// and while the printer stands ready (every interval_s seconds). Each runs either a spit with its own
// spit step or the automatic cleaning programme (clean type 3) at clean_SubItemIndex. File
// "PWCAutoClean.xml"; every record is optional (absent: the defaults stay), and so is its spit step,
// but a present record or spit step needs each of its values except the name lists.
#include <cstdint>

#include "GCSerialize_Base.h"
#include "PWCParam_Steps.h"

// What an automatic cleaning runs; any other value runs nothing.
enum class EAutoCleanType : int32_t
{
    None = 0,
    Spit = 1,
    CleanList = 2,
};

struct SPWCParam_AutoClean
{
    bool m_enable = false;
    EAutoCleanType m_autoCleanType = EAutoCleanType::Spit;
    int32_t m_clean_SubItemIndex = 0;
    PWCParam_Spit m_spit;
    bool enable() const { return m_enable; }
    EAutoCleanType autoCleanType() const { return m_autoCleanType; }
    int clean_SubItemIndex() const { return m_clean_SubItemIndex; }
    const PWCParam_Spit& pwcParam_Spit() const { return m_spit; }
    bool operator==(const SPWCParam_AutoClean&) const = default;
};

struct PWCParam_Clean_BeforePrint : SPWCParam_AutoClean
{
    int32_t m_jobInterval = 1; // 0: never
    int jobInterval() const { return m_jobInterval; }
    bool operator==(const PWCParam_Clean_BeforePrint&) const = default;
};

struct PWCParam_Clean_WhenPrint : SPWCParam_AutoClean
{
    int32_t m_passInterval = 10;
    int passInterval() const { return m_passInterval; }
    bool operator==(const PWCParam_Clean_WhenPrint&) const = default;
};

struct PWCParam_Clean_WhenReady : SPWCParam_AutoClean
{
    int32_t m_interval_s = 600;
    int interval_s() const { return m_interval_s; }
    bool operator==(const PWCParam_Clean_WhenReady&) const = default;
};

class CSerialize_PWCAutoClean : public GCSerialize_Base
{
public:
    // The elements a file may leave out (paths as BoostXmlSerialize_Base.h describes them); a file that
    // lacks any other element fails to read.
    static constexpr const char* OptionalElements[] = {
        "*",
        "*/Spit",
        "*/Spit/name",
        "*/Spit/PurgeUnitName_list/**",
        "*/Spit/Spit_Simple/Spit_Unit_Name_list/**",
    };

    const PWCParam_Clean_BeforePrint& pwcParam_Clean_BeforePrint() const { return m_beforePrint; }
    bool pwcParam_Clean_BeforePrint_Set(const PWCParam_Clean_BeforePrint& value, bool save)
    {
        return Record_Set(m_beforePrint, value, save);
    }
    const PWCParam_Clean_WhenPrint& pwcParam_Clean_WhenPrint() const { return m_whenPrint; }
    bool pwcParam_Clean_WhenPrint_Set(const PWCParam_Clean_WhenPrint& value, bool save)
    {
        return Record_Set(m_whenPrint, value, save);
    }
    const PWCParam_Clean_WhenReady& pwcParam_Clean_WhenReady() const { return m_whenReady; }
    bool pwcParam_Clean_WhenReady_Set(const PWCParam_Clean_WhenReady& value, bool save)
    {
        return Record_Set(m_whenReady, value, save);
    }

protected:
    std::wstring XmlFileName() const override { return L"PWCAutoClean.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override;
    bool Root_Read(const boost::property_tree::ptree& root) override;

private:
    PWCParam_Clean_BeforePrint m_beforePrint;
    PWCParam_Clean_WhenPrint m_whenPrint;
    PWCParam_Clean_WhenReady m_whenReady;
};
