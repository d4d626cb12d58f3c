#pragma once
// The arguments of the "rip" and "start" commands. On the wire: "arg" holds "prn", "tiff" and
// "layout"; "layout" holds "pageSize", "imageInfos" and "spotColorChannelsControl"; each image holds
// "image", "rect", "rotation", "mirror" and "colorChannelsControl". The "start" argument is the same
// shape reduced to "prn" and a layout of images holding only "image".
//
// The arguments and layouts store their value whatever it holds: empty layout lists write
// "layout":null. An image none of whose keys is due (an empty start image path among them) is a null
// element. Reading a parent without the record's key changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "EnumHelper.h"
#include "SColorChannelsControl.h"
#include "SSpotColorChannelControl.h"
#include "StelvarJsonFwd.h"

enum class EMirrorMode_zolv : int32_t
{
    none = 0,
    horizontal = 1,
    vertical = 2,
};

template <>
struct EnumHelper::EnumNameTable<EMirrorMode_zolv>
{
    static constexpr const char* Names[] = {"none", "horizontal", "vertical"};
};

// One image of a rip layout (an element of "imageInfos").
struct SImageInfo_rip
{
public:
    bool clone_from(const SImageInfo_rip& other);
    // Resets image, rect, rotation and mirror; the colour controls stay.
    bool Init();
    static const char* xml_tag_static() { return ""; }
    // Appends the image to the parent array; the key is ignored.
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    bool Deserialize(const nlohmann::json& element);

    const std::wstring& image() const { return m_image; }
    void image(const std::wstring& path) { m_image = path; }
    // Left 0, top 0, width and height in millimetres, as the callers give it.
    const std::vector<float>& rect() const { return m_rect; }
    void rect(const std::vector<float>& list) { m_rect = list; }
    int rotation() const { return m_rotation; }
    void rotation(int degrees) { m_rotation = degrees; }
    EMirrorMode_zolv mirror() const { return m_mirror; }
    void mirror(EMirrorMode_zolv mode) { m_mirror = mode; }
    const SColorChannelsControl& colorChannelsControl() const { return m_colorChannelsControl; }
    SColorChannelsControl& colorChannelsControl() { return m_colorChannelsControl; }
    void colorChannelsControl(const SColorChannelsControl& control) { m_colorChannelsControl = control; }

    static const stelvar_json::SForm<SImageInfo_rip>& JsonForm();

private:
    std::wstring m_image;
    std::vector<float> m_rect;
    int32_t m_rotation = 0;
    EMirrorMode_zolv m_mirror = EMirrorMode_zolv::none;
    SColorChannelsControl m_colorChannelsControl;
};

// One input image of a start layout.
struct SImageInfo_start
{
public:
    bool clone_from(const SImageInfo_start& other);
    bool Init();
    static const char* xml_tag_static() { return ""; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    bool Deserialize(const nlohmann::json& element);

    const std::wstring& image() const { return m_image; }
    void image(const std::wstring& path) { m_image = path; }

    static const stelvar_json::SForm<SImageInfo_start>& JsonForm();

private:
    std::wstring m_image;
};

// Own key "layout".
struct SLayout_rip
{
public:
    bool clone_from(const SLayout_rip& other);
    bool Init();
    static const char* xml_tag_static() { return "layout"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    bool Deserialize(const nlohmann::json& parent);

    const std::vector<float>& pageSize() const { return m_pageSize; }
    void pageSize(const std::vector<float>& list) { m_pageSize = list; }
    const std::vector<SImageInfo_rip>& ImageInfo_list() const { return m_imageInfos; }
    std::vector<SImageInfo_rip>& ImageInfo_list() { return m_imageInfos; }
    void ImageInfo_list(const std::vector<SImageInfo_rip>& list) { m_imageInfos = list; }
    const std::vector<SSpotColorChannelControl>& SpotColorChannel_list() const { return m_spotColorChannels; }
    std::vector<SSpotColorChannelControl>& SpotColorChannel_list() { return m_spotColorChannels; }
    void SpotColorChannel_list(const std::vector<SSpotColorChannelControl>& list) { m_spotColorChannels = list; }

    static const stelvar_json::SForm<SLayout_rip>& JsonForm();

private:
    std::vector<float> m_pageSize;
    std::vector<SImageInfo_rip> m_imageInfos;
    std::vector<SSpotColorChannelControl> m_spotColorChannels;
};

// Own key "layout".
struct SLayout_start
{
public:
    bool clone_from(const SLayout_start& other);
    bool Init();
    static const char* xml_tag_static() { return "layout"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    bool Deserialize(const nlohmann::json& parent);

    const std::vector<SImageInfo_start>& ImageInfo_list() const { return m_imageInfos; }
    std::vector<SImageInfo_start>& ImageInfo_list() { return m_imageInfos; }
    void ImageInfo_list(const std::vector<SImageInfo_start>& list) { m_imageInfos = list; }

    static const stelvar_json::SForm<SLayout_start>& JsonForm();

private:
    std::vector<SImageInfo_start> m_imageInfos;
};

// Own key "arg". "prn" is required: an empty one fails the write.
struct SArgument_rip
{
public:
    bool clone_from(const SArgument_rip& other);
    // Also empties the layout's lists.
    bool Init();
    static const char* xml_tag_static() { return "arg"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    bool Deserialize(const nlohmann::json& parent);

    // The print file the job produces.
    const std::wstring& prn() const { return m_prn; }
    bool prn(const std::wstring& path)
    {
        m_prn = path;
        return true;
    }
    // The TIFF image the service writes (Serialize_cmd_rip::temp_output_tiff_path).
    const std::wstring& tiff() const { return m_tiff; }
    bool tiff(const std::wstring& path)
    {
        m_tiff = path;
        return true;
    }
    const SLayout_rip& layout() const { return m_layout; }
    SLayout_rip& layout() { return m_layout; }
    void layout(const SLayout_rip& value) { m_layout = value; }

    static const stelvar_json::SForm<SArgument_rip>& JsonForm();

private:
    std::wstring m_prn;
    std::wstring m_tiff;
    SLayout_rip m_layout;
};

// Own key "arg". "prn" is required: an empty one fails the write.
struct SArgument_start
{
public:
    bool clone_from(const SArgument_start& other);
    bool Init();
    static const char* xml_tag_static() { return "arg"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    bool Deserialize(const nlohmann::json& parent);

    const std::wstring& prn() const { return m_prn; }
    bool prn(const std::wstring& path)
    {
        m_prn = path;
        return true;
    }
    const SLayout_start& layout() const { return m_layout; }
    SLayout_start& layout() { return m_layout; }
    void layout(const SLayout_start& value) { m_layout = value; }

    static const stelvar_json::SForm<SArgument_start>& JsonForm();

private:
    std::wstring m_prn;
    SLayout_start m_layout;
};
