// The time of one settings save through the one save path (temporary file, fsync, rename, fsync of
// the folder), against the same replacement without the two flushes, on the disk of the working folder.
// The file is a typical settings file: four records of fifteen values, about 3 KB of XML.
#include "BoostXmlSerialize_Base.h"
#include "FileHelper.h"
#include "KestraneFile.h"

#include <benchmark/benchmark.h>

#include <boost/property_tree/ptree.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

class CTypicalSettings : public BoostXmlSerialize_Base
{
public:
    int32_t m_generation = 0;

protected:
    std::wstring XmlFileName() const override { return L"Typical.xml"; }
    bool Root_Write(boost::property_tree::ptree& root) const override
    {
        for (const char* record : {"AxisCommon_x", "AxisCommon_y", "AxisCommon_z", "AxisCommon_tray"})
        {
            boost::property_tree::ptree& node = root.add(record, "");
            for (int i = 0; i < 15; ++i)
                node.put("value_" + std::to_string(i) + "_mm", 1000.25 * i + m_generation);
        }
        return true;
    }
};

fs::path Folder_Get()
{
    const fs::path folder = fs::current_path() / "bench_settings_save";
    fs::create_directories(folder);
    return folder;
}

std::string Typical_Bytes(const fs::path& folder)
{
    CTypicalSettings settings;
    const fs::path path = folder / "Typical.xml";
    settings.Serialize(FileHelper::wide_path_get(path));
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The whole save of a settings class: the tree, its XML text and the flushed replacement.
void BM_SettingsSave(benchmark::State& state)
{
    const fs::path folder = Folder_Get();
    const std::wstring path = FileHelper::wide_path_get(folder / "Typical.xml");
    CTypicalSettings settings;
    for (auto _ : state)
    {
        ++settings.m_generation;
        if (!settings.Serialize(path))
            state.SkipWithError("the save failed");
    }
    state.counters["bytes"] = static_cast<double>(Typical_Bytes(folder).size());
    fs::remove_all(folder);
}

// The replacement alone, with (1) and without (0) the flushes.
void BM_FileReplace(benchmark::State& state)
{
    const fs::path folder = Folder_Get();
    const std::string bytes = Typical_Bytes(folder);
    const fs::path path = folder / "Replaced.xml";
    const bool flush = state.range(0) != 0;
    std::string reason;
    for (auto _ : state)
    {
        if (!kestrane::File_Replace(path, bytes.data(), bytes.size(), reason, flush))
            state.SkipWithError(reason.c_str());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    fs::remove_all(folder);
}
} // namespace

BENCHMARK(BM_SettingsSave)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FileReplace)->ArgName("flush")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

