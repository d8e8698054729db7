/*
 * Searches the embedded files for an exact path; an unknown path gives nothing.
 */
#include "content/bank.h"

namespace content {

std::optional<std::string_view> embeddedFile(std::string_view path)
{
    for (const File& file : embeddedFiles()) {
        if (file.path == path)
            return file.bytes;
    }
    return std::nullopt;
}

} // namespace content
