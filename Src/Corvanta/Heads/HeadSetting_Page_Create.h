#pragma once
// The head settings page a host shows: the packet generation's tab page when the main board is
// reached over the network (communication type 0), otherwise the USB generation's container. The
// caller owns the page (created with new on its paint manager) and destroys it like any other page.
namespace DuiLib
{
class CContainerUI;
class CPaintManagerUI;
} // namespace DuiLib

DuiLib::CContainerUI* HeadSetting_Page_Create(DuiLib::CPaintManagerUI* pm);
