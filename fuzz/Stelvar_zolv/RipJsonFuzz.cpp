// Feeds arbitrary bytes as a RIP service text to the reply, every command envelope and the colour
// template, and writes each back: the document base must turn every failure into a false result.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "BLW_Helper.h"
#include "Serialize_RipColorTemplate.h"
#include "Serialize_cmd.h"
#include "Serialize_cmd_result.h"

namespace
{
template <class D>
void RipJsonFuzz_Document(const std::string& text)
{
    D document;
    document.Deserialize_from_str(text);
    std::ostringstream out;
    document.Serialize(out);
    // What was written must read back.
    if (!out.str().empty())
    {
        D again;
        again.Deserialize_from_str(out.str());
    }
}
} // namespace

// Without the log files: every bad input writes its "failure" lines, and the files would take most of
// the run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    BLW_Helper::UnInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    RipJsonFuzz_Document<Serialize_cmd_result>(text);
    RipJsonFuzz_Document<Serialize_cmd_rip>(text);
    RipJsonFuzz_Document<Serialize_cmd_query>(text);
    RipJsonFuzz_Document<Serialize_cmd_start>(text);
    RipJsonFuzz_Document<Serialize_cmd_quit>(text);
    RipJsonFuzz_Document<Serialize_cmd_installDriver>(text);
    RipJsonFuzz_Document<Serialize_cmd_deleteDriver>(text);
    RipJsonFuzz_Document<Serialize_cmd_selectDriver>(text);
    RipJsonFuzz_Document<Serialize_cmd_modifyDriverPropertyTable>(text);
    RipJsonFuzz_Document<Serialize_RipColorTemplate>(text);
    return 0;
}
