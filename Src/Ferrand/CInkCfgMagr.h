#pragma once
// The ink table of Toshiba head machines: one record per ink (base temperatures, constants, the
// waveform selection per channel, the ink's wave data files and their dimensions), kept in
// "DataCfg.ini" of the head board's "ToshbaCfg" folder, and the builder of the waveform image that
// is written into the head memory.
#include <cstdint>
#include <string>
#include <vector>

// One ink record; every field is named after its key in "DataCfg.ini".
struct _InkCfg_
{
    int32_t nBaseTemp;
    int32_t nBaseTempW;
    double dbXConstant;
    double dbXOffsetConstant;
    double dbVTCompant;
    double dbXConstantW;
    double dbXOffsetConstantW;
    double dbVTCompantW;
    bool bWhite[32];
    uint8_t WaveSel[32];
    char strFileName[256];   // GB2312
    char strWFileName[256];  // GB2312
    int32_t nRows;
    int32_t nCols;
    int32_t nWRows;
    int32_t nWCols;
};

// Buffer sizes of one waveform download, taken from an ink record.
struct SInkWaveSizes
{
    size_t FirstFile = 0;   // bytes of the ink's wave data file
    size_t SecondFile = 0;  // bytes of its second wave data file
    size_t Image = 0;       // bytes of the waveform image (twice its half length)
};

class CInkCfgMagr
{
public:
    // "Counts" of a table that can be loaded.
    static constexpr int32_t MaxInkCount = 1024;
    // Channels of the image forms: exactly this many in the row form, 1 to this many in the selected form.
    static constexpr int ChannelCount = 16;
    // The selected-wave form: a 480-byte wave data file (two halves of six 40-byte blocks) gives a
    // 2304-byte image.
    static constexpr size_t SelectedWaveDataBytes = 480;
    static constexpr size_t SelectedImageBytes = 2304;
    // Largest wave data file or image a record may ask for.
    static constexpr uint64_t MaxWaveBytes = 16u * 1024u * 1024u;

    CInkCfgMagr() = default;
    CInkCfgMagr(const CInkCfgMagr&) = delete;
    CInkCfgMagr& operator=(const CInkCfgMagr&) = delete;

    bool SetHeadBoardName(const std::string& name);
    std::string GetheadBoardName() const;
    // "AssemblyData/Variable/<head-board name>/ToshbaCfg/<file name>" below the start folder.
    std::wstring TargetFile_get(std::wstring fileName) const;

    // Loads "DataCfg.ini"; a missing or unreadable file, or a "Counts" outside 0-MaxInkCount, leaves the
    // table as it was and answers false.
    bool ReadCfg();
    // Writes the table into the existing "DataCfg.ini" (never creates it), through a temporary file
    // flushed to the disk and renamed into place (FileHelper::write_file_atomic); false when nothing was
    // written.
    bool SaveCfg();

    // Replaces the wave data file of the table's folder the same way.
    bool SaveWaveData(std::wstring fileName, const unsigned char* data, int length);
    // Zeroes length bytes of the buffer, then reads up to length bytes of the file.
    bool ReadWaveData(std::wstring fileName, unsigned char* buffer, int length);

    void AddInkInfo(_InkCfg_ record);
    // A copy of the record; an all-zero record for an index outside the table.
    _InkCfg_ GetInkInfo(int index) const;
    // The first record whose strFileName, as wide text, equals name exactly; else an all-zero record.
    _InkCfg_ GetInkInfoFromName(const std::wstring& name) const;
    void SetAt(int index, _InkCfg_ record);
    void DeleteAt(int index);
    int GetInkTypeCount() const;

    // Builds a waveform image. Selected form (selectedForm true): waveData holds 480 bytes, image gets
    // 2304, count is 1-16 channels, rows and cols are not used. Row form: waveData holds rows * cols
    // bytes, image gets (rows + 1) * 64, count must be 16, and every selection 1..cols/2 must stay
    // inside the wave data. False (image untouched) when a buffer is null or a limit is broken.
    bool ExchangDataFromSeletedIndex(unsigned char* waveSel, bool* white, unsigned char* waveData,
                                     unsigned char* whiteData, unsigned char* image, bool selectedForm, int rows,
                                     int cols, int count, bool swapHalves);

    // The buffer sizes of a download of the record (fixed size: 480, 0 and 2304 bytes; else
    // nCols x nRows, nWCols x nWRows and (nRows + 1) x 64), computed in 64 bits; false for a negative
    // dimension or a size above MaxWaveBytes.
    static bool WaveSizes_Get(const _InkCfg_& record, bool fixedSize, SInkWaveSizes& sizes);

private:
    std::vector<_InkCfg_> m_inks;
    std::string m_headBoardName;  // GB2312
};
