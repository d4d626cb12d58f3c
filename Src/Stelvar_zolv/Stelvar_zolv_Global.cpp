#include "Stelvar_zolv_Global.h"

#include "AutoRipProcedure.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"

Stelvar_zolv_Global::Stelvar_zolv_Global() = default;

Stelvar_zolv_Global::~Stelvar_zolv_Global()
{
    AutoRipProcedure_release();
}

bool Stelvar_zolv_Global::AutoRipProcedure_create()
{
    KLOG_SCOPE();
    if (m_auto_rip_procedure)
        return true;
    m_auto_rip_procedure = std::make_unique<AutoRipProcedure>();
    const AutoRipProcedure::SInParam param{
        .imageFolder = GC_Helper::BasicConfig().stelvarRipParam().auto_rip_image_path(),
        .prnFolder = GC_Helper::DPConfig().HotFolderPath(),
    };
    if (!m_auto_rip_procedure->Create(param))
    {
        KLOG(Error) << "failure: start the automatic RIP";
        return false;
    }
    return true;
}

bool Stelvar_zolv_Global::AutoRipProcedure_release()
{
    KLOG_SCOPE();
    if (!m_auto_rip_procedure)
        return true;
    bool ended = m_auto_rip_procedure->StopAndWaitExit(AutoRipStop_Wait_ms);
    if (!ended)
    {
        KLOG(Error) << "failure: the automatic RIP has not ended within " << AutoRipStop_Wait_ms
                    << " ms; waiting for it";
        m_auto_rip_procedure->Wait_Exit(CTiberonClock::Infinite);
    }
    m_auto_rip_procedure.reset();
    return ended;
}
