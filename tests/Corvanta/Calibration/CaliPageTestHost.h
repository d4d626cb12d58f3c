#pragma once
// The calibration pages' tests on the usb3-cali machine (tier "settings", texts as "S<n>", the
// holding queue under the procedures facade):
// - usb3-cali: eight units on two heads of group 0, colours K, C, M, W; head 0 holds units 1 to 4,
//   head 1 units 5 to 8; rows in pattern order K_1 (1), K_2 (5), C_1 (2), C_2 (6), M_1 (3), M_2 (7),
//   W_1 (4), W_2 (8); base draw unit 1; speed 2, X resolution 720, waveform 1 (waveforms 1 and 2),
//   fire maximum 720; stored values under the keys of speeds 2 (left to right 0, 4, -2, 7, 5, 1, 3,
//   -3 for units 1 to 8, right to left ten times the id) and 3 (100 + id, -100 - id).
// - HorizonHost: the settings bar above a cell holding a unit page and a neighbour cell, wired as
//   the horizontal calibration page wires them (the bar's signal to the page's reload, kept by the
//   page, the page's action 1 to a resize of its cell to the page's fixed size).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SCaliInfo_Horizon_Key.h"
#include "SUnidir_CaliInfo.h"
#include "UILib.h"
#include "UiMachine.h"
#include "UiTestKit.h"

class Cali_Horizon_Setting_Control;
class Cali_Horizon_Unidir_Control;
class GridLayoutUI;
enum class ECaliHorizonSubType : int32_t;

namespace calipagetest
{
// The page's two sub-types.
extern const ECaliHorizonSubType Left2Right;
extern const ECaliHorizonSubType Right2Left;
// The keys of the stored sets (waveform 1, fire resolution 720, frequency division 2).
SCaliInfo_Horizon_Key Key(int speed);
// The value a fresh store reads from the file.
SUnidir_CaliInfo StoredValue(const SCaliInfo_Horizon_Key& key, int unitId);
// The pattern colour group limited to the first n units of the row order.
void Units_Keep(size_t count);
// The stored horizontal pattern settings' speed, resolution and waveform.
void Key_Store(int speed, int resolution, int waveform);

class CaliPage : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    UiTestKit::UiMachine m_machine{"usb3-cali"};
};

class HorizonHost
{
public:
    // withBar false: the page alone in its cell.
    HorizonHost(DuiLib::CPaintManagerUI* pm, ECaliHorizonSubType subType, bool withBar = true);
    ~HorizonHost();
    GridLayoutUI* root() const { return m_root; }
    Cali_Horizon_Setting_Control* bar() const { return m_bar; }
    Cali_Horizon_Unidir_Control* page() const { return m_page; }
    DuiLib::CContainerUI* cell() const { return m_cell; }
    DuiLib::CControlUI* neighbour() const { return m_neighbour; }
    int resizes() const { return m_resizes; }

private:
    bool Resize();
    GridLayoutUI* m_root = nullptr;
    Cali_Horizon_Setting_Control* m_bar = nullptr;
    Cali_Horizon_Unidir_Control* m_page = nullptr;
    DuiLib::CContainerUI* m_cell = nullptr;
    DuiLib::CControlUI* m_neighbour = nullptr;
    int m_resizes = 0;
};

// Selects the combo's item as a pick does, with its "itemselect" (the kit's pickItem does not reach
// the items of the common-look combo's list).
bool Pick(DuiLib::CComboUI* combo, int index);

// The calibration pages in UI style 1 or 2, as the main window shows them: the skin, the look of the
// custom controls and the look records of that style (saved and read again, before any page asks),
// and a window's default text colour and ground from the style's palette.
void Style_Use(int style);
void Style_Dress(UiTestKit::HostWindow& window, int style);

// Row helpers of a unit page.
std::vector<std::wstring> CheckTexts(Cali_Horizon_Unidir_Control* page);
std::vector<std::wstring> EditTexts(Cali_Horizon_Unidir_Control* page);
} // namespace calipagetest
