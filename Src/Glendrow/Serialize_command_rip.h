#pragma once
// The "rip" command of the RIP library: one RIP job (input document, driver file, print mode, output
// target). Keys, written in this order (the nlohmann flavour sorts them by bytes, nested objects too):
//     "command"  the kind's name, "rip"
//     "doc"      {"name": input path}, also when empty
//     "prs"      driver path, also when empty
//     "modeId"   the print mode, an "id" of the queryMode answer's modes
//     "range"    [[first, second], ...], only when the list is not empty
//     "output"   output mode 1: {"file": {"name": output path, "mode": file mode}};
//                output mode 3: {"plugin": {"name": plug-in path, "param": output path}}
//     "scale"    number
//     "margin"   [four numbers], the SMargin values in order
// A command whose output mode is neither 1 nor 3, or lacks a path its mode needs (1: the output
// path; 3: the plug-in path and the output path), cannot be written: "failure" is logged by each
// writer on the way up, the keys after "range" are not written and no text is produced.
//
// Reading takes the keys in the same order, each only when present (the property tree: an absent
// "modeId" sets -1). "range" pairs are added behind the pairs held; "output" gives back only the
// "file" object's path and mode (the plug-in and the output mode are not read); "margin" gives its
// first items, up to four. How each flavour takes a value of the wrong kind: RipJsonAdapter.h.
//
// One class template for the three flavours: Serialize_command_rip (boost.json: "scale" and the
// margins rounded half away from zero to 32-bit integers; a value that is not finite or leaves the
// 32-bit range fails the write), Serialize_command_rip_nlohmann (floating-point numbers),
// Serialize_command_rip_ptree (texts of 9 significant digits).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ESTV_Command.h"
#include "ESTV_RipOutputMode.h"
#include "RipJsonMessage_T.h"

template <class TBase>
class Serialize_command_rip_T : public RipJsonMessage_T<TBase>
{
public:
    using Document = typename TBase::Document;

    // Four margins in the RIP library's order; what each edge is, the library decides.
    struct SMargin
    {
        std::array<float, 4> values{};

        // All four 0; true.
        bool Init()
        {
            values.fill(0.0f);
            return true;
        }
        bool operator==(const SMargin&) const = default;
    };

    Serialize_command_rip_T();
    ~Serialize_command_rip_T() override;

    // Every member but the output mode to its default: kind rip, the four paths empty, mode id -1,
    // the range list exactly (1, 1), scale 100, file mode 438 (octal 666), margins 0. True.
    bool Init();

    ESTV_Command command() const { return m_command; }
    const std::wstring& input_file() const { return m_input_file; }
    ESTV_RipOutputMode output_mode() const { return m_output_mode; }
    const std::wstring& output_file() const { return m_output_file; }
    int32_t output_file_mode() const { return m_output_file_mode; }
    const std::wstring& output_plugin() const { return m_output_plugin; }
    const std::wstring& driver_file() const { return m_driver_file; }
    int32_t modeId() const { return m_modeId; }
    float scale() const { return m_scale; }
    const SMargin& margin() const { return m_margin; }

    // The paths and the mode id are stored; their save flag has no effect. True.
    bool input_file(const std::wstring& path, bool save);
    bool output_file(const std::wstring& path, bool save);
    bool output_plugin(const std::wstring& path, bool save);
    bool driver_file(const std::wstring& path, bool save);
    bool modeId(int32_t id, bool save);
    // Stored; save: the command writes itself to its own file, false when that fails (value kept).
    bool output_mode(ESTV_RipOutputMode mode, bool save);
    bool output_file_mode(int32_t mode, bool save);
    bool scale(float value, bool save);
    bool margin(const SMargin& value, bool save);

    // Sample: a command with sample paths (the output path, when none is given, the input path with
    // ".prn"), file mode 436 (octal 664), mode id 0, output mode 1 and (but in the property tree) a
    // sample scale, written to its example file below the start folder, reset and read back. True.
    static bool Usage();

protected:
    std::wstring XmlFileName() const override;
    bool Root_Write(Document& root) const override;
    bool Root_Read(const Document& root) override;

private:
    bool command_write(Document& root) const;
    bool doc_write(Document& root) const;
    bool driver_write(Document& root) const;
    bool modeId_write(Document& root) const;
    bool range_write(Document& root) const;
    bool output_write(Document& root) const;
    bool output_file_write(Document& output) const;
    bool output_plugin_write(Document& output) const;
    bool scale_write(Document& root) const;
    bool margin_write(Document& root) const;
    bool command_read(const Document& root);
    bool doc_read(const Document& root);
    bool driver_read(const Document& root);
    bool modeId_read(const Document& root);
    bool range_read(const Document& root);
    bool output_read(const Document& root);
    bool output_file_read(const Document& file);
    bool scale_read(const Document& root);
    bool margin_read(const Document& root);

    ESTV_Command m_command = ESTV_Command::rip;
    std::wstring m_input_file;
    ESTV_RipOutputMode m_output_mode{};
    std::wstring m_output_file;
    int32_t m_output_file_mode = 0;
    std::wstring m_output_plugin;
    std::wstring m_driver_file;
    int32_t m_modeId = -1;
    std::vector<SRipRange> m_range;
    float m_scale = 100.0f;
    SMargin m_margin;
};

extern template class Serialize_command_rip_T<JsonSerialize_Base_boost>;
extern template class Serialize_command_rip_T<JsonSerialize_Base_nlohmann>;
extern template class Serialize_command_rip_T<JsonSerialize_Base_boost_ptree>;

using Serialize_command_rip = Serialize_command_rip_T<JsonSerialize_Base_boost>;
using Serialize_command_rip_nlohmann = Serialize_command_rip_T<JsonSerialize_Base_nlohmann>;
using Serialize_command_rip_ptree = Serialize_command_rip_T<JsonSerialize_Base_boost_ptree>;
