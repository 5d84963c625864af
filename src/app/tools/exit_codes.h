#pragma once

namespace pw {

// What every pursewell-data command answers.
constexpr int kDone = 0;
constexpr int kFileProblem = 1;  // the file could not be used
constexpr int kUsageError = 2;   // the command line is wrong
// `init` found a data file that does not load, kept it aside and saved the defaults.
constexpr int kUnloadedFileKeptAside = 3;

}  // namespace pw
