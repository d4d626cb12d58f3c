#pragma once
// The RIP library's answer to "queryMode": the driver's name, a result code and its print modes.
// {"modes":[{"dpi":..,"id":..,"ink":..,"name":..,"paper":..},...],"name":..,"result":..}; "modes"
// only when the list is not empty (the entries' keys in that order in every flavour).
//
// Reading first empties the mode list, then appends one mode per entry of "modes"; "name" and
// "result" are taken when present (the property tree: an absent "name" is empty, an absent "result"
// -1). The answer is outside input: how each flavour takes a value of the wrong kind is
// RipJsonAdapter.h's; where a strict flavour raises, the read fails with the modes read before kept.
//
// One class template for the three flavours: Serialize_result_queryMode (boost.json; the one the
// facade fills), Serialize_result_queryMode_nlohmann, Serialize_result_queryMode_ptree.
#include <cstdint>
#include <string>
#include <vector>

#include "RipJsonMessage_T.h"

template <class TBase>
class Serialize_result_queryMode_T : public RipJsonMessage_T<TBase>
{
public:
    using Document = typename TBase::Document;

    // One print mode of the queried driver.
    struct SMode
    {
        std::wstring name;  // as the RIP shows it
        int32_t id = 0;     // the rip command's "modeId"
        std::wstring dpi;   // resolution text
        std::wstring paper;
        std::wstring ink;   // ink-set text

        bool operator==(const SMode&) const = default;
    };

    Serialize_result_queryMode_T();
    ~Serialize_result_queryMode_T() override;

    // Name empty, code 0, no modes; true.
    bool Init();

    int32_t result() const { return m_result; }
    const std::wstring& name() const { return m_name; }
    const std::vector<SMode>& mode_list() const { return m_mode_list; }
    // Stored; save: the answer writes itself to its own file, false when that fails (value kept).
    bool result(int32_t code, bool save);
    bool name(const std::wstring& text, bool save);
    bool mode_list(const std::vector<SMode>& modes, bool save);

    // Sample: an answer "command:queryMode" with code 13 and two modes, read from its example file
    // below the start folder (the property tree writes it there first). Always true.
    static bool Usage();

protected:
    std::wstring XmlFileName() const override;
    bool Root_Write(Document& root) const override;
    bool Root_Read(const Document& root) override;

private:
    bool modes_write(Document& root) const;
    bool name_write(Document& root) const;
    bool result_write(Document& root) const;
    bool modes_read(const Document& root);
    bool name_read(const Document& root);
    bool result_read(const Document& root);

    std::wstring m_name;
    int32_t m_result = 0;
    std::vector<SMode> m_mode_list;
};

extern template class Serialize_result_queryMode_T<JsonSerialize_Base_boost>;
extern template class Serialize_result_queryMode_T<JsonSerialize_Base_nlohmann>;
extern template class Serialize_result_queryMode_T<JsonSerialize_Base_boost_ptree>;

using Serialize_result_queryMode = Serialize_result_queryMode_T<JsonSerialize_Base_boost>;
using Serialize_result_queryMode_nlohmann = Serialize_result_queryMode_T<JsonSerialize_Base_nlohmann>;
using Serialize_result_queryMode_ptree = Serialize_result_queryMode_T<JsonSerialize_Base_boost_ptree>;
