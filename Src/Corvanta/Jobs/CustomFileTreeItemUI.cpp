/*
 * Lays out one tree row around the height of its text: the expand mark and the kind icon are
 * scaled to that height, placed from left to right, and handed to the base option control as image
 * strings with destination rectangles. Update_All_Param drives this in a fixed order: text size,
 * the two image sizes read from disk, the rectangles, then padding, text and row size. The known
 * flags work as caches, so after a change of text or kind the matching flag must be cleared first,
 * or the old size is used again.
 */
#include "CustomFileTreeItemUI.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "CCustomBoostLog.h"
#include "DUI_Helper.h"
#include "FileHelper.h"
#include "Fendrake.h"
#include "Serialize_UIConfig.h"
#include "StaticHelper_Win.h"
#include "UIManager.h"
#include "UIRender.h"

namespace
{
// a × b ÷ c rounded half away from zero; 0 for a zero divisor.
int FileTreeItem_Scaled(int a, int b, int c)
{
    if (c == 0)
        return 0;
    // The product is formed in double, so it cannot overflow int. A text 20 high with an image 32
    // by 16 gives 20 × 32 / 16 = 40 pixels of width.
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

// Reads an image file's pixel size once into size and known.
bool FileTreeItem_ImageSize(const std::wstring& path, SIZE& size, bool& known)
{
    KLOG_SCOPE();
    if (known)
        return true;
    // With an error code passed in, a failed query is returned quietly instead of thrown.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(FileHelper::fs_path(path), error);
    if (error || status.type() == std::filesystem::file_type::not_found)
        return false;
    DuiLib::TImageInfo* image = DuiLib::CRenderEngine::LoadImage(path.c_str());
    if (image == nullptr)
    {
        KLOG(Error) << "failure: the image " << FileHelper::fs_path(path).native() << " cannot be loaded";
        return false;
    }
    // Size and flag are written only after a successful load, so a failed attempt keeps the old
    // size and the next call tries again. The dimensions are copied before the image is freed.
    size = SIZE{image->nX, image->nY};
    known = true;
    DuiLib::CRenderEngine::FreeImage(image);
    return true;
}
} // namespace

CustomFileTreeItemUI::CustomFileTreeItemUI(DuiLib::CPaintManagerUI* pm) : m_pm(pm)
{
    Initialize();
}

CustomFileTreeItemUI::~CustomFileTreeItemUI() = default;

void CustomFileTreeItemUI::Initialize()
{
    m_inset = RECT{4, 4, 4, 4};
    m_spacing = SIZE{4, 4};
    const std::wstring resources = DuiLib::CPaintManagerUI::GetResourcePath().GetData();
    m_expandImagePath = resources + L"FileTree/Expand_Normal.png";
    m_shrinkImagePath = resources + L"FileTree/Shrink_Normal.png";
    SetAttribute(L"align", L"left");
    SetTextColor(Fendrake::UIConfig().SUIData_get().fileTree.color_text);
}

std::wstring CustomFileTreeItemUI::flagImage_path() const
{
    const std::wstring resources = DuiLib::CPaintManagerUI::GetResourcePath().GetData();
    switch (m_kind)
    {
    case Kind_Desktop:
        return resources + L"FileTree/Desktop.png";
    case Kind_Drive:
        return resources + L"FileTree/Drive.png";
    case Kind_Folder:
        return resources + L"FileTree/Dir.png";
    default:
        return resources;
    }
}

bool CustomFileTreeItemUI::calculate_selectImage_src_size()
{
    // Only the expand image is measured; the shrink image is drawn into the same rectangle and so
    // takes on its proportions.
    return FileTreeItem_ImageSize(m_expandImagePath, m_expandImageSize, m_expandImageSizeKnown);
}

bool CustomFileTreeItemUI::calculate_flagImage_src_size()
{
    return FileTreeItem_ImageSize(flagImage_path(), m_iconSize, m_iconSizeKnown);
}

void CustomFileTreeItemUI::update_selectImage()
{
    const int height = m_textSize.cy;
    const int mark = FileTreeItem_Scaled(height, m_expandImageSize.cx, m_expandImageSize.cy);
    // Each level shifts the row by one mark and one gap. With a text height of 16, a square mark,
    // spacing 4 and inset 4, level 2 starts at (16 + 4) × 2 + 4 = 44 and the mark ends at 60.
    m_expandRect.left = (mark + m_spacing.cx) * m_level + m_inset.left;
    m_expandRect.right = m_expandRect.left + mark;
    m_expandRect.top = m_inset.top;
    m_expandRect.bottom = m_inset.top + height;
    if (StaticHelper_Win::has_sub_folder(m_fullPath, false))
    {
        SetNormalImage(DUI_Helper::image_path_combine_str(m_expandImagePath, false, false, &m_expandRect, nullptr).c_str());
        SetSelectedImage(DUI_Helper::image_path_combine_str(m_shrinkImagePath, false, false, &m_expandRect, nullptr).c_str());
    }
}

bool CustomFileTreeItemUI::Update_All_Param()
{
    KLOG_SCOPE();
    if (!m_textSizeKnown)
    {
        m_textSize = DUI_Helper::text_size(m_text, m_pm, GetFont(), GetTextStyle());
        m_textSizeKnown = true;
    }
    // Both image sizes must be known before anything is placed; leaving here keeps the rectangles
    // and the base control's settings untouched.
    if (!calculate_selectImage_src_size())
    {
        KLOG(Error) << "failure: the expand image's size";
        return false;
    }
    if (!calculate_flagImage_src_size())
    {
        KLOG(Error) << "failure: the kind icon's size";
        return false;
    }
    // This has to come before the icon, whose left edge is taken from m_expandRect.right.
    update_selectImage();
    const int height = m_textSize.cy;
    const int icon = FileTreeItem_Scaled(height, m_iconSize.cx, m_iconSize.cy);
    m_iconRect.left = m_expandRect.right + m_spacing.cx;
    m_iconRect.right = m_iconRect.left + icon;
    m_iconRect.top = m_inset.top;
    m_iconRect.bottom = m_inset.top + height;
    SetForeImage(DUI_Helper::image_path_combine_str(flagImage_path(), false, false, &m_iconRect, nullptr).c_str());
    // The text starts one gap after the icon: a mark ending at 60 puts a 16 pixel icon at 64 to 80
    // and the text at 84.
    SetTextPadding(RECT{m_spacing.cx + m_iconRect.right, m_inset.top, m_inset.right, m_inset.bottom});
    SetText(m_text.c_str());
    SetFixedHeight(m_inset.top + m_inset.bottom + height);
    // For a text 100 wide behind an icon ending at 80 this is 100 + 4 + 4 + 80 = 188, so deep
    // levels ask for more width than shallow ones.
    SetMinWidth(m_textSize.cx + m_inset.right + m_spacing.cx + m_iconRect.right);
    NeedUpdate();
    return true;
}
