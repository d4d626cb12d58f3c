// Feeds arbitrary bytes in arbitrary chunk splits through the output plug-in's callback table into a
// temporary file: nothing may crash, the file must hold exactly the bytes given (kept by a successful
// end, gone after a failed one), and every progress posted must lie within 0 to 100, from 0 to 100.
//
// Input: one byte of flags (bit 0: the job succeeds, bit 1: a cancel halfway, bits 2-7: the number of
// chunk-size bytes that follow), the chunk-size bytes (used in turn), then the stream.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BLW_Helper.h"
#include "CM_Helper.h"
#include "Pashmere.h"

namespace
{
std::string g_pluginFuzzPath;

size_t PluginFuzz_Chunk(uint8_t code)
{
    // Small chunks around the header's edges, and larger ones of whole kilobytes.
    return code < 128 ? code : size_t(code - 127) * 1024;
}

void PluginFuzz_Check(bool holds)
{
    if (!holds)
        std::abort();
}
} // namespace

// Without the log files: every refused write logs its "failure" lines.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    BLW_Helper::UnInitialize();
    g_pluginFuzzPath = (std::filesystem::current_path() / ("fuzz_plugin_stream_" + std::to_string(::getpid()) + ".prn")).string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const size_t codes = std::min<size_t>(flags >> 2, size - 1);
    const uint8_t* code = data + 1;
    const uint8_t* stream = data + 1 + codes;
    const size_t streamSize = size - 1 - codes;

    const OutputPluginTable* table = GetStelvarOutputPlugin();
    CM_Helper::Recorder_Start();
    void* handle = nullptr;
    PluginFuzz_Check(table->pluginStart(g_pluginFuzzPath.c_str(), &handle) == OutputPluginReturnCode::Success);
    bool cancelled = false;
    for (size_t at = 0, turn = 0; at < streamSize; ++turn)
    {
        size_t chunk = codes > 0 ? PluginFuzz_Chunk(code[turn % codes]) : streamSize;
        chunk = std::min(chunk, streamSize - at);
        // A chunk of 0 bytes is a write of nothing; after a run of them the rest goes at once.
        if (chunk == 0 && turn >= 64)
            chunk = streamSize - at;
        table->pluginWrite(handle, stream + at, chunk);
        at += chunk;
        if ((flags & 2) && !cancelled && at >= streamSize / 2)
        {
            table->pluginCancel(handle);
            cancelled = true;
        }
    }
    const bool success = flags & 1;
    table->pluginEnd(handle, success);

    if (success)
    {
        std::ifstream in(g_pluginFuzzPath, std::ios::binary);
        const std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        PluginFuzz_Check(written.size() == streamSize && std::equal(written.begin(), written.end(), stream));
    }
    else
        PluginFuzz_Check(!std::filesystem::exists(g_pluginFuzzPath));

    const std::vector<SBrannochMessage> messages = CM_Helper::Recorded_Get();
    PluginFuzz_Check(messages.size() >= 2);
    float previous = 0.0f;
    for (size_t i = 0; i < messages.size(); ++i)
    {
        PluginFuzz_Check(messages[i].id == EBrannochId::RipFile_Generating && messages[i].payload.size() == sizeof(float));
        float percent = 0.0f;
        std::memcpy(&percent, messages[i].payload.data(), sizeof percent);
        PluginFuzz_Check(percent >= 0.0f && percent <= 100.0f && percent >= previous);
        PluginFuzz_Check(i != 0 || percent == 0.0f);
        PluginFuzz_Check(i + 1 != messages.size() || percent == 100.0f);
        previous = percent;
    }
    return 0;
}
