// Feeds arbitrary bytes as a RIP library text through the stream reads of the six answer classes and
// of the six commands (the three flavours of each message), and writes back what each read left: the
// document bases must turn every failure into a false result, and nothing may leave them.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "BLW_Helper.h"
#include "Serialize_command_queryMode.h"
#include "Serialize_command_rip.h"
#include "Serialize_result_queryMode.h"
#include "Serialize_result_rip.h"

namespace
{
template <class M>
void RipLibraryFuzz_Message(const std::string& text)
{
    M message;
    std::stringstream in(text);
    message.Deserialize(in);
    std::stringstream out;
    if (message.Serialize(out))
    {
        // What was written must read back.
        M again;
        std::stringstream back(out.str());
        again.Deserialize(back);
    }
}

template <template <class> class T>
void RipLibraryFuzz_Flavours(const std::string& text)
{
    RipLibraryFuzz_Message<T<JsonSerialize_Base_boost>>(text);
    RipLibraryFuzz_Message<T<JsonSerialize_Base_nlohmann>>(text);
    RipLibraryFuzz_Message<T<JsonSerialize_Base_boost_ptree>>(text);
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
    RipLibraryFuzz_Flavours<Serialize_result_queryMode_T>(text);
    RipLibraryFuzz_Flavours<Serialize_result_rip_T>(text);
    RipLibraryFuzz_Flavours<Serialize_command_queryMode_T>(text);
    RipLibraryFuzz_Flavours<Serialize_command_rip_T>(text);
    return 0;
}
