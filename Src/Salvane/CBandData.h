#pragma once
// The band bitmap passed between the data-processing stages: packed pixels of one colour of one head
// or unit, line by line, with the attributes that say where the band belongs and how it prints.
//
// Pixel layout: line y starts at byte y * BytesPerLine; bit position p of a line lies in byte p / 8
// under the mask 0x80 >> (p % 8); pixel x occupies bit positions x * BitsPerPixel onwards, its most
// significant bit first. Bits past Width * BitsPerPixel are line padding and kept zero.
#include <cstdint>
#include <string>

#include "BandEnums.h"
#include "ExpandBuffer.h"

class CBandData : public ExpandBuffer
{
public:
    // Geometry; all 0 in a new band.
    struct SProperty
    {
        int32_t Width = 0;             // pixels per line
        int32_t Height = 0;            // lines
        int32_t BitsPerPixel = 0;      // 1 or 2 on the print path
        int32_t BytesPerLine = 0;      // padding included
        int32_t AlignBytesPerLine = 0; // BytesPerLine is the smallest multiple of it that holds a line
    };

    // Attributes; a plain value that the stages read and write directly.
    struct SProperty_1
    {
        SProperty_1() = default;
        SProperty_1(const SProperty_1& other) { clone_from(other); }
        SProperty_1& operator=(const SProperty_1& other)
        {
            clone_from(other);
            return *this;
        }
        // Copies every field, the flags included. Always true.
        bool clone_from(const SProperty_1& other);

        bool exist_spit_slot() const { return m_exist_spit_slot; }
        void exist_spit_slot(bool value) { m_exist_spit_slot = value; }
        bool exist_varnish_data() const { return m_exist_varnish_data; }
        void exist_varnish_data(bool value) { m_exist_varnish_data = value; }
        bool multi_use() const { return m_multi_use; }
        void multi_use(bool value) { m_multi_use = value; }
        bool double_job_data() const { return m_double_job_data; }
        void double_job_data(bool value) { m_double_job_data = value; }
        bool stay_step_correction() const { return m_stay_step_correction; }
        void stay_step_correction(bool value) { m_stay_step_correction = value; }

        int32_t Index = 0;
        EScanDirection_X ScanDir_X = EScanDirection_X::None;
        int32_t XOffset = 0;
        int32_t YOffset = 0;
        int32_t yStep = 0;
        int32_t UnitId = -1;
        int32_t MapId = -1;
        EUnitDirection UnitDir = EUnitDirection::None;
        int32_t ColorIndex = -1;
        int32_t AccIndex = 0;
        int32_t HeadIndex = -1;
        int32_t UnitIndex = -1;
        int32_t bitsPerPixel_actual = 0;
        int32_t fireCount = 0;
        int32_t xPassIndex = 0;
        int32_t yPassIndex = 0;
        float print_progress = 0.0f;
        int32_t emptyPixel_start = 0;
        int32_t emptyPixel_end = 0;
        bool empty = false; // nothing to print: some operations skip their pixel work

    private:
        // Five one-bit flags in one byte.
        uint8_t m_exist_spit_slot : 1 = 0;
        uint8_t m_exist_varnish_data : 1 = 0;
        uint8_t m_multi_use : 1 = 0;
        uint8_t m_double_job_data : 1 = 0;
        uint8_t m_stay_step_correction : 1 = 0;
    };

    // Life cycle and copy.
    CBandData() = default;
    CBandData(const CBandData& other);
    CBandData& operator=(const CBandData& other);
    virtual ~CBandData();

    // Sets the geometry and a zeroed buffer; the attributes stay as they were. False (with a log) for
    // negative sizes or a band that does not fit in 2^31 bytes.
    bool Create(int width, int height, int bitsPerPixel, int alignBytesPerLine);
    // Create without the zero fill, for a caller that writes every byte (line padding included) before
    // the band is read: the bytes are left as the buffer held them.
    bool Create_Uncleared(int width, int height, int bitsPerPixel, int alignBytesPerLine);
    // The byte size Create would give.
    static int CalculateBandDataSize(int width, int height, int bitsPerPixel, int alignBytesPerLine);
    bool clone_from(const CBandData& other);
    bool clone_to(CBandData& other) const;

    // Geometry.
    int Width() const { return m_property.Width; }
    int Height() const { return m_property.Height; }
    int BitsPerPixel() const { return m_property.BitsPerPixel; }
    int BytesPerLine() const { return m_property.BytesPerLine; }
    int AlignBytesPerLine() const { return m_property.AlignBytesPerLine; }
    const SProperty& Property() const { return m_property; }
    // Overwrites the geometry; the buffer is not touched. Always true.
    bool Property(const SProperty& geometry);
    // True when the geometry fits the bytes held; Property(geometry) can change one without the
    // other, and the pixel operations then refuse (logging "failure") rather than run past the buffer.
    bool Geometry_Check() const;

    // Attributes.
    SProperty_1& Property_1() { return m_property_1; }
    const SProperty_1& Property_1() const { return m_property_1; }
    bool Property_1(const SProperty_1& attributes) { return m_property_1.clone_from(attributes); }

    int Index() const { return m_property_1.Index; }
    void Index_Set(int value) { m_property_1.Index = value; }
    EScanDirection_X ScanDir_X() const { return m_property_1.ScanDir_X; }
    void ScanDir_X(EScanDirection_X value) { m_property_1.ScanDir_X = value; }
    int XOffset() const { return m_property_1.XOffset; }
    void XOffset(int value) { m_property_1.XOffset = value; }
    int YOffset() const { return m_property_1.YOffset; }
    void YOffset(int value) { m_property_1.YOffset = value; }
    int yStep() const { return m_property_1.yStep; }
    void yStep(int value) { m_property_1.yStep = value; }
    int UnitId() const { return m_property_1.UnitId; }
    void UnitId(int value) { m_property_1.UnitId = value; }
    int MapId() const { return m_property_1.MapId; }
    void MapId(int value) { m_property_1.MapId = value; }
    EUnitDirection UnitDir() const { return m_property_1.UnitDir; }
    void UnitDir_Set(EUnitDirection value) { m_property_1.UnitDir = value; }
    int ColorIndex() const { return m_property_1.ColorIndex; }
    void ColorIndex(int value) { m_property_1.ColorIndex = value; }
    int AccIndex_Get() const { return m_property_1.AccIndex; }
    void AccIndex_Set(int value) { m_property_1.AccIndex = value; }
    int HeadIndex() const { return m_property_1.HeadIndex; }
    void HeadIndex(int value) { m_property_1.HeadIndex = value; }
    int UnitIndex() const { return m_property_1.UnitIndex; }
    void UnitIndex(int value) { m_property_1.UnitIndex = value; }
    int bitsPerPixel_actual() const { return m_property_1.bitsPerPixel_actual; }
    void bitsPerPixel_actual(int value) { m_property_1.bitsPerPixel_actual = value; }
    int fireCount() const { return m_property_1.fireCount; }
    void fireCount(int value) { m_property_1.fireCount = value; }
    float print_progress() const { return m_property_1.print_progress; }
    void print_progress(float value) { m_property_1.print_progress = value; }
    int emptyPixel_start() const { return m_property_1.emptyPixel_start; }
    void emptyPixel_start(int value) { m_property_1.emptyPixel_start = value; }
    int emptyPixel_end() const { return m_property_1.emptyPixel_end; }
    void emptyPixel_end(int value) { m_property_1.emptyPixel_end = value; }
    bool empty() const { return m_property_1.empty; }
    void empty(bool value) { m_property_1.empty = value; }
    bool exist_spit_slot() const { return m_property_1.exist_spit_slot(); }
    void exist_spit_slot(bool value) { m_property_1.exist_spit_slot(value); }
    bool exist_varnish_data() const { return m_property_1.exist_varnish_data(); }
    void exist_varnish_data(bool value) { m_property_1.exist_varnish_data(value); }
    bool multi_use() const { return m_property_1.multi_use(); }
    void multi_use(bool value) { m_property_1.multi_use(value); }
    bool double_job_data() const { return m_property_1.double_job_data(); }
    void double_job_data(bool value) { m_property_1.double_job_data(value); }
    bool stay_step_correction() const { return m_property_1.stay_step_correction(); }
    void stay_step_correction(bool value) { m_property_1.stay_step_correction(value); }

    // Pixel operations.
    bool Mirror_Y();
    // Uses scratch for the old bytes and leaves it holding them.
    bool Mirror_Y(ExpandBuffer& scratch);
    bool Mirror_X();
    bool Mirror_X_WholeByte();
    // Reverses one run of bytes pixel by pixel (depth 1 or 2; other depths are left as they are).
    static bool Mirror_X_WholeByte(unsigned char* bytes, int length, int bitsPerPixel);
    // Inverts every pixel; the line padding stays zero.
    bool ConvertBuffer_Negative();
    bool IsContentEmpty_Check();
    int Binary_1_Count_Calculate();
    bool ShiftData_Horizontal(float factor, CBandData& out);
    bool ShiftData_Vertical(float factor, CBandData& out);

    // Rotations by 90 degrees (the source is only read).
    bool Rotate_Clockwise90_To_1Bit(CBandData& out) const;
    bool Rotate_Anticlockwise90_To_1Bit(CBandData& out) const;
    CBandData* Rotate_Clockwise90_To_1Bit() const;
    CBandData* Rotate_Anticlockwise90_To_1Bit() const;
    bool Rotate_Clockwise90_2Bit_To_2Bit(CBandData& out) const;
    bool Rotate_Anticlockwise90_2Bit_To_2Bit(CBandData& out) const;
    CBandData* Rotate_Clockwise90_2Bit_To_2Bit() const;
    CBandData* Rotate_Anticlockwise90_2Bit_To_2Bit() const;
    bool Rotate_Anticlockwise90_1Bit_To_2Bit(CBandData& out) const;
    bool Rotate_Clockwise90(CBandData& out) const;
    bool Rotate_Anticlockwise90(CBandData& out) const;
    CBandData* Rotate_Clockwise90() const;
    CBandData* Rotate_Anticlockwise90() const;
    // kind 1: to 1 bit; kind 2: 1 bit read as 2-bit pixels.
    bool Rotate_Anticlockwise90(int kind, CBandData& out) const;
    // Threaded forms; null when the rotation failed.
    CBandData* Rotate_Clockwise90_To_1Bit_MultipleThread() const;
    CBandData* Rotate_Anticlockwise90_To_1Bit_MultileThread() const;
    static bool Usage();

    // Pass extraction and bit-depth change.
    bool Extract_XPass(int count, int index, CBandData& out);
    bool Extract_YPass(int count, int index, CBandData& out);
    bool Bit1_to_Bit2(EDotSizeMode mode, CBandData& out) const;
    CBandData* Bit1_to_Bit2(EDotSizeMode mode) const;

    // Dump files in the "Dump" folder of the start folder.
    bool Binary_Read(const std::string& name);
    // Always true: a dump that cannot be written is skipped (and logged).
    bool Binary_Write(const std::string& name);
    bool Binary_Write_Debug(const std::string& name);
    void WriteTiffFile(const wchar_t* path) const;
    void WriteTiffFile_Custom(const std::string& name) const;
    void WriteTiffFile_Custom_Debug(const std::string& name) const;

private:
    // Geometry and valid length of Create, the bytes untouched; logs in the caller's scope.
    bool Geometry_Reserve(int width, int height, int bitsPerPixel, int alignBytesPerLine);
    bool Mirror_X_WholeByte(const unsigned char* table);
    static bool Mirror_X_WholeByte(const unsigned char* table, unsigned char* bytes, int length);

    // Recreates out with the given geometry, zero bytes and this band's attributes.
    bool Output_Recreate(CBandData& out, int width, int height, int bitsPerPixel) const;
    // Zeroes the padding bits of every line.
    void LinePadding_Clear();

    bool Extract_XPass_Count_1(CBandData& out);
    bool Extract_XPass_Bits_1_Count_2_Index_0(CBandData& out);
    bool Extract_XPass_Bits_1_Count_2_Index_1(CBandData& out);
    bool Extract_XPass_Bits_1_Count_4_Index_0(CBandData& out);
    bool Extract_XPass_Bits_1_Count_4_Index_1(CBandData& out);
    bool Extract_XPass_Bits_1_Count_4_Index_2(CBandData& out);
    bool Extract_XPass_Bits_1_Count_4_Index_3(CBandData& out);
    bool Extract_XPass_Bits_2_Count_2_Index_0(CBandData& out);
    bool Extract_XPass_Bits_2_Count_2_Index_1(CBandData& out);
    bool Extract_XPass_Bits_2_Count_4_Index_0(CBandData& out);
    bool Extract_XPass_Bits_2_Count_4_Index_1(CBandData& out);
    bool Extract_XPass_Bits_2_Count_4_Index_2(CBandData& out);
    bool Extract_XPass_Bits_2_Count_4_Index_3(CBandData& out);
    bool Extract_XPass_Bits_1(int count, int index, CBandData& out);
    bool Extract_XPass_Bits_2(int count, int index, CBandData& out);
    // The shared body of the X-pass members.
    bool Extract_XPass_Run(int count, int index, CBandData& out);

    SProperty m_property;
    SProperty_1 m_property_1;
};
