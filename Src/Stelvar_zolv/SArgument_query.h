#pragma once
// The arguments of "installDriver", "deleteDriver", "selectDriver" and "query" (own key "arg" each),
// and one installed driver of a "driverList" reply (SDriverInfo). The arguments store their value
// whatever it holds; each always writes at least one key (its required text, or "type"). Texts and
// enums are kept when their key is absent; an enum name not in its table reads as the table's value 0.
#include <cstdint>
#include <string>

#include "EnumHelper.h"
#include "StelvarJsonFwd.h"

enum class ELanguage_zolv : int32_t
{
    None = 0,
    English = 1,
    Chinese = 2,
};

template <>
struct EnumHelper::EnumNameTable<ELanguage_zolv>
{
    static constexpr const char* Names[] = {"None", "English", "Chinese"};
};

enum class EType_query : int32_t
{
    version = 0,
    status = 1,
    driverList = 2,
    driverPropertyTable = 3,
    fileProperties = 4,
    thumbnailStatus = 5,
};

template <>
struct EnumHelper::EnumNameTable<EType_query>
{
    static constexpr const char* Names[] = {"version", "status", "driverList", "driverPropertyTable",
                                            "fileProperties", "thumbnailStatus"};
};

// "filePath" (required), "language" (written when not None). The language cannot be set through the
// public interface: only a read fills it.
struct SArgument_installDriver
{
public:
    bool clone_from(const SArgument_installDriver& other);
    bool Init();
    static const char* xml_tag_static() { return "arg"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    bool Deserialize(const nlohmann::json& parent);

    // The driver package file.
    const std::wstring& filePath() const { return m_filePath; }
    void filePath(const std::wstring& path) { m_filePath = path; }

    static const stelvar_json::SForm<SArgument_installDriver>& JsonForm();

private:
    ELanguage_zolv language() const { return m_language; }
    void language(ELanguage_zolv value) { m_language = value; }

    std::wstring m_filePath;
    ELanguage_zolv m_language = ELanguage_zolv::None;
};

// "driverId" (required).
struct SArgument_deleteDriver
{
public:
    bool clone_from(const SArgument_deleteDriver& other);
    bool Init();
    static const char* xml_tag_static() { return "arg"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    bool Deserialize(const nlohmann::json& parent);

    const std::wstring& driverId() const { return m_driverId; }
    void driverId(const std::wstring& id) { m_driverId = id; }

    static const stelvar_json::SForm<SArgument_deleteDriver>& JsonForm();

private:
    std::wstring m_driverId;
};

// "driverId" (required). The parent forms write and read the record under its key, the current-node
// forms the record's own object.
struct SArgument_selectDriver
{
public:
    bool clone_from(const SArgument_selectDriver& other);
    bool Init();
    static const char* xml_tag_static() { return "arg"; }
    bool Serialize_to_parentNode(nlohmann::json& parent) const;
    bool Serialize_to_parentNode(nlohmann::json& parent, const std::string& key) const;
    bool Serialize_to_curNode(nlohmann::json& object) const;
    bool Deserialize_from_parentNode(const nlohmann::json& parent);
    bool Deserialize_from_curNode(const nlohmann::json& object);
    bool driverId_write(nlohmann::json& object) const;
    bool driverId_read(const nlohmann::json& object);

    const std::wstring& driverId() const { return m_driverId; }
    void driverId(const std::wstring& id) { m_driverId = id; }

    static const stelvar_json::SForm<SArgument_selectDriver>& JsonForm();

private:
    std::wstring m_driverId;
};

// "ripId", "type" (always written), "language" (written when not None), "image".
struct SArgument_query
{
public:
    bool clone_from(const SArgument_query& other);
    bool Init();
    static const char* xml_tag_static() { return "arg"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    // Reads the parent's "arg"; nothing changes when the parent lacks it.
    bool Deserialize_from_parentNode(const nlohmann::json& parent);
    // Reads the keys of the given object.
    bool Deserialize(const nlohmann::json& object);

    // The RIP job a "status" query asks about.
    const std::wstring& ripId() const { return m_ripId; }
    bool ripId(const std::wstring& id)
    {
        m_ripId = id;
        return true;
    }
    EType_query type() const { return m_type; }
    void type(EType_query value) { m_type = value; }
    ELanguage_zolv language() const { return m_language; }
    void language(ELanguage_zolv value) { m_language = value; }
    // The image file a "fileProperties" query asks about.
    const std::wstring& image() const { return m_image; }
    void image(const std::wstring& path) { m_image = path; }

    static const stelvar_json::SForm<SArgument_query>& JsonForm();

private:
    std::wstring m_ripId;
    EType_query m_type = EType_query::status;
    ELanguage_zolv m_language = ELanguage_zolv::None;
    std::wstring m_image;
};

// One installed driver: "driverFilePath", "driverId", "driverName", "manufacturerName", each written
// when not empty, straight into the element object it is given.
struct SDriverInfo
{
public:
    bool clone_from(const SDriverInfo& other);
    bool Init();
    static const char* xml_tag_static() { return ""; }
    bool Serialize(nlohmann::json& object) const;
    bool Deserialize(const nlohmann::json& object);

    const std::wstring& driverFilePath() const { return m_driverFilePath; }
    void driverFilePath(const std::wstring& path) { m_driverFilePath = path; }
    const std::wstring& driverId() const { return m_driverId; }
    void driverId(const std::wstring& id) { m_driverId = id; }
    const std::wstring& driverName() const { return m_driverName; }
    void driverName(const std::wstring& name) { m_driverName = name; }
    const std::wstring& manufacturerName() const { return m_manufacturerName; }
    void manufacturerName(const std::wstring& name) { m_manufacturerName = name; }

    static const stelvar_json::SForm<SDriverInfo>& JsonForm();

private:
    std::wstring m_driverFilePath;
    std::wstring m_driverId;
    std::wstring m_driverName;
    std::wstring m_manufacturerName;
};
