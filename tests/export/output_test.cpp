// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/output.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using exporter::OutputError;
using exporter::Staging;

// Every entry below a folder with its bytes ("" for a folder).
std::map<std::string, std::string> contents(const fs::path& folder)
{
    // A map sorts by path, so comparisons do not depend on the order in which the folder is
    // walked.
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        entries[fs::relative(entry.path(), folder).string()] = entry.is_directory()
            ? ""
            : std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return entries;
}

// Gives each test its own temporary folder, holding just earlier.xml with the text "earlier". The
// process id and the test's name keep tests that run side by side apart.
class StagingTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path()
            / ("latihan-staging-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        std::ofstream(m_folder / "earlier.xml") << "earlier";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

// Stages one new file in new folders and one replacement, and compares the folder before and after
// the commit.
TEST_F(StagingTest, filesAppearOnlyAtCommitWithTheirFoldersAndNoTemporaryName)
{
    Staging staging;
    staging.addFolder(m_folder / "baru" / "gambar");
    staging.add(m_folder / "baru" / "gambar" / "a.svg", "<svg/>");
    staging.add(m_folder / "earlier.xml", "later");
    // Folders are made at once, but a.svg is still missing and earlier.xml keeps its old bytes.
    const std::map<std::string, std::string> staged { { "earlier.xml", "earlier" }, { "baru", "" },
        { "baru/gambar", "" } };
    auto before = contents(m_folder);
    // Counts and removes the temporary entries, one for each added file, so that the comparison
    // after it sees the rest alone.
    EXPECT_EQ(std::erase_if(before,
                  [](const auto& entry) { return entry.first.find(".tmp-") != std::string::npos; }),
        2u);
    EXPECT_EQ(before, staged);
    staging.commit();
    const std::map<std::string, std::string> placed { { "earlier.xml", "later" }, { "baru", "" },
        { "baru/gambar", "" }, { "baru/gambar/a.svg", "<svg/>" } };
    // Equal maps also prove that no temporary name is left.
    EXPECT_EQ(contents(m_folder), placed);
}

// The kernel's limit on a file's size makes the write fail part way, as a full disk does.
TEST_F(StagingTest, aWriteThatFailsLeavesTheFolderAsItWas)
{
    const auto before = contents(m_folder);
    rlimit original {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    // By default this signal ends the process; when it is ignored, the write fails with the error
    // "File too large" that the message must carry.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    // Lets the 4 bytes of "fits" through and stops the 5000 of the next file. Only the soft limit
    // is lowered, so the process may raise it again.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    {
        // The inner block destroys the staging without a commit before the folder is compared, so
        // its destructor has to take away the new folder and the temporary files.
        Staging staging;
        staging.addFolder(m_folder / "baru");
        staging.add(m_folder / "baru" / "small.gift", "fits");
        try {
            staging.add(m_folder / "earlier.xml", std::string(5000, 'x'));
        } catch (const OutputError& error) {
            // Kept for a check after the limit is lifted, as the limit holds for everything the
            // process writes.
            message = error.what();
        }
    }
    ::setrlimit(RLIMIT_FSIZE, &original);
    // The signal's handling, like the limit, belongs to the whole process and would carry over
    // into later tests.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(message, "cannot write " + (m_folder / "earlier.xml").string() + ": File too large");
    EXPECT_EQ(contents(m_folder), before);
}

// The commit goes in the order of adding: a.xml is placed, b.xml fails because a folder has its
// name, and c.xml is not tried. The message has to sort the three accordingly.
TEST_F(StagingTest, aRenameThatFailsSaysWhichFilesAreInPlace)
{
    fs::create_directories(m_folder / "b.xml" / "inside");
    const fs::path a = m_folder / "a.xml";
    const fs::path b = m_folder / "b.xml";
    const fs::path c = m_folder / "c.xml";
    Staging staging;
    staging.add(a, "a");
    staging.add(b, "b");
    staging.add(c, "c");
    try {
        staging.commit();
        FAIL() << "a file cannot take the place of a folder";
    } catch (const OutputError& error) {
        EXPECT_EQ(std::string(error.what()),
            "cannot write " + b.string() + ": Is a directory; in place: " + a.string()
                + "; not written: " + b.string() + ", " + c.string());
    }
    // What was placed stays placed. The staging is still alive here, so the failed commit itself
    // must have removed the temporary files of b.xml and c.xml.
    const std::map<std::string, std::string> left { { "a.xml", "a" }, { "b.xml", "" },
        { "b.xml/inside", "" }, { "earlier.xml", "earlier" } };
    EXPECT_EQ(contents(m_folder), left);
}

// Covers a path that is itself a file and a path below a file, where the system's own reason is
// passed on.
TEST_F(StagingTest, aFolderThatIsAFileOrCannotBeMadeIsNamedWithTheReason)
{
    const fs::path file = m_folder / "earlier.xml";
    const std::pair<fs::path, std::string> cases[] = {
        { file, file.string() + " is a file, not a folder" },
        { file / "ekspor",
            "cannot make folder " + (file / "ekspor").string() + ": Not a directory" },
    };
    for (const auto& [folder, message] : cases) {
        // A new staging for each case, so that a failure in one leaves nothing to the next.
        Staging staging;
        try {
            staging.addFolder(folder);
            // Unlike FAIL, this does not leave the test, so the other case still runs.
            ADD_FAILURE() << folder;
        } catch (const OutputError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace
