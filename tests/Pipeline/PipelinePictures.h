#pragma once
// The Qt front end's pictures in a start folder: the build draws them into one folder of the build
// tree (bin/QtImages); a start folder gets every one that its "AssemblyData/Image/" lacks and keeps
// each file it holds already, so that a picture of the operator's own stays and a folder seeded
// before the pictures existed gets them at its next seeding.
#include <filesystem>
#include <string>

namespace pipeline
{
// The build's folder of the pictures; empty in a build without the Qt front end.
std::filesystem::path Pictures_Folder();
// Copies into start/AssemblyData/Image/ each picture that it lacks; added counts the copies. False
// with the reason when the build's folder is missing or a copy fails; a build without the Qt front
// end copies nothing.
bool Pictures_Seed(const std::filesystem::path& start, int& added, std::string& error);
} // namespace pipeline
