#pragma once
// The calibration pages' small store (calitest::Store_Fixture), in a fresh settings folder:
// - the pattern colour group: colour 0 with units 1 and 2, colour 1 with unit 3, colour 2 with unit 4;
// - carriage units 1 to 32, all of colour M but 1, 2, 9 and 18 (K) and 3 and 25 (C); C is discarded;
// - the unit map: every unit at its own id but unit 2, which has no place;
// - the actual head layout: two groups of two heads with 8 units each, unit ids 1 to 32 head by head
//   (group 0 head 0 holds 1 to 8, group 0 head 1 9 to 16, ...), unit 13 labelled "H3";
// - the base draw unit 9 (group 0, head 1);
// - the horizontal pages' speed 3, X resolution 720 and waveform 1, fire maximum 720, printer maximum
//   1440;
// - the head layout of two lines: line 0 with heads of units 1 (K), 3 (C) and 4 (M), line 1 with the head
//   of unit 2 (K).
// HeadUnits_Add adds the units the per-head horizontal page names to the pattern colour group: 18 and 13
// (after 1 and 2) to colour 0, 26 (after 4) to colour 2. Store_Reset clears the store and the test hooks.
namespace calitest
{
void Store_Fixture();
void HeadUnits_Add();
void Store_Reset();
} // namespace calitest
