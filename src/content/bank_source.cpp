/*
 * Hands out a package's items either from a bank already in memory or by reading its file on
 * demand, one step at a time. In the second case three lists run parallel to the rules: finished
 * items, readings under way and received bytes. stepAt() moves a package from the last two into
 * the first. They are mutable, so even const calls change them, and nothing here locks them.
 */
#include "content/bank_source.h"

#include <algorithm>

namespace content {

BankSource::BankSource(const Bank& bank)
    : m_bank(&bank)
{
}

BankSource::BankSource(std::span<const File> files, std::vector<PackageRules> rules)
    : m_files(files)
    , m_rules(std::move(rules))
    , m_read(m_rules.size())
    , m_reading(m_rules.size())
    , m_received(m_rules.size())
{
}

const PackageItems& BankSource::items(std::string_view suffix) const
{
    if (m_bank) {
        if (const PackageItems* found = m_bank->find(suffix))
            return *found;
        throw BankError(std::string(suffix) + ".json: no such package in the bank");
    }
    const std::size_t index = ruleIndex(suffix);
    // Each call takes one step, so a reading begun by readStep() carries on from where it stopped.
    // A broken file leaves the loop by its BankError.
    while (!stepAt(index)) { }
    return *m_read[index];
}

bool BankSource::readStep(std::string_view suffix) const
{
    return m_bank || stepAt(ruleIndex(suffix));
}

std::size_t BankSource::ruleIndex(std::string_view suffix) const
{
    const auto rule = std::find_if(m_rules.begin(), m_rules.end(),
        [&](const PackageRules& rules) { return rules.suffix == suffix; });
    if (rule == m_rules.end())
        throw BankError(std::string(suffix) + ".json: no such package in the bank");
    return static_cast<std::size_t>(rule - m_rules.begin());
}

bool BankSource::stepAt(std::size_t index) const
{
    if (m_read[index])
        return true;
    auto& reading = m_reading[index];
    if (!reading) {
        // Received bytes take precedence over the compiled files. The reading only views them, so
        // the string must stay in m_received until the reading is gone.
        reading = m_received[index]
            ? std::make_unique<PackageReading>(*m_received[index], m_files, m_rules[index])
            : std::make_unique<PackageReading>(m_files, m_rules[index]);
    }
    try {
        if (!reading->step())
            return false;
    } catch (const BankError&) {
        // A broken file is read again from its start, and fails again, when next asked for.
        reading.reset();
        throw;
    }
    // Items are stored before the reading and its bytes are released, in that order, because the
    // reading points into the bytes.
    m_read[index] = std::make_unique<PackageItems>(reading->take());
    reading.reset();
    m_received[index].reset();
    return true;
}

bool BankSource::awaitsFile(std::string_view suffix) const
{
    // An unknown package is not read either, so it gets past this test and ruleIndex() throws.
    if (isRead(suffix))
        return false;
    const std::size_t index = ruleIndex(suffix);
    const std::string fileName = m_rules[index].fileName();
    return !m_received[index]
        && std::none_of(m_files.begin(), m_files.end(),
            [&](const File& file) { return file.path == fileName; });
}

void BankSource::keepOnly(std::span<const std::string_view> suffixes) const
{
    // Only finished items are dropped; a reading under way goes on. With a ready bank the list is
    // empty and nothing happens.
    for (std::size_t index = 0; index < m_read.size(); ++index) {
        if (std::find(suffixes.begin(), suffixes.end(), m_rules[index].suffix) == suffixes.end())
            m_read[index].reset();
    }
}

void BankSource::receive(std::string_view suffix, std::string bytes) const
{
    if (m_bank)
        return;
    const std::size_t index = ruleIndex(suffix);
    // A reading under way views the old bytes, so it goes before they are replaced, and the next
    // step starts over on the new ones.
    m_reading[index].reset();
    m_received[index] = std::move(bytes);
}

bool BankSource::isRead(std::string_view suffix) const
{
    if (m_bank)
        return true;
    const auto rule = std::find_if(m_rules.begin(), m_rules.end(),
        [&](const PackageRules& rules) { return rules.suffix == suffix; });
    return rule != m_rules.end() && m_read[static_cast<std::size_t>(rule - m_rules.begin())];
}

bool BankSource::readNext() const
{
    // A package whose file is broken stays null, so the next call meets the same one and throws
    // again.
    const auto unread = std::find(m_read.begin(), m_read.end(), nullptr);
    if (unread == m_read.end())
        return false;
    items(m_rules[static_cast<std::size_t>(unread - m_read.begin())].suffix);
    return true;
}

} // namespace content
