#pragma once
// An image file scaled to fit and centred, turned 90 degrees clockwise when the preview rotation
// setting said so at construction: the picture of a RIP file tile. The image's size is read once and
// kept for the control's life.
#include <string>

#include "ICustomNotifier.h"
#include "UIControl.h"

class ImageCenter_Control : public DuiLib::CControlUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit ImageCenter_Control(DuiLib::CPaintManagerUI* pm);
    ~ImageCenter_Control() override;

    // The owner sets the path, evicts it from the paint manager's image cache and asks for a repaint.
    void ImagePath_Set(const std::wstring& path) { m_imagePath = path; }
    const std::wstring& ImagePath_Get() const { return m_imagePath; }

    bool Paint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl = nullptr) override;
    bool DoPaint(HDC hDC, const RECT& rcPaint, DuiLib::CControlUI* pStopControl) override;
    void PaintBkColor(HDC hDC) override;
    void PaintBkImage(HDC hDC) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;
    void PaintBorder(HDC hDC) override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool Calculate_Image_DestRect(RECT& rect);

private:
    bool calculate_image_size();
    bool Draw_CustomImage(HDC hDC);

    DuiLib::CPaintManagerUI* m_pm;
    std::wstring m_imagePath;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    bool m_sizeRead = false;
    int m_rotation = 0;
};
