#pragma once
// A container that places its children in a grid, row by row, each child in the cell after the
// previous one. Columns are as wide and rows as tall as their largest cell; nothing stretches unless
// its cell grabs the extra width or height. Child padding sets both spacings; the inset adds to the
// margins. Hidden children take no cell.
#include <unordered_map>
#include <vector>

#include "GridLayout.h"
#include "UIContainer.h"

// Alignment of a control within its cell.
enum GridLayoutHAlignment : int
{
    GridLayoutHAlignment_Left = 1,
    GridLayoutHAlignment_Center = 2,
    GridLayoutHAlignment_Right = 3,
    GridLayoutHAlignment_Fill = 4,
};
enum GridLayoutVAlignment : int
{
    GridLayoutVAlignment_Top = 1,
    GridLayoutVAlignment_Center = 2,
    GridLayoutVAlignment_Bottom = 3,
    GridLayoutVAlignment_Fill = 4,
};

// One cell: its control, the alignments (GridLayoutHAlignment, GridLayoutVAlignment), whether the
// cell takes extra width or height, and how many columns and rows it spans.
struct GridData
{
    GridData(DuiLib::CControlUI* control = nullptr, int horizontalAlignment = GridLayoutHAlignment_Left,
             int verticalAlignment = GridLayoutVAlignment_Center, bool grabExcessHorizontalSpace = false,
             bool grabExcessVerticalSpace = false, int horizontalSpan = 1, int verticalSpan = 1)
        : control(control), horizontalAlignment(horizontalAlignment), verticalAlignment(verticalAlignment),
          grabExcessHorizontalSpace(grabExcessHorizontalSpace), grabExcessVerticalSpace(grabExcessVerticalSpace),
          horizontalSpan(horizontalSpan), verticalSpan(verticalSpan)
    {
    }

    DuiLib::CControlUI* control;
    int horizontalAlignment;
    int verticalAlignment;
    bool grabExcessHorizontalSpace;
    bool grabExcessVerticalSpace;
    int horizontalSpan;
    int verticalSpan;
};

// Where a child stands (for the tree dumps of the tests): its cell's data, row and column (-1 for a
// hidden child, which takes no cell).
struct GridCell
{
    GridData data;
    int row = -1;
    int column = -1;
};

class GridLayoutUI : public DuiLib::CContainerUI
{
public:
    explicit GridLayoutUI(int columns = 1);
    ~GridLayoutUI() override;

    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    GridLayout& gridLayout_get() { return m_layout; }
    const GridLayout& gridLayout_get() const { return m_layout; }
    int ColumnCount() const { return m_layout.ColumnCount(); }
    void ColumnCount(int columns);
    void Spacing(int horizontal, int vertical);
    void Margins(int left, int top, int right, int bottom);
    // Sets both spacings.
    void SetChildPadding(int iPadding) override;

    // Adds the control as the grid's child in the next cell; a null control is ignored (true, no
    // cell). An alignment outside 1..4 is logged and replaced by the default (the control is still
    // added, false returned).
    bool AddData(DuiLib::CControlUI* control, int horizontalAlignment = GridLayoutHAlignment_Left,
                 int verticalAlignment = GridLayoutVAlignment_Center, bool grabExcessHorizontalSpace = false,
                 bool grabExcessVerticalSpace = false, int horizontalSpan = 1, int verticalSpan = 1);
    bool AddData(const GridData& data);
    int DataCount() const;
    // Removes every cell; destroy true also destroys their controls (after the current event),
    // false hands them back to the caller.
    bool ClearData(bool destroy = true);
    // The control's size changed: lay out again later; false when it has no cell here.
    bool UpdateData(DuiLib::CControlUI* control);
    // Lays the cells out again now, within the grid's current position.
    bool Layout();
    // The size the cells need: inset, margins, columns and rows with their spacing.
    SIZE PreferredContainerSize();
    int PreferredContainerWidth();
    int PreferredContainerHeight();
    bool Cell_get(DuiLib::CControlUI* control, GridCell& cell);

    // A child added as a plain container child gets a default cell.
    bool Add(DuiLib::CControlUI* pControl) override;
    bool AddAt(DuiLib::CControlUI* pControl, int iIndex) override;
    bool Remove(DuiLib::CControlUI* pControl, bool bDoNotDestroy = false) override;
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    SIZE EstimateSize(SIZE szAvailable) override;

private:
    struct SShownCell;
    std::vector<SShownCell> gridLayout_cells();
    GridData gridLayout_data(DuiLib::CControlUI* control) const;
    RECT gridLayout_margins() const;

    GridLayout m_layout;
    // Cells by control; a child without an entry has the default cell.
    std::unordered_map<DuiLib::CControlUI*, GridData> m_data;
};
