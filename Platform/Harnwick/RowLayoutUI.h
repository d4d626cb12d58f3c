#pragma once
// A container that places its children in the order added along a row, each at its preferred size,
// wrapping to a new row where the next would pass the layout's width. Child padding sets both
// spacings; the inset adds to the margins. Hidden children take no place.
#include <vector>

#include "UIContainer.h"

// One cell of a row layout.
struct RowData
{
    RowData(DuiLib::CControlUI* control = nullptr) : control(control) {}
    DuiLib::CControlUI* control;
};

// Where a child stands (for the tree dumps of the tests): its row and its place in the row, -1 for a
// hidden child.
struct RowCell
{
    int row = -1;
    int column = -1;
};

class RowLayoutUI : public DuiLib::CContainerUI
{
public:
    // The rows run across (the one orientation the pages use, 1).
    static constexpr int Orientation_Horizontal = 1;
    explicit RowLayoutUI(int orientation = Orientation_Horizontal);
    ~RowLayoutUI() override;

    LPCTSTR GetClass() const override;
    void* GetInterface(LPCTSTR pstrName) override;

    void Spacing(int horizontal, int vertical);
    void Margins(int left, int top, int right, int bottom);
    // Sets both spacings.
    void SetChildPadding(int iPadding) override;

    // Adds the control as the layout's child after the others; a null control is ignored (true).
    bool AddData(DuiLib::CControlUI* control);
    bool AddData(const RowData& data);
    int DataCount() const;
    // Removes every cell; destroy true also destroys their controls (after the current event).
    bool ClearData(bool destroy = true);
    bool Layout();
    // The size the cells need, wrapped at the fixed width when there is one, else in one row.
    SIZE PreferredContainerSize();
    int PreferredContainerWidth();
    int PreferredContainerHeight();
    bool Cell_get(DuiLib::CControlUI* control, RowCell& cell);

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    SIZE EstimateSize(SIZE szAvailable) override;

private:
    RECT rowLayout_margins() const;

    int m_orientation;
    int m_horizontalSpacing = 0;
    int m_verticalSpacing = 0;
    RECT m_margins{};
};
