/*
 * Forwards sink set-up and removal to CKestrane_Global and keeps the start folder that log paths
 * are built on.
 */
#include "BLW_Helper.h"

#include <filesystem>

#include "CKestrane_Global.h"
#include "KestranePath.h"

bool BLW_Helper::Initialize()
{
    return CKestrane_Global::Create(L"");
}

bool BLW_Helper::UnInitialize()
{
    KLOG_SCOPE();
    // Logged before Release, which removes the sinks this record needs.
    KLOG(Info) << "BLW_UnInitialize";
    return CKestrane_Global::Release();
}

void BLW_Helper::RotationSize_Set(uint64_t bytes)
{
    CKestrane_Global::RotationSize_Set(bytes);
}

bool BLW_Helper::SinksInstalled()
{
    return CKestrane_Global::IsCreated();
}

std::wstring BLW_Helper::StartFolder_Get()
{
    // Recorded on the first call, which the library's load makes.
    static const std::wstring startFolder = []
    {
        // With an error code the call reports failure without throwing, and "." is recorded
        // instead.
        std::error_code error;
        const auto path = std::filesystem::current_path(error);
        return error ? std::wstring(L".") : kestrane::WidePath_Get(path);
    }();
    return startFolder;
}
