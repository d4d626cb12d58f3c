#pragma once
// The test face of the stand-in RIP library (the module "stvrip.so" of this folder, which takes the
// place of the outside RIP library): tests copy the module into the driver folder, load it by path
// themselves and bind its one control entry point, StandInRip_Control, by name. The same loaded
// module then serves the library wrapper, which loads that path too.
//
// The stand-in answers what the test scripted, in the order of the calls; a call with no answer
// scripted gets a null buffer. A gate holds every "StelvarRip" call until the test opens it.
//
// An answer of the kind Rip carries the "rip" command out as the outside library does: it loads the
// plug-in named in "output"."plugin"."name", takes its table through GetStelvarOutputPlugin, calls
// pluginStart with "param", streams the bytes of the "doc" file (or a generated raster) in chunks,
// calls pluginEnd with whether every write succeeded, and answers {"result":0}; 22 when a write
// failed (it writes no further chunk then); 12 when the plug-in cannot be loaded, lacks the export
// or refuses the start; 6 when the "doc" file cannot be read. A text scripted with it is the answer
// instead.
#include <cstdint>
#include <string>
#include <vector>

// One scripted answer of "StelvarRip".
struct SStandInRipAnswer
{
    enum class EKind : uint8_t
    {
        Text,   // the text, its length its byte count
        Null,   // a null buffer
        Length, // the text, with lengthGiven as its length (the buffer holds only the text)
        Rip,    // the job through the plug-in (above); the text, when not empty, answers instead
    };
    EKind kind = EKind::Text;
    std::string text;
    uint64_t lengthGiven = 0;

    // Rip: the bytes of one pluginWrite (the last chunk may be shorter).
    uint64_t chunkBytes = 4096;
    // Rip: pluginEnd is told the job failed even when every write succeeded.
    bool endFailed = false;
    // Rip: when lines > 0 the stream is a generated 0x4557524B raster of this geometry, not the
    // "doc" file (one chunk's buffer, whatever the size).
    int32_t generatedBytesPerLine = 0;
    int32_t generatedColours = 0;
    int32_t generatedLines = 0;
};

class IStandInRipControl
{
public:
    // Back to the start: no answers, the gate open, every count 0, no commands.
    virtual void Reset() = 0;
    // Appends answers for the next calls.
    virtual void Answers_Add(const std::vector<SStandInRipAnswer>& answers) = 0;
    // While closed, "StelvarRip" waits before it answers.
    virtual void Gate_Close() = 0;
    virtual void Gate_Open() = 0;
    // Waits, on real time, until count calls are inside "StelvarRip" at once (held at the gate);
    // false when timeoutMs passed first.
    virtual bool Inside_Wait(int count, int timeoutMs) = 0;

    virtual int Calls() const = 0;
    // Buffers given back through "StelvarRipReleaseBuffer"; of those, ones it never handed out.
    virtual int Releases() const = 0;
    virtual int UnknownReleases() const = 0;
    // Buffers handed out and not given back yet.
    virtual int Outstanding() const = 0;
    virtual int Cancels() const = 0;
    // The command texts received, in order of arrival.
    virtual std::vector<std::string> Commands() const = 0;

protected:
    ~IStandInRipControl() = default;
};

// The control entry point.
constexpr const char* StandInRip_ControlName = "StandInRip_Control";
using StandInRip_ControlFunction = IStandInRipControl*();
