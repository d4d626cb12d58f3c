#pragma once
// The job's preview picture fitted into the control, upright or turned 90 degrees clockwise as the
// preview rotation setting says, with the job's print region drawn on it as a rectangle with eight
// square handles. Dragging a handle moves one or two edges of the region, dragging inside it moves
// the region; each step raises the control's signal, and the owner reads the region back. The owner
// sets the picture's path, the region and the image size directly, then calls Update_All_Param.
#include <string>
#include <vector>

#include "ICustomNotifier.h"
#include "ISignal_RunAction_T.h"
#include "JobInformation.h"
#include "UIControl.h"

class SelectImageRegion_Control;

enum EActionType_SelectImageRegion_Control : int
{
    // The operator dragged the region; the parameter is null.
    EActionType_SelectImageRegion_Control_Dragged = 1,
};

class SelectImageRegion_Control
    : public DuiLib::CControlUI,
      public DuiLib::INotifyUI,
      public ICustomNotifier,
      public ISignal_RunAction_T<EActionType_SelectImageRegion_Control, SelectImageRegion_Control*, void*>
{
public:
    // What a drag does: 0 nothing, 1..8 the handle of that type (clockwise from the top-left corner),
    // 9 moves the region.
    static constexpr int DragType_None = 0;
    static constexpr int DragType_Move = 9;

    struct SHandle
    {
        int type = 0;
        RECT rect{};
    };

    explicit SelectImageRegion_Control(DuiLib::CPaintManagerUI* pm);
    ~SelectImageRegion_Control() override;

    UINT GetControlFlags() const override;
    void DoEvent(DuiLib::TEventUI& event) override;
    bool Paint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl = nullptr) override;
    bool DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl) override;
    void PaintBkColor(HDC hDC) override;
    void PaintBkImage(HDC hDC) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;
    void PaintBorder(HDC hDC) override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The image rectangle, then the region rectangle and the handles; a repaint. False ("failure")
    // when the picture's size cannot be read: the region rectangle and handles keep their values.
    bool Update_All_Param();
    // The current drag applied to the region, from the region at press; always true.
    bool UpdateRegionParam();
    bool OnCustomEvent(void* param);

    // Set by the owner.
    std::wstring m_imageFilePath;
    SRegionConfig m_region;
    float m_imageWidth_mm = 0.0f;
    float m_imageHeight_mm = 0.0f;

    // What the control computed, window coordinates.
    const RECT& ImageRect_Get() const { return m_imageRect; }
    const RECT& RegionRect_Get() const { return m_regionRect; }
    const std::vector<SHandle>& Handles_Get() const { return m_handles; }
    int DragType_Get() const { return m_dragType; }
    bool Pressed_Get() const { return m_pressed; }
    // The system cursor (IDC_ id) of a drag type.
    static int DragType_Cursor(int dragType);

private:
    bool calculate_image_size();
    bool Update_DstImageWndRect(RECT& rect);
    bool Update_RegionRect();
    bool Update_Handles();
    bool OnSizeChanged(void* param);
    bool ImageSize_Usable() const;
    int DragType_At(POINT point) const;

    int m_handleSize = 8;
    RECT m_margins{8, 8, 8, 8};
    int m_imagePixelWidth = 0;
    int m_imagePixelHeight = 0;
    bool m_imageSizeKnown = false;
    // The preview rotation as the last update found it: every geometry step and the paint follow it.
    bool m_turned = false;
    RECT m_imageRect{};
    RECT m_regionRect{};
    std::vector<SHandle> m_handles;
    int m_dragType = DragType_None;
    bool m_pressed = false;
    SRegionConfig m_regionAtPress;
    POINT m_pressPoint{};
    POINT m_mousePoint{};
};
