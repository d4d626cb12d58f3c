#pragma once
// Small data-processing reports.
class CDPTool
{
public:
    // Posts the localised "calibrated row positions do not match" text (message 6); false with
    // "failure" when the bus refuses it.
    static bool Report_Mismatch_RowPosition();
};
