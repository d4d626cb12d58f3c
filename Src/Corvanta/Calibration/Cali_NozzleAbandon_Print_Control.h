#pragma once
// Item 1 of the nozzle abandon tab: the repair mode and the nozzle abandon pattern's font, font sizes
// and spit width, each stored as soon as it is chosen or its edit is left changed, and Print, which
// only queues the pattern. A double click on the repair-mode label sets the double-click flag for the
// running program.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class GridLayoutUI;

class Cali_NozzleAbandon_Print_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page from the stored settings and registers it.
    explicit Cali_NozzleAbandon_Print_Control(DuiLib::CPaintManagerUI* pm);
    ~Cali_NozzleAbandon_Print_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only a double click on the repair-mode label; nothing is passed on.
    void DoEvent(DuiLib::TEventUI& event) override;

    DuiLib::CLabelUI* repairModeLabel() const { return m_label_repairMode; }
    ComboUI_Custom* repairModeCombo() const { return m_repairMode_Control; }
    DuiLib::CLabelUI* fontNameLabel() const { return m_label_fontName; }
    ComboUI_Custom* fontNameCombo() const { return m_fontName_Control; }
    DuiLib::CLabelUI* fontSizeNozzleIndexLabel() const { return m_label_fontSize_nozzleIndex; }
    DuiLib::CEditUI* fontSizeNozzleIndexEdit() const { return m_fontSize_nozzleIndex_Control.edit(); }
    DuiLib::CLabelUI* fontSizeUnitNameLabel() const { return m_label_fontSize_unitName; }
    DuiLib::CEditUI* fontSizeUnitNameEdit() const { return m_fontSize_unitName_Control.edit(); }
    DuiLib::CLabelUI* spitWidthLabel() const { return m_label_spitOne_Width_cur; }
    DuiLib::CEditUI* spitWidthEdit() const { return m_spitOne_Width_cur_Control.edit(); }
    ButtonUI_Custom* printButton() const { return m_button_Print; }
    GridLayoutUI* mainGrid() const { return m_layout_main; }

private:
    bool Initialize_Control();
    bool Initialize_Control_repairMode();
    bool Initialize_Control_fontName();
    bool Initialize_Control_fontSize_nozzleIndex();
    bool Initialize_Control_fontSize_unitName();
    bool Initialize_Layout();
    DuiLib::CLabelUI* Label_create(const std::wstring& text);

    bool m_repairMode_Control_valueChanged();
    bool m_fontName_Control_valueChanged();
    bool m_fontSize_nozzleIndex_Control_valueChanged();
    bool m_fontSize_unitName_Control_valueChanged();
    bool m_spitOne_Width_cur_Control_valueChanged();
    bool m_button_Print_clicked();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_label_repairMode = nullptr;
    ComboUI_Custom* m_repairMode_Control = nullptr;
    DuiLib::CLabelUI* m_label_fontName = nullptr;
    ComboUI_Custom* m_fontName_Control = nullptr;
    DuiLib::CLabelUI* m_label_fontSize_nozzleIndex = nullptr;
    EditShownValue m_fontSize_nozzleIndex_Control;
    DuiLib::CLabelUI* m_label_fontSize_unitName = nullptr;
    EditShownValue m_fontSize_unitName_Control;
    DuiLib::CLabelUI* m_label_spitOne_Width_cur = nullptr;
    EditShownValue m_spitOne_Width_cur_Control;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_layout_main = nullptr;
};
