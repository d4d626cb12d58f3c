#include "BI_Helper.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "CSerialize_DPConfig.h"
#include "GC_Helper.h"

namespace
{
std::mutex& BoardInfo_Mutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<int>& BoardInfo_Style()
{
    static std::optional<int> style;
    return style;
}

std::atomic<int> g_ketterbyInitializeCount{0};
std::atomic<int> g_ketterbyUnInitializeCount{0};
} // namespace

bool BI_Helper::Initialize()
{
    const int style = GC_Helper::DPConfig().CommonData().PrinterStyle;
    {
        const std::lock_guard<std::mutex> hold(BoardInfo_Mutex());
        BoardInfo_Style() = style;
    }
    ++g_ketterbyInitializeCount;
    return true;
}

bool BI_Helper::UnInitialize()
{
    {
        const std::lock_guard<std::mutex> hold(BoardInfo_Mutex());
        BoardInfo_Style().reset();
    }
    ++g_ketterbyUnInitializeCount;
    return true;
}

int BI_Helper::InitializeCount_Get()
{
    return g_ketterbyInitializeCount.load();
}

int BI_Helper::UnInitializeCount_Get()
{
    return g_ketterbyUnInitializeCount.load();
}

SoftPassword& BI_Helper::SoftPassword_get()
{
    // Never destroyed: a page or thread may still ask while the process ends.
    static SoftPassword& lock = *new SoftPassword();
    return lock;
}

bool BI_Helper::PrinterStyle_Get(int& style)
{
    const std::lock_guard<std::mutex> hold(BoardInfo_Mutex());
    if (!BoardInfo_Style())
        return false;
    style = *BoardInfo_Style();
    return true;
}

void BI_Helper::PrinterStyle_Test_Set(int style)
{
    const std::lock_guard<std::mutex> hold(BoardInfo_Mutex());
    BoardInfo_Style() = style;
}

void BI_Helper::PrinterStyle_Test_Clear()
{
    const std::lock_guard<std::mutex> hold(BoardInfo_Mutex());
    BoardInfo_Style().reset();
}
