#pragma once
// The compression component's server object, as the print-data server sees it. The component owns a
// TCP endpoint, takes one client at a time, inflates the client's compressed stream and hands out the
// plain print-data stream (type word, header, raster data). Every count is of plain bytes.
//
// The component is a module loaded at run time: "CreateVision" hands out its one object,
// "ReleaseVision" frees it. Callers include this header and never link the module.
#include <cstdint>

class VisionInterface
{
public:
    // Virtual slots, in this order.
    // Called once after "CreateVision": true when the endpoint is ready to accept a client.
    virtual bool Server_Start() = 0;
    // Closes the current client; also safe when none is connected, from any thread, during any other
    // operation (a blocked Data_Read returns false at once). False only when the close itself failed.
    virtual bool Client_Close() = 0;
    // True when a client is ready to be served; false when none has come yet (ask again later).
    virtual bool Client_Accept() = 0;
    // Plain bytes Data_Read can deliver now.
    virtual int64_t Data_Available() = 0;
    // Copies exactly count plain bytes to destination, waiting for them while more can still come.
    // False when they cannot all come (the stream ended, inflating failed, the client was closed)
    // or count is negative.
    virtual bool Data_Read(void* destination, int32_t count) = 0;
    // 0 while further bytes can come; non-zero (EVisionClientError) once none can.
    virtual int64_t Client_Error() = 0;

protected:
    // The component frees its object ("ReleaseVision"); nobody deletes it through this interface.
    ~VisionInterface() = default;
};

// Why no further plain byte can come from the current client.
enum EVisionClientError : int64_t
{
    VisionClient_Usable = 0,
    VisionClient_Ended = 1,      // the compressed stream ended and is inflated to its end
    VisionClient_BadData = 2,    // inflating failed: not a stream of the expected kind, or corrupt
    VisionClient_Lost = 3,       // the connection ended (or failed) before the stream's end
    VisionClient_Closed = 4,     // closed on this side (Client_Close), or no client
};

// The module's exports, by name and type.
inline constexpr const char* VisionExport_Create = "CreateVision";
inline constexpr const char* VisionExport_Release = "ReleaseVision";
using VisionCreate_Function = VisionInterface*();
using VisionRelease_Function = void();
// Test export: the TCP port the object listens on, 0 before Server_Start or after ReleaseVision.
inline constexpr const char* VisionExport_TestBoundPort = "VisionTest_BoundPort";
using VisionTestBoundPort_Function = int();
