#pragma once
// The firmware tab page of the main window: four option buttons in a dark column on the left (the
// initialisation information, the motor check, the peripheral check and the firmware update) and the
// page of the chosen one beside them. Every switch destroys the page shown.
#include <cstdint>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class COptionUI;
} // namespace DuiLib

class Firmware_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    enum EItemType : int32_t
    {
        EItemType_None = 0,
        EItemType_InitInfo = 1,
        EItemType_MotorVerify = 2,
        EItemType_PeripheralVerify = 3,
        EItemType_FWUpdate = 4,
    };

    // The owner calls Initialize next.
    explicit Firmware_Control(DuiLib::CPaintManagerUI* pm);
    ~Firmware_Control() override;

    // Builds the page once and shows item 1; a later call changes nothing. Always true.
    bool Initialize();
    // Selects the item's option, raising its "selectchanged"; false ("failure") for an item without one.
    bool Select_Item(EItemType item);
    // Shows the page of the item (the item shown keeps its page; a value outside 1 to 4 leaves the area
    // empty and the current item as it was). Always true.
    bool update_content_control(EItemType item);
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);
    void Notify(DuiLib::TNotifyUI& msg) override;

    EItemType currentItem() const { return m_currentItem; }
    const std::vector<std::pair<EItemType, DuiLib::COptionUI*>>& items() const { return m_items; }
    DuiLib::CContainerUI* contentArea() const { return m_content; }
    DuiLib::CVerticalLayoutUI* leftColumn() const { return m_left; }

private:
    bool Initialize_Control();
    DuiLib::CControlUI* create_content_control(EItemType item);

    DuiLib::CPaintManagerUI* m_pm;
    EItemType m_currentItem = EItemType_None;
    std::vector<std::pair<EItemType, DuiLib::COptionUI*>> m_items;
    DuiLib::CContainerUI* m_content = nullptr;
    DuiLib::CVerticalLayoutUI* m_left = nullptr;
    bool m_initialized = false;
};
