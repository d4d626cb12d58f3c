#include "HeadSetting_Page_Create.h"

#include "CSerialize_CommonBasic.h"
#include "Fendrake.h"
#include "HeadSetting_Control.h"
#include "HeadSetting_U_Control.h"

DuiLib::CContainerUI* HeadSetting_Page_Create(DuiLib::CPaintManagerUI* pm)
{
    if (Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork)
        return new HeadSetting_Control(pm);
    return new HeadSetting_U_Control(pm);
}
