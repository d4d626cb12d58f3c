// seed_start_folder_inner FINAL_FOLDER
//
// The part of seed_start_folder that writes the settings, started by it inside the new start folder
// (its working folder), which the libraries take as their start folder at load: the seeded machine,
// the sample job and what the operator meets beside them, for the start folder it becomes
// (FINAL_FOLDER). Its own log lies below the working folder; seed_start_folder removes it. Exit 0 when
// written.
#include <filesystem>
#include <iostream>
#include <string>

#include "FileHelper.h"
#include "PipelineSeed.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: seed_start_folder_inner FINAL_FOLDER (started by seed_start_folder)\n";
        return 2;
    }
    std::string error;
    if (!pipeline::Seed_Write(error))
    {
        std::cerr << "seed_start_folder: " << error << "\n";
        return 4;
    }
    if (!pipeline::Sample_Write(FileHelper::wide_path_get(std::filesystem::current_path() / pipeline::kSampleFile), error))
    {
        std::cerr << "seed_start_folder: the sample job: " << error << "\n";
        return 4;
    }
    if (!pipeline::Seed_Operator_Write(FileHelper::wide_path_get(std::string(argv[1])), error))
    {
        std::cerr << "seed_start_folder: " << error << "\n";
        return 4;
    }
    return 0;
}
