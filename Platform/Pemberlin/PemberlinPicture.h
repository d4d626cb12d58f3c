#pragma once
// The stand-in's own drawing of a raster file's picture (Pemberlin::Picture_Draw), with the stop the
// background drawer asks between the pieces it reads.
#include <functional>
#include <string>

#include "Pemberlin.h"

namespace PemberlinPicture
{
// Pemberlin::Picture_Draw; stopping (may be empty) is asked between pieces, and a drawing it stops
// writes nothing and gives NoPrintFile.
Pemberlin::EPicture Draw(const std::wstring& ripPath, const std::wstring& picturePath,
                         const std::function<bool()>& stopping);
} // namespace PemberlinPicture
