#pragma once
// What the Z-axis pages share: the key code of an operator-panel message, the store of the Z
// axis record and the grid of a page.
#include <cstdint>
#include <initializer_list>

namespace DuiLib
{
class CControlUI;
} // namespace DuiLib
class GridLayoutUI;
struct SAxisCommon_Z;

class ZAxis_Helper
{
public:
    ZAxis_Helper() = delete;

    // The key code, the payload's first 32-bit word; false ("failure" logged) for a payload shorter
    // than that, which is then ignored.
    static bool panelKey_read(const unsigned char* data, unsigned int length, uint32_t& key);
    // The record to the store with save; false ("failure" logged with what) when it is refused.
    static bool record_store(const SAxisCommon_Z& record, const char* what);
    // A page's grid (spacing 4, margins 8) with the title over all its columns; cells filling theirs
    // (null ones skipped: a page whose controls could not all be made).
    static GridLayoutUI* grid_create(int columns, DuiLib::CControlUI* title);
    static void cells_add(GridLayoutUI* grid, std::initializer_list<DuiLib::CControlUI*> cells);
};
