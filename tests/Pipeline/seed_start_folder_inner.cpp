// seed_start_folder_inner [--print-data-port PORT] FINAL_FOLDER
// seed_start_folder_inner --print-data-port PORT
//
// The part of seed_start_folder that writes the settings, started by it inside the new start folder
// (its working folder), which the libraries take as their start folder at load: the seeded machine,
// the sample job and what the operator meets beside them, for the start folder it becomes
// (FINAL_FOLDER), with the print-data server's port when given. Without FINAL_FOLDER only that port
// is written into the start folder's settings. Its own log lies below the working folder;
// seed_start_folder removes it. Exit 0 when written.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "FileHelper.h"
#include "PipelineSeed.h"

namespace
{
// The seeded machine, the sample job and the operator's settings for the start folder it becomes.
bool Seed_Whole(const std::string& finalFolder, std::string& error)
{
    if (!pipeline::Seed_Write(error))
        return false;
    if (!pipeline::Sample_Write(FileHelper::wide_path_get(std::filesystem::current_path() / pipeline::kSampleFile), error))
    {
        error = "the sample job: " + error;
        return false;
    }
    return pipeline::Seed_Operator_Write(FileHelper::wide_path_get(finalFolder), error);
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    int port = -1;
    if (args.size() >= 2 && args[0] == "--print-data-port")
    {
        const std::string& text = args[1];
        const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), port);
        if (failed != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
            port = -2;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() > 1 || port == -2 || (args.empty() && port < 0))
    {
        std::cerr << "usage: seed_start_folder_inner [--print-data-port PORT] FINAL_FOLDER | --print-data-port PORT"
                     " (started by seed_start_folder)\n";
        return 2;
    }
    std::string error;
    if (!args.empty() && !Seed_Whole(args[0], error))
    {
        std::cerr << "seed_start_folder: " << error << "\n";
        return 4;
    }
    if (port >= 0 && !pipeline::Seed_PrintDataPort_Write(port, error))
    {
        std::cerr << "seed_start_folder: " << error << "\n";
        return 4;
    }
    return 0;
}
