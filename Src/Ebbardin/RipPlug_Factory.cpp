/*
 * Pairs each plug class with its reader in one table and walks it until a pair opens the file.
 * Every attempt gets a fresh plug and reader, and the first success is handed to the caller as a
 * raw pointer, which Plug_Release later closes and deletes.
 */
#include "RipPlug_Factory.h"

#include <atomic>
#include <memory>

#include "CCustomBoostLog.h"
#include "CFile_Mapping.h"
#include "CRipParserPlug_Formats.h"
#include "CRipParser_Formats.h"
#include "FileHelper.h"

namespace
{
// Returns the base type, so the functions for all formats share one signature and fit the same
// table column.
template <class TPlug> std::unique_ptr<CRipParserPlug_Base> Plug_New(bool report)
{
    return std::make_unique<TPlug>(report);
}

template <class TReader> std::unique_ptr<CRipParser_Base> Reader_New()
{
    return std::make_unique<TReader>();
}

struct SPlugKind
{
    std::unique_ptr<CRipParserPlug_Base> (*plug)(bool report);
    std::unique_ptr<CRipParser_Base> (*reader)();
};

template <class TPlug, class TReader> constexpr SPlugKind Kind()
{
    return {&Plug_New<TPlug>, &Reader_New<TReader>};
}

// Order decides: the first pair whose Open succeeds wins, so moving an entry can change which
// format a file is taken for.
constexpr SPlugKind g_plugsInOrder[] = {
    Kind<CRipParserPlug_QH_1, CRipParser_QH_1>(),
    Kind<CRipParserPlug_QOVA_1, CRipParser_QOVA_1>(),
    Kind<CRipParserPlug_0x00005555_1, CRipParser_0x00005555_1>(),
    Kind<RipParserPlug_0x0000FFFF, RipParser_0x0000FFFF>(),
    Kind<CRipParserPlug_00000000_1, CRipParser_0x00000000_1>(),
    Kind<CRipParserPlug_0x6D626F71, CRipParser_0x6D626F71_1>(),
    Kind<RipParserPlug_0x18022502, RipParser_0x18022502>(),
};

std::atomic<bool> g_ripPlugReleaseRefused{false};
} // namespace

CRipParserPlug_Base* RipPlug_Factory::Plug_Create(const std::wstring& path, bool report)
{
    KLOG_SCOPE();
    CFile_Mapping probe;
    if (!probe.Open_4Read(path))
    {
        KLOG(Error) << "failure: the file cannot be mapped for reading";
        return nullptr;
    }
    // The readers' own filter decides which names are raster files; their Open refuses the others
    // without a word, so the reason is told here.
    const std::wstring extension = CRipParser_Base::FileExtName_Get(path);
    bool extensionKnown = false;
    for (const SPlugKind& kind : g_plugsInOrder)
    {
        // A rejected plug is deleted with its reader at the end of the pass, so nothing half
        // opened reaches the next format.
        std::unique_ptr<CRipParserPlug_Base> plug = kind.plug(report);
        plug->RipParser_Attach(kind.reader());
        if (!plug->IsSupportFileExtName(extension))
            continue;
        extensionKnown = true;
        if (plug->Open(path))
            return plug.release();
    }
    // With a known extension the null result means that each matching format failed in its Open,
    // so this message would mislead.
    if (!extensionKnown)
        KLOG(Error) << "failure: " << FileHelper::native_path_get(path) << ": the file name extension \""
                    << FileHelper::native_path_get(extension) << "\" is not one of a raster file";
    return nullptr;
}

bool RipPlug_Factory::Plug_Release(CRipParserPlug_Base*& plug)
{
    KLOG_SCOPE();
    if (!plug)
        return true;
    // The test switch is checked first, so a refused release does not call Close and the plug
    // stays as it was.
    if (g_ripPlugReleaseRefused.load() || !plug->Close())
    {
        KLOG(Error) << "failure: close of the plug";
        return false;
    }
    delete plug;
    // The caller's own pointer is cleared through the reference, so a second release finds null
    // and returns true.
    plug = nullptr;
    return true;
}

void RipPlug_Factory::Release_Test_Refuse(bool refuse)
{
    g_ripPlugReleaseRefused.store(refuse);
}

bool RipPlug_Factory::Usage()
{
    CRipParserPlug_Base* plug = Plug_Create(L"E:\\Job\\Prt\\small.prt", true);
    Plug_Release(plug);
    return true;
}
