#pragma once
// The editor of a wipe step: its name, the carriage's preparing and wiping travel, the brush
// position (with a wiper axis) or the drive output that raises the brush (without one), the ink-tray
// height (with a tray axis) and the Z height (with a Z axis). Rows of axes that are not fitted are not
// made; their fields are stored with their defaults.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "IPwcBase_Control.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class CheckBoxUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;

class PwcWipeInk_Control : public DuiLib::CVerticalLayoutUI,
                           public DuiLib::INotifyUI,
                           public ICustomNotifier,
                           public IPwcBase_Control
{
public:
    explicit PwcWipeInk_Control(DuiLib::CPaintManagerUI* pm);
    ~PwcWipeInk_Control() override;

    // Ignores every event: the Z edit's enabled state follows the check box only when a record is
    // shown.
    void Notify(DuiLib::TNotifyUI&) override {}

    bool Param_Get(PWCParam_Base* param) override;
    bool Param_Set(const PWCParam_Base* param) override;
    DuiLib::CControlUI* Widget_Get() override { return this; }

    EditUI_Custom* NameEdit_Get() const { return m_nameEdit; }
    EditUI_Custom* HeadPrepareEdit_Get() const { return m_headPrepareEdit; }
    EditUI_Custom* BrushPositionEdit_Get() const { return m_brushPositionEdit; }
    ComboUI_Custom* BrushDriveCombo_Get() const { return m_brushDriveCombo; }
    EditUI_Custom* InkTrayHeightEdit_Get() const { return m_inkTrayHeightEdit; }
    EditUI_Custom* HeadWipeEdit_Get() const { return m_headWipeEdit; }
    CheckBoxUI_Custom* ZHeightCheck_Get() const { return m_zHeightCheck; }
    EditUI_Custom* ZHeightEdit_Get() const { return m_zHeightEdit; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_nameLabel = nullptr;
    EditUI_Custom* m_nameEdit = nullptr;
    DuiLib::CLabelUI* m_headPrepareLabel = nullptr;
    EditUI_Custom* m_headPrepareEdit = nullptr;
    DuiLib::CLabelUI* m_brushPositionLabel = nullptr;
    EditUI_Custom* m_brushPositionEdit = nullptr;
    DuiLib::CLabelUI* m_brushDriveLabel = nullptr;
    ComboUI_Custom* m_brushDriveCombo = nullptr;
    DuiLib::CLabelUI* m_inkTrayHeightLabel = nullptr;
    EditUI_Custom* m_inkTrayHeightEdit = nullptr;
    DuiLib::CLabelUI* m_headWipeLabel = nullptr;
    EditUI_Custom* m_headWipeEdit = nullptr;
    CheckBoxUI_Custom* m_zHeightCheck = nullptr;
    EditUI_Custom* m_zHeightEdit = nullptr;
    // The values the edits stand for (lengths exact while the operator left them as shown).
    EditShownValue m_headPrepare;
    EditShownValue m_brushPosition;
    EditShownValue m_inkTrayHeight;
    EditShownValue m_headWipe;
    EditShownValue m_zHeight;
};
