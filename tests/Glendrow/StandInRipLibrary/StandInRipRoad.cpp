// The stand-in RIP library's "rip" through the output plug-in (StandInRipRoad.h).
#include "StandInRipRoad.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace
{
// The output plug-in's table as the outside library reads it: 56 bytes, 64-bit addresses.
struct SStandInPluginTable
{
    enum class ECode : int32_t
    {
        Success = 0,
        Failure = 1,
    };
    uint8_t version[4];
    uint32_t reserved;
    ECode (*start)(const char* path, void** handle);
    ECode (*write)(void* handle, const void* data, uint64_t count);
    void (*end)(void* handle, bool success);
    void (*cancel)(void* handle);
    const char* text1;
    const char* text2;
};
static_assert(sizeof(SStandInPluginTable) == 56);

std::string StandInRip_Result(int code)
{
    return R"({"result":)" + std::to_string(code) + "}";
}

// The source of the stream: the "doc" file, or a generated 0x4557524B raster (the header leads the
// first chunk; every chunk after it is the same body bytes).
class CStandInRipStream
{
public:
    CStandInRipStream(const std::string& doc, const SStandInRipAnswer& script)
        : m_chunk(size_t(std::max<uint64_t>(script.chunkBytes, 1)))
    {
        if (script.generatedLines <= 0)
        {
            m_file.open(doc, std::ios::binary);
            m_body.resize(m_chunk);
            return;
        }
        m_generated = true;
        m_left = 84 + uint64_t(script.generatedBytesPerLine) * uint64_t(script.generatedColours) *
                          uint64_t(script.generatedLines);
        m_body.resize(size_t(std::min<uint64_t>(m_chunk, m_left)));
        for (size_t i = 0; i < m_body.size(); ++i)
            m_body[i] = uint8_t(i * 7 + 3);
        m_first = m_body;
        const int32_t fields[] = {0x4557524B, 1, script.generatedBytesPerLine * 4, script.generatedLines,
                                  script.generatedColours, 2, 720, 600, 0, script.generatedBytesPerLine};
        std::vector<uint8_t> header(84, 0);
        std::memcpy(header.data(), fields, sizeof fields);
        std::memcpy(m_first.data(), header.data(), std::min(header.size(), m_first.size()));
    }
    bool Usable() const { return m_generated || m_file.is_open(); }
    // The next chunk; size 0 at the end. False when the file cannot be read.
    bool Next(const uint8_t*& data, size_t& size)
    {
        if (m_generated)
        {
            size = size_t(std::min<uint64_t>(m_chunk, m_left));
            m_left -= size;
            data = m_firstDone ? m_body.data() : m_first.data();
            m_firstDone = true;
            return true;
        }
        m_file.read(reinterpret_cast<char*>(m_body.data()), std::streamsize(m_body.size()));
        size = size_t(m_file.gcount());
        data = m_body.data();
        return !m_file.bad();
    }

private:
    size_t m_chunk;
    bool m_generated = false;
    bool m_firstDone = false;
    uint64_t m_left = 0;
    std::ifstream m_file;
    std::vector<uint8_t> m_first;
    std::vector<uint8_t> m_body;
};

} // namespace

std::string Rip_Carry_Out(const std::string& command, const SStandInRipAnswer& script)
{
    const nlohmann::json request = nlohmann::json::parse(command, nullptr, false);
    const nlohmann::json::json_pointer docName("/doc/name"), pluginName("/output/plugin/name"),
        pluginParam("/output/plugin/param");
    if (request.is_discarded() || !request.contains(docName) || !request[docName].is_string() ||
        !request.contains(pluginName) || !request[pluginName].is_string() || !request.contains(pluginParam) ||
        !request[pluginParam].is_string())
        return StandInRip_Result(2);
    CStandInRipStream stream(request[docName].get<std::string>(), script);
    if (!stream.Usable())
        return StandInRip_Result(6);

    void* plugin = ::dlopen(request[pluginName].get<std::string>().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin)
        return StandInRip_Result(12);
    using GetFunction = const SStandInPluginTable*();
    auto* get = reinterpret_cast<GetFunction*>(::dlsym(plugin, "GetStelvarOutputPlugin"));
    const SStandInPluginTable* table = get ? get() : nullptr;
    void* handle = nullptr;
    if (!table || table->start(request[pluginParam].get<std::string>().c_str(), &handle) !=
                      SStandInPluginTable::ECode::Success)
    {
        ::dlclose(plugin);
        return StandInRip_Result(12);
    }
    bool written = true;
    for (;;)
    {
        const uint8_t* data = nullptr;
        size_t size = 0;
        if (!stream.Next(data, size))
        {
            written = false;
            break;
        }
        if (size == 0)
            break;
        if (table->write(handle, data, size) != SStandInPluginTable::ECode::Success)
        {
            written = false;
            break;
        }
    }
    table->end(handle, written && !script.endFailed);
    ::dlclose(plugin);
    return StandInRip_Result(written ? 0 : 22);
}

