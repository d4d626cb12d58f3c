#pragma once
// Numbers of the messages on the in-house message bus. Only the numbers and payloads are fixed;
// add an enumerator when a new message appears.
#include <cstdint>

enum class EBrannochId : int32_t
{
    Fallowmere_Changed = 1,            // printer status changed; 4-byte EFallowmere
    InkQuantity_End = 3,               // end of an ink quantity run; no payload
    Progress_Value = 5,                // 4-byte float percentage
    Text_Message = 6,                  // operator text: UTF-16 without terminator, 2 bytes per character
    TotalBandCount = 9,                // 4-byte int
    Job_Complete = 10,
    Band_Complete = 11,                // no payload
    Print_Start_Request = 12,          // no payload
    PrintProcess_Start = 13,
    PrintProcess_End = 14,
    ColorGroup_Begin = 15,             // no payload
    ColorGroup_End = 16,               // a colour-group thread ended; no payload
    No_Media = 17,
    Print_Cancel = 18,                 // no payload
    Clean_Request = 19,                // 12 bytes
    InvalidValue_Origin_JobWidth = 20, // no payload
    ConfigChanged_Tip = 21,
    Please_Restart_Printer = 22,
    Flash_Progress = 23,               // two 32-bit ints: 6 and a percentage
    PrintStart_Signal = 25,            // 1 byte: 0 awaited, 1 present
    Media_Exist_Signal = 26,           // 1 byte
    FindMedia_Result = 27,             // 4-byte int
    No_Ink = 30,
    Emergency_Stop = 31,
    Emergency_Continue = 32,
    RipPreview_Completed = 33,         // path
    Clean_Abort = 36,                  // abort the running clean; no payload
    StepCorrection_Changed = 37,       // the current job's step correction changed; no payload
    BidirCorrection_Changed = 38,      // the current job's bidirectional correction changed; no payload
    LcdKey_Notify = 39,                // the operator panel's key: 32-bit ELCDDataType (ELCDDataType.h)
    HotFolderFile_Search = 40,
    HotFolderFile_Received = 41,       // path
    RipFile_Add_2_TaskList = 42,       // path
    RipFile_Delete_from_Disk = 43,     // path
    RipFile_Generating = 44,           // RIP output progress, 4-byte float
    MainWindow_Close = 45,
    ConfigType_List_Edited = 47,       // the configuration-type list was edited; no payload
    PrintHeightMode_Z_Changed = 48,    // the Z print-height mode may have changed; no payload
    PrintOrigin_Z_Changed = 49,        // no payload
    UsbDevice_Arrival = 51,
    UsbDevice_Removal = 52,
    Waveform_Write_Start = 53,
    Waveform_Write_Progress = 54,      // 32-bit int
    DoubleY_Option_Changed = 57,       // the use of the double-Y start positions changed; no payload
    DoubleY_StartPos_Show = 58,
    Origin_Display = 59,               // 32-bit axis: 0 X, 1 Y
    PowerLoss_PrintResume = 62,        // a print a power loss interrupted was restored at start-up; no payload
    Spit_Question = 63,
    Z_Homing_Question = 64,
    Usb_Interface_Kind = 65,           // 1 byte
    HeadTempVoltage_Update_End = 67,   // no payload
    BottomStatus_Text = 68,            // the status bar's free text: UTF-16 without terminator
    PrintOrigin_Z_Question = 69,
    PrintOrigin_Z_Answer = 70,         // 32-bit int
    Print_Abort = 71,                  // no payload
    InkBag_Alarm = 72,                 // an ink bag's indicator turned red; no payload
    PrintData_Cleared = 73,            // no payload
    Step_Info = 1000,                  // step text of a running procedure, UTF-16 like Text_Message
};
