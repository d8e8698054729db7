// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace exporter {

namespace fs = std::filesystem;

namespace {

    // Puts a run's files on the disk in two stages: add() writes each one to a temporary name and
    // records it in m_files, and commit() renames them in that order. A new folder needs
    // addFolder() before add(), which opens its temporary file there. What addFolder() makes goes
    // into m_madeFolders. Both lists tell abandon() what to undo, and the destructor calls it
    // unless commit() has set m_committed.
    std::string reason(int error)
    {
        return std::strerror(error);
    }

    // Takes the error as a value, because building the message may itself change errno.
    [[noreturn]] void fail(const std::string& what, const fs::path& path, int error)
    {
        throw OutputError(what + " " + path.string() + ": " + reason(error));
    }

    // A name in the same folder, so that the rename stays on one file system, and hidden.
    fs::path temporaryBeside(const fs::path& path, int attempt)
    {
        return path.parent_path()
            / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-"
                + std::to_string(attempt));
    }

    // One write may take only part of the bytes, so the loop drops what was taken and goes on with
    // the rest; a call interrupted by a signal is repeated. Returns the error instead of throwing,
    // so that the caller can first close and remove the file.
    int writeAll(int fd, std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return 0;
    }

    int flushFolder(const fs::path& folder)
    {
        // A bare file name such as "a.xml" has an empty parent path, which stands for the current
        // folder.
        const int fd
            = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return errno;
        // Some file systems cannot flush a folder and answer EINVAL, which is not counted as a
        // failure. The error is kept before close can overwrite errno.
        const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
        ::close(fd);
        return error;
    }

    std::string listed(const std::vector<fs::path>& paths)
    {
        std::string text;
        for (const fs::path& path : paths)
            text += (text.empty() ? "" : ", ") + path.string();
        return text.empty() ? "none" : text;
    }

} // namespace

Staging::~Staging()
{
    if (!m_committed)
        abandon();
}

void Staging::addFolder(const fs::path& folder)
{
    std::vector<fs::path> missing;
    // Climbs until a folder exists. For out/a/b with only out present, the list becomes out/a/b,
    // out/a, and is reversed below because a parent must be made before its child.
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        struct stat status { };
        if (::stat(at.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                throw OutputError(at.string() + " is a file, not a folder");
            break;
        }
        if (errno != ENOENT)
            fail("cannot make folder", folder, errno);
        missing.push_back(at);
        // The root is its own parent, so the climb would not end there by itself.
        if (at == at.parent_path())
            break;
    }
    std::reverse(missing.begin(), missing.end());
    for (const fs::path& at : missing) {
        if (::mkdir(at.c_str(), 0777) != 0)
            fail("cannot make folder", at, errno);
        // Recorded at once, so that the folders already made are removed if a later one fails.
        m_madeFolders.push_back(at);
    }
}

void Staging::add(const fs::path& path, std::string_view bytes)
{
    fs::path temporary;
    int fd = -1;
    // O_EXCL refuses a name that already exists, such as one left by an earlier process with the
    // same id; the next attempt then changes the last number of the name.
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryBeside(path, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            fail("cannot write", path, errno);
    }
    // The first error is the one reported. The flush comes before any rename, so that a final name
    // does not point to contents still missing from the disk.
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // The file is not in m_files yet, so abandon() would not find it.
    if (error != 0) {
        ::unlink(temporary.c_str());
        fail("cannot write", path, error);
    }
    m_files.push_back({ temporary, path });
}

void Staging::commit()
{
    std::vector<fs::path> placed;
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (::rename(m_files[i].temporary.c_str(), m_files[i].path.c_str()) != 0) {
            const int error = errno;
            std::vector<fs::path> missing;
            for (std::size_t j = i; j < m_files.size(); ++j)
                missing.push_back(m_files[j].path);
            // The first i files have been moved and their temporary names are gone; only the rest
            // is left for abandon(). If the second of three fails, one is listed as in place and
            // two as not written.
            m_files.erase(m_files.begin(), m_files.begin() + static_cast<std::ptrdiff_t>(i));
            m_madeFolders.clear(); // the files in place may live in them
            abandon();
            throw OutputError("cannot write " + missing.front().string() + ": " + reason(error)
                + "; in place: " + listed(placed) + "; not written: " + listed(missing));
        }
        placed.push_back(m_files[i].path);
    }
    // Set before the flushes: if one of them fails the files are still in place, and the
    // destructor must not undo anything.
    m_committed = true;
    std::vector<fs::path> folders;
    for (const Staged& file : m_files) {
        if (std::find(folders.begin(), folders.end(), file.path.parent_path()) == folders.end())
            folders.push_back(file.path.parent_path());
    }
    for (const fs::path& folder : folders) {
        if (const int error = flushFolder(folder); error != 0) {
            throw OutputError("the files are in place, but " + folder.string()
                + " cannot be flushed to the disk: " + reason(error));
        }
    }
}

// Goes through the folders in reverse, children before parents, and rmdir leaves a folder that is
// not empty. Clearing the lists makes a second call do nothing, which matters when commit() fails
// and the destructor follows.
void Staging::abandon() noexcept
{
    for (const Staged& file : m_files)
        ::unlink(file.temporary.c_str());
    m_files.clear();
    for (auto folder = m_madeFolders.rbegin(); folder != m_madeFolders.rend(); ++folder)
        ::rmdir(folder->c_str());
    m_madeFolders.clear();
}

} // namespace exporter
