#pragma once

#include <vector>

namespace cardpress::bench {

// The times of the runs of one case, in seconds.
struct RunTimes {
    std::vector<double> seconds;

    double median() const;
    double min() const;
    double max() const;
};

} // namespace cardpress::bench
