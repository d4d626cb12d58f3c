// Arbitrary bytes as a whole-configuration settings file for import and as a zlib stream for the
// inflater, against a throw-away store in the start folder (scripts/fuzz makes it a temporary folder):
// no crash, nothing past the caps, and the running settings unchanged unless the file imported whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "BoostXmlSerialize_Base.h"
#include "ConfigFileInOut.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"

namespace fs = std::filesystem;

namespace
{
fs::path SettingsImportFuzz_Folder()
{
    return fs::path(BoostXmlHelper::StartFolder_Get());
}

void SettingsImportFuzz_Check(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The running settings: every object's text, as an export holds them (without writing a file).
std::string SettingsImportFuzz_Now()
{
    std::string all;
    for (const auto& storeClass : wendlecot_detail::StoreClasses_Get())
    {
        std::string text;
        SettingsImportFuzz_Check(storeClass.running().Serialize_Text(text), "an object's text");
        all += text;
    }
    return all;
}
} // namespace

// The settings every input starts from (the baseline's texts).
std::string& SettingsImportFuzz_Baseline()
{
    static std::string baseline;
    return baseline;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fs::create_directories(SettingsImportFuzz_Folder() / "AssemblyData" / "Variable");
    SettingsImportFuzz_Baseline() = SettingsImportFuzz_Now();
    SettingsImportFuzz_Check(ConfigFileInOut::Setting_Current_2_File(
                                 FileHelper::wide_path_get(SettingsImportFuzz_Folder() / "baseline.cfg")),
                             "baseline export");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As an import file.
    const fs::path file = SettingsImportFuzz_Folder() / "import.cfg";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::wstring account;
    if (ConfigFileInOut::Setting_File_2_Current(FileHelper::wide_path_get(file), account))
    {
        // Back to the baseline for the next input.
        std::wstring again;
        SettingsImportFuzz_Check(ConfigFileInOut::Setting_File_2_Current(
                                     FileHelper::wide_path_get(SettingsImportFuzz_Folder() / "baseline.cfg"), again),
                                 "baseline import");
    }
    else
    {
        SettingsImportFuzz_Check(!account.empty(), "a refusal without an account");
        SettingsImportFuzz_Check(SettingsImportFuzz_Now() == SettingsImportFuzz_Baseline(),
                                 "a refused import changed the settings");
    }

    // As a zlib stream: what inflates stays within the cap and is what zlib itself makes of it.
    ExpandBuffer in;
    ExpandBuffer out;
    if (size > 0 && !in.buffer(data, static_cast<int>(size)))
        return 0;
    if (ConfigFileInOut::Decompress_Buffer_2_Buffer(in, out))
    {
        SettingsImportFuzz_Check(static_cast<uint64_t>(out.m_validLen) <= ConfigFileInOut::Decompress_MaxBytes,
                                 "output past the cap");
        std::vector<uint8_t> check(static_cast<size_t>(out.m_validLen) + 1);
        uLongf length = static_cast<uLongf>(check.size());
        SettingsImportFuzz_Check(uncompress(check.data(), &length, data, static_cast<uLong>(size)) == Z_OK &&
                                     length == static_cast<uLongf>(out.m_validLen) &&
                                     std::equal(check.begin(), check.begin() + static_cast<long>(length), out.m_buffer),
                                 "inflated otherwise than zlib");
    }
    else
        SettingsImportFuzz_Check(out.m_validLen == 0, "output left after a refusal");
    return 0;
}
