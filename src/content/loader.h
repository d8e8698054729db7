#pragma once

#include "content/bank.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

// What one package's file must hold: its counts and where it has scrollable panes.
struct PackageRules {
    std::string suffix;
    int questionCount = 0;
    int essayCount = 0;
    std::vector<int> questionPanes; // question numbers with a pane on their question screen
    std::vector<int> reviewPanes; // item numbers with a pane on their answer key page

    std::string fileName() const { return suffix + ".json"; }
};

// A bank that breaks a rule; the message names the file, the item and the fault.
class BankError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads `<suffix>.json` of every package from the files and checks every rule of the format.
// Throws BankError at the first fault.
Bank loadBank(std::span<const File> files, std::span<const PackageRules> rules);
// The same for one package.
PackageItems loadPackage(std::span<const File> files, const PackageRules& rules);

// One package's file read in steps a host can run between other work, with the checks and
// faults of loadPackage; the files must outlive it.
class PackageReading {
public:
    PackageReading(std::span<const File> files, const PackageRules& rules);
    // The package's file given apart, as a host that fetched it gives it; the files give its
    // pictures.
    PackageReading(std::string_view bytes, std::span<const File> files, const PackageRules& rules);
    ~PackageReading();

    // Runs the next step; true once the package is read. Throws BankError at a fault.
    bool step();
    // The items, once step() has returned true.
    PackageItems take();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace content
