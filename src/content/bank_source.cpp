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
{
}

const PackageItems& BankSource::items(std::string_view suffix) const
{
    if (m_bank) {
        if (const PackageItems* found = m_bank->find(suffix))
            return *found;
        throw BankError(std::string(suffix) + ".json: no such package in the bank");
    }
    const auto rule = std::find_if(m_rules.begin(), m_rules.end(),
        [&](const PackageRules& rules) { return rules.suffix == suffix; });
    if (rule == m_rules.end())
        throw BankError(std::string(suffix) + ".json: no such package in the bank");
    auto& read = m_read[static_cast<std::size_t>(rule - m_rules.begin())];
    if (!read)
        read = std::make_unique<PackageItems>(loadPackage(m_files, *rule));
    return *read;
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
    const auto unread = std::find(m_read.begin(), m_read.end(), nullptr);
    if (unread == m_read.end())
        return false;
    items(m_rules[static_cast<std::size_t>(unread - m_read.begin())].suffix);
    return true;
}

} // namespace content
