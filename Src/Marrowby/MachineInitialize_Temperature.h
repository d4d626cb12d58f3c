#pragma once
// The head temperature targets and offsets that a full machine start-up sends to the head boards of
// the I3200 family (head-board types 130, 132) and of the G5i family (193, 194, 198, 202): one frame
// of two bytes a head (at most 16 heads), two frames for 5 heads or more on the G5i boards. The
// machine start-up processor derives from this class, so these are its operations.
class MachineInitialize_Temperature
{
public:
    // True when every frame was accepted; a refused frame logs "failure" and sends no further frame.
    // The serial mutex of the device API is held throughout. headCount outside 0-16: "failure", nothing sent.
    static bool Temperature_Target_Write2Dev(int headCount);
    static bool Temperature_Offset_Write2Dev(int headCount);

protected:
    MachineInitialize_Temperature() = default;
    ~MachineInitialize_Temperature() = default;
};
