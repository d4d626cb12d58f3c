#pragma once
// The eight command envelopes of the RIP service protocol: one JSON object with "cmd" (the command's
// name) and, for every command but quit, "arg" (the argument record); the rip command may carry
// "version" too. {"cmd":"quit"}; {"arg":{"driverId":"D"},"cmd":"deleteDriver"}.
//
// An argument that cannot be written (an empty required text) fails the envelope's serialisation and
// no text is produced. Reading takes whatever "cmd" the text names (an unmatched name keeps the
// command); it is not compared with the envelope's own.
#include <cstdint>
#include <string>

#include "EnumHelper.h"
#include "JsonSerialize_Base_nlohmann.h"
#include "SArgument_query.h"
#include "SArgument_rip.h"
#include "SDriverPropertyTable.h"
#include "StelvarJsonFwd.h"

enum class ECommand_zolv : int32_t
{
    None = 0,
    rip = 1,
    query = 2,
    start = 3,
    quit = 4,
    installDriver = 5,
    deleteDriver = 6,
    selectDriver = 7,
    modifyDriverPropertyTable = 8,
};

template <>
struct EnumHelper::EnumNameTable<ECommand_zolv>
{
    static constexpr const char* Names[] = {"None",          "rip",          "query",        "start",
                                            "quit",          "installDriver", "deleteDriver", "selectDriver",
                                            "modifyDriverPropertyTable"};
};

class Serialize_cmd_rip : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_cmd_rip() = default;
    Serialize_cmd_rip(const Serialize_cmd_rip&) = default;
    Serialize_cmd_rip& operator=(const Serialize_cmd_rip&) = default;
    ~Serialize_cmd_rip() override = default;

    // The command back to rip and the version emptied; the argument stays.
    bool Init();
    ECommand_zolv command() const { return m_command; }
    const SArgument_rip& arg() const { return m_arg; }
    SArgument_rip& arg() { return m_arg; }
    // Copies the argument in; save writes the envelope to its own file (false when that fails, the
    // new value kept).
    bool arg(const SArgument_rip& value, bool save);
    const std::wstring& version() const { return m_version; }
    bool version(const std::wstring& value, bool save);

    // The temporary RIP output image: the start folder's "Dump/rip_output.tiff".
    static std::wstring temp_output_tiff_path();
    // Sample: an envelope written below the start folder, its command reset and read back.
    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"command_rip.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_rip>& JsonForm();

    ECommand_zolv m_command = ECommand_zolv::rip;
    std::wstring m_version;
    SArgument_rip m_arg;
};

class Serialize_cmd_query : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_cmd_query() = default;
    Serialize_cmd_query(const Serialize_cmd_query&) = default;
    Serialize_cmd_query& operator=(const Serialize_cmd_query&) = default;
    ~Serialize_cmd_query() override = default;

    // The command back to query; the argument stays.
    bool Init();
    ECommand_zolv command() const { return m_command; }
    const SArgument_query& arg() const { return m_arg; }
    SArgument_query& arg() { return m_arg; }
    bool arg(const SArgument_query& value, bool save);

    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"command_rip.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_query>& JsonForm();

    ECommand_zolv m_command = ECommand_zolv::query;
    SArgument_query m_arg;
};

class Serialize_cmd_start : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_cmd_start() = default;
    Serialize_cmd_start(const Serialize_cmd_start&) = default;
    Serialize_cmd_start& operator=(const Serialize_cmd_start&) = default;
    ~Serialize_cmd_start() override = default;

    // The command back to start and the argument to its defaults.
    bool Init();
    ECommand_zolv command() const { return m_command; }
    const SArgument_start& arg() const { return m_arg; }
    SArgument_start& arg() { return m_arg; }
    bool arg(const SArgument_start& value, bool save);

    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"command_rip.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_start>& JsonForm();

    ECommand_zolv m_command = ECommand_zolv::start;
    SArgument_start m_arg;
};

class Serialize_cmd_quit : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_cmd_quit() = default;
    Serialize_cmd_quit(const Serialize_cmd_quit&) = default;
    Serialize_cmd_quit& operator=(const Serialize_cmd_quit&) = default;
    ~Serialize_cmd_quit() override = default;

    bool Init();
    ECommand_zolv command() const { return m_command; }

    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"command_quit.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_quit>& JsonForm();

    ECommand_zolv m_command = ECommand_zolv::quit;
};

class Serialize_cmd_installDriver : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_cmd_installDriver() = default;
    Serialize_cmd_installDriver(const Serialize_cmd_installDriver&) = default;
    Serialize_cmd_installDriver& operator=(const Serialize_cmd_installDriver&) = default;
    ~Serialize_cmd_installDriver() override = default;

    bool Init();
    ECommand_zolv command() const { return m_command; }
    const SArgument_installDriver& arg() const { return m_arg; }
    SArgument_installDriver& arg() { return m_arg; }
    bool arg(const SArgument_installDriver& value, bool save);

    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"command_installDriver.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_installDriver>& JsonForm();

    ECommand_zolv m_command = ECommand_zolv::installDriver;
    SArgument_installDriver m_arg;
};

class Serialize_cmd_deleteDriver : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_cmd_deleteDriver() = default;
    Serialize_cmd_deleteDriver(const Serialize_cmd_deleteDriver&) = default;
    Serialize_cmd_deleteDriver& operator=(const Serialize_cmd_deleteDriver&) = default;
    ~Serialize_cmd_deleteDriver() override = default;

    bool Init();
    ECommand_zolv command() const { return m_command; }
    const SArgument_deleteDriver& arg() const { return m_arg; }
    SArgument_deleteDriver& arg() { return m_arg; }
    bool arg(const SArgument_deleteDriver& value, bool save);

    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"command_deleteDriver.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_deleteDriver>& JsonForm();

    ECommand_zolv m_command = ECommand_zolv::deleteDriver;
    SArgument_deleteDriver m_arg;
};

class Serialize_cmd_selectDriver : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_cmd_selectDriver() = default;
    Serialize_cmd_selectDriver(const Serialize_cmd_selectDriver&) = default;
    Serialize_cmd_selectDriver& operator=(const Serialize_cmd_selectDriver&) = default;
    ~Serialize_cmd_selectDriver() override = default;

    bool Init();
    ECommand_zolv command() const { return m_command; }
    const SArgument_selectDriver& arg() const { return m_arg; }
    SArgument_selectDriver& arg() { return m_arg; }
    bool arg(const SArgument_selectDriver& value, bool save);

    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"command_selectDriver.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_selectDriver>& JsonForm();

    ECommand_zolv m_command = ECommand_zolv::selectDriver;
    SArgument_selectDriver m_arg;
};

class Serialize_cmd_modifyDriverPropertyTable : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_cmd_modifyDriverPropertyTable() = default;
    Serialize_cmd_modifyDriverPropertyTable(const Serialize_cmd_modifyDriverPropertyTable&) = default;
    Serialize_cmd_modifyDriverPropertyTable& operator=(const Serialize_cmd_modifyDriverPropertyTable&) = default;
    ~Serialize_cmd_modifyDriverPropertyTable() override = default;

    bool Init();
    ECommand_zolv command() const { return m_command; }
    const SArgument_modifyDriverPropertyTable& arg() const { return m_arg; }
    SArgument_modifyDriverPropertyTable& arg() { return m_arg; }
    bool arg(const SArgument_modifyDriverPropertyTable& value, bool save);

    static bool Usage();

protected:
    std::wstring XmlFileName() const override { return L"command_modifyDriverPropertyTable.json"; }
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_modifyDriverPropertyTable>& JsonForm();

    ECommand_zolv m_command = ECommand_zolv::modifyDriverPropertyTable;
    SArgument_modifyDriverPropertyTable m_arg;
};
