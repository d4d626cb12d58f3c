#include "Serialize_cmd_result.h"

#include "BLW_Helper.h"
#include "FileHelper.h"
#include "StelvarJsonForm.h"

using namespace stelvar_json;

const SForm<Serialize_cmd_result>& Serialize_cmd_result::JsonForm()
{
    using R = Serialize_cmd_result;
    // "ec" and "status" are enums to the JSON library: numbers only, so true is a type error.
    static constexpr SRow<R> rows[] = {
        Integer<&R::m_result>("ec", EWrite::Always, EAbsent::Keep, 0, ENumber::Only),
        Integer<&R::m_status>("status", EWrite::Always, EAbsent::Keep, 0, ENumber::Only),
        Text<&R::m_ripId>("ripId"),
        Text<&R::m_version>("version"),
        Float<&R::m_progress>("progress", EWrite::Always, EAbsent::Keep),
        Text<&R::m_info>("info"),
        Text<&R::m_selectedDriverId>("selectedDriverId"),
        RecordList<&R::m_driverInfoList>("driverInfoList", EElementFailure::Stop),
        Text<&R::m_driverId>("driverId"),
        Nested<&R::m_driverPropertyTable>("driverPropertyTable"),
        Nested<&R::m_fileProperties>("propertiesInfo"),
    };
    static constexpr SForm<R> form = Form("Serialize_cmd_result", EStore::Always, rows);
    return form;
}

Serialize_cmd_result::Serialize_cmd_result(const Serialize_cmd_result& other) : JsonSerialize_Base_nlohmann()
{
    clone_from(other);
}

Serialize_cmd_result& Serialize_cmd_result::operator=(const Serialize_cmd_result& other)
{
    clone_from(other);
    return *this;
}

bool Serialize_cmd_result::clone_from(const Serialize_cmd_result& other)
{
    if (this == &other)
        return true;
    m_result = other.m_result;
    m_status = other.m_status;
    m_ripId = other.m_ripId;
    m_version = other.m_version;
    m_progress = other.m_progress;
    m_info = other.m_info;
    m_selectedDriverId = other.m_selectedDriverId;
    m_driverInfoList = other.m_driverInfoList;
    m_driverId = other.m_driverId;
    m_driverPropertyTable = other.m_driverPropertyTable;
    m_fileProperties = other.m_fileProperties;
    return true;
}

bool Serialize_cmd_result::Init()
{
    KLOG_SCOPE();
    m_result = EResult_Failure;
    m_status = EStatus_None;
    m_ripId.clear();
    m_version.clear();
    m_progress = 0;
    m_info.clear();
    m_selectedDriverId.clear();
    m_driverInfoList.clear();
    m_driverId.clear();
    if (!m_driverPropertyTable.Init())
    {
        KLOG(Error) << "failure: reset the driver property table";
        return false;
    }
    return m_fileProperties.Init();
}

bool Serialize_cmd_result::result(EResult value, bool save)
{
    m_result = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::status(EStatus value, bool save)
{
    m_status = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::ripId(const std::wstring& value, bool save)
{
    m_ripId = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::version(const std::wstring& value, bool save)
{
    m_version = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::progress(float value, bool save)
{
    m_progress = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::info(const std::wstring& value, bool save)
{
    m_info = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::selectedDriverId(const std::wstring& value, bool save)
{
    m_selectedDriverId = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::driverInfoList(const std::vector<SDriverInfo>& value, bool save)
{
    m_driverInfoList = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::driverId(const std::wstring& value, bool save)
{
    m_driverId = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::driverPropertyTable(const SDriverPropertyTable& value, bool save)
{
    m_driverPropertyTable = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::fileProperties(const SFileProperties& value, bool save)
{
    m_fileProperties = value;
    return Document_Save(*this, save, "the command result");
}

bool Serialize_cmd_result::Root_Write(json& root) const
{
    return Fields_Write(JsonForm(), *this, root);
}

bool Serialize_cmd_result::Root_Read(const json& root)
{
    KLOG_SCOPE();
    // A key the reply leaves out reads as its default.
    if (!Init())
    {
        KLOG(Error) << "failure: reset the command result before reading";
        return false;
    }
    return Fields_Read(JsonForm(), *this, root);
}

bool Serialize_cmd_result::Usage()
{
    KLOG_SCOPE();
    Serialize_cmd_result reply;
    reply.result(EResult_Success, false);
    reply.status(EStatus_Running, false);
    const std::wstring path =
        FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp" / "cmd_result.json");
    if (!FileHelper::create_directory_by_file_path(path) || !reply.Serialize(path))
        return false;
    reply.Init();
    return reply.Deserialize(path);
}
