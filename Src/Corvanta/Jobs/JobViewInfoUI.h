#pragma once
// The header values of the RIP file selected in the file list: name, resolution, size in mm, colour
// count and bits per pixel, two pairs to a row; a small button folds the values away and back.
#include <string>
#include <utility>
#include <vector>

#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CButtonUI;
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;

class JobViewInfoUI : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit JobViewInfoUI(DuiLib::CPaintManagerUI* pm);
    ~JobViewInfoUI() override;

    // Shows the file's values; an empty or missing path clears them (true). False with "failure" when
    // no reader takes the file; the values stay empty.
    bool ripFileFullPath(const std::wstring& path);
    const std::wstring& ripFileFullPath() const { return m_ripFileFullPath; }
    // The fold button's click.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The (name, value) label pairs in row order: file name, resolution, size, colours, bits.
    const std::vector<std::pair<DuiLib::CLabelUI*, DuiLib::CLabelUI*>>& rows() const { return m_rows; }
    DuiLib::CButtonUI* showHideButton() const { return m_showHide; }
    GridLayoutUI* valueGrid() const { return m_valueGrid; }
    GridLayoutUI* outerGrid() const { return m_outerGrid; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    DuiLib::CPaintManagerUI* m_pm;
    std::wstring m_ripFileFullPath;
    DuiLib::CButtonUI* m_showHide = nullptr;
    DuiLib::CLabelUI* m_fileNameName = nullptr;
    DuiLib::CLabelUI* m_fileName = nullptr;
    DuiLib::CLabelUI* m_resolutionName = nullptr;
    DuiLib::CLabelUI* m_resolution = nullptr;
    DuiLib::CLabelUI* m_sizeName = nullptr;
    DuiLib::CLabelUI* m_size = nullptr;
    DuiLib::CLabelUI* m_colorCountName = nullptr;
    DuiLib::CLabelUI* m_colorCount = nullptr;
    DuiLib::CLabelUI* m_bitsName = nullptr;
    DuiLib::CLabelUI* m_bits = nullptr;
    std::vector<std::pair<DuiLib::CLabelUI*, DuiLib::CLabelUI*>> m_rows;
    GridLayoutUI* m_valueGrid = nullptr;
    GridLayoutUI* m_outerGrid = nullptr;
};
