#pragma once
// The head-alignment pages' tests, on the calibration pages' machine with settings of their own,
// written before a page is built:
// - the head layout: one group, head "H1" with units 1, 2, 3, "H2" with 4, 5, "H3" with 6; units 5
//   and 6 without a data map;
// - the pattern colour group: colours K (unit 1), Y (unit 3, a discarded colour), C (unit 2), M (unit
//   4); carriage Y positions 10 mm + the unit id; Y resolution 360;
// - stored offsets: unit 1 one dot (25.4 / 360 mm), unit 4 0.25 mm;
// - the vertical alignment pattern: standard unit 2, calibration unit 4, parameters 12 and 5;
// - the colour position pattern: base K (0), calibration C (2), widths 2.0 and 1.0 mm.
#include <string>

#include "CSerialize_CaliConfig_LineLocation.h"
#include "CaliPageTestHost.h"

namespace headaligntest
{
// One dot of the fixture's Y resolution, as the pages convert it.
double Dots_mm(double dots);
// What a fresh store reads from the files.
double StoredOffset(int unitId);
CSerialize_CaliConfig_LineLocation StoredLineLocation();
// Writes the description file with one entry for the head vertical position calibration (or none).
void Description_Write(bool withText);
// The stored vertical alignment or colour position record, changed by the function and saved.
void HeadVerPos_Store(void (*change)(SHeadVerPosParam&));
void ColorPosition_Store(void (*change)(SColorPositionImage&));
// The Y resolution of every head (saved).
void Resolution_Store(int resolution);

class HeadAlignment : public calipagetest::CaliPage
{
protected:
    void SetUp() override;
    void TearDown() override;
};
} // namespace headaligntest
