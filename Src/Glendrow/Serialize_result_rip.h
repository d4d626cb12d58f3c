#pragma once
// The RIP library's answer to "rip": {"result": code}, 0 when the library ran the job, otherwise its
// error code (the job's texts: Stelvar_Command_rip). Reading takes "result" when present (the property
// tree: absent or not a 32-bit decimal integer, -1); a value of the wrong kind: RipJsonAdapter.h.
//
// One class template for the three flavours: Serialize_result_rip (boost.json; the job's),
// Serialize_result_rip_nlohmann, Serialize_result_rip_ptree.
#include <cstdint>
#include <string>

#include "RipJsonMessage_T.h"

template <class TBase>
class Serialize_result_rip_T : public RipJsonMessage_T<TBase>
{
public:
    using Document = typename TBase::Document;

    Serialize_result_rip_T();
    ~Serialize_result_rip_T() override;

    // Code 0; true.
    bool Init();

    int32_t result() const { return m_result; }
    // Stored; save: the answer writes itself to its own file, false when that fails (value kept).
    bool result(int32_t code, bool save);

    // Sample: an answer with code 13 written to its own file, the code set to 0 and its example file
    // below the start folder read. Always true.
    bool Usage();

protected:
    std::wstring XmlFileName() const override;
    bool Root_Write(Document& root) const override;
    bool Root_Read(const Document& root) override;

private:
    bool result_write(Document& root) const;
    bool result_read(const Document& root);

    int32_t m_result = 0;
};

extern template class Serialize_result_rip_T<JsonSerialize_Base_boost>;
extern template class Serialize_result_rip_T<JsonSerialize_Base_nlohmann>;
extern template class Serialize_result_rip_T<JsonSerialize_Base_boost_ptree>;

using Serialize_result_rip = Serialize_result_rip_T<JsonSerialize_Base_boost>;
using Serialize_result_rip_nlohmann = Serialize_result_rip_T<JsonSerialize_Base_nlohmann>;
using Serialize_result_rip_ptree = Serialize_result_rip_T<JsonSerialize_Base_boost_ptree>;
