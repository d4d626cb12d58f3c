// Feeds arbitrary bytes as a RIP service text to the reply, every command envelope and the colour
// template, and writes each back: the document base must turn every failure into a false result. The
// same bytes also arrive as a reply on the wire: through the exchange's reply assembler in chunks of
// 1 to 1024 bytes whose sizes the first byte chooses, the joined reply parsed as the exchange does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "BLW_Helper.h"
#include "RipReplyAssembler.h"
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
void RipJsonFuzz_Assembler(const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    CRipReplyAssembler assembler;
    if (!assembler.Prepare())
        return;
    const unsigned seed = data[0];
    std::string expected;
    for (size_t at = 1, step = 0; at < size; ++step)
    {
        const size_t n = std::min<size_t>(1 + (seed * 131u + step * 17u + data[at]) % 1024u, size - at);
        const CRipReplyAssembler::EChunk chunk = assembler.Chunk_Add(data + at, n);
        const bool last = data[at + n - 1] == 0;
        expected.append(reinterpret_cast<const char*>(data + at), last ? n - 1 : n);
        at += n;
        // The reply is the bytes in order, without the NUL of the chunk that ended it.
        if (assembler.Text() != expected)
            std::abort();
        if (chunk == CRipReplyAssembler::EChunk::Complete)
        {
            if (!last)
                std::abort();
            Serialize_cmd_result reply;
            reply.Deserialize_from_str(assembler.Text());
            return;
        }
        if (chunk != CRipReplyAssembler::EChunk::More || last)
            std::abort();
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
    RipJsonFuzz_Assembler(data, size);
    return 0;
}
