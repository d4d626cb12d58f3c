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
#include <type_traits>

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

// What the quit envelope carries for an argument: nothing (it writes no "arg").
struct SCmd_noArgument
{
};

// The part every envelope shares: the command, the argument record (none for quit), the version for
// the rip command, and the JSON form over them. The per-envelope texts (file name, form name, the
// name its save logs) live with the definitions; the bodies are compiled once in Serialize_cmd.cpp
// for the eight envelopes.
template <class Derived, class TArg, ECommand_zolv C, bool HasVersion = false>
class Serialize_cmd_Envelope : public JsonSerialize_Base_nlohmann
{
public:
    Serialize_cmd_Envelope() = default;
    Serialize_cmd_Envelope(const Serialize_cmd_Envelope&) = default;
    Serialize_cmd_Envelope& operator=(const Serialize_cmd_Envelope&) = default;
    ~Serialize_cmd_Envelope() override = default;

    // The command back to its own (and the version emptied); the argument stays.
    bool Init();
    ECommand_zolv command() const { return m_command; }
    const TArg& arg() const
        requires(!std::is_same_v<TArg, SCmd_noArgument>)
    {
        return m_arg;
    }
    TArg& arg()
        requires(!std::is_same_v<TArg, SCmd_noArgument>)
    {
        return m_arg;
    }
    // Copies the argument in; save writes the envelope to its own file (false when that fails, the
    // new value kept).
    bool arg(const TArg& value, bool save)
        requires(!std::is_same_v<TArg, SCmd_noArgument>);
    const std::wstring& version() const
        requires HasVersion
    {
        return m_version;
    }
    bool version(const std::wstring& value, bool save)
        requires HasVersion;

protected:
    std::wstring XmlFileName() const override;
    bool AllowAbsentFile() const override { return true; }
    bool Root_Write(nlohmann::json& root) const override;
    bool Root_Read(const nlohmann::json& root) override;

private:
    static const stelvar_json::SForm<Serialize_cmd_Envelope>& JsonForm();

    ECommand_zolv m_command = C;
    std::wstring m_version;
    TArg m_arg;
};

class Serialize_cmd_rip : public Serialize_cmd_Envelope<Serialize_cmd_rip, SArgument_rip, ECommand_zolv::rip, true>
{
public:
    // The temporary RIP output image: the start folder's "Dump/rip_output.tiff".
    static std::wstring temp_output_tiff_path();
    // Sample: an envelope written below the start folder, its command reset and read back.
    static bool Usage();
};

class Serialize_cmd_query : public Serialize_cmd_Envelope<Serialize_cmd_query, SArgument_query, ECommand_zolv::query>
{
public:
    static bool Usage();
};

class Serialize_cmd_start : public Serialize_cmd_Envelope<Serialize_cmd_start, SArgument_start, ECommand_zolv::start>
{
public:
    // The command back to start and the argument to its defaults.
    bool Init();

    static bool Usage();
};

class Serialize_cmd_quit : public Serialize_cmd_Envelope<Serialize_cmd_quit, SCmd_noArgument, ECommand_zolv::quit>
{
public:
    static bool Usage();
};

class Serialize_cmd_installDriver
    : public Serialize_cmd_Envelope<Serialize_cmd_installDriver, SArgument_installDriver, ECommand_zolv::installDriver>
{
public:
    static bool Usage();
};

class Serialize_cmd_deleteDriver
    : public Serialize_cmd_Envelope<Serialize_cmd_deleteDriver, SArgument_deleteDriver, ECommand_zolv::deleteDriver>
{
public:
    static bool Usage();
};

class Serialize_cmd_selectDriver
    : public Serialize_cmd_Envelope<Serialize_cmd_selectDriver, SArgument_selectDriver, ECommand_zolv::selectDriver>
{
public:
    static bool Usage();
};

class Serialize_cmd_modifyDriverPropertyTable
    : public Serialize_cmd_Envelope<Serialize_cmd_modifyDriverPropertyTable, SArgument_modifyDriverPropertyTable,
                                    ECommand_zolv::modifyDriverPropertyTable>
{
public:
    static bool Usage();
};

extern template class Serialize_cmd_Envelope<Serialize_cmd_rip, SArgument_rip, ECommand_zolv::rip, true>;
extern template class Serialize_cmd_Envelope<Serialize_cmd_query, SArgument_query, ECommand_zolv::query>;
extern template class Serialize_cmd_Envelope<Serialize_cmd_start, SArgument_start, ECommand_zolv::start>;
extern template class Serialize_cmd_Envelope<Serialize_cmd_quit, SCmd_noArgument, ECommand_zolv::quit>;
extern template class Serialize_cmd_Envelope<Serialize_cmd_installDriver, SArgument_installDriver,
                                             ECommand_zolv::installDriver>;
extern template class Serialize_cmd_Envelope<Serialize_cmd_deleteDriver, SArgument_deleteDriver,
                                             ECommand_zolv::deleteDriver>;
extern template class Serialize_cmd_Envelope<Serialize_cmd_selectDriver, SArgument_selectDriver,
                                             ECommand_zolv::selectDriver>;
extern template class Serialize_cmd_Envelope<Serialize_cmd_modifyDriverPropertyTable,
                                             SArgument_modifyDriverPropertyTable,
                                             ECommand_zolv::modifyDriverPropertyTable>;
