#include "BI_Helper.h"

#include <mutex>
#include <optional>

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
} // namespace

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
