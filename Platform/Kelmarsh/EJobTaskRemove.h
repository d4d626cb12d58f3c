#pragma once
// What becomes of a job once it has been printed: the after-print job handling of the data-processing
// settings, and the value the print queue hands to whoever takes a finished job out of the job list.
#include <cstdint>

enum class EJobTaskRemove : int32_t
{
    Keep = 0,            // the job stays in the list (never sent with a finished job)
    Remove_DeleteFile = 1, // the job leaves the list and its RIP file is deleted
    Remove_KeepFile = 2,   // the job leaves the list, its file stays
};
