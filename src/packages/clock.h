#pragma once

#include "stage/platform.h"

#include <memory>
#include <string>

namespace stage {
class Stage;
}

namespace packages {

// The record of one package: the score and the clock of its current attempt.
struct PackageState {
    double skor = 0;
    int jCount = 0;
    int mCount = 0;
    int dCount = 0;
    int totalCount = 0;
    std::string jteks;
    std::string mteks;
    std::string dteks;
    std::unique_ptr<stage::RepeatingTimer> myTimer;

    bool hasStarted() const { return myTimer != nullptr; }
    bool isClockRunning() const { return myTimer && myTimer->isRunning(); }
};

// The two-hour countdown of one package. It counts ticks only and writes the clock label
// `timer_txt` of whatever screen is current; it never reads the time of day.
class Clock {
public:
    Clock(PackageState& state, stage::Stage& stage);

    // Sets the counters to 02:00:00, formats them and starts a new 7200-tick timer in place of
    // the previous one.
    void start();
    // paskantek<n>: the counters into the texts and the clock label.
    void paskantek();
    // countdown<n>: one second off, borrowing from minutes and hours.
    void countdown();
    // rampung<n>: time is up.
    void rampung();
    void stop();

private:
    PackageState& m_state;
    stage::Stage& m_stage;
};

// "02", "59": a clock value in at least two digits.
std::string twoDigits(int value);

} // namespace packages
