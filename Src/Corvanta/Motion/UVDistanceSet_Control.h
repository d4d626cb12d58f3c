#pragma once
// The UV lamp distance window: a modal dialog of the UV settings page in which the operator jogs the
// carriage and the feed, lights each lamp while its button is held, moves the carriage by a
// distance, prints the UV-lamp-position pattern and takes the carriage position over into one of
// the four lamp offsets (or types them). Every change is stored at once. With access to the
// read-out it embeds the panel that shows the board's offsets. Both lamps go off when it goes.
#include "EditShownValue.h"
#include "WindowImplBase_Custom.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
class UVDistanceReg_Control;

class UVDistanceSet_Control : public WindowImplBase_Custom
{
public:
    // The access function that shows the read-out panel.
    static constexpr int ReadOutFunction = 40;
    static constexpr int OffsetCount = 4;

    // selfDelete as WindowImplBase_Custom: the UV settings page makes it self-deleting.
    explicit UVDistanceSet_Control(bool selfDelete = true);
    ~UVDistanceSet_Control() override;

    void InitWindow() override;
    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The page's values to the store: the calibration distance in memory, then the UV record with
    // save (which writes both).
    bool Update_UI_2_ConfigFile();
    bool On_UIData_Changed();
    // Button down and up of the jog and lamp buttons.
    bool OnHandleButtonEvent(void* event);
    bool m_button_X_Move_Distance_Left_clicked();
    bool m_button_X_Move_Distance_Right_clicked();
    // The carriage position into one offset (0 to 3), then stored; refused without a status source.
    bool m_button_Set_clicked(int offset);

    // For the opener and the tests.
    UVDistanceReg_Control* ReadOut_Get() const { return m_readOut; }
    GridLayoutUI* MainGrid_Get() const { return m_mainGrid; }
    DuiLib::CButtonUI* CloseButton_Get() const { return m_closeButton; }
    EditUI_Custom* DistanceEdit_Get() const { return m_edit_distance; }
    EditUI_Custom* MoveDistanceEdit_Get() const { return m_edit_moveDistance; }
    EditUI_Custom* ScaleEdit_Get() const { return m_edit_scale; }
    EditUI_Custom* OffsetEdit_Get(int offset) const { return offset >= 0 && offset < OffsetCount ? m_edit_offset[offset] : nullptr; }
    ButtonUI_Custom* SetButton_Get(int offset) const { return offset >= 0 && offset < OffsetCount ? m_button_set[offset] : nullptr; }
    ButtonUI_Custom* PrintButton_Get() const { return m_button_print; }
    // 0 toward the left (280), 1 toward the right (281), 2 feed down-to-up (283), 3 up-to-down (279).
    ButtonUI_Custom* JogButton_Get(int index) const;
    ButtonUI_Custom* LampButton_Get(bool left) const { return left ? m_button_uvLeft : m_button_uvRight; }
    ButtonUI_Custom* MoveLeftButton_Get() const { return m_button_moveLeft; }
    ButtonUI_Custom* MoveRightButton_Get() const { return m_button_moveRight; }
    CheckBoxUI_Custom* VarnishCheckBox_Get() const { return m_checkBox_varnish; }

private:
    bool Initialize_Control();
    bool Initialize_Control_title();
    bool Initialize_Layout();
    bool Initialize_Layout_title();
    // A grid of the given columns (spacing 8 and 8) holding the controls, fixed to its size.
    static GridLayoutUI* Initialize_Layout_cells(int columns, std::initializer_list<DuiLib::CControlUI*> cells);
    bool Update_ConfigFile_2_UI();
    // The carriage moved by the move distance: toward the X origin's side or away from it.
    bool X_Move_Distance(bool towardLeft);
    // An edit of the page left with a new text: the page is stored.
    bool edit_changed(DuiLib::CControlUI* sender) const;
    // The calibration distance as the formulas take it: mm, not below 0.
    float distance_mm_get() const;
    void buttonEvents_attach(bool attach);

    SIZE m_cornerSize{10, 10};
    DuiLib::CLabelUI* m_titleLabel = nullptr;
    DuiLib::CButtonUI* m_closeButton = nullptr;
    DuiLib::CLabelUI* m_separator = nullptr;
    DuiLib::CLabelUI* m_label_distance = nullptr;
    EditUI_Custom* m_edit_distance = nullptr;
    ButtonUI_Custom* m_button_print = nullptr;
    ButtonUI_Custom* m_button_xLeft = nullptr;
    ButtonUI_Custom* m_button_xRight = nullptr;
    ButtonUI_Custom* m_button_yDown2Up = nullptr;
    ButtonUI_Custom* m_button_yUp2Down = nullptr;
    CheckBoxUI_Custom* m_checkBox_varnish = nullptr;
    DuiLib::CLabelUI* m_empty = nullptr;
    ButtonUI_Custom* m_button_uvLeft = nullptr;
    ButtonUI_Custom* m_button_uvRight = nullptr;
    ButtonUI_Custom* m_button_moveLeft = nullptr;
    EditUI_Custom* m_edit_moveDistance = nullptr;
    ButtonUI_Custom* m_button_moveRight = nullptr;
    DuiLib::CLabelUI* m_label_offset[OffsetCount] = {};
    EditUI_Custom* m_edit_offset[OffsetCount] = {};
    ButtonUI_Custom* m_button_set[OffsetCount] = {};
    DuiLib::CLabelUI* m_label_scale = nullptr;
    EditUI_Custom* m_edit_scale = nullptr;
    UVDistanceReg_Control* m_readOut = nullptr;
    GridLayoutUI* m_mainGrid = nullptr;
    GridLayoutUI* m_titleGrid = nullptr;

    EditShownValue m_distanceValue;
    EditShownValue m_moveDistanceValue;
    EditShownValue m_scaleValue;
    EditShownValue m_offsetValue[OffsetCount];
    bool m_eventsAttached = false;
};
