#pragma once
// Start and release of the device stack, and the library's process-wide objects: the communication
// object and the status-values object, each present only between a successful Initialize and the
// matching UnInitialize, and on USB-linked machines the panel key thread. The pointers change only
// there; every other thread only reads them.
#include <cstdint>
#include <string>

#include "CSerialize_CommonBasic.h"
#include "EHeadBoardType.h"
#include "EMainBoardType.h"

class Communication_Base;
class AutoReportValue_Base;
class LCDKey_UsbParser;

class Dravik_Global
{
public:
    // Family fixed by CommunicationType of the common basic settings at each call: 0 the packet family
    // (device-common library, then the direct device layer, then the two objects); any other value the
    // USB family (the USB device API started with the head-board name in GBK, the link type and the
    // printer's board settings, then the two USB objects, then the panel key thread, started only when
    // a panel is configured). A refused layer: "failure", false, nothing created.
    static bool Initialize();
    // Backwards, for the family Initialize chose: the panel key thread first (USB), then the layers; a
    // layer that refuses leaves both objects in place ("failure", false).
    static bool UnInitialize();

    static Communication_Base* Communication_Get();
    static AutoReportValue_Base* AutoReportValue_Get();
    // The panel key thread; null outside the started span and in the packet family.
    static LCDKey_UsbParser* LCDKeyParser_Get();

    // The layer calls of both families' start and release. Tests replace them to make a layer refuse
    // or to see its arguments; Layers_Reset puts the real ones back.
    struct SLayerCalls
    {
        bool (*Gorlestan_Initialize)();
        bool (*Gorlestan_UnInitialize)();
        bool (*DDL_Initialize)(bool);
        bool (*DDL_UnInitialize)();
        bool (*DLM_Initialize)(const std::string& headBoardName, ECommunicationType link, EMainBoardType mainBoard,
                               EHeadBoardType headBoard, bool divideWave, bool debugMode, bool newWaveName);
        bool (*DLM_unInitialize)();
    };
    static SLayerCalls& Layers();
    static void Layers_Reset();
};
