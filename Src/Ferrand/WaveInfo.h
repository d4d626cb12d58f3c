#pragma once
// The waveform description of a head board, read from the machine-data folder of the configured head
// board ("AssemblyData/Variable/<head-board name>/Machine Data/" below the start folder):
// - the waveform information files (INI text): per head type a record of 16 wave parameter nodes, one
//   per dot mode, and up to 16 GEN5 values (the G5i dot bytes);
// - the wave data files (raw bytes): up to 16 waves as level curves, turned into the 16 KiB image that
//   the head board writes into its waveform memory.
// WaveInfo reads one information file and one wave data file for all heads; WaveInfo_Divide one of
// each per head; WaveInfo_Divide_G5i also one wave data file per head and dot mode. The head board
// owns one and uses it under the device-operation lock; it has no lock of its own.
//
// The layouts of the node and of the head-type record are what the head boards send to the board and
// what the waveform tools share: keep their sizes and offsets.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// One dot mode of a head type. The head boards send its first 16 bytes to the board as four 32-bit
// register values, least significant byte first.
struct __PRINT_WAVE_PARAM_NODE
{
    uint8_t byWaveNum;          // two 4-bit counts; their sum is the number of waves the node selects
    uint8_t byWaveChmask;
    uint16_t wWaveLevel;
    uint32_t dwWaveSel_0;       // wave indices 0-3, one per nibble, lowest nibble first
    uint32_t dwWaveSel_1;       // wave indices 4-7
    uint32_t dwWaveConfBits;
    uint8_t byWaveNumBA;
    uint8_t byWaveChmaskBA;
    uint16_t wWaveLevelA;
    uint16_t wWaveLevelB;
    uint32_t dwWaveSelBA;
    uint32_t dwWaveConfBitsBA;
    uint32_t dwWaveConfBitsA;
    uint32_t dwWaveConfBitsB;
    char szWaveName[260];       // zero-terminated
};
static_assert(sizeof(__PRINT_WAVE_PARAM_NODE) == 300, "wave parameter node is 300 bytes");
static_assert(offsetof(__PRINT_WAVE_PARAM_NODE, dwWaveSel_0) == 4);
static_assert(offsetof(__PRINT_WAVE_PARAM_NODE, byWaveNumBA) == 16);
static_assert(offsetof(__PRINT_WAVE_PARAM_NODE, wWaveLevelB) == 20);
static_assert(offsetof(__PRINT_WAVE_PARAM_NODE, dwWaveSelBA) == 24);
static_assert(offsetof(__PRINT_WAVE_PARAM_NODE, szWaveName) == 40);

// One head type of a waveform information file: its 16 dot modes.
struct __PRINT_WAVE_PARAM
{
    int32_t nHeadTypeID;        // compared with the head board's head type ID
    int32_t nPrintDotModeNum;   // number of dot modes the file defines (0-16)
    __PRINT_WAVE_PARAM_NODE nodes[16];
    char szHeadName[260];       // zero-terminated
};
static_assert(sizeof(__PRINT_WAVE_PARAM) == 5068, "head-type record is 5068 bytes");
static_assert(offsetof(__PRINT_WAVE_PARAM, nodes) == 8);
static_assert(offsetof(__PRINT_WAVE_PARAM, szHeadName) == 4808);

// The values that scramble the "U" forms of the files. The tools that write scrambled files use the
// same ones; change them only together with those tools.
struct WaveFileScramble
{
    static constexpr uint8_t ByteMask = 0x5A;          // byWaveNum, byWaveChmask, byWaveNumBA, byWaveChmaskBA
    static constexpr uint16_t LevelMask = 0xA55A;      // wWaveLevel, wWaveLevelA, wWaveLevelB
    static constexpr uint32_t WordMask = 0x3CC3A55Au;  // the seven 32-bit fields
    static constexpr uint8_t DataByte = 0xA7;          // every byte of a scrambled wave data file
    static constexpr long Marker = 10;                 // nHeadTypeNums_H of a scrambled information file
};

class WaveInfo
{
public:
    static constexpr int MaxDotModes = 16;
    static constexpr int MaxGen5Values = 16;
    static constexpr int MaxHeadTypeRecords = 256;     // more is not a waveform file
    static constexpr uintmax_t MaxWaveFileSize = 16u << 20;  // nor is an information file above 16 MiB
    static constexpr int NameLength = 260;             // names hold at most 259 characters
    static constexpr int WaveCount = 16;               // wave heads of a wave data file
    static constexpr int WaveRoom = 64;                // wave records kept (indices 0-15 are used)
    static constexpr int MaxPoints = 32;               // points of one wave
    static constexpr int MaxSamples = 1024;            // samples of one wave
    static constexpr int MaxLevel = 2048;              // levels above are drawn as 2048
    static constexpr size_t DataFileSize = 2050;       // largest wave data file; the scrambled form's size
    static constexpr size_t ImageSize = 16384;         // the board image of BuildWaveTable
    static constexpr int FirstWord = 32;               // word index of wave 0's first sample
    static constexpr int BaseLevelCount = 32;

    // One parsed information file: its head-type records.
    struct SHeadTypeTable
    {
        std::vector<__PRINT_WAVE_PARAM> Records;       // nHeadTypeNums of the file, zeroed where absent
    };
    using Gen5Table = std::array<uint64_t, MaxGen5Values>;  // BYTE_DOT_1 is the least significant byte

    // One wave of the last wave data file read.
    struct SWaveRecord
    {
        char Name[NameLength];              // "Wave1" for wave 0 ...
        int32_t DescriptorOffset;           // 4 * wave index
        int32_t PointOffset;                // of the wave's first point in the file
        uint8_t Head[4];                    // as in the file; Head[1] is the number of points
        uint16_t Levels[MaxPoints];
        uint16_t Lengths[MaxPoints];        // samples of the segment that ends at the point
        uint16_t Thirds[MaxPoints];         // kept, not used
    };
    struct SWaveParams
    {
        int32_t WaveNum;                    // present waves
        SWaveRecord Waves[WaveRoom];
    };

    // One wave of the image as BuildWaveTable laid it out.
    struct SWaveTableEntry
    {
        int32_t DescriptorOffset;           // 4 * wave index
        int32_t DataOffset;                 // byte offset of the first sample in the image
        uint16_t FirstWord;
        uint16_t LastWord;                  // inclusive; FirstWord - 1 for a wave without samples
        int32_t SampleCount;
        uint16_t Samples[MaxSamples];
    };
    struct SWaveTable
    {
        int32_t WaveNum;
        SWaveTableEntry Waves[WaveRoom];
    };

    WaveInfo();
    WaveInfo(const WaveInfo&) = delete;
    WaveInfo& operator=(const WaveInfo&) = delete;
    virtual ~WaveInfo();

    // Parses one information file per head, heads 0 to headCount - 1; a head whose file is missing,
    // unreadable or refused adds no entry (later heads move up). Always true.
    virtual bool ReadWaveFileInfo(int headCount);
    virtual std::string WaveFileName(int head, bool scrambled) const;
    virtual std::string BinFileName(int first, int second, bool scrambled) const;

    // Full paths below the start folder.
    std::filesystem::path WaveFilePath(int head, bool scrambled) const;
    std::filesystem::path BinFilePath(int first, int second, bool scrambled) const;

    // Reads the wave data file named by first and second (the scrambled form when it exists) into the
    // wave parameters, shifting the listed waves (16 entries, ascending, -1 where empty; null for none)
    // by levelOffset. False without a record when neither file exists, "failure" when it cannot be read
    // or breaks the limits of the format.
    bool ReadBinFileInfo(int first, int second, int levelOffset, const int32_t* waveList);
    bool BinaryToParam(const std::filesystem::path& path, int first, int levelOffset, const int32_t* waveList,
                       bool scrambled);
    // Fills the working table and the ImageSize-byte image from the wave parameters.
    void BuildWaveTable(unsigned char* image);

    // The head-board name (GB2312) that names the folder.
    void HeadBoardName_Set(const std::string& name) { m_HeadBoardName = name; }
    const std::string& HeadBoardName_Get() const { return m_HeadBoardName; }

    const std::vector<SHeadTypeTable>& HeadTypeTables_Get() const { return m_HeadTypeTables; }
    const std::vector<Gen5Table>& Gen5Tables_Get() const { return m_Gen5Tables; }
    const SWaveParams& WaveParams_Get() const { return *m_pWaveParams; }
    const SWaveTable& WaveTable_Get() const { return *m_pWaveTable; }
    // The unshifted first level of a shifted wave, remembered per first number; 0 outside 0-31.
    int32_t BaseLevel_Get(int index) const;

private:
    std::filesystem::path MachineDataFile(const std::string& name) const;
    bool WaveFile_Parse(const std::filesystem::path& path);

    std::vector<SHeadTypeTable> m_HeadTypeTables;
    std::vector<Gen5Table> m_Gen5Tables;
    std::unique_ptr<SWaveParams> m_pWaveParams;
    std::unique_ptr<SWaveTable> m_pWaveTable;
    std::string m_HeadBoardName;
    std::array<int32_t, BaseLevelCount> m_BaseLevels{};
};

class WaveInfo_Divide : public WaveInfo
{
public:
    std::string WaveFileName(int head, bool scrambled) const override;
    std::string BinFileName(int first, int second, bool scrambled) const override;
};

class WaveInfo_Divide_G5i : public WaveInfo_Divide
{
public:
    std::string BinFileName(int first, int second, bool scrambled) const override;
};
