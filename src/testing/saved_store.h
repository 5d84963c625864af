#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "store/store.h"

namespace pw::testing {

// Whether the data file at `path` holds exactly `store`, as the program would write it now: a
// test that a change reached the disk, and not only that nothing is waiting to be saved.
::testing::AssertionResult file_holds_store(const std::filesystem::path& path, const Store& store);

}  // namespace pw::testing
