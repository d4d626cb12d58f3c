#pragma once
// The RIP output plug-in: the outside RIP library loads this module during a "rip" job, takes the
// callback table from GetStelvarOutputPlugin and hands over the job's raster output: pluginStart opens
// the print file (the path the job passed as the plug-in's parameter), pluginWrite takes the stream in
// chunks, pluginEnd closes the file, keeping it when the job succeeded and deleting it otherwise.
// Progress goes out as bus message 44 (RipData2File.h).
//
// Handles: the plug-in keeps the writers it started in a set; a callback given a handle not in it
// (null, ended, never started) logs "failure" and does nothing else, so a late pluginCancel is harmless.
#include <cstddef>
#include <cstdint>

#define PASHMERE_EXPORT __attribute__((visibility("default")))

enum class OutputPluginReturnCode : int32_t
{
    Success = 0,
    Failure = 1,
};

using OutputPluginStart_Function = OutputPluginReturnCode (*)(const char* path, void** handle);
using OutputPluginWrite_Function = OutputPluginReturnCode (*)(void* handle, const void* data, uint64_t count);
using OutputPluginEnd_Function = void (*)(void* handle, bool success);
using OutputPluginCancel_Function = void (*)(void* handle);

// The record the outside library reads, byte for byte (little-endian, 64-bit addresses).
struct OutputPluginTable
{
    uint8_t version[4];  // the bytes 00 00 00 01
    uint32_t reserved;   // 0
    OutputPluginStart_Function pluginStart;
    OutputPluginWrite_Function pluginWrite;
    OutputPluginEnd_Function pluginEnd;
    OutputPluginCancel_Function pluginCancel;
    const char* text1; // an empty text
    const char* text2; // an empty text
};
static_assert(sizeof(OutputPluginTable) == 56);
static_assert(offsetof(OutputPluginTable, reserved) == 4);
static_assert(offsetof(OutputPluginTable, pluginStart) == 8);
static_assert(offsetof(OutputPluginTable, pluginWrite) == 16);
static_assert(offsetof(OutputPluginTable, pluginEnd) == 24);
static_assert(offsetof(OutputPluginTable, pluginCancel) == 32);
static_assert(offsetof(OutputPluginTable, text1) == 40);
static_assert(offsetof(OutputPluginTable, text2) == 48);

// The one export the outside library looks up, by this name: the address of the constant table.
extern "C" PASHMERE_EXPORT const OutputPluginTable* GetStelvarOutputPlugin();
inline constexpr const char* OutputPluginExport_Get = "GetStelvarOutputPlugin";
using OutputPluginGet_Function = const OutputPluginTable*();

// Exported beside the table; nothing uses them.
class PASHMERE_EXPORT Pashmere
{
public:
    Pashmere();
    Pashmere(const Pashmere&) = default;
    Pashmere& operator=(const Pashmere&) = default;
};
PASHMERE_EXPORT int fnPashmere();
extern PASHMERE_EXPORT int nPashmere;
