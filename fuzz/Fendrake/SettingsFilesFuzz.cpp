// Arbitrary bytes as each first-level settings file and as the job list: every load ends without a
// crash or a hang, whatever it reports.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "BoostXmlSerialize_Base.h"
#include "CPasswordHash.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_HeadBoardName.h"
#include "GC_Helper.h"
#include "Serialize_CaliDescription.h"
#include "Serialize_JobInformation.h"
#include "Serialize_UIConfig.h"

namespace fs = std::filesystem;

namespace
{
fs::path SettingsFolder()
{
    return fs::path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable";
}

void File_Write(const char* name, const uint8_t* data, size_t size)
{
    std::ofstream out(SettingsFolder() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

template <class T>
void Load(const char* name, const uint8_t* data, size_t size)
{
    File_Write(name, data, size);
    T settings;
    settings.Deserialize();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fs::create_directories(SettingsFolder());
    // A clear password in the input is hashed at load: keep that cheap.
    CPasswordHash::Iterations_Set(1000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Load<CSerialize_CommonBasic>("CommonBasic.xml", data, size);
    Load<CSerialize_HeadBoardName>("HeadBoardName.xml", data, size);
    Load<Serialize_CaliDescription>("CaliDescription.xml", data, size);
    Load<Serialize_UIConfig>("UIConfig.xml", data, size);
    Load<Serialize_JobInformation>("JobInformation.xml", data, size);
    return 0;
}
