// A fresh temporary directory that is the current directory for the
// lifetime of the object; the old current directory comes back and the
// directory is removed with all it holds when the object goes.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// A test fixture whose tests run in their own scratch directory.
class ScratchDirTest : public ::testing::Test {
protected:
    ScratchDir scratch;
};
