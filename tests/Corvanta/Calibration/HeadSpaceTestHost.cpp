/*
 * Sets up a seven-unit carriage for the head spacing tests and reads positions back from memory
 * and from disk, so that a test can tell a changed value from a saved one. SetUp lets the base
 * fixture prepare its settings first and then overwrites the layout, units, drawing size and
 * vertical offsets in the shared GC_Helper stores. The unit helpers edit a copy of the list and
 * set it back whole. Answer has to be called before the action that opens the confirmation.
 */
#include "HeadSpaceTestHost.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "CSerialize_CaliInfo_Vertical.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "MessageBoxUI.h"

namespace headspacetest
{
void Layout_Store(const std::vector<SHead>& heads)
{
    std::vector<SActualHeadUnit> units;
    for (const SHead& head : heads)
        for (size_t i = 0; i < head.units.size(); ++i)
            units.push_back({0, head.headIndex, static_cast<int32_t>(i), head.units[i], head.name});
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, true));
}

void Unit_Change(int unitId, void (*change)(SCartUnit&))
{
    std::vector<SCartUnit> units = GC_Helper::CartUnit().ItemInfo_list();
    auto found = std::find_if(units.begin(), units.end(), [unitId](const SCartUnit& unit) { return unit.unitId == unitId; });
    // A fatal assertion leaves only this helper: for an unknown id the list stays as it was and
    // the calling test runs on.
    ASSERT_NE(found, units.end()) << unitId;
    change(*found);
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
}

void Unit_Remove(int unitId)
{
    std::vector<SCartUnit> units = GC_Helper::CartUnit().ItemInfo_list();
    std::erase_if(units, [unitId](const SCartUnit& unit) { return unit.unitId == unitId; });
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
}

namespace
{
std::vector<double> headSpaceHost_X(const CSerialize_CartUnit& cart, const std::vector<int>& ids)
{
    std::vector<double> x;
    for (int id : ids)
    {
        SCartUnit unit;
        // EXPECT rather than ASSERT, because this function returns a value. An id not found still
        // adds an entry, so results stay aligned with the ids.
        EXPECT_TRUE(cart.ItemInfo_by_UnitId(id, unit)) << id;
        x.push_back(unit.xPos_mm);
    }
    return x;
}
} // namespace

std::vector<double> X_InMemory(const std::vector<int>& ids)
{
    return headSpaceHost_X(GC_Helper::CartUnit(), ids);
}

std::vector<double> X_InFile(const std::vector<int>& ids)
{
    CSerialize_CartUnit fresh;
    EXPECT_TRUE(fresh.Load());
    return headSpaceHost_X(fresh, ids);
}

std::wstring RowLabel(const std::wstring& head)
{
    return GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(L"A - " + head);
}

void HeadSpace::SetUp()
{
    HeadAlignment::SetUp();
    Layout_Store({{0, L"A", {1, 2, 3}}, {1, L"B", {4, 5, 6}}, {2, L"C", {7}}});
    // Both arrays are indexed by id - 1: unit 5 gets x 130.2, colour C and y 15.
    const double x[] = {100.0, 120.0, 140.0, 110.0, 130.2, 150.4, 90.0};
    const EColorCode colours[] = {EColorCode::K, EColorCode::C, EColorCode::M, EColorCode::K, EColorCode::C, EColorCode::M, EColorCode::Y};
    std::vector<SCartUnit> units;
    for (int id = 1; id <= 7; ++id)
    {
        SCartUnit unit;
        unit.unitId = id;
        unit.colorCode = colours[id - 1];
        unit.xPos_mm = x[id - 1];
        unit.yPos_mm = 10.0 + id;
        units.push_back(unit);
    }
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
    ASSERT_TRUE(GC_Helper::CartUnit().drawCartUnitParam_Set(SDrawCartUnitParam{300, 200, 12, 0xFF000000}, true));
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({}, true));
}

void HeadSpace::TearDown()
{
    GC_Helper::Is_Emulate_CertainPC_Set(false);
    HeadAlignment::TearDown();
}

void HeadSpace::Answer(const std::wstring& button)
{
    // The lambda runs after Answer has returned, so it holds its own copy of the button name.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this, button](UiTestKit::ModalContext& modal) {
        if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
            m_asked.emplace_back(box->Param_Get().title, box->Param_Get().text);
        EXPECT_TRUE(modal.clickButton(button));
    });
}
} // namespace headspacetest
