#pragma once
// Binding to the compression component, a module loaded at run time: it loads the module by absolute
// path from the folder of the library that holds this binding (never from the working directory or
// the loader's search path) and resolves "ReleaseVision", then "CreateVision". The destructor unloads
// the module; releasing the component's object is the server's business, before that.
#include <filesystem>
#include <memory>

#include <boost/function.hpp>

class VisionInterface;

namespace boost::dll
{
class shared_library;
}

class CDLL_Vision_Compress
{
public:
    // The module's file name.
    static constexpr const char* ModuleName = "Compress.so";

    CDLL_Vision_Compress();
    // Test seam: an in-process component; Initialize loads nothing and succeeds.
    CDLL_Vision_Compress(boost::function<VisionInterface*()> createVision, boost::function<void()> releaseVision);
    virtual ~CDLL_Vision_Compress();
    CDLL_Vision_Compress(const CDLL_Vision_Compress&) = delete;
    CDLL_Vision_Compress& operator=(const CDLL_Vision_Compress&) = delete;

    // Loads the module and resolves both entry points, once per binding: true when both are bound.
    // False, with the loader's error text or "failure" logged, when the module cannot be loaded or
    // lacks an entry point; a module without them is unloaded at once.
    bool Initialize();
    bool IsBound() const;

    // The entry points; empty until bound.
    const boost::function<void()>& ReleaseVision_Get() const { return m_releaseVision; }
    const boost::function<VisionInterface*()>& CreateVision_Get() const { return m_createVision; }

    // The full path this binding loads.
    const std::filesystem::path& ModulePath_Get() const { return m_modulePath; }
    // ModuleName in the folder of the library that holds this binding, found at run time.
    static std::filesystem::path ModulePath_Default();
    // Test hook, process-wide: the full path that bindings made from now on load; empty restores the
    // default. Only tests set it.
    static void ModulePath_TestSet(const std::filesystem::path& path);

private:
    boost::function<void()> m_releaseVision;
    boost::function<VisionInterface*()> m_createVision;
    std::unique_ptr<boost::dll::shared_library> m_library;
    std::filesystem::path m_modulePath;
};
