#pragma once
// The mechanical calibration pages' tests, on the calibration pages' machine with settings of their
// own, written before a page is built:
// - carriage units 1 K, 2 C, 3 M, 4 Y, of which C and Y are discarded colours;
// - the head layout of two lines: line 0 with heads of units 1 (K), 2 (C) and 3 (M), line 1 with the
//   head of unit 4 (Y) only;
// - stored base heads 2 (line 0) and 0 (line 1) for both alignments;
// - the machine's speed mode 2 and maximum X fire resolution 720 of the list (360, 720);
// - the stored test images with loop count 3, the surface parallel one at speed 1, resolution 360;
// - the printer Ready.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_CaliConfig_Mechanical.h"
#include "CaliPageTestHost.h"

namespace mechanicaltest
{
// What a fresh store reads from the file.
CSerialize_CaliConfig_Mechanical StoredMechanical();
std::filesystem::path MechanicalFile();
// The (tag, text) entries of a combo.
std::vector<std::pair<int, std::wstring>> ComboItems(DuiLib::CComboUI* combo);
// The texts of a combo's entries.
std::vector<std::wstring> ComboTexts(DuiLib::CComboUI* combo);
// Writes the description file with one entry for each calibration asked (none: no entries).
void Descriptions_Write(bool headVertical, bool surfaceParallel);

class Mechanical : public calipagetest::CaliPage
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The page made with the window's paint manager, shown in the window.
    template <class TPage> TPage* Open()
    {
        auto* page = new TPage(m_window.pmp());
        m_window.add(page);
        m_window.show();
        return page;
    }
    UiTestKit::HostWindow m_window{1200, 800};
};
} // namespace mechanicaltest
