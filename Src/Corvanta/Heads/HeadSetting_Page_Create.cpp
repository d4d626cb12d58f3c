#include "HeadSetting_Page_Create.h"

#include "CCustomBoostLog.h"
#include "CSerialize_CommonBasic.h"
#include "Fendrake.h"
#include "HeadSetting_Control.h"

DuiLib::CContainerUI* HeadSetting_Page_Create(DuiLib::CPaintManagerUI* pm)
{
    KLOG_SCOPE();
    if (Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork)
        return new HeadSetting_Control(pm);
    KLOG(Error) << "failure: the head settings of the USB generation are not built yet";
    return nullptr;
}
