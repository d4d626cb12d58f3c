// Arbitrary bytes as an "InitParam.xml" picked for import: the read and the import's check end without
// a crash or a hang, and a file the check accepts always applies (to a throw-away store in the start
// folder, which scripts/fuzz makes a temporary folder).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BoostXmlSerialize_Base.h"
#include "CSerialize_MotorParam.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Serialize_InitParam.h"

namespace fs = std::filesystem;

namespace
{
fs::path InitParamFuzz_Start()
{
    return fs::path(BoostXmlHelper::StartFolder_Get());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fs::create_directories(InitParamFuzz_Start() / "AssemblyData" / "Variable");
    // Every profile the import reads is stored, so that what the check decides comes from the file.
    for (const auto type : {EMotorParamType::X_Limit, EMotorParamType::Y_Init, EMotorParamType::Tray_Init,
                            EMotorParamType::Z_Init, EMotorParamType::Wiper_Init, EMotorParamType::Y2_Init})
        GC_Helper::MotorParam().MotorParam_Set(type, {CMotorParamHelper::MotorParamType_2_MotorId(type), 900, 90, 9, 5},
                                               false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path file = InitParamFuzz_Start() / "InitParam_import.xml";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Serialize_InitParam initParam;
    if (!initParam.Deserialize(FileHelper::wide_path_get(file)))
        return 0;
    const bool accepted = initParam.Local_Check();
    const bool applied = initParam.Local_2_File();
    if (accepted != applied)
    {
        std::fprintf(stderr, "the check %s the file, the apply %s\n", accepted ? "accepted" : "refused",
                     applied ? "succeeded" : "failed");
        std::abort();
    }
    return 0;
}
