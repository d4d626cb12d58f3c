#include "MainKetterbyOperate.h"

#include <mutex>

#include "CCustomBoostLog.h"

namespace
{
struct SKetterbyBarcode
{
    std::mutex mutex;
    std::wstring text;
    bool failNext = false;
};

SKetterbyBarcode& Ketterby_Barcode()
{
    static SKetterbyBarcode barcode;
    return barcode;
}
} // namespace

bool MainKetterbyOperate::Barcode_get(std::wstring& text)
{
    KLOG_SCOPE();
    SKetterbyBarcode& barcode = Ketterby_Barcode();
    const std::lock_guard<std::mutex> lock(barcode.mutex);
    if (barcode.failNext)
    {
        barcode.failNext = false;
        KLOG(Error) << "failure: the main board's barcode was not read";
        return false;
    }
    text = barcode.text;
    return true;
}

void MainKetterbyOperate::Barcode_Test_Set(const std::wstring& text)
{
    SKetterbyBarcode& barcode = Ketterby_Barcode();
    const std::lock_guard<std::mutex> lock(barcode.mutex);
    barcode.text = text;
}

void MainKetterbyOperate::Barcode_Test_FailNext()
{
    SKetterbyBarcode& barcode = Ketterby_Barcode();
    const std::lock_guard<std::mutex> lock(barcode.mutex);
    barcode.failNext = true;
}
