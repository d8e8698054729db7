// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace exporter {

// A file or folder that cannot be written; what() names the path and the system's reason.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The files of one run, written whole to temporary names beside their places and moved into
// place together: until commit() no file of the run has replaced anything, and a run that fails
// or is abandoned removes its temporary files and the folders it made.
class Staging {
public:
    Staging() = default;
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    ~Staging();

    // Makes `folder` and the folders above it that are missing; throws OutputError naming the
    // one that is a file or cannot be made. A run that fails removes the folders made here.
    void addFolder(const std::filesystem::path& folder);

    // Writes `bytes` to a temporary file beside `path` and flushes it to the disk; throws
    // OutputError when any step fails, leaving no temporary file behind.
    void add(const std::filesystem::path& path, std::string_view bytes);

    // Renames every staged file into place and flushes the folders. When a rename fails, throws
    // OutputError saying which files are in place and which are not.
    void commit();

private:
    struct Staged {
        std::filesystem::path temporary;
        std::filesystem::path path;
    };

    void abandon() noexcept;

    std::vector<Staged> m_files;
    std::vector<std::filesystem::path> m_madeFolders;
    bool m_committed = false;
};

} // namespace exporter
