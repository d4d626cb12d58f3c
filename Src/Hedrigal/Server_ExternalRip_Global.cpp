#include "Server_ExternalRip_Global.h"

#include <exception>
#include <string>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "Server_ExternalRip.h"

Server_ExternalRip* Server_ExternalRip_Global::m_Hedrigal = nullptr;

namespace
{
// Lives as long as the library; at unload (process exit included) it stops a converter still running.
Server_ExternalRip_Global g_serverExternalRipGlobal;
} // namespace

Server_ExternalRip_Global::Server_ExternalRip_Global()
{
    // The bus and the clock keep their state in statics made on first use. Made here, before this
    // holder is complete, they are destroyed after it at exit, so a converter the destructor still has
    // to stop never posts to or waits on one that has gone.
    CM_Helper::Recorded_Get();
    CTiberonClock::Now_ms();
}

Server_ExternalRip_Global::~Server_ExternalRip_Global()
{
    // At exit the main thread's thread-local storage (the log's named scopes among it) is gone before
    // the statics: the release opens no scope here.
    Converter_Release();
}

void Server_ExternalRip_Global::Initialize()
{
    KLOG_SCOPE();
    try
    {
        CSerialize_PrinterProperty& property = GC_Helper::PrinterProperty();
        if (!property.HotFileEnable() || m_Hedrigal)
            return;
        m_Hedrigal = new Server_ExternalRip();
        const bool jobType = property.HotFileJobType();
        const std::wstring prnDpi = property.HotFilePrnDpi();
        const std::wstring path = property.HotFilePath();
        // A converter that cannot be created stays, without a thread, until UnInitialize.
        m_Hedrigal->Create(path, prnDpi, jobType);
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: the hot-folder converter cannot be made: " << exception.what();
    }
}

void Server_ExternalRip_Global::UnInitialize()
{
    KLOG_SCOPE();
    Converter_Release();
}

void Server_ExternalRip_Global::Converter_Release()
{
    if (!m_Hedrigal)
        return;
    m_Hedrigal->StopAndWaitExit(CTiberonClock::Infinite);
    delete m_Hedrigal;
    m_Hedrigal = nullptr;
}
