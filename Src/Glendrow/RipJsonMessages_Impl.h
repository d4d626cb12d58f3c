#pragma once
// The bodies of the four RIP library messages, written once for the three flavours against the
// document adapter (RipJsonAdapter.h). Included only by the flavour sources, each after its adapter's
// specialisation and followed by the explicit instantiation of the four messages in its flavour.
#include <cstddef>
#include <filesystem>
#include <string>
#include <type_traits>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "EnumHelper.h"
#include "FileHelper.h"
#include "RipJsonAdapter.h"
#include "Serialize_command_queryMode.h"
#include "Serialize_command_rip.h"
#include "Serialize_result_queryMode.h"
#include "Serialize_result_rip.h"
#include "StringUtils.h"

namespace ripjson_messages
{
inline std::string Utf8(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::UTF_8);
}

inline std::wstring Wide(const std::string& text)
{
    return StringUtils::string_2_wstring(text, CCharSetName::UTF_8);
}

// Takes a text read as UTF-8 into a wide member, when the adapter read one.
template <class A, class D>
void Text_Read(const D& d, const char* key, ERipJsonAbsent absent, std::wstring& member)
{
    std::string text;
    if (A::Text_Get(d, key, absent, text))
        member = Wide(text);
}

// A step of Root_Write or Root_Read that returned false, logged in its scope.
inline bool Step_Failed(const char* step)
{
    KLOG(Error) << "failure: " << step;
    return false;
}

// The example file of a Usage routine: name with the flavour's suffix, in the start folder's
// "Example" folder (created here).
template <class A>
std::wstring Example_File(const char* name)
{
    const std::filesystem::path folder = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Example";
    FileHelper::create_directory_by_folder_path(FileHelper::wide_path_get(folder));
    return FileHelper::wide_path_get(folder / (std::string(name) + A::Suffix + ".json"));
}

template <class TBase>
using Adapter = RipJsonAdapter<typename TBase::Document>;
} // namespace ripjson_messages

// ---- the queryMode command ----

template <class TBase>
Serialize_command_queryMode_T<TBase>::Serialize_command_queryMode_T()
{
    Init();
}

template <class TBase>
Serialize_command_queryMode_T<TBase>::~Serialize_command_queryMode_T() = default;

template <class TBase>
bool Serialize_command_queryMode_T<TBase>::Init()
{
    m_command = ESTV_Command::queryMode;
    m_driver_file.clear();
    return true;
}

template <class TBase>
bool Serialize_command_queryMode_T<TBase>::driver_file(const std::wstring& path, bool save)
{
    KLOG_SCOPE();
    m_driver_file = path;
    return this->Message_Save(save);
}

template <class TBase>
bool Serialize_command_queryMode_T<TBase>::Usage()
{
    KLOG_SCOPE();
    const std::wstring file = ripjson_messages::Example_File<ripjson_messages::Adapter<TBase>>("command_queryMode");
    Serialize_command_queryMode_T command;
    command.driver_file(L"RipDriver/Example.prs", false);
    command.Serialize(file);
    command.Init();
    command.Deserialize(file);
    return true;
}

template <class TBase>
std::wstring Serialize_command_queryMode_T<TBase>::XmlFileName() const
{
    return L"command_queryMode.json";
}

template <class TBase>
bool Serialize_command_queryMode_T<TBase>::Root_Write(Document& root) const
{
    KLOG_SCOPE();
    if (command_write(root) && driver_write(root))
        return true;
    return ripjson_messages::Step_Failed("write the queryMode command");
}

template <class TBase>
bool Serialize_command_queryMode_T<TBase>::Root_Read(const Document& root)
{
    KLOG_SCOPE();
    if (command_read(root) && driver_read(root))
        return true;
    return ripjson_messages::Step_Failed("read the queryMode command");
}

template <class TBase>
bool Serialize_command_queryMode_T<TBase>::command_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Text_Put(root, "command", EnumHelper::Enum2String_Eng(m_command));
    return true;
}

template <class TBase>
bool Serialize_command_queryMode_T<TBase>::driver_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Text_Put(root, "prs", ripjson_messages::Utf8(m_driver_file));
    return true;
}

template <class TBase>
bool Serialize_command_queryMode_T<TBase>::command_read(const Document& root)
{
    std::string name;
    if (ripjson_messages::Adapter<TBase>::Text_Get(root, "command", ERipJsonAbsent::Keep, name))
        m_command = EnumHelper::String2Enum(name, m_command);
    return true;
}

template <class TBase>
bool Serialize_command_queryMode_T<TBase>::driver_read(const Document& root)
{
    ripjson_messages::Text_Read<ripjson_messages::Adapter<TBase>>(root, "prs", ERipJsonAbsent::Keep, m_driver_file);
    return true;
}

// ---- the rip command ----

template <class TBase>
Serialize_command_rip_T<TBase>::Serialize_command_rip_T()
{
    m_margin.Init();
    Init();
}

template <class TBase>
Serialize_command_rip_T<TBase>::~Serialize_command_rip_T() = default;

template <class TBase>
bool Serialize_command_rip_T<TBase>::Init()
{
    m_command = ESTV_Command::rip;
    m_input_file.clear();
    m_output_file.clear();
    m_output_plugin.clear();
    m_driver_file.clear();
    m_modeId = -1;
    m_range.assign(1, SRipRange{.first = 1, .second = 1});
    m_scale = 100.0f;
    m_output_file_mode = 0666;
    return m_margin.Init();
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::input_file(const std::wstring& path, bool)
{
    m_input_file = path;
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::output_file(const std::wstring& path, bool)
{
    m_output_file = path;
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::output_plugin(const std::wstring& path, bool)
{
    m_output_plugin = path;
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::driver_file(const std::wstring& path, bool)
{
    m_driver_file = path;
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::modeId(int32_t id, bool)
{
    m_modeId = id;
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::output_mode(ESTV_RipOutputMode mode, bool save)
{
    KLOG_SCOPE();
    m_output_mode = mode;
    return this->Message_Save(save);
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::output_file_mode(int32_t mode, bool save)
{
    KLOG_SCOPE();
    m_output_file_mode = mode;
    return this->Message_Save(save);
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::scale(float value, bool save)
{
    KLOG_SCOPE();
    m_scale = value;
    return this->Message_Save(save);
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::margin(const SMargin& value, bool save)
{
    KLOG_SCOPE();
    m_margin = value;
    return this->Message_Save(save);
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::Usage()
{
    KLOG_SCOPE();
    using A = ripjson_messages::Adapter<TBase>;
    const std::wstring file = ripjson_messages::Example_File<A>("command_rip");
    const std::wstring input = L"Example/image.tif";
    const std::wstring output; // none given: beside the input
    Serialize_command_rip_T command;
    command.input_file(input, false);
    command.output_file(output.empty() ? input + L".prn" : output, false);
    command.output_file_mode(0664, false);
    command.driver_file(L"RipDriver/Example.prs", false);
    command.modeId(0, false);
    command.output_mode(ESTV_RipOutputMode::File, false);
    if (!A::TreeOfTexts)
        command.scale(50.0f, false);
    command.Serialize(file);
    command.Init();
    command.Deserialize(file);
    return true;
}

template <class TBase>
std::wstring Serialize_command_rip_T<TBase>::XmlFileName() const
{
    return L"command_rip.json";
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::Root_Write(Document& root) const
{
    KLOG_SCOPE();
    if (command_write(root) && doc_write(root) && driver_write(root) && modeId_write(root) && range_write(root) &&
        output_write(root) && scale_write(root) && margin_write(root))
        return true;
    return ripjson_messages::Step_Failed("write the rip command");
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::Root_Read(const Document& root)
{
    KLOG_SCOPE();
    if (command_read(root) && doc_read(root) && driver_read(root) && modeId_read(root) && range_read(root) &&
        output_read(root) && scale_read(root) && margin_read(root))
        return true;
    return ripjson_messages::Step_Failed("read the rip command");
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::command_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Text_Put(root, "command", EnumHelper::Enum2String_Eng(m_command));
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::doc_write(Document& root) const
{
    using A = ripjson_messages::Adapter<TBase>;
    return A::Object_Put(root, "doc", [this](Document& doc) {
        A::Text_Put(doc, "name", ripjson_messages::Utf8(m_input_file));
        return true;
    });
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::driver_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Text_Put(root, "prs", ripjson_messages::Utf8(m_driver_file));
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::modeId_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Int_Put(root, "modeId", m_modeId);
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::range_write(Document& root) const
{
    if (!m_range.empty())
        ripjson_messages::Adapter<TBase>::Pairs_Put(root, "range", m_range);
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::output_write(Document& root) const
{
    KLOG_SCOPE();
    using A = ripjson_messages::Adapter<TBase>;
    bool written = false;
    if (m_output_mode == ESTV_RipOutputMode::File)
        written = A::Object_Put(root, "output", [this](Document& output) { return output_file_write(output); });
    else if (m_output_mode == ESTV_RipOutputMode::Plugin)
        written = A::Object_Put(root, "output", [this](Document& output) { return output_plugin_write(output); });
    else
        KLOG(Error) << "failure: output mode " << static_cast<int32_t>(m_output_mode) << " selects no output";
    return written || ripjson_messages::Step_Failed("write \"output\"");
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::output_file_write(Document& output) const
{
    KLOG_SCOPE();
    using A = ripjson_messages::Adapter<TBase>;
    if (m_output_file.empty())
        return ripjson_messages::Step_Failed("an output file is required");
    return A::Object_Put(output, "file", [this](Document& file) {
        A::Text_Put(file, "name", ripjson_messages::Utf8(m_output_file));
        A::Int_Put(file, "mode", m_output_file_mode);
        return true;
    });
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::output_plugin_write(Document& output) const
{
    KLOG_SCOPE();
    using A = ripjson_messages::Adapter<TBase>;
    if (m_output_plugin.empty() || m_output_file.empty())
        return ripjson_messages::Step_Failed("a plug-in and an output file are required");
    return A::Object_Put(output, "plugin", [this](Document& plugin) {
        A::Text_Put(plugin, "name", ripjson_messages::Utf8(m_output_plugin));
        A::Text_Put(plugin, "param", ripjson_messages::Utf8(m_output_file));
        return true;
    });
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::scale_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Float_Put(root, "scale", m_scale);
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::margin_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Floats_Put(root, "margin", m_margin.values.data(), m_margin.values.size());
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::command_read(const Document& root)
{
    std::string name;
    if (ripjson_messages::Adapter<TBase>::Text_Get(root, "command", ERipJsonAbsent::Keep, name))
        m_command = EnumHelper::String2Enum(name, m_command);
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::doc_read(const Document& root)
{
    using A = ripjson_messages::Adapter<TBase>;
    return A::Object_Get(root, "doc", [this](const Document& doc) {
        ripjson_messages::Text_Read<A>(doc, "name", ERipJsonAbsent::Keep, m_input_file);
        return true;
    });
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::driver_read(const Document& root)
{
    ripjson_messages::Text_Read<ripjson_messages::Adapter<TBase>>(root, "prs", ERipJsonAbsent::Keep, m_driver_file);
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::modeId_read(const Document& root)
{
    ripjson_messages::Adapter<TBase>::Int_Get(root, "modeId", {.absent = ERipJsonAbsent::Default, .treeFallback = -1},
                                              m_modeId);
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::range_read(const Document& root)
{
    ripjson_messages::Adapter<TBase>::Pairs_Get(root, "range", m_range);
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::output_read(const Document& root)
{
    using A = ripjson_messages::Adapter<TBase>;
    return A::Object_Get(root, "output", [this](const Document& output) {
        return A::Object_Get(output, "file", [this](const Document& file) { return output_file_read(file); });
    });
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::output_file_read(const Document& file)
{
    using A = ripjson_messages::Adapter<TBase>;
    ripjson_messages::Text_Read<A>(file, "name", ERipJsonAbsent::Keep, m_output_file);
    A::Int_Get(file, "mode", {}, m_output_file_mode);
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::scale_read(const Document& root)
{
    ripjson_messages::Adapter<TBase>::Float_Get(root, "scale", m_scale);
    return true;
}

template <class TBase>
bool Serialize_command_rip_T<TBase>::margin_read(const Document& root)
{
    ripjson_messages::Adapter<TBase>::Floats_Get(root, "margin", m_margin.values.data(), m_margin.values.size());
    return true;
}

// ---- the queryMode answer ----

template <class TBase>
Serialize_result_queryMode_T<TBase>::Serialize_result_queryMode_T()
{
    Init();
}

template <class TBase>
Serialize_result_queryMode_T<TBase>::~Serialize_result_queryMode_T() = default;

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::Init()
{
    m_name.clear();
    m_result = 0;
    m_mode_list.clear();
    return true;
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::result(int32_t code, bool save)
{
    KLOG_SCOPE();
    m_result = code;
    return this->Message_Save(save);
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::name(const std::wstring& text, bool save)
{
    KLOG_SCOPE();
    m_name = text;
    return this->Message_Save(save);
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::mode_list(const std::vector<SMode>& modes, bool save)
{
    KLOG_SCOPE();
    if (&modes != &m_mode_list)
        m_mode_list = modes;
    return this->Message_Save(save);
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::Usage()
{
    KLOG_SCOPE();
    using A = ripjson_messages::Adapter<TBase>;
    const std::wstring file = ripjson_messages::Example_File<A>("result_queryMode");
    Serialize_result_queryMode_T answer;
    answer.name(L"command:queryMode", false);
    answer.result(13, false);
    answer.mode_list({{.name = L"mode-0", .id = 0, .dpi = L"v720x1800dpi", .paper = L"pp-720x1800", .ink = L"CMYKW"},
                      {.name = A::TreeOfTexts ? L"mode-1" : L"mode-1中文",
                       .id = 1,
                       .dpi = L"v720x600dpi",
                       .paper = L"pp-720x600",
                       .ink = L"CMYK"}},
                     false);
    if (A::TreeOfTexts)
        answer.Serialize(file);
    answer.Init();
    answer.Deserialize(file);
    return true;
}

template <class TBase>
std::wstring Serialize_result_queryMode_T<TBase>::XmlFileName() const
{
    return L"result_queryMode.json";
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::Root_Write(Document& root) const
{
    KLOG_SCOPE();
    if (modes_write(root) && name_write(root) && result_write(root))
        return true;
    return ripjson_messages::Step_Failed("write the queryMode answer");
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::Root_Read(const Document& root)
{
    KLOG_SCOPE();
    if (modes_read(root) && name_read(root) && result_read(root))
        return true;
    return ripjson_messages::Step_Failed("read the queryMode answer");
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::modes_write(Document& root) const
{
    using A = ripjson_messages::Adapter<TBase>;
    if (m_mode_list.empty())
        return true;
    return A::Objects_Put(root, "modes", m_mode_list.size(), [this](size_t index, Document& entry) {
        const SMode& mode = m_mode_list[index];
        A::Text_Put(entry, "dpi", ripjson_messages::Utf8(mode.dpi));
        A::Int_Put(entry, "id", mode.id);
        A::Text_Put(entry, "ink", ripjson_messages::Utf8(mode.ink));
        A::Text_Put(entry, "name", ripjson_messages::Utf8(mode.name));
        A::Text_Put(entry, "paper", ripjson_messages::Utf8(mode.paper));
        return true;
    });
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::name_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Text_Put(root, "name", ripjson_messages::Utf8(m_name));
    return true;
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::result_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Int_Put(root, "result", m_result);
    return true;
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::modes_read(const Document& root)
{
    using A = ripjson_messages::Adapter<TBase>;
    m_mode_list.clear();
    return A::Objects_Get(root, "modes", [this](const Document& entry) {
        SMode mode;
        ripjson_messages::Text_Read<A>(entry, "dpi", ERipJsonAbsent::Required, mode.dpi);
        ripjson_messages::Text_Read<A>(entry, "ink", ERipJsonAbsent::Required, mode.ink);
        ripjson_messages::Text_Read<A>(entry, "name", ERipJsonAbsent::Required, mode.name);
        ripjson_messages::Text_Read<A>(entry, "paper", ERipJsonAbsent::Required, mode.paper);
        A::Int_Get(entry, "id", {.absent = ERipJsonAbsent::Required, .treeFallback = -1}, mode.id);
        m_mode_list.push_back(std::move(mode));
        return true;
    });
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::name_read(const Document& root)
{
    ripjson_messages::Text_Read<ripjson_messages::Adapter<TBase>>(root, "name", ERipJsonAbsent::Default, m_name);
    return true;
}

template <class TBase>
bool Serialize_result_queryMode_T<TBase>::result_read(const Document& root)
{
    ripjson_messages::Adapter<TBase>::Int_Get(root, "result", {.absent = ERipJsonAbsent::Default, .treeFallback = -1},
                                              m_result);
    return true;
}

// ---- the rip answer ----

template <class TBase>
Serialize_result_rip_T<TBase>::Serialize_result_rip_T()
{
    Init();
}

template <class TBase>
Serialize_result_rip_T<TBase>::~Serialize_result_rip_T() = default;

template <class TBase>
bool Serialize_result_rip_T<TBase>::Init()
{
    m_result = 0;
    return true;
}

template <class TBase>
bool Serialize_result_rip_T<TBase>::result(int32_t code, bool save)
{
    KLOG_SCOPE();
    m_result = code;
    return this->Message_Save(save);
}

template <class TBase>
bool Serialize_result_rip_T<TBase>::Usage()
{
    KLOG_SCOPE();
    Serialize_result_rip_T answer;
    answer.result(13, false);
    answer.Serialize();
    answer.result(0, false);
    answer.Deserialize(ripjson_messages::Example_File<ripjson_messages::Adapter<TBase>>("result_rip"));
    return true;
}

template <class TBase>
std::wstring Serialize_result_rip_T<TBase>::XmlFileName() const
{
    return L"result_rip.json";
}

template <class TBase>
bool Serialize_result_rip_T<TBase>::Root_Write(Document& root) const
{
    KLOG_SCOPE();
    return result_write(root) || ripjson_messages::Step_Failed("write the rip answer");
}

template <class TBase>
bool Serialize_result_rip_T<TBase>::Root_Read(const Document& root)
{
    KLOG_SCOPE();
    return result_read(root) || ripjson_messages::Step_Failed("read the rip answer");
}

template <class TBase>
bool Serialize_result_rip_T<TBase>::result_write(Document& root) const
{
    ripjson_messages::Adapter<TBase>::Int_Put(root, "result", m_result);
    return true;
}

template <class TBase>
bool Serialize_result_rip_T<TBase>::result_read(const Document& root)
{
    ripjson_messages::Adapter<TBase>::Int_Get(root, "result", {.absent = ERipJsonAbsent::Default, .treeFallback = -1},
                                              m_result);
    return true;
}
