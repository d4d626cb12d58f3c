#pragma once
// The settings of the print-way and colour-group pages' tests, set through the store's setters and
// saved: two colour combinations ("CMYK" with four print ways, "KCMY" with one), print ways of one and
// of two colour groups, custom colours on one group, the pattern and ink-stripe groups, the used-nozzle
// fractions 1/4, 1/2, 1/2 and the nozzle-efficiency list (K). Jobs are added to the job list.
#include <memory>
#include <string>
#include <vector>

class JobInformation;
class PrintElement_Job;
struct SColorGroupRelativeInfo;

namespace printwaytest
{
// Group "G1" ("Group one", colours K C M Y on units 0 to 3, custom colours W and V, placements 3, 4, 1,
// 2 in colour order); "G2" ("Group two", white on unit 1, no custom colours, placement 5); the layout
// groups.
extern const std::wstring Group1;
extern const std::wstring Group2;
// Print ways of "CMYK": "W1" (G1), "W2" (G1, G2), "W3" (G2), "W4" (G1); of "KCMY": "K1" (G1).
void Settings_Write();
// The job list started over the test's settings.
bool JobList_Start();
void JobList_Stop();
// A job over a small raster file of colours C, M, Y, K, added to the job list (saved).
std::shared_ptr<PrintElement_Job> Job_Add(const std::string& name);
// The first job's colour-group records as a fresh job list reads them from the file.
std::vector<SColorGroupRelativeInfo> StoredGroups();
// The first job's print-way key as a fresh job list reads it.
std::wstring StoredPrintWayKey();
} // namespace printwaytest
