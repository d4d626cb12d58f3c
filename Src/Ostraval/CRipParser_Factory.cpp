/*
 * Finds the reader for a raster file by letting each format try to open it, and gives readers back
 * by closing them before deletion.
 */
#include "CRipParser_Factory.h"

#include <memory>

#include "CCustomBoostLog.h"
#include "CRipParser_Formats.h"

namespace
{
template <class TReader> std::unique_ptr<CRipParser_Base> Reader_New()
{
    return std::make_unique<TReader>();
}

using ReaderCreator = std::unique_ptr<CRipParser_Base> (*)();
constexpr ReaderCreator g_readersInOrder[] = {
    &Reader_New<CRipParser_QH_1>,         &Reader_New<CRipParser_QOVA_1>,        &Reader_New<CRipParser_0x00005555_1>,
    &Reader_New<RipParser_0x0000FFFF>,    &Reader_New<CRipParser_0x00000000_1>,  &Reader_New<CRipParser_0x6D626F71_1>,
    &Reader_New<RipParser_0x18022502>,
};
} // namespace

CRipParser_Base* CRipParser_Factory::RipParser_Create(const std::wstring& path, bool report)
{
    KLOG_SCOPE();
    for (const ReaderCreator create : g_readersInOrder)
    {
        // A reader that refuses the file is destroyed at the end of its turn, so each format
        // starts fresh.
        std::unique_ptr<CRipParser_Base> reader = create();
        reader->Report_Set(report);
        if (reader->Open(path))
            return reader.release();
    }
    return nullptr;
}

bool CRipParser_Factory::RipParser_Release(CRipParser_Base*& reader)
{
    KLOG_SCOPE();
    if (!reader)
        return true;
    // Deleting only after a successful Close keeps the caller's pointer valid for another attempt.
    if (!reader->Close())
    {
        KLOG(Error) << "failure: close of the reader";
        return false;
    }
    delete reader;
    reader = nullptr;
    return true;
}
