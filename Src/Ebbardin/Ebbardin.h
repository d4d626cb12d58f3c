#pragma once
// One-call services of the plug layer.
#include "RipFileFormats.h"

class Ebbardin
{
public:
    // The plug's adjusted job record of the file (PrintDirection holds the X scan mode).
    static bool JobInfo_Get_ByPath(const wchar_t* path, SRipJobInfo& jobInfo);
};
