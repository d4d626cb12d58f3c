#pragma once
// The reply of every RIP service command. One record serves all commands: a reply carries the keys of
// its command and leaves the others out. A read starts from the defaults, so a key the reply leaves
// out reads as its default ("ec" 1, a failure, when there is none; "status" -1).
//
// Keys: "ec" and "status" (numbers only, always written), "ripId", "version", "info",
// "selectedDriverId", "driverId" (written when not empty), "progress" (always written),
// "driverInfoList", "driverPropertyTable" and "propertiesInfo".
#include <cstdint>
#include <string>
#include <vector>

#include "JsonSerialize_Base_nlohmann.h"
#include "SArgument_query.h"
#include "SDriverPropertyTable.h"
#include "SFileProperties.h"
#include "StelvarJsonFwd.h"

class Serialize_cmd_result : public JsonSerialize_Base_nlohmann
{
public:
    // 0: the service carried the command out; any other value: it failed, the reason in info.
    enum EResult : int32_t
    {
        EResult_Success = 0,
        EResult_Failure = 1,
    };
    // The state of a RIP job as a "status" query reports it; other values mean nothing here.
    enum EStatus : int32_t
    {
        EStatus_None = -1,     // no "status" in the reply
        EStatus_Waiting = 0,   // not finished, no progress yet
        EStatus_Running = 1,   // progress holds the percentage done
        EStatus_Complete = 2,  // the print file is complete
        EStatus_Failed = 4,    // info holds the reason
    };

    Serialize_cmd_result() = default;
    Serialize_cmd_result(const Serialize_cmd_result& other);
    Serialize_cmd_result& operator=(const Serialize_cmd_result& other);
    ~Serialize_cmd_result() override = default;

    bool clone_from(const Serialize_cmd_result& other);
    bool Init();

    // Getters, and setters that store the value and, when save is set, write the record to its own
    // file (false with "failure" when that fails; the value is kept).
    EResult result() const { return m_result; }
    bool result(EResult value, bool save);
    EStatus status() const { return m_status; }
    bool status(EStatus value, bool save);
    const std::wstring& ripId() const { return m_ripId; }
    bool ripId(const std::wstring& value, bool save);
    const std::wstring& version() const { return m_version; }
    bool version(const std::wstring& value, bool save);
    // The percentage of the job done, as the service reports it.
    float progress() const { return m_progress; }
    bool progress(float value, bool save);
    const std::wstring& info() const { return m_info; }
    bool info(const std::wstring& value, bool save);
    const std::wstring& selectedDriverId() const { return m_selectedDriverId; }
    bool selectedDriverId(const std::wstring& value, bool save);
    const std::vector<SDriverInfo>& driverInfoList() const { return m_driverInfoList; }
    bool driverInfoList(const std::vector<SDriverInfo>& value, bool save);
    const std::wstring& driverId() const { return m_driverId; }
    bool driverId(const std::wstring& value, bool save);
    const SDriverPropertyTable& driverPropertyTable() const { return m_driverPropertyTable; }
    SDriverPropertyTable& driverPropertyTable() { return m_driverPropertyTable; }
    bool driverPropertyTable(const SDriverPropertyTable& value, bool save);
    const SFileProperties& fileProperties() const { return m_fileProperties; }
    SFileProperties& fileProperties() { return m_fileProperties; }
    bool fileProperties(const SFileProperties& value, bool save);

    // Sample: a reply with result 0 and status 1 written below the start folder, reset and read back.
    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"command_rip.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_result>& JsonForm();

    EResult m_result = EResult_Failure;
    EStatus m_status = EStatus_None;
    std::wstring m_ripId;
    std::wstring m_version;
    float m_progress = 0;
    std::wstring m_info;
    std::wstring m_selectedDriverId;
    std::vector<SDriverInfo> m_driverInfoList;
    std::wstring m_driverId;
    SDriverPropertyTable m_driverPropertyTable;
    SFileProperties m_fileProperties;
};
