#pragma once
// The "queryMode" command of the RIP library: which print modes does a driver file offer.
// {"command":"queryMode","prs":"<driver file, UTF-8>"}, "prs" written also when empty.
//
// One class template for the three flavours (RipJsonAdapter.h): Serialize_command_queryMode
// (boost.json), Serialize_command_queryMode_nlohmann, Serialize_command_queryMode_ptree. Reading
// takes "command" by its name (an unmatched name is logged and keeps the kind) and "prs"; an absent
// key keeps its member.
#include <string>

#include "ESTV_Command.h"
#include "RipJsonMessage_T.h"

template <class TBase>
class Serialize_command_queryMode_T : public RipJsonMessage_T<TBase>
{
public:
    using Document = typename TBase::Document;

    Serialize_command_queryMode_T();
    ~Serialize_command_queryMode_T() override;

    // The kind back to queryMode, the driver path emptied; true.
    bool Init();

    ESTV_Command command() const { return m_command; }
    const std::wstring& driver_file() const { return m_driver_file; }
    // save: the command writes itself to its own file; false when that fails (the path kept).
    bool driver_file(const std::wstring& path, bool save);

    // Sample: a command with a sample driver path written to its example file below the start
    // folder, reset and read back. Always true.
    static bool Usage();

protected:
    std::wstring XmlFileName() const override;
    bool Root_Write(Document& root) const override;
    bool Root_Read(const Document& root) override;

private:
    bool command_write(Document& root) const;
    bool driver_write(Document& root) const;
    bool command_read(const Document& root);
    bool driver_read(const Document& root);

    ESTV_Command m_command = ESTV_Command::queryMode;
    std::wstring m_driver_file;
};

extern template class Serialize_command_queryMode_T<JsonSerialize_Base_boost>;
extern template class Serialize_command_queryMode_T<JsonSerialize_Base_nlohmann>;
extern template class Serialize_command_queryMode_T<JsonSerialize_Base_boost_ptree>;

using Serialize_command_queryMode = Serialize_command_queryMode_T<JsonSerialize_Base_boost>;
using Serialize_command_queryMode_nlohmann = Serialize_command_queryMode_T<JsonSerialize_Base_nlohmann>;
using Serialize_command_queryMode_ptree = Serialize_command_queryMode_T<JsonSerialize_Base_boost_ptree>;
