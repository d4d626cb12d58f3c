#include <gtest/gtest.h>

#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_NoneImportProperty.h"
#include "Kelmarsh.h"
#include "LocalStringEarlierMap.h"

TEST(LocalString, ResourcesAndJoinedTexts)
{
    const std::wstring failure = CC_LocalString().StringResource(155);
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(CC_LocalString().StringConnect({169, 273}),
              CC_LocalString().StringResource(169) + L" " + CC_LocalString().StringResource(273));
    EXPECT_EQ(CC_LocalString().StringConnect({155}), failure);
    EXPECT_EQ(CC_LocalString().StringConnect(std::vector<EStringResourceId>{}), L"");
    EXPECT_EQ(CC_LocalString().StringResource(-7), L"[-7]");
}

// The ink-loading step tells the operator of a missing absorb height with these texts.
TEST(LocalString, AbsorbHeightMessageTextsExist)
{
    for (EStringResourceId id : {4, 74, 289, 328})
        EXPECT_NE(CC_LocalString().StringResource(id), L"[" + std::to_wstring(id) + L"]") << id;
    EXPECT_EQ(CC_LocalString().StringConnect({289, 328, 74}) + L" : " + CC_LocalString().StringResource(4),
              L"Please check position setting : Failed");
}

// Texts joined from wide strings use the separator of the ids' form; a braced list of numbers stays
// a list of ids.
TEST(LocalString, WideTextsJoinLikeIds)
{
    EXPECT_EQ(CC_LocalString().StringConnect(std::vector<std::wstring>{L"Rip", CC_LocalString().StringResource(155)}),
              L"Rip " + CC_LocalString().StringResource(155));
    EXPECT_EQ(CC_LocalString().StringConnect(std::vector<std::wstring>{L"a", L"", L"b"}), L"a  b");
    EXPECT_EQ(CC_LocalString().StringConnect({0}), CC_LocalString().StringResource(0));
    // The RIP library wrapper's not-usable text.
    EXPECT_EQ(CC_LocalString().StringConnect({243, 378, 155}), L"Load the RIP library Operation failed");
}

TEST(LocalString, LanguageOfTheRunIsEnglishUnlessSet)
{
    CSerialize_NoneImportProperty& property = Kelmarsh::NoneImportProperty();
    EXPECT_EQ(property.LanguageType_Get(), ELanguageType::English);
    property.LanguageType_Set(ELanguageType::Chinese_Simplified);
    EXPECT_EQ(Kelmarsh::NoneImportProperty().LanguageType_Get(), ELanguageType::Chinese_Simplified);
    property.LanguageType_Set(ELanguageType::English);
}

// The program checks the table's size against its own count of 511: ids 0-510, each with a text.
TEST(LocalString, TableHoldsIdsZeroTo510EachWithText)
{
    const auto list = CC_LocalString().StringResource_list();
    ASSERT_EQ(list.size(), 511u);
    for (size_t i = 0; i < list.size(); ++i)
    {
        EXPECT_EQ(list[i].first, static_cast<EStringResourceId>(i));
        EXPECT_FALSE(list[i].second.empty()) << i;
        EXPECT_EQ(CC_LocalString().StringResource(list[i].first), list[i].second);
    }
    // The main program's joined texts read as sentences.
    EXPECT_EQ(CC_LocalString().StringConnect({434, 19, 150}), L"Closing the program please wait");
    EXPECT_EQ(CC_LocalString().StringConnect({325, 373, 19}), L"Please restart the program");
    EXPECT_EQ(CC_LocalString().StringResource(339), L"Print");
}

// Texts as the dialogs and the settings navigation join them: each reads as what its places mean
// (the history window's title and first column, the bar's history button, the name of a new set or
// template and the lists' name columns, the settings' first entry; the history's job and area
// columns, the task menu's delete, the print-complete signal, the feathering page and its mode, the
// unit numbers, the Toshiba dot types, the ink quantity's dot sizes, the colour group page, the
// colour density page and the patterns' colour choice; the job property window's title, the head and
// group spacing titles, the annotation and job spacing, the head board and head settings, the nozzle
// page's unit choice, the preference's unit, the output signals' duration, the base colour and
// voltage, the counts of colours, loops, images, lines, pulses and nozzles, the UV lamps, the RIP
// driver page and the firmware file's path, the vertical head and line pages, the
// standard head, the ink per copy, and the current, maximum, spit, target, tray and start positions
// and values; the toolbar's spit question in both states, the caption bar's close tool tip, the file
// list menu's seven items and the spit close and open position labels).
TEST(LocalString, JoinedTextsReadAsTheirPlacesMean)
{
    const struct
    {
        std::vector<EStringResourceId> ids;
        const wchar_t* text;
    } cases[] = {
        {{339, 193}, L"Print history"},
        {{339, 193, 242}, L"Print history list"},
        {{444}, L"Time"},
        {{285}, L"Name"},
        {{168, 285}, L"Font Name"},
        {{175}, L"General"},
        {{229}, L"Job"},
        {{368, 229}, L"Remove Job"},
        {{229, 226}, L"Job Interval"},
        {{72, 22}, L"Complete Output"},
        {{339, 72}, L"Print Complete"},
        {{158}, L"Feather"},
        {{158, 274}, L"Feather mode"},
        {{199}, L"Number"},
        {{290, 30}, L"Small Large"},
        {{30, 30}, L"Large Large"},
        {{30}, L"Large"},
        {{266}, L"Medium"},
        {{406}, L"Small"},
        {{339, 67, 183}, L"Print Color Group"},
        {{67, 106}, L"Color Density"},
        {{33, 67}, L"Test Color"},
        {{229, 354}, L"Job Properties"},
        {{195, 186, 410}, L"Horizontal Head spacing"},
        {{195, 186, 15}, L"Horizontal Head Alignment"},
        {{488, 186, 15}, L"Vertical Head Alignment"},
        {{455, 15, 1}, L"Tray Alignment Warning"},
        {{186, 196, 183, 410}, L"Head Horizontal Group spacing"},
        {{186, 488, 410}, L"Head Vertical spacing"},
        {{186, 410}, L"Head spacing"},
        {{17, 410}, L"Annotation spacing"},
        {{229, 410}, L"Job spacing"},
        {{186, 42}, L"Head board"},
        {{186, 391}, L"Head Settings"},
        {{293, 463, 199}, L"Nozzle Unit Number"},
        {{463}, L"Unit"},
        {{103}, L"Duration"},
        {{420, 67}, L"Standard Color"},
        {{420, 490}, L"Standard Voltage"},
        {{67, 86}, L"Color Count"},
        {{247, 86}, L"Loop Count"},
        {{167, 86}, L"Image Count"},
        {{241, 86}, L"Line Count"},
        {{356, 86}, L"Pulse Count"},
        {{226, 293, 86}, L"Interval Nozzle Count"},
        {{121, 235, 232}, L"Head Left Lamp"},
        {{121, 376, 232}, L"Head Right Lamp"},
        {{278, 235}, L"Move Left"},
        {{278, 376}, L"Move Right"},
        {{122}, L"Driver"},
        {{223, 122}, L"Install Driver"},
        {{104, 122}, L"Delete Driver"},
        {{122, 315}, L"Driver Path"},
        {{160, 315}, L"File Path"},
        {{186, 489}, L"Head Vertical"},
        {{489, 51}, L"Vertical Calibration"},
        {{241, 489, 226}, L"Line Vertical Interval"},
        {{421, 186}, L"Standard Head"},
        {{23, 214}, L"Per copy Ink quantity"},
        {{454, 214}, L"Total Ink quantity"},
        {{88, 328}, L"Current position"},
        {{482, 88, 328}, L"Set Current position"},
        {{88, 440}, L"Current temperature"},
        {{88, 490}, L"Current Voltage"},
        {{413, 328}, L"Spit position"},
        {{439, 328}, L"Target position"},
        {{217, 328}, L"Tray position"},
        {{338, 328}, L"Start position"},
        {{257, 411}, L"Maximum Speed"},
        {{257, 371}, L"Maximum Resolution"},
        {{366, 257, 485}, L"Region Maximum offset"},
        {{147, 66, 413}, L"Execute Close Spit"},
        {{147, 300, 413}, L"Execute Open Spit"},
        {{66}, L"Close"},
        {{365, 160}, L"Refresh File"},
        {{365, 337}, L"Refresh preview"},
        {{16}, L"All"},
        {{88}, L"Current"},
        {{104, 88, 160}, L"Delete Current File"},
        {{339}, L"Print"},
        {{9}, L"Add"},
        {{300, 113}, L"Open folder"},
        {{66, 413, 328}, L"Close Spit position"},
        {{300, 413, 328}, L"Open Spit position"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CC_LocalString().StringConnect(c.ids), c.text) << c.ids.front();
}

// The joins the pages make that read wrongly once, each as the page makes it (ids in the page's order,
// the page's own pieces around them): the main program's ids, and the Qt pages' earlier ids.
TEST(LocalString, ThePagesJoinsReadAsEnglish)
{
    const CSerialize_LocalString& texts = CC_LocalString();
    const auto spitQuestion = [&](EStringResourceId openOrClose) {
        return texts.StringConnect({texts.StringResource(147), texts.StringResource(openOrClose), texts.StringResource(413), L"?"});
    };
    const struct
    {
        const char* where;
        std::wstring joined;
        const wchar_t* text;
    } cases[] = {
        {"waveform-write overlay title", texts.StringConnect({502, 495}) + L"...", L"Write Waveform..."},
        {"waveform write failed", texts.StringConnect({502, 155}), L"Write Operation failed"},
        {"waveform written", texts.StringConnect({502, 432}), L"Write Succeeded"},
        {"head temperature write", texts.StringConnect({502, 439, 440}), L"Write Target temperature"},
        {"head offset temperature write", texts.StringConnect({502, 296, 440}), L"Write Offset temperature"},
        {"spit question, spitting on", spitQuestion(66), L"Execute Close Spit ?"},
        {"spit question, spitting off", spitQuestion(300), L"Execute Open Spit ?"},
        {"printer settings title", texts.StringConnect({348, 74}), L"Printer setting"},
        {"printer type", texts.StringConnect({348, 459}), L"Printer Type"},
        {"printer status icon", texts.StringConnect({348, 424}), L"Printer status"},
        {"set button", texts.StringResource(395), L"Set"},
        {"gear ratio question", texts.StringConnect({395, 174}) + L"?", L"Set Gear ratio?"},
        {"origin set", texts.StringConnect({395, 302, 432}), L"Set Origin Succeeded"},
        {"origin position of the spit condition", texts.StringConnect({302, 328}) + L"(X)", L"Origin position(X)"},
        {"origin sensor data", texts.StringConnect({302, 392, 134}), L"Origin Sensor Data"},
        {"spit slot title", texts.StringConnect({413, 404}), L"Spit slot"},
        {"print origin offset", texts.StringConnect({255, 296}), L"Print origin Offset"},
        {"origin calibration", texts.StringConnect({302, 51}), L"Origin Calibration"},
        {"about page title", texts.StringResource(3), L"About"},
        {"Qt about entry", LocalStringEarlierMap::StringResource(3), L"About"},
        {"Qt gear ratio question", LocalStringEarlierMap::StringConnect({377, 167}) + L"?", L"Set Gear ratio?"},
        {"Qt automatic media position", LocalStringEarlierMap::StringConnect({27, 377, 251, 318}),
         L"Automatic Set Media position"},
        {"Qt Z origin question", LocalStringEarlierMap::StringConnect({377, 292}) + L"(Z)?", L"Set Origin(Z)?"},
        {"motion test read button", texts.StringResource(362), L"Read"},
        {"register value title",
         texts.StringResource(362) + L"/" + texts.StringResource(395) + L" " + texts.StringResource(367),
         L"Read/Set Monitor"},
        {"register monitor read row", texts.StringConnect({362, 88, 383}), L"Read Current Number"},
        {"register monitor read all", texts.StringConnect({362, 16}), L"Read All"},
        {"settings page board to settings", texts.StringConnect({362, 42}), L"Read board"},
        {"head board version read failed", texts.StringConnect({362, 487, 155}),
         L"Read Logic version Operation failed"},
        {"head temperature read failed", texts.StringConnect({362, 88, 440, 155}),
         L"Read Current temperature Operation failed"},
        {"settings image flash read failed", texts.StringConnect({362, 94, 145}), L"Read data error"},
        {"settings image length out of range",
         texts.StringConnect({94, 145}) + L"(EEPROM) : " + texts.StringResource(403) + L" = 4294967295",
         L"data error(EEPROM) : Size = 4294967295"},
        {"settings image CRC differs", texts.StringConnect({94, 145}) + L" : CRC", L"data error : CRC"},
        {"settings image flash write failed", texts.StringConnect({502, 94, 145}), L"Write data error"},
        {"settings image backup write failed", texts.StringConnect({502, 82, 94, 145}), L"Write Copy data error"},
        {"nozzle check print flag", texts.StringConnect({305, 463, 94}), L"Output name Unit data"},
        {"origin revision save failed", texts.StringConnect({386, 94, 155}), L"Save as data Operation failed"},
        {"colour alignment bar item", texts.StringConnect({68, 94}), L"Color bar data"},
        {"board error codes", texts.StringConnect({148, 145}), L"Board error codes: error"},
        {"head information missing", texts.StringConnect({339, 186, 311, 145}), L"Print Head parameters error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.joined, c.text) << c.where;
}

TEST(LocalString, ListSizeHookCutsOrPadsTheList)
{
    const struct
    {
        int size;
        size_t expected;
    } cases[] = {{510, 510}, {512, 512}, {0, 0}, {-1, 511}};
    for (const auto& c : cases)
    {
        CSerialize_LocalString::ListSize_Set(c.size);
        const auto list = CC_LocalString().StringResource_list();
        EXPECT_EQ(list.size(), c.expected) << c.size;
        if (c.expected == 512)
        {
            EXPECT_EQ(list.back().first, 511);
        }
    }
    CSerialize_LocalString::ListSize_Set(-1);
    EXPECT_EQ(CC_LocalString().StringResource(510), L"Zoom");
}
