#pragma once
// Raw images and update files for the firmware-update stand-in's tests, below the working folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cadwallowtest
{
std::vector<uint8_t> Bytes_Read(const std::filesystem::path& path);
void Bytes_Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
// A raw image of n bytes, each telling its offset and the seed apart.
std::vector<uint8_t> RawImage_Make(std::size_t n, uint8_t seed);
// The update file of a raw image for the board type, written by the converter; its path.
std::wstring UpdateFile_Write(const std::string& name, uint8_t boardType, std::size_t imageBytes = 3000);
} // namespace cadwallowtest
