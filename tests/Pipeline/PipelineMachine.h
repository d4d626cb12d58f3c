#pragma once
// The harness machine, written into the settings of the current start folder: colour groups of heads
// of two units side by side, every unit at the same place (no X or Y offset), no calibration offset,
// abandoned nozzle, overlap, ink stripe, spit slot, origin move or print-start signal, so that every
// placement is exact; for a print (Print_Machine) the colour groups' first moves come from the Y axis
// settings (none for Ve81 and Ve82), with no job space and no Y move after the job unless the machine
// asks for them. Its size, the printer style, the data procedure kind, the data-map words, the
// line-thread count and the data channels are set per run. Also: raster files of the shape, and the
// job record made from a file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EColorCode.h"
#include "EPrinterStyle.h"

class JobInformation;

namespace pipeline
{
struct SMachine
{
    int colours = 2;          // planes of the file, spread evenly over the colour groups
    int groups = 1;           // colour groups printed one after the other
    int nozzlesPerUnit = 64;  // every colour is one head of two units
    int xResolution = 360;    // of the job
    int yResolution = 720;
    int bitsPerPixel = 1;     // of the job
    EPrinterStyle style = EPrinterStyle::Ve01;
    int kind = 7;             // data procedure kind
    int xPassVariant = 1;     // 1 X passes by unit, 2 by pixel
    int supportBits = 5;      // word 6, by pixel: 1 or 2 bits on the board, 5 the job's (2 widens 1-bit jobs)
    int roadBudgetBands = 0;  // word 11: the road's budget in source bands, 0 the default
    int lineThreads = 1;
    int channels = 1;         // data channels (the data width is cut into this many)
    bool bidirectional = false;
    bool jumpWhite_X = false;
    int passNum = 1;          // Y passes the job asks for
    // The Y axis of a print: each colour group's first move from the settings (not for Ve81 and Ve82,
    // whose senders take only a band as a job's first record) and the Y position after print
    // (EAxisPosition: 3 a job space before the job and a Y move after it, 4 the job space only; 0 leaves
    // the settings' own) with the job space's length. Print_Machine sets them for a print.
    bool firstMoves = false;
    int afterPrint = 0;
    float jobSpace_mm = 0.0f;
    // The data-processing settings ask for a print-data cache (read when the job parameters are made).
    bool printDataCache = false;
    // What a whole machine of the style carries beyond the harness's settings: a motion profile for
    // every motor move, the X run-up of a pass as the print's checks hold it (2 to 500 mm, within the
    // X origin), and the ink stripe's colour slot of every unit.
    bool whole = false;
    static constexpr float kXAccDis_mm = 10.0f;
    static constexpr float kXOrigin_mm = 50.0f;

    int UnitsPerColour() const { return 2; }
    int Units() const { return colours * UnitsPerColour(); }
    int ColoursPerGroup() const { return colours / groups; }
    // Bits of a unit's dot on the board: the job's, or 2 when a 1-bit job is widened (word 6 = 2: by pixel,
    // or on the flatbed kinds, whose unit X-pass widens whatever word 4 says).
    int BoardBits() const { return (xPassVariant == 2 || FlatbedKind()) && supportBits == 2 ? 2 : bitsPerPixel; }
    bool FlatbedKind() const { return kind >= 11 && kind <= 14; }
    // Board bits per frame: one slot per unit of a group (of BoardBits bits by pixel, 1 bit by unit),
    // in whole bytes.
    int DataWidth() const;
    // X printer pixels per fire step and Y pulses per job pixel of the machine.
    static constexpr int kXStep = 2;
    // The bidirectional value, in fire steps, that lines both scan directions up: a left-to-right pass's
    // last fire lies at its end position, a right-to-left pass's at its start.
    static constexpr int kBidirFireSteps = -1;
    static constexpr int kPulsesPerPixel = 2;
    // Word 7: the dot size a set pixel of a widened 1-bit job becomes (big).
    static constexpr int kDotSize = 3;
    // The fire resolution's maximum; the units' nozzle rows, the two units of a head interleaved into
    // rows at twice that.
    int fireResolution = 360;
    int unitResolution = 360;
    int HeadResolution_Y() const { return 2 * unitResolution; }
    // The travel the print interface's checks hold a job to: an X limit and a Y limit well beyond the
    // harness's jobs with a carriage of this width, and no lowest X origin.
    static constexpr float kXLimit_mm = 2000.0f;
    static constexpr float kYLimit_mm = 2000.0f;
    static constexpr double kCartWidth_mm = 200.0;
    // Ve06's Y origin sensor on this main-board input, its limit sensor on the next.
    static constexpr int32_t kYSensorBit = 4;
    // The job space in pulses of the Y motor (its pulses per inch from the step calibration).
    int64_t JobSpace_Pulses() const;
};

// The machine as the harness prints on it: first moves on, and the Y position after print kind 4 (no Y
// move after the job) with a job space of 0 unless the machine names its own.
SMachine Print_Machine(SMachine machine);

// The colour code of plane p of a file of the machine (C, M, Y, K, then light and spot colours).
EColorCode PlaneColour(int plane);
// "ColourGroup_<g>".
std::wstring GroupKey(int group);

// Writes every setting of the machine into the settings store (the files are written too, so a
// reload sees them); false with the reason in `error`.
bool Machine_Write(const SMachine& machine, std::string& error);

// A raster of the machine's shape: planes[p] holds plane p, height lines of bytesPerLine bytes.
struct SRaster
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 1;
    int bytesPerLine = 0;
    int xResolution = 360;
    int yResolution = 720;
    bool bidirectional = false;
    std::vector<std::vector<uint8_t>> planes;

    int Pixel(int plane, int x, int y) const;
    void Pixel_Set(int plane, int x, int y, int value);
};

// A blank raster; bytesPerLine is the least whole bytes plus `extraBytes` (the tests use plane lines of
// 4n and 4n + 2 bytes).
SRaster Raster_Make(const SMachine& machine, int width, int height, int extraBytes = 0);
// Random pixel values (seeded), the line padding left zero.
void Raster_Random(SRaster& raster, unsigned seed, int percentInk = 50);
// Writes the raster as a raster file; false with the reason.
bool Raster_Write(const SRaster& raster, const std::wstring& path, std::string& error);
// Reads a raster file back (header and planes); false with the reason.
bool Raster_Read(const std::wstring& path, SRaster& raster, std::string& error);

// The job record of the file through the job loader, print type 1 set in the job parameters; null with
// the reason when the machine refuses the file.
std::shared_ptr<JobInformation> Job_Load(const std::wstring& path, std::string& error);
} // namespace pipeline
