#pragma once
// The RIP's launch settings, kept by the basic settings (CSerialize_BasicConfig::stelvarRipParam):
// whether the RIP is offered, the driver file and print mode chosen, the mirror and rotation of the
// images the automatic RIP hands over, the RIP service's folder, the automatic RIP's image folder and
// the manual output path. Callers copy the record, change fields and store it whole.
#include <cstdint>
#include <string>

class SStelvarRipParam
{
public:
    bool enable() const { return m_enable; }
    void enable(bool on) { m_enable = on; }
    // The driver file chosen, a file name of the driver folder.
    const std::wstring& driver_file_name() const { return m_driver_file_name; }
    void driver_file_name(const std::wstring& name) { m_driver_file_name = name; }
    // The print mode chosen among the driver's modes; -1: none.
    int32_t modeId() const { return m_modeId; }
    void modeId(int32_t id) { m_modeId = id; }
    // A mirror mode of the RIP service client (0 none, 1 horizontal, 2 vertical); the settings file
    // holds no other value.
    int32_t mirror() const { return m_mirror; }
    void mirror(int32_t mode) { m_mirror = mode; }
    // Degrees.
    int32_t rotation() const { return m_rotation; }
    void rotation(int32_t degrees) { m_rotation = degrees; }
    // The folder of the RIP service's executable.
    const std::wstring& zolv_app_path() const { return m_zolv_app_path; }
    void zolv_app_path(const std::wstring& folder) { m_zolv_app_path = folder; }
    // The folder whose images the automatic RIP takes; empty: none.
    const std::wstring& auto_rip_image_path() const { return m_auto_rip_image_path; }
    void auto_rip_image_path(const std::wstring& folder) { m_auto_rip_image_path = folder; }
    // Whether the operator names the RIP's output path (out_prn_path) himself.
    bool out_prn_path_Manual() const { return m_out_prn_path_Manual; }
    void out_prn_path_Manual(bool manual) { m_out_prn_path_Manual = manual; }
    const std::wstring& out_prn_path() const { return m_out_prn_path; }
    void out_prn_path(const std::wstring& path) { m_out_prn_path = path; }

    // The folder of the RIP driver files: "AssemblyData/RipDriver" below the start folder, or the
    // folder a test set.
    static std::wstring driver_file_folder_path();
    // Test hook: the driver folder from now on; empty: the default again.
    static void driver_file_folder_path_Set(const std::wstring& folder);
    // The driver files' extension, ".prs" with the dot, "prs" without.
    static std::wstring driver_extension(bool withDot);

    bool operator==(const SStelvarRipParam&) const = default;

private:
    bool m_enable = false;
    std::wstring m_driver_file_name;
    int32_t m_modeId = -1;
    int32_t m_mirror = 0;
    int32_t m_rotation = 0;
    std::wstring m_zolv_app_path;
    std::wstring m_auto_rip_image_path;
    bool m_out_prn_path_Manual = false;
    std::wstring m_out_prn_path;
};
