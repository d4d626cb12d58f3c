#pragma once
// What the front ends' benchmarks share: a start folder of their own seeded from a machine profile
// (the programs keep their settings below the folder they start in), and a job list of many jobs
// loaded as at the program's start, behind the page tests' holding queue.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace benchstart
{
// The benchmark program's main: started anew in a folder of its own, then the benchmarks run offscreen
// in a Qt application with the DejaVu Sans font of 12 pixels (and what `prepare` sets up after it),
// and the folder removed. Gives the exit status.
int Main(int argc, char** argv, const char* name, const char* folderVariable, const std::function<void()>& prepare);

// Seeds /tmp/bench-<name>.XXXXXX from the usb3-default profile, names it in the environment variable
// and starts this program again there; returns only when that cannot be done (false, with the reason
// on stderr).
bool StartInOwnFolder(char** argv, const char* name, const char* folderVariable);
// Removes the folder StartInOwnFolder made (only a folder of that name).
void OwnFolder_Remove(const char* folder, const char* name);

// A small raster file of the default machine's form in the folder; its wide path.
std::wstring RasterFile_Write(const std::filesystem::path& folder, const std::string& name);

// `jobs` jobs named <prefix>NNN.prn written to the folder and listed, then the job list and the print
// elements loaded with a holding queue; false with the reason when any of it fails (nothing is left
// loaded then). JobList_Unload undoes it and removes the folder.
bool JobList_Load(const std::filesystem::path& folder, int jobs, const char* prefix, std::string& reason);
void JobList_Unload(const std::filesystem::path& folder);

inline double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
} // namespace benchstart
