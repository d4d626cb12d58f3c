#pragma once
// Start and release of the device stack, and the library's process-wide objects: the communication
// object and the status-values object, each present only between a successful Initialize and the
// matching UnInitialize. The pointers change only there; every other thread only reads them.
#include <cstdint>

class Communication_Base;
class AutoReportValue_Base;

class Dravik_Global
{
public:
    // Family fixed by CommunicationType of the common basic settings at each call: 0 the packet family
    // (device-common library, then the direct device layer, then the two objects). The USB family is
    // not part of this build: "failure", false, nothing created.
    static bool Initialize();
    // Backwards, for the family Initialize chose: the layers first; a layer that refuses leaves both
    // objects in place ("failure", false).
    static bool UnInitialize();

    static Communication_Base* Communication_Get();
    static AutoReportValue_Base* AutoReportValue_Get();

    // The layer calls of the packet family's start and release. Tests replace them to make a layer
    // refuse; Layers_Reset puts the real ones back.
    struct SLayerCalls
    {
        bool (*Gorlestan_Initialize)();
        bool (*Gorlestan_UnInitialize)();
        bool (*DDL_Initialize)(bool);
        bool (*DDL_UnInitialize)();
    };
    static SLayerCalls& Layers();
    static void Layers_Reset();
};
