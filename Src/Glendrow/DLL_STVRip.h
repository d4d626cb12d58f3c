#pragma once
// The loader of the outside RIP library: "stvrip.so" in the driver folder
// (SStelvarRipParam::driver_file_folder_path), loaded by absolute path (RTLD_NOW, RTLD_LOCAL: no
// search, nothing of it seen by other libraries) and its three entry points bound in this order:
//     "StelvarRip"               the command text and its length in, the answer buffer (the length
//                                set to its bytes) out, once the command has been carried out
//     "StelvarRipCancel"         bound, never called: no operation cancels a running job
//     "StelvarRipReleaseBuffer"  gives an answer buffer back
// A library that lacks one of them is not usable. One load attempt per loader: a failed one is never
// retried, and every later use posts the not-usable text again. The destructor unloads the library.
#include <cstdint>
#include <memory>
#include <string>

#include <boost/function.hpp>

namespace boost::dll
{
class shared_library;
}

class DLL_STVRip
{
public:
    static constexpr const char* LibraryName = "stvrip.so";
    // An answer holds at least one and at most MaxAnswer_Bytes bytes.
    static constexpr uint64_t MaxAnswer_Bytes = 0xFFFFF;

    DLL_STVRip();
    virtual ~DLL_STVRip();
    DLL_STVRip(const DLL_STVRip&) = delete;
    DLL_STVRip& operator=(const DLL_STVRip&) = delete;

    // The one load attempt (load_library, its exceptions logged); true when the library is loaded,
    // whether or not its entry points are all there (library_check tells).
    bool Initialize();
    bool load_library();
    // True when the entry points are bound; otherwise posts message 6 with the not-usable text
    // (texts 243, 378, 155) and is false.
    bool library_check();

    // Hands the command to "StelvarRip" and copies its answer; every answer buffer is given back to
    // the library. False ("failure") for no answer, or a length outside 1 .. MaxAnswer_Bytes.
    // Only after library_check succeeded.
    bool command_run(const std::string& command, std::string& answer) const;

private:
    boost::function<const char*(const char* command, uint64_t* length)> m_rip;
    boost::function<void()> m_ripCancel;
    boost::function<void(const char* answer)> m_ripReleaseBuffer;
    std::unique_ptr<boost::dll::shared_library> m_library;
};
