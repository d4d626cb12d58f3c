#pragma once
// One item of the file panel's folder tree: a toggle (selected means open) drawing an expand mark
// (only for a folder with sub-folders, the indent kept without), a kind icon and its text, indented
// by its level. The creator sets level, kind, text and full path, clears the three known flags and
// calls Update_All_Param.
#include <string>

#include "UIControls.h"

class CustomFileTreeItemUI : public DuiLib::COptionUI
{
public:
    static constexpr int Kind_Desktop = 1;
    static constexpr int Kind_Drive = 2;
    static constexpr int Kind_Folder = 3;

    explicit CustomFileTreeItemUI(DuiLib::CPaintManagerUI* pm);
    ~CustomFileTreeItemUI() override;

    // Lays the item out from its level, kind, text and path; false with "failure" when an image size
    // cannot be read (the item keeps what it had).
    bool Update_All_Param();
    // The expand image's and the kind icon's pixel sizes, read once; a missing file is false without
    // a log, one that does not decode false with "failure".
    bool calculate_selectImage_src_size();
    bool calculate_flagImage_src_size();
    // The kind icon's file (the resource folder alone for an unknown kind).
    std::wstring flagImage_path() const;

    DuiLib::CPaintManagerUI* m_pm = nullptr;
    RECT m_inset{4, 4, 4, 4};
    SIZE m_spacing{4, 4};
    std::wstring m_expandImagePath;
    std::wstring m_shrinkImagePath;
    int m_level = 0;
    int m_kind = 0;
    std::wstring m_text;
    std::wstring m_fullPath;
    SIZE m_textSize{0, 0};
    bool m_textSizeKnown = false;
    SIZE m_expandImageSize{0, 0};
    bool m_expandImageSizeKnown = false;
    RECT m_expandRect{0, 0, 0, 0};
    SIZE m_iconSize{0, 0};
    bool m_iconSizeKnown = false;
    RECT m_iconRect{0, 0, 0, 0};

private:
    void Initialize();
    void update_selectImage();
};
