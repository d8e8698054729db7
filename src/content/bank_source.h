#pragma once

#include "content/bank.h"
#include "content/loader.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Where the app's packages come from: a bank read already, or files of which each package is
// read and checked the first time it is asked for, so that start-up waits for none of them.
class BankSource {
public:
    // The bank must outlive the source.
    BankSource(const Bank& bank); // NOLINT(google-explicit-constructor): a read bank is a source
    BankSource(std::span<const File> files, std::vector<PackageRules> rules);

    // Throws BankError when the package's file breaks a rule.
    const PackageItems& items(std::string_view suffix) const;
    // Whether the package's items are at hand without reading its file.
    bool isRead(std::string_view suffix) const;
    // Reads the first package not read yet, for a host's idle moments; false once all are.
    bool readNext() const;
    // Takes one step of reading the package, for a host that reads it between other work;
    // true once it is read. items() finishes a read begun this way.
    bool readStep(std::string_view suffix) const;
    // Whether the package's file must be received before the package can be read: it is not
    // read, not among the files and not received.
    bool awaitsFile(std::string_view suffix) const;
    // The bytes of a package's file the files leave out, as the host fetched them; kept until
    // the package is read. Throws BankError for an unknown package.
    void receive(std::string_view suffix, std::string bytes) const;
    // Lets go of the items of every package read but these, for a host that keeps no reference
    // to them; a package let go is read again when next asked for, its file received again
    // where the files leave it out.
    void keepOnly(std::span<const std::string_view> suffixes) const;

private:
    std::size_t ruleIndex(std::string_view suffix) const; // throws BankError for an unknown one
    bool stepAt(std::size_t index) const;

    const Bank* m_bank = nullptr;
    std::span<const File> m_files;
    std::vector<PackageRules> m_rules;
    mutable std::vector<std::unique_ptr<PackageItems>> m_read; // by rule; null until read
    mutable std::vector<std::unique_ptr<PackageReading>> m_reading; // by rule; while read in steps
    mutable std::vector<std::optional<std::string>>
        m_received; // by rule; a received file until it is read
};

} // namespace content
