#pragma once
// The colour adjustments of one image as the RIP service takes them (SColorChannelsControl), and the
// CMYK parameters of a colour template that produce them (SRipParam_CMYK).
#include <string>
#include <vector>

#include "StelvarJsonFwd.h"

// Own key "colorChannelsControl": "gammas" (written when not empty), "brightness", "contrast",
// "saturation" and "removeBlack" (each written when its magnitude exceeds 0.001, read as 0 when
// absent). A record none of whose keys is due leaves no key in its parent.
struct SColorChannelsControl
{
public:
    bool clone_from(const SColorChannelsControl& other);
    bool Init();
    static const char* xml_tag_static() { return "colorChannelsControl"; }
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    // Reads the parent's "colorChannelsControl"; nothing changes when the parent lacks it.
    bool Deserialize(const nlohmann::json& parent);

    // Per channel in the order C, M, Y, K.
    const std::vector<float>& gammas() const { return m_gammas; }
    void gammas(const std::vector<float>& list) { m_gammas = list; }
    void gamma_add(float gamma) { m_gammas.push_back(gamma); }
    void gamma_clear() { m_gammas.clear(); }
    // The entry at index, or 1 when the list has none there.
    float gamma_index(int index) const;
    float gamma_c() const { return gamma_index(0); }
    float gamma_m() const { return gamma_index(1); }
    float gamma_y() const { return gamma_index(2); }
    float gamma_k() const { return gamma_index(3); }

    float brightness() const { return m_brightness; }
    void brightness(float value) { m_brightness = value; }
    float contrast() const { return m_contrast; }
    void contrast(float value) { m_contrast = value; }
    float saturation() const { return m_saturation; }
    void saturation(float value) { m_saturation = value; }
    float removeBlack() const { return m_removeBlack; }
    void removeBlack(float value) { m_removeBlack = value; }

    // The record's keys and their rules (the library's sources use it).
    static const stelvar_json::SForm<SColorChannelsControl>& JsonForm();

private:
    std::vector<float> m_gammas;
    float m_brightness = 0;
    float m_contrast = 0;
    float m_saturation = 0;
    float m_removeBlack = 0;
};

// Own key "SRipParam_CMYK": "gamma_global_enable" and "gamma_global" (always written, kept when
// absent) and the nested "colorChannelsControl".
struct SRipParam_CMYK
{
public:
    bool clone_from(const SRipParam_CMYK& other);
    bool Init();
    static const char* xml_tag_static() { return "SRipParam_CMYK"; }
    // The parameter set's display name, "CMYK".
    static std::wstring name();
    bool Serialize(nlohmann::json& parent) const;
    bool Serialize(nlohmann::json& parent, const std::string& key) const;
    // Reads the parent's "SRipParam_CMYK"; nothing changes when the parent lacks it.
    bool Deserialize_fromParent(const nlohmann::json& parent);
    // Reads the keys of the given object.
    bool Deserialize(const nlohmann::json& object);

    bool gamma_global_enable() const { return m_gamma_global_enable; }
    void gamma_global_enable(bool enable) { m_gamma_global_enable = enable; }
    float gamma_global() const { return m_gamma_global; }
    void gamma_global(float gamma) { m_gamma_global = gamma; }
    const SColorChannelsControl& colorChannelsControl() const { return m_colorChannelsControl; }
    SColorChannelsControl& colorChannelsControl() { return m_colorChannelsControl; }
    void colorChannelsControl(const SColorChannelsControl& control) { m_colorChannelsControl = control; }

    // The colour controls of an image: a copy of this set's controls whose gammas, when the global
    // gamma is on, are four times gamma_global (C, M, Y, K). Always true.
    bool colorChannelsControl_generate(SColorChannelsControl& out) const;

    static const stelvar_json::SForm<SRipParam_CMYK>& JsonForm();

private:
    bool m_gamma_global_enable = true;
    float m_gamma_global = 1.0f;
    SColorChannelsControl m_colorChannelsControl;
};
