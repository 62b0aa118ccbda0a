/*
 * Summarizes a case's run times without changing them; every figure is 0 when no run was recorded.
 */
#include "RunTimes.h"

#include <algorithm>

namespace cardpress::bench {

double RunTimes::median() const {
    if (seconds.empty())
        return 0;
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // An even count averages the two middle runs: 1, 2, 4, 9 gives 3.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double RunTimes::min() const {
    return seconds.empty() ? 0 : *std::min_element(seconds.begin(), seconds.end());
}

double RunTimes::max() const {
    return seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end());
}

} // namespace cardpress::bench
